// Marks the layout editor draws over its plan: the 8 x 8 pixel square on a wall's foot
// point, the dashed circle of a ring and a list of luminaires in one pen.
#pragma once

#include "editors/layout_rules.h"

class CDC;
class CPlanCanvas;
class CRoom;
struct PlanPens;

void DrawWallMark(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens, const Point3D& foot);
void DrawCircle(CDC* dc, const CPlanCanvas& canvas, const Point3D& centre, double radius);
// A placement whose model number names no model of the room is not drawn.
void DrawPlacement(CDC* dc, const CPlanCanvas& canvas, const CRoom& room, const LuminairePlacement& l);
void DrawLuminaires(CDC* dc, const CPlanCanvas& canvas, const CRoom& room, const Placements& list);
