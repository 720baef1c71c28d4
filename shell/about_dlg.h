// The About box: version and revision from "ver.dat", and the DXF engine's version.
#pragma once

#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(IDD_ABOUT) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CString m_engineText;    // IDC_ABOUT_ENGINE
    CString m_releaseText;   // IDC_ABOUT_RELEASE
};
