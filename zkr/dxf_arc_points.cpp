#include "zkr/dxf_arc_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTurn = 2.0 * std::numbers::pi;
// An extreme this close to a point already taken (radians) adds no point of its own.
constexpr double kSameAngle = 1e-9;

// How far angle lies from start along the sweep's direction, in [0, 2 pi).
double Along(double angle, double start, double sweep)
{
    double from = std::fmod(sweep >= 0.0 ? angle - start : start - angle, kTurn);
    if (from < 0.0)
        from += kTurn;
    return from;
}

}  // namespace

double DxfCcwSweep(double start, double end)
{
    double sweep = std::fmod(end - start, kTurn);
    if (sweep <= 0.0)
        sweep += kTurn;
    return sweep;
}

DxfBulgeArc BulgeArc(const CP3D& p, const CP3D& q, double bulge)
{
    // The centre lies on the chord's perpendicular bisector, (1 - b^2) / (4 b)
    // chord lengths to the left of p -> q.
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    const double k = (1.0 - bulge * bulge) / (4.0 * bulge);
    DxfBulgeArc arc;
    arc.centre = CP3D((p.x + q.x) / 2.0 - k * dy, (p.y + q.y) / 2.0 + k * dx, p.z);
    arc.radius = std::hypot(p.x - arc.centre.x, p.y - arc.centre.y);
    arc.start = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
    arc.sweep = 4.0 * std::atan(bulge);
    return arc;
}

std::vector<double> DxfPlanExtremes(const CP3D& xAxis, const CP3D& yAxis, double start, double sweep)
{
    // Plan x along the arc is cx + r (cos t xAxis.x + sin t yAxis.x): extreme
    // where tan t = yAxis.x / xAxis.x; the same for y.
    const double x = std::atan2(yAxis.x, xAxis.x);
    const double y = std::atan2(yAxis.y, xAxis.y);
    std::vector<double> angles;
    for (double a : {x, x + std::numbers::pi, y, y + std::numbers::pi}) {
        const double from = Along(a, start, sweep);
        if (from <= std::fabs(sweep))
            angles.push_back(a);
    }
    return angles;
}

std::vector<CP3D> DxfArcPoints(const DxfOcs& ocs, const CP3D& centre, double radius, double start, double sweep)
{
    const double span = std::fabs(sweep);
    if (!std::isfinite(span))
        return {};
    const double direction = sweep >= 0.0 ? 1.0 : -1.0;
    const int steps = std::max(1, int(std::ceil(span / kTurn * kDxfArcStepsPerTurn)));
    const double step = span / steps;

    std::vector<double> along;  // distances from start along the sweep
    for (int i = 0; i <= steps; ++i)
        along.push_back(i == steps ? span : i * step);
    for (double a : DxfPlanExtremes(ocs.XAxis(), ocs.YAxis(), start, sweep)) {
        const double from = Along(a, start, sweep);
        if (std::none_of(along.begin(), along.end(), [&](double d) { return std::fabs(d - from) <= kSameAngle; }))
            along.push_back(from);
    }
    std::sort(along.begin(), along.end());

    std::vector<CP3D> points;
    points.reserve(along.size());
    for (double d : along) {
        const double t = start + direction * d;
        points.push_back(ocs.ToWorld(CP3D(centre.x + radius * std::cos(t), centre.y + radius * std::sin(t), centre.z)));
    }
    return points;
}
