// The updater's about box.
#pragma once

#include "platform/dialog.h"

// An about box that adds nothing to CDialog but its template number.
class CUpdaterAboutDlg : public CDialog {
public:
    enum { IDD = 100 };
    explicit CUpdaterAboutDlg(CWnd* parent = nullptr) : CDialog(IDD, parent) {}
};
