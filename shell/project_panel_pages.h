// The pages the project panel shows for a room.
#pragma once

#include <vector>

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

// The page kinds of a room: data, plan and 3D; with results (flag exactly 1) the
// values, isolux and grey pages, one page per route and the control points' page.
std::vector<int> PageKindsOf(const CRoom& room);
