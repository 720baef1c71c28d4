// Rules of the luminaire layout editor that need no window: picking, box selection,
// aiming, the wall under the mouse, turning, the clean-up of luminaires outside the
// room and the points of the linked drawing.
#pragma once

#include <vector>

#include "model/point3d.h"
#include "model/records.h"

class CRoom;
class CZKR;

using Placements = std::vector<LuminairePlacement>;

// Equal field by field, in the same order.
bool SamePlacements(const Placements& a, const Placements& b);
int CountSelected(const Placements& list);
void ClearSelection(Placements& list);
// The placement strictly within radius of (x, y), nearest first, earlier on ties; -1 none.
int FindNearestLuminaire(const Placements& list, double x, double y, double radius);
// Selects exactly the placements inside the box of the two plan corners, edges included.
void SelectInBox(Placements& list, double x1, double y1, double x2, double y2);

// Turns the luminaire so that its axis points at (x, y, z), rotation order "X->Z->Y".
// A point at the luminaire's own position leaves it as it was.
void AimLuminaireAt(LuminairePlacement& p, double x, double y, double z);
// The angle about z after a quarter turn: above 360 wraps once (270 gives 360).
double TurnQuarter(double angle);

// Squared distance of a point from the infinite line through two points.
double PointLineDistanceSquared(double px, double py, double x1, double y1, double x2, double y2);
// Foot of the perpendicular from a point onto the line through two points (z 0).
Point3D PerpendicularFoot(double px, double py, double x1, double y1, double x2, double y2);

struct WallHit {
    int wall = -1;  // -1 no straight wall holds the foot
    Point3D foot;
};
// The nearest straight wall whose extent holds the foot of the perpendicular from
// the point; walls of zero length and arc walls are skipped; ties keep the earlier.
WallHit FindNearestWall(const CRoom& room, double x, double y);
// Aims every selected luminaire horizontally at right angles to the wall, towards the
// side of (cx, cy).
void AimAwayFromWall(Placements& list, const CRoom& room, const WallHit& hit, double cx, double cy);

// Removes the luminaires with no point of their body in the room, keeping the order of
// the others; returns how many went.
int RemoveOutside(Placements& list, const CRoom& room);

// The engine's points on flagged layers in list order, in metres.
std::vector<Point3D> FlaggedDxfPoints(const CZKR& engine);
