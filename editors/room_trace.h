// An outline traced over the linked drawing: its points in click order, a segment
// from each point to the next (and, once closed, from the last to the first), each
// straight or following an arc of the drawing.
#pragma once

#include <functional>
#include <vector>

#include "model/dxf_geometry.h"

// The first point of the drawing within the square of half side t around p; -1 for none.
int FindDxfPoint(const DxfGeometry& dxf, const Point3D& p, double t);

// The point of the arc segment at 5 % of its sweep from its end towards its start.
Point3D ArcThroughPoint(const DxfSegment& segment, const std::vector<Point3D>& points);

struct RoomTrace {
    DxfGeometry trace;
    bool closed = false;
    // Asked when a new segment joins the two ends of an arc of the drawing: true to follow it.
    std::function<bool()> followArc;

    void Clear();
    // The segment from point a to point b, following the first drawing arc on the same ends
    // when the answer says so.
    DxfSegment MakeSegment(const DxfGeometry& dxf, int a, int b) const;
    // Adds q (a point with q's x and y that is not the first does nothing); a point on the
    // first closes the trace. 396 when that close needs more points, else 0.
    int Add(const DxfGeometry& dxf, const Point3D& q, double closeTolerance);
    // The closing segment; 396 with fewer than three points, 0 otherwise.
    int Close(const DxfGeometry& dxf);
    void Back();
    // The closed trace as an outline at `height` with its arcs numbered in wall order;
    // false (nothing written) unless the trace is closed with three points or more.
    bool ToOutline(double height, std::vector<double>& outline, std::vector<double>& arcs) const;
};
