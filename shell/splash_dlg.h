// The splash picture shown at start: closes after two seconds or on a click.
#pragma once

#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CSplashDlg : public CDialog {
public:
    CSplashDlg() : CDialog(IDD_SPLASH) {}
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT flags, CPoint p) override;
    void OnTimer(UINT_PTR id) override;

    static constexpr UINT_PTR kTimerId = 180;
};
