/*
 * Turns an arc given by centre, through point and end points into 21 points at equal angles, each
 * 0.05 of the sweep apart.
 */
#include "editors/arc_chords.h"

#include <cmath>

namespace {

constexpr double kTurn = 6.283184;

// atan2 and the differences taken below stay above minus one turn, so adding a single turn is
// enough.
double Positive(double a)
{
    return a < 0 ? a + kTurn : a;
}

}  // namespace

ArcChordPoints ArcChords(double cx, double cy, double throughX, double throughY, double endX, double endY,
                         double startX, double startY)
{
    double s = Positive(std::atan2(startY - cy, startX - cx));
    double e = Positive(Positive(std::atan2(endY - cy, endX - cx)) - s);
    double t = Positive(Positive(std::atan2(throughY - cy, throughX - cx)) - s);
    // With s = 0 and the end at 90 degrees, a through point at 45 gives 90 counter-clockwise, and
    // one at 180 gives 270 clockwise.
    int direction = e > t ? 1 : -1;
    double sweep = e > t ? e : kTurn - e;
    double r = std::hypot(endX - cx, endY - cy);
    ArcChordPoints points;
    for (int k = 0; k <= 20; ++k) {
        double a = s + k * direction * sweep * 0.05;
        points[size_t(k)] = Point3D(cx + r * std::cos(a), cy + r * std::sin(a), 0);
    }
    return points;
}
