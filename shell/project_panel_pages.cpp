/*
 * Lists a room's page kinds in tab order; two routes and no control points give 0, 1, 2, 3, 4, 5,
 * 6, 6.
 */
#include "shell/project_panel_pages.h"

#include "model/room.h"

std::vector<int> PageKindsOf(const CRoom& room)
{
    std::vector<int> kinds = {PageRoomData, PagePlan, Page3D};
    if (room.m_results != 1) return kinds;
    kinds.insert(kinds.end(), {PageValues, PageIsolux, PageGreyMap});
    kinds.insert(kinds.end(), room.m_routes.size(), PageRoute);
    if (!room.m_controlPoints.empty()) kinds.push_back(PageControlPoints);
    return kinds;
}
