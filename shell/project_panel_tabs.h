// The project panel's geometry without a window: its rectangles, its two tab
// strips, the pages of a room and the zoom window taken from a dragged band.
#pragma once

#include <vector>

#include "platform/types.h"

class CRoom;

// The kinds of page tab, in the order in which they stand.
enum ProjectPanelPage {
    PageRoomData = 0,
    PagePlan = 1,
    Page3D = 2,
    PageValues = 3,
    PageIsolux = 4,
    PageGreyMap = 5,
    PageRoute = 6,
    PageControlPoints = 7,
};

struct PanelLayout {
    RECT pageFrameRect{};
    RECT roomLeftButtonRect{};
    RECT roomRightButtonRect{};
    RECT pageLeftButtonRect{};
    RECT pageRightButtonRect{};
    RECT pageAreaRect{};
    RECT pageTabFrameRect{};
    RECT frameSquare{};
    RECT viewSquare{};
    RECT drawingBox{};
};

PanelLayout ComputePanelLayout(const RECT& client, int fontHeight);
// The rectangle shrunk by 1 on every side and made the largest centred square.
RECT InnerSquare(const RECT& r);
// The square in which plans stand: 0.1, 0.05 and 0.85 of the square's side.
RECT DrawingBoxOf(const RECT& square);

// A strip's tabs start at stripLeft; a tab is visible while its left edge lies
// left of stripRight. first is the first visible tab, -1 when the strip is empty.
int LastVisibleTab(const std::vector<int>& widths, int first, int stripLeft, int stripRight);
// The visible tab under x, or -1.
int TabAt(const std::vector<int>& widths, int first, int last, int stripLeft, int x);
// The first visible tab after scrolling until tab ends inside the strip (never past tab).
int FirstVisibleShowing(const std::vector<int>& widths, int first, int tab, int stripLeft, int stripRight);
// The first visible tab after ">": one on when the rest does not fit and first is not the last tab.
int FirstVisibleAfterRight(const std::vector<int>& widths, int first, int stripLeft, int stripRight);
// The first visible tab after "<".
int FirstVisibleAfterLeft(int first);

// The page kinds of a room: data, plan and 3D; with results (flag exactly 1) the
// values, isolux and grey pages, one page per route and the control points' page.
std::vector<int> PageKindsOf(const CRoom& room);

// The band (client pixels) as the room's zoom window in metres, for a drawing box
// with the given left and bottom edges and side.
void SetZoomWindowOf(CRoom& room, int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                     double yMax);
