// The room's working-plane and room heights, shown with two decimals. OK takes only
// 0 <= working plane < room height; a refused field turns red.
#pragma once

#include "roomview/color_edit.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CWorkPlaneHeightDlg : public CDialog {
public:
    CWorkPlaneHeightDlg() : CDialog(IDD_WORK_PLANE) {}
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* dx) override;

    CFont m_font;
    CPlainColorEdit m_heightEdit;
    CPlainColorEdit m_workPlaneEdit;
    double m_workPlane = 0.0;
    double m_height = 0.0;
};
