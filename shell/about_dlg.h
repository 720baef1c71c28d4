// The About box (dialog 100): version and revision from "ver.dat", and the DXF engine's version.
#pragma once

#include "platform/dialog.h"

class CAboutDlg : public CDialog {
public:
    CAboutDlg() : CDialog(100) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CString m_engineText;    // field 1002
    CString m_releaseText;   // field 1001
};
