// The width and height of doors; any number is taken.
#pragma once

#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CDoorPropsDlg : public CDialog {
public:
    CDoorPropsDlg() : CDialog(IDD_DOOR_PROPERTIES) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

    CFont m_font;
    double m_width = 0.0;
    double m_height = 0.0;
};
