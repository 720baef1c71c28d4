// Dialog 277: the three colours of a room's 3D view (background, unselected and
// selected luminaires), each shown in a swatch and changed through the colour chooser.
#pragma once

#include "platform/dialog.h"
#include "resources/resource_ids.h"

class CColorsDlg : public CDialog {
public:
    explicit CColorsDlg(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnPaint() override;
    // Opens the chooser on the colour; on OK it takes the chosen one and repaints.
    void OnChange(COLORREF& colour);

    COLORREF m_background = 0;
    COLORREF m_unselected = 0;
    COLORREF m_selected = 0;
    CFont m_font;
};
