// Doors and panels of the room editor: the wall a door goes on, the door template
// turned into the room, picking doors and panels, panels along a polyline.
#pragma once

#include <vector>

#include "model/records.h"

// 1 when the outline's signed area is negative (its vertices run clockwise).
int OutlineClockwise(const std::vector<double>& outline);
// The straight wall nearest to p whose foot lies on it, and the foot on it; -1 for none.
int FindDoorWall(const std::vector<double>& outline, const Point3D& p, Point3D& hinge);
// The template's far jamb and leaf tip from its hinge on wall j: the leaf opens into
// the room on side 0, out of it on side 1; the opening runs along the wall.
void BuildDoorTemplate(RoomDoor& door, const std::vector<double>& outline, int wall);
// The door with a point nearest to p within r; -1 for none.
int HitTestDoor(const std::vector<RoomDoor>& doors, const Point3D& p, double r);
// The first panel with an end or its midpoint in the square of half side t around p.
int HitTestPanel(const std::vector<RoomPanel>& panels, const Point3D& p, double t);
// One panel per segment of the polyline, `height` high.
std::vector<RoomPanel> PanelsAlong(const std::vector<Point3D>& points, double height, COLORREF colour);
RoomPanel MakePanel(const Point3D& from, const Point3D& to, double height, COLORREF colour);
