// The splash picture shown at start (dialog 161): closes after two seconds or on a click.
#pragma once

#include "platform/dialog.h"

class CSplashDlg : public CDialog {
public:
    CSplashDlg() : CDialog(161) {}
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT flags, CPoint p) override;
    void OnTimer(UINT_PTR id) override;

    static constexpr UINT_PTR kTimerId = 180;
};
