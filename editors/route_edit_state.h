// The route editor's working copies and what its tools compute on them: picking,
// box selection, the nearest straight wall and the selection's description.
#pragma once

#include <vector>

#include "model/records.h"
#include "platform/cstring.h"

class CRoom;

struct RouteEditState {
    std::vector<EvacuationRoute> routes;  // without resampled points
    std::vector<ControlPoint> points;
    bool operator==(const RouteEditState& o) const;

    // The room's routes (name, count, target, vertices, selection) and points.
    static RouteEditState FromRoom(const CRoom& room);
    // Writes both arrays into the room. A route keeps its resampled points only where
    // its vertices did not change, so no stale profile stays behind.
    void WriteTo(CRoom& room) const;

    void ClearSelection();
    int SelectedRoutes() const;
    int SelectedPoints() const;
    // Selects every route with a vertex in the box and every point in it.
    void SelectInBox(double x1, double y1, double x2, double y2);
    // Removes every selected route and point.
    void DeleteSelected();
};

struct PickResult {
    int index = -1;  // -1 nothing within 0.25 m
    int kind = 0;    // 0 a route (its vertex), 1 a control point
};
// The nearest route vertex or control point within 0.25 m; route vertices first.
PickResult Pick(const RouteEditState& s, double x, double y);

bool IsWithinExtent(double x, double y, double ax, double ay, double bx, double by);
// The straight wall nearest to (x, y) whose perpendicular foot lies on it: its index
// and the foot; -1 when there is none.
int FindNearestWall(const CRoom& room, double x, double y, Point3D* foot);
// A control point 1 cm inside the room from p on wall i, with its unit normal into it.
ControlPoint WallControlPoint(const CRoom& room, int wall, const Point3D& p);

// The text of the selection box (language texts joined with the numbers).
CString SelectionText(const RouteEditState& s);
