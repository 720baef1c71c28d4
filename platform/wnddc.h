// Device contexts on a window: both draw into the window's backing image, so what a
// client DC draws outside OnPaint stays until the next paint.
#pragma once

#include "platform/dc.h"
#include "platform/wnd.h"

struct PAINTSTRUCT {
    BOOL fErase = FALSE;
    RECT rcPaint{};
};

// Taken in OnPaint: erases when the invalidation asked for it and validates the window.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;
    PAINTSTRUCT m_ps;

private:
    CWnd* m_wnd;
};

// Taken anywhere; a null window gives a DC with the screen's metrics and nothing to show.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* wnd);
    ~CClientDC() override;

private:
    CWnd* m_wnd;
    QImage m_screen;
};
