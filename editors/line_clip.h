// The part of a plan segment inside a closed world window.
#pragma once

#include <optional>
#include <utility>

#include "model/point3d.h"

struct WorldWindow {
    double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
    bool Holds(const Point3D& p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
};

// The visible part from a towards b (x and y only); nothing when the segment misses the
// window. An end inside stays as it is; an end outside moves to where the segment
// crosses the window's edge.
std::optional<std::pair<Point3D, Point3D>> ClipToWindow(const Point3D& a, const Point3D& b, const WorldWindow& w);
