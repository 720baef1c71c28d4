/*
 * Grows a trial layout by one step and turns its counts into luminaires. GrowLayout asks
 * NextLuminaireSlot whether the grid, a route or the control points get the next addition and
 * changes only the counts in InverseGrowth; BuildInverseLayout then rebuilds all placements from
 * those counts. The slot counter and the counts must therefore survive from one step to the next,
 * while the placements may be discarded.
 */
#include "lighting/inverse_layout.h"

#include <climits>

namespace {

// A grid count from a proportion, truncated; what is not a number, or out of
// range, is clamped before the conversion.
int TruncatedCount(double v)
{
    if (!(v >= 0))
        return 0;
    return v > double(INT_MAX / 4) ? INT_MAX / 4 : int(v);
}

}  // namespace

LuminaireSlot NextLuminaireSlot(int distribution, int routes, int controlPoints, int& slotCounter)
{
    LuminaireSlot slot;
    if (distribution == distributionGrid)
        return slot;
    int j = 0;
    // Replays the sequence from the start and keeps the last slot: even positions take the control
    // points and then the grid, odd ones the routes in turn. With two routes and one control point
    // the steps are control point, route 0, grid, route 1, grid, route 0.
    for (int i = 0; i < slotCounter; ++i) {
        if (i % 2 == 0) {
            slot = i < 2 * controlPoints ? LuminaireSlot{i / 2, slotControlPoint} : LuminaireSlot{0, slotGrid};
        } else if (routes == 0) {
            // Raising the bound makes the loop go on to the next even position, so it cannot end
            // on an empty route slot: a counter of 2 becomes 3.
            ++slotCounter;  // no route to take the slot: it is dropped for good
        } else {
            slot = {j, slotRoute};
            if (++j == routes)
                j = 0;
        }
    }
    return slot;
}

void NextGridSize(double dx, double dy, int& a, int& b)
{
    if (a == 0) {
        a = b = 1;
        return;
    }
    if (!(dx > 0) && !(dy > 0))
        dx = dy = 1.0;  // a degenerate extent grows as a square
    const long long p = (long long)a * b;
    // Raises the count along the longer side and derives the other from the plan's proportions
    // until the total grows. For 10 by 5 the sizes run 1x1, 2x1, 3x1, 4x2.
    do {
        if (dy > dx) {
            ++b;
            a = TruncatedCount(b * dx / dy);
        } else {
            ++a;
            b = TruncatedCount(a * dy / dx);
        }
        // A side of zero would keep the product at 0, and with a zero extent the loop would not
        // end.
        if (a == 0)
            a = 1;
        if (b == 0)
            b = 1;
    } while ((long long)a * b <= p);
}

void GrowLayout(InverseGrowth& growth, int distribution, const CRoom& working)
{
    const LuminaireSlot slot = NextLuminaireSlot(distribution, int(working.m_routes.size()),
                                                 int(working.m_controlPoints.size()), growth.slotCounter);
    ++growth.slotCounter;
    if (slot.kind == slotGrid)
        NextGridSize(working.m_maxX - working.m_minX, working.m_maxY - working.m_minY, growth.columns, growth.rows);
    else if (slot.kind == slotRoute)
        ++growth.routeCounts[size_t(slot.index)];
    else
        ++growth.controlPointCount;
}

void BuildInverseLayout(CRoom& working, const InverseGrowth& growth, double mountingHeight)
{
    std::vector<LuminairePlacement> layout;
    auto add = [&](double x, double y) {
        LuminairePlacement p;
        p.position = Point3D(x, y, mountingHeight);
        p.modelNumber = 1;
        layout.push_back(p);
    };
    const double xmin = working.m_minX, xmax = working.m_maxX, ymin = working.m_minY, ymax = working.m_maxY;
    const int a = growth.columns, b = growth.rows;
    // Each luminaire sits in the middle of its grid cell: two columns over 0 to 10 stand at 2.5
    // and 7.5.
    for (int i = 0; i < a; ++i)
        for (int k = 0; k < b; ++k)
            add(xmin + (xmax - xmin) / (2 * a) * (2 * i + 1), ymin + (ymax - ymin) / (2 * b) * (2 * k + 1));
    for (size_t r = 0; r < working.m_routes.size() && r < growth.routeCounts.size(); ++r) {
        const int u = growth.routeCounts[r];
        if (u <= 0 || working.m_routes[r].vertices.empty())
            continue;
        // Two points more than needed are requested, because the first and the one after the u
        // used are left out. This changes the route's resampled points in the working room.
        working.m_routes[r].Resample(u + 2);
        const std::vector<Point3D>& points = working.m_routes[r].resampled;
        for (int i = 1; i <= u && i < int(points.size()); ++i)
            add(points[size_t(i)].x, points[size_t(i)].y);
    }
    for (int k = 0; k < growth.controlPointCount && k < int(working.m_controlPoints.size()); ++k)
        add(working.m_controlPoints[size_t(k)].position.x, working.m_controlPoints[size_t(k)].position.y);

    working.m_placements = std::move(layout);
    if (!working.m_models.empty())
        working.m_models[0].placedCount = int(working.m_placements.size());
    // Drop the luminaires whose body has no test point inside the room.
    std::vector<LuminairePlacement> kept;
    for (LuminairePlacement& p : working.m_placements) {
        // Without a model nothing is kept. The growth counts are not lowered for dropped
        // luminaires, so the next step continues from the full layout.
        p.selected = working.m_models.empty() ? 0 : (working.CountLuminairePointsInside(p) > 0 ? 1 : 0);
        if (p.selected)
            kept.push_back(p);
    }
    working.m_placements = std::move(kept);
    if (!working.m_models.empty())
        working.m_models[0].placedCount = int(working.m_placements.size());
}
