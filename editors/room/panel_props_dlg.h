// A vertical panel's ends, height and colour. OK takes a height above 0 and at most
// the largest one given.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CWallPropsDlg : public CDialog {
public:
    CWallPropsDlg();
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnPaint() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnPickColor();

    int m_singlePanel = 0;  // -1: the ends are not edited
    CFont m_font;
    COLORREF m_color = 0;
    double m_maxHeight = 0.0;
    CStatic m_swatch;
    double m_x1 = 0.0;
    double m_y1 = 0.0;
    double m_x2 = 0.0;
    double m_y2 = 0.0;
    double m_panelHeight = 0.0;
    CString m_rgbText;

private:
    void FormatColour();
};
