// Name, target illuminance, height and (for a control point) plan position of one route,
// one control point or several at once.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CControlPointDlg : public CDialog {
public:
    explicit CControlPointDlg(CWnd* parent = nullptr) : CDialog(IDD_CONTROL_POINT, parent) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    // 1 when target > 0, 0 <= height <= maxHeight and x, y within the typed limit.
    static int Accepts(double target, double height, double maxHeight, double x, double y);

    CComboBox m_orientationCombo;
    CEdit m_yEdit;
    CEdit m_xEdit;
    CEdit m_nameEdit;
    CString m_name;
    double m_target = 0.0;
    double m_height = 0.0;
    double m_x = 0.0;
    double m_y = 0.0;
    int m_nameEnabled = 1;
    int m_positionEnabled = 0;
    double m_maxHeight = 0.0;
    CFont m_font;
    // After OK: whether the user changed the target's and the height's text.
    bool m_targetTouched = false;
    bool m_heightTouched = false;

private:
    CString m_shownTarget;
    CString m_shownHeight;
};
