// Outlines for the room editor's tests: x, y and arc number per vertex.
#pragma once

#include <vector>

struct OutlinePoint {
    double x;
    double y;
    double arc = 0.0;
};

// Four doubles per vertex (x, y, arc number, height 0).
inline std::vector<double> Outline(const std::vector<OutlinePoint>& points)
{
    std::vector<double> outline;
    for (const OutlinePoint& p : points) outline.insert(outline.end(), {p.x, p.y, p.arc, 0.0});
    return outline;
}
