// Static texts, icons, bitmaps and frames.
#pragma once

#include "platform/wnd.h"

class CStatic : public CWnd {
public:
    BOOL Create(const char* text, DWORD style, const RECT& r, CWnd* parent, UINT id = IDC_STATIC);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};
