// Line, plane and quad tests of the aiming search.
#pragma once

#include "model/point3d.h"

// The point where the line through p1 and p2 meets the plane n . x = d; false
// when p1 lies on the plane, p1 = p2, or the line runs parallel to the plane.
bool LinePlaneIntersection(const Point3D& n, double d, const Point3D& p1, const Point3D& p2,
                           Point3D& hit);
// 1 when x lies on the side of o towards p2.
int IsInFront(const Point3D& x, const Point3D& o, const Point3D& p2);
// (p1 - p0) x (p2 - p0).
Point3D CrossProduct(const Point3D& p0, const Point3D& p1, const Point3D& p2);
// True when x lies strictly inside the convex quad q0 q1 q2 q3.
bool IsPointInQuad(const Point3D& x, const Point3D& q0, const Point3D& q1, const Point3D& q2,
                   const Point3D& q3);
