// Circular arcs of an object plane, as the plan sees them.
#pragma once

#include <cmath>
#include <vector>

#include "zkr/dxf_ocs.h"
#include "zkr/zkr.h"

// Sweep of an arc running counter-clockwise from start to end: in (0, 2 pi].
double DxfCcwSweep(double start, double end);

// A stretch of a smaller bulge is taken as straight: it strays less than
// half this many chord lengths from its chord, and the centre of so large a
// circle cannot be placed precisely enough to find points on it.
constexpr double kDxfStraightBulge = 1e-9;
inline bool DxfStraight(double bulge)
{
    return !(std::fabs(bulge) >= kDxfStraightBulge);
}

// The arc of a bulged stretch from p to q (x, y of one plane): centre (z of p),
// radius, start angle (at p) and sweep, positive counter-clockwise.
struct DxfBulgeArc {
    CP3D centre;
    double radius = 0.0;
    double start = 0.0;
    double sweep = 0.0;
};
DxfBulgeArc BulgeArc(const CP3D& p, const CP3D& q, double bulge);

// Angles of the arc from start through sweep, ends included, at which the
// plan's x or y is largest or smallest, for a plane with the given world axes.
std::vector<double> DxfPlanExtremes(const CP3D& xAxis, const CP3D& yAxis, double start, double sweep);

// World points along an arc of the object plane (centre and angles in object
// coordinates): the start, points at most a turn / kDxfArcStepsPerTurn apart, the points of
// DxfPlanExtremes and the end, in the arc's order; none for a sweep that is
// not finite.
constexpr int kDxfArcStepsPerTurn = 128;
std::vector<CP3D> DxfArcPoints(const DxfOcs& ocs, const CP3D& centre, double radius, double start, double sweep);
