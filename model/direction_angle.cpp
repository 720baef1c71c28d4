#include "model/direction_angle.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592;
constexpr double kDegreesPerRadian = 57.29579143313326;

double Radians(double dx, double dy)
{
    if (dy == 0.0) return dx < 0.0 ? kPi : 0.0;
    if (dx == 0.0) return dy > 0.0 ? 1.570796 : 4.712388;
    double a = std::atan2(std::fabs(dy), std::fabs(dx));
    if (dx > 0.0 && dy > 0.0) return a;
    if (dx < 0.0 && dy > 0.0) return kPi - a;
    if (dx < 0.0) return kPi + a;
    // A tiny negative dy makes a close to 0; keep the result below the full turn.
    double r = 6.283184 - a;
    return r < 6.283184 ? r : 0.0;
}

}  // namespace

double DirectionAngle(double x1, double y1, double x2, double y2, int inRadians)
{
    double r = Radians(x2 - x1, y2 - y1);
    return inRadians ? r : r * kDegreesPerRadian;
}
