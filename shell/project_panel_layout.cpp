/*
 * Derives the panel's rectangles from the client rectangle and the font height, each from those
 * before it, so the order of the assignments matters.
 */
#include "shell/project_panel_layout.h"

PanelLayout ComputePanelLayout(const RECT& c, int fontHeight)
{
    PanelLayout l;
    l.clientRect = c;
    // Strip height and button side. Font height 16 gives 19; in a 400 by 300 client the page area
    // is then (1, 39, 399, 299), the view square (71, 40, 329, 298) and the drawing box (96, 52,
    // 315, 271).
    const int t = int(1.2 * fontHeight);
    l.pageFrameRect = RECT{c.left, c.top + t, c.right, c.bottom};
    l.roomLeftButtonRect = RECT{c.left, c.top, c.left + t, c.top + t};
    const int r0 = l.roomLeftButtonRect.right + 1;
    l.roomRightButtonRect = RECT{r0, c.top, r0 + t, c.top + t};
    const int top = l.pageFrameRect.top + 1;
    l.pageLeftButtonRect = RECT{c.left + 1, top, l.roomLeftButtonRect.right + 1, top + t};
    l.pageRightButtonRect = RECT{l.roomRightButtonRect.left + 1, top, l.roomRightButtonRect.right + 1, top + t};
    l.pageAreaRect = RECT{c.left + 1, l.pageLeftButtonRect.bottom, c.right - 1, l.pageFrameRect.bottom - 1};
    l.pageTabFrameRect = RECT{l.pageAreaRect.left, l.pageLeftButtonRect.top, l.pageAreaRect.right, l.pageAreaRect.bottom};
    l.frameSquare = InnerSquare(l.pageFrameRect);
    l.viewSquare = InnerSquare(l.pageAreaRect);
    l.drawingBox = DrawingBoxOf(l.viewSquare);
    return l;
}

RECT InnerSquare(const RECT& r)
{
    RECT s{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    int w = s.right - s.left, h = s.bottom - s.top;
    if (w < h) {
        // Only the longer side is cut, half of the excess at each end.
        s.top += (h - w) / 2;
        s.bottom = s.top + w;
    } else {
        s.left += (w - h) / 2;
        s.right = s.left + h;
    }
    return s;
}

RECT DrawingBoxOf(const RECT& square)
{
    int s = square.right - square.left;
    RECT b;
    b.left = square.left + int(0.1 * s);
    b.top = square.top + int(0.05 * s);
    // Measured from the truncated left edge, so width and height stay equal. The wider margins are
    // at the left and the bottom.
    b.right = b.left + int(0.85 * s);
    b.bottom = b.top + int(0.85 * s);
    return b;
}
