// The 21 points by which the plan editors draw and measure an arc wall: from its start
// about its centre to its end, on the side of its through point.
#pragma once

#include <array>

#include "model/point3d.h"

using ArcChordPoints = std::array<Point3D, 21>;

// Start angle s, end sweep e and through sweep t measured from s in [0, 2 pi); the arc
// runs counter-clockwise with sweep e when e > t, else clockwise with 2 pi - e. The
// radius is the distance from the centre to the end point; z is 0.
ArcChordPoints ArcChords(double cx, double cy, double throughX, double throughY, double endX, double endY,
                         double startX, double startY);
