#include "shell/project_panel_tabs.h"

#include <algorithm>
#include <cmath>

#include "model/room.h"

PanelLayout ComputePanelLayout(const RECT& c, int fontHeight)
{
    PanelLayout l;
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
    b.right = b.left + int(0.85 * s);
    b.bottom = b.top + int(0.85 * s);
    return b;
}

int LastVisibleTab(const std::vector<int>& widths, int first, int stripLeft, int stripRight)
{
    if (first < 0 || first >= int(widths.size())) return -1;
    int last = first;
    long long x = stripLeft;
    for (int i = first + 1; i < int(widths.size()); ++i) {
        x += widths[size_t(i - 1)];
        if (x >= stripRight) break;
        last = i;
    }
    return last;
}

int TabAt(const std::vector<int>& widths, int first, int last, int stripLeft, int x)
{
    if (first < 0) return -1;
    long long x0 = stripLeft;
    for (int i = first; i <= last && i < int(widths.size()); ++i) {
        if (x0 < x && x <= x0 + widths[size_t(i)]) return i;
        x0 += widths[size_t(i)];
    }
    return -1;
}

int FirstVisibleShowing(const std::vector<int>& widths, int first, int tab, int stripLeft, int stripRight)
{
    if (first < 0 || tab < first || tab >= int(widths.size())) return first;
    long long edge = stripLeft;
    for (int i = first; i <= tab; ++i) edge += widths[size_t(i)];
    while (edge > stripRight && first < tab) edge -= widths[size_t(first++)];
    return first;
}

int FirstVisibleAfterRight(const std::vector<int>& widths, int first, int stripLeft, int stripRight)
{
    if (first < 0 || first >= int(widths.size()) - 1) return first;
    long long end = stripLeft;
    for (size_t i = size_t(first); i < widths.size(); ++i) end += widths[i];
    return end > stripRight ? first + 1 : first;
}

int FirstVisibleAfterLeft(int first)
{
    return first > 0 ? first - 1 : first;
}

std::vector<int> PageKindsOf(const CRoom& room)
{
    std::vector<int> kinds = {PageRoomData, PagePlan, Page3D};
    if (room.m_results != 1) return kinds;
    kinds.insert(kinds.end(), {PageValues, PageIsolux, PageGreyMap});
    kinds.insert(kinds.end(), room.m_routes.size(), PageRoute);
    if (!room.m_controlPoints.empty()) kinds.push_back(PageControlPoints);
    return kinds;
}

void SetZoomWindowOf(CRoom& room, int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                     double yMax)
{
    double scale = xMax - xMin >= yMax - yMin ? size / (xMax - xMin) : size / (yMax - yMin);
    if (room.m_zoom != 1) return;
    if (!std::isfinite(scale) || scale <= 0) {
        // A room without extent has no window to zoom into.
        room.m_zoom = 0;
        return;
    }
    const int* band = room.m_zoomBand;  // left, bottom, width, height
    room.m_zoomSide = std::max(band[2], band[3]) / scale;
    room.m_zoomOriginX = (band[0] - left) / scale + room.m_minX;
    room.m_zoomOriginY = ySign * (bottom - band[1]) / scale + room.m_minY;
}
