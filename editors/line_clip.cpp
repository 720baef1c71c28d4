#include "editors/line_clip.h"

#include <cmath>

std::optional<std::pair<Point3D, Point3D>> ClipToWindow(const Point3D& a, const Point3D& b, const WorldWindow& w)
{
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return {};
    const double dx = b.x - a.x, dy = b.y - a.y;
    double t0 = 0, t1 = 1;
    // Each edge as p t <= q for the points a + t (b - a) on the window's side of it.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - w.xMin, w.xMax - a.x, a.y - w.yMin, w.yMax - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return {};
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return {};
    }
    Point3D from = t0 == 0 ? a : Point3D(a.x + t0 * dx, a.y + t0 * dy, 0);
    Point3D to = t1 == 1 ? b : Point3D(a.x + t1 * dx, a.y + t1 * dy, 0);
    return std::make_pair(from, to);
}
