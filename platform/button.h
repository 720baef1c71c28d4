// Push buttons, check boxes, radio buttons and group boxes.
#pragma once

#include "platform/wnd.h"

class CButton : public CWnd {
public:
    BOOL Create(const char* caption, DWORD style, const RECT& r, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    bool IsPushButton() const;
    bool IsRadio() const;
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
    // A radio button tells its parent of a double click (BN_DOUBLECLICKED) as well.
    void OnLButtonDblClk(UINT flags, CPoint p) override;
};
