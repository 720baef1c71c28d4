// The linked DXF drawing flattened into points in metres and straight or arc segments.
#pragma once

#include <vector>

#include "model/point3d.h"

class CZKR;

struct DxfSegment {
    int start = 0;      // index into DxfGeometry::points
    int end = 0;
    Point3D centre;     // arcs only, metres, z 0
    int direction = 0;  // arcs only: -1 counter-clockwise from start to end, +1 clockwise
    int straight = 1;   // 1 straight, 0 arc
};

class DxfGeometry {
public:
    std::vector<Point3D> points;  // metres, z 0
    std::vector<DxfSegment> segments;

    void Clear();
    // Rebuilds both arrays from the engine's entities on layers whose flag is 1.
    void Build(const CZKR& engine);

    // Centre of the arc of bulge b (non-zero) from p1 to p2.
    static Point3D BulgeCentre(const Point3D& p1, const Point3D& p2, double b);

private:
    int AddPoint(double x, double y);
    void AddStraight(int from, int to);
    void AddArc(int from, int to, const Point3D& centre, int direction);
    void AddBulgeStretch(int from, int to, double bulge);
};
