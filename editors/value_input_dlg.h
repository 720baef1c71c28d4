// Asks for one real value with a label, a unit and a caption, optionally in a range.
#pragma once

#include "platform/dialog.h"
#include "resources/resource_ids.h"
#include "roomview/color_edit.h"

class CValueInputDlg : public CDialog {
public:
    explicit CValueInputDlg(CWnd* parent = nullptr) : CDialog(IDD_VALUE_INPUT, parent) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    CString m_label;
    CString m_unit;
    CString m_caption;
    double m_low = 0.0;
    double m_high = 0.0;
    int m_checkRange = 0;  // 1: OK accepts only m_low <= value <= m_high
    CFont m_font;
    CPlainColorEdit m_valueEdit;
    double m_value = 0.0;

private:
    void ShowRefused();
};
