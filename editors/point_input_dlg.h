// Asks for the X and Y of a plan point in metres.
#pragma once

#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CPointInputDlg : public CDialog {
public:
    explicit CPointInputDlg(CWnd* parent = nullptr) : CDialog(IDD_POINT_INPUT, parent) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    CString m_caption;
    CFont m_font;
    double m_x = 0.0;
    double m_y = 0.0;
};
