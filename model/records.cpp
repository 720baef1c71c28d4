/*
 * Copies room objects field by field and turns a route into a chosen number of evenly spaced
 * points. The points are found by walking the route's segments in plan, carrying the distance
 * still to go from one segment into the next. Heights play no part in the spacing, because the
 * output takes the first vertex's z throughout.
 */
#include "model/records.h"

#include <cmath>

const char* const kRotationOrderNames[6] = {"X->Y->Z", "X->Z->Y", "Y->X->Z",
                                            "Y->Z->X", "Z->X->Y", "Z->Y->X"};

// The fields are listed by hand, so a new field of RoomObject has to be added here too. The copy
// constructor and both moves are defaulted and do carry the selected flag.
RoomObject& RoomObject::operator=(const RoomObject& o)
{
    if (this == &o) return *this;
    name = o.name;
    position = o.position;
    size = o.size;
    angle = o.angle;
    referencePoint = o.referencePoint;
    colour = o.colour;
    catalogueIndex = o.catalogueIndex;
    footprint = o.footprint;
    return *this;
}

std::vector<Point3D> EvacuationRoute::ResampledPoints(int n) const
{
    std::vector<Point3D> out;
    if (vertices.empty()) return out;
    const Point3D& first = vertices.front();
    const Point3D& last = vertices.back();
    std::vector<double> lengths;
    double total = 0.0;
    for (size_t i = 0; i + 1 < vertices.size(); i++) {
        double dx = vertices[i + 1].x - vertices[i].x;
        double dy = vertices[i + 1].y - vertices[i].y;
        lengths.push_back(std::sqrt(dx * dx + dy * dy));
        total += lengths.back();
    }
    // First and last vertex are added whatever n is, so an n below 2 still gives two points.
    out.emplace_back(first.x, first.y, 0.0);
    if (n > 2 && !lengths.empty()) {
        double step = total / (n - 1);
        Point3D p = first;
        size_t d = 0;
        double w = lengths[0];
        double a = step;
        // w is the length left on segment d after p, a the distance left in the step. For (0,0),
        // (3,0), (3,4) and n = 3 the step is 3.5: the first segment uses up 3, a becomes 0.5 and
        // the point is (3,0.5).
        for (int k = 1; k <= n - 2; k++) {
            while (w < a && d + 1 < lengths.size()) {
                a -= w;
                d++;
                p = vertices[d];
                w = lengths[d];
            }
            const Point3D& to = vertices[d + 1];
            Point3D c1, c2;
            // A vertical segment has no finite slope, so it is stepped along y alone.
            if (to.x == vertices[d].x) {
                c1 = Point3D(p.x, p.y + a, 0.0);
                c2 = Point3D(p.x, p.y - a, 0.0);
            } else {
                double m = (to.y - vertices[d].y) / (to.x - vertices[d].x);
                double c = to.y - m * to.x;
                double h = std::sqrt(a * a / (m * m + 1));
                c1 = Point3D(p.x - h, m * (p.x - h) + c, 0.0);
                c2 = Point3D(p.x + h, m * (p.x + h) + c, 0.0);
            }
            auto dist2 = [&](const Point3D& c) {
                return (c.x - to.x) * (c.x - to.x) + (c.y - to.y) * (c.y - to.y);
            };
            // Both candidates lie at distance a from p, one ahead and one behind; the one nearer
            // the segment's end is ahead.
            p = dist2(c2) < dist2(c1) ? c2 : c1;
            out.push_back(p);
            w -= a;
            a = step;
        }
    } else if (lengths.empty()) {
        // A single vertex has no length to walk: it stands for every point.
        for (int k = 1; k <= n - 2; k++) out.emplace_back(first.x, first.y, 0.0);
    }
    out.emplace_back(last.x, last.y, 0.0);
    for (Point3D& q : out) q.z = first.z;
    return out;
}
