// The project properties: the nine texts of the project, the date with a picker.
#pragma once

#include "platform/controls.h"
#include "platform/datetime.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CProjectPropsDlg : public CDialog {
public:
    CProjectPropsDlg() : CDialog(IDD_PROJECT_PROPERTIES) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    CFont m_font;
    CEdit m_descriptionEdit;
    CDateTimeCtrl m_datePicker;
    CString m_name;
    CString m_description;
    CString m_client;
    CString m_designer;
    CString m_company;
    CString m_address;
    CString m_phoneFax;
    CString m_email;
    CTime m_date;
};
