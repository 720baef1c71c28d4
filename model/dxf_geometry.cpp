/*
 * Flattens the visible lines, arcs, polylines and block inserts of a drawing into one point list
 * and one segment list. Build scales each coordinate by the engine's unit factor, appends the
 * points first and then a segment that refers to them by index. Points are not shared between
 * entities, so equal coordinates can occur several times.
 */
#include "model/dxf_geometry.h"

#include <cmath>

#include "zkr/zkr.h"

namespace {

bool Shown(const CZKR& engine, int layer)
{
    // A layer index outside the flag array counts as hidden, so an entity with a bad layer is
    // skipped.
    return layer >= 0 && size_t(layer) < engine.m_layerFlags.size() && engine.m_layerFlags[size_t(layer)] == 1;
}

}  // namespace

void DxfGeometry::Clear()
{
    points.clear();
    segments.clear();
}

int DxfGeometry::AddPoint(double x, double y)
{
    points.emplace_back(x, y, 0.0);
    return int(points.size() - 1);
}

void DxfGeometry::AddStraight(int from, int to)
{
    DxfSegment s;
    s.start = from;
    s.end = to;
    s.straight = 1;
    segments.push_back(s);
}

void DxfGeometry::AddArc(int from, int to, const Point3D& centre, int direction)
{
    DxfSegment s;
    s.start = from;
    s.end = to;
    s.centre = centre;
    s.direction = direction;
    s.straight = 0;
    segments.push_back(s);
}

Point3D DxfGeometry::BulgeCentre(const Point3D& p1, const Point3D& p2, double b)
{
    // The centre lies on the chord's perpendicular bisector at the signed distance
    // L (1 - b^2) / (4 b) to the left of p1 -> p2; the left normal times L is (-dy, dx).
    const double k = (1.0 - b * b) / (4.0 * b);
    // For p1 (0, 0), p2 (2, 0) and b 0.5, k is 0.375 and the centre is (1, 0.75), with radius
    // 1.25. For b 1 the centre is the chord's midpoint, a half circle.
    const double dx = p2.x - p1.x;
    const double dy = p2.y - p1.y;
    return Point3D((p1.x + p2.x) / 2.0 - k * dy, (p1.y + p2.y) / 2.0 + k * dx, 0.0);
}

void DxfGeometry::AddBulgeStretch(int from, int to, double bulge)
{
    // Zero must be handled here because BulgeCentre divides by the bulge.
    if (bulge == 0.0) {
        AddStraight(from, to);
        return;
    }
    AddArc(from, to, BulgeCentre(points[size_t(from)], points[size_t(to)], bulge), bulge > 0.0 ? -1 : 1);
}

void DxfGeometry::Build(const CZKR& engine)
{
    Clear();
    const double s = engine.UnitFactor();

    auto addLine = [&](const CDXF_LINE& line) {
        const int a = AddPoint(s * line.p1.x, s * line.p1.y);
        const int b = AddPoint(s * line.p2.x, s * line.p2.y);
        AddStraight(a, b);
    };

    for (const CDXF_LINE& line : engine.m_lines)
        if (Shown(engine, line.layer))
            addLine(line);

    for (const CDXF_ARC& arc : engine.m_arcs) {
        if (!Shown(engine, arc.layer))
            continue;
        // The angles go straight into cos and sin, so they are in radians. The end points are
        // computed in drawing units and scaled afterwards.
        const int a = AddPoint(s * (arc.centre.x + arc.radius * std::cos(arc.start)),
                               s * (arc.centre.y + arc.radius * std::sin(arc.start)));
        const int b = AddPoint(s * (arc.centre.x + arc.radius * std::cos(arc.end)),
                               s * (arc.centre.y + arc.radius * std::sin(arc.end)));
        AddArc(a, b, Point3D(s * arc.centre.x, s * arc.centre.y, 0.0), -1);
    }

    for (const CDXF_POLYLINE& polyline : engine.m_polylines) {
        const size_t k = polyline.vertices.size();
        if (!Shown(engine, polyline.layer) || k < 2)
            continue;
        // Vertices beyond the end of the bulge list start straight stretches.
        auto bulge = [&](size_t i) { return i < polyline.bulges.size() ? polyline.bulges[i] : 0.0; };
        // Remembered for the closing stretch. Each stretch adds its own two points, so three
        // vertices give points first to first + 3, and closing joins first + 3 back to first with
        // the last vertex's bulge.
        const int first = int(points.size());
        for (size_t i = 0; i + 1 < k; ++i) {
            const int a = AddPoint(s * polyline.vertices[i].x, s * polyline.vertices[i].y);
            const int b = AddPoint(s * polyline.vertices[i + 1].x, s * polyline.vertices[i + 1].y);
            AddBulgeStretch(a, b, bulge(i));
        }
        if (polyline.closed == 1)
            AddBulgeStretch(int(points.size()) - 1, first, bulge(k - 1));
    }

    // Blocks are expanded in copies because the engine is const here. The copies keep the order of
    // m_blocks, so insert.block indexes them directly.
    std::vector<CDXF_DEFBLOCK> copies(engine.m_blocks.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        engine.CopyBLOCK(copies[i], engine.m_blocks[i]);
        engine.ExpandeBLOCK(copies[i]);
    }
    for (const CDXF_INSERT& insert : engine.m_inserts) {
        if (!Shown(engine, insert.layer) || insert.block < 0 || size_t(insert.block) >= copies.size())
            continue;
        const CDXF_DEFBLOCK& block = copies[size_t(insert.block)];
        for (const CDXF_LINE& line : block.m_lines) {
            if (!Shown(engine, line.layer))
                continue;
            // The insert is applied in drawing units; addLine then scales the placed points.
            addLine({DxfInsertPoint(insert, block.m_base, line.p1), DxfInsertPoint(insert, block.m_base, line.p2),
                     line.layer});
        }
    }
}
