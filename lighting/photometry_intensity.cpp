// Intensity of a normalised photometry towards a direction.
#include <algorithm>
#include <cmath>

#include "lighting/photometry.h"
#include "model/direction_angle.h"

// Fits a cubic through four neighbouring samples q0 to q3, which stand at t = -1, 0, 1 and 2. With
// first gamma 0 and a step of 5, gamma 12.5 gives d = 2 and t = 0.5, midway between samples 2 and
// 3.
double CPhotometry::IntensityAt(double gamma, int plane) const
{
    const int ng = m_gammaCount;
    if (plane < 0 || plane >= m_planeCount || ng < 1 || !(m_gammaStep > 0.0) || !std::isfinite(gamma)) return 0.0;
    const double g0 = m_firstGamma, s = m_gammaStep;
    const double gi = std::trunc(gamma);
    // Clamped while still a double, so that a huge gamma cannot overflow the conversion to int.
    const int d = int(std::clamp(std::trunc((gi - g0) / s), -2.0, double(ng) + 2.0));
    const double t = (gamma - g0) / s - d;
    const double* own = m_intensity.data() + size_t(plane) * size_t(ng);
    const double* opposite = m_intensity.data() + size_t(m_opposite[size_t(plane)]) * size_t(ng);
    // Below the first sample the series continues across the nadir in the
    // opposite plane, beyond the last one across the zenith.
    auto sample = [&](int i) {
        const double* series = own;
        if (i < 0) {
            series = opposite;
            i = -i;
        } else if (i >= ng) {
            series = opposite;
            i = 2 * ng - 1 - i;
        }
        // With very few samples a mirrored index can still miss the row: for ng = 1, i = -1
        // becomes 1 and is held at 0.
        return series[std::clamp(i, 0, ng - 1)];
    };
    const double q0 = sample(d - 1), q1 = sample(d), q2 = sample(d + 1), q3 = sample(d + 2);
    const double a = (3 * q0 - 6 * q1 + 3 * q2) / 6;
    const double b = (-q0 + 3 * q1 - 3 * q2 + q3) / 6;
    const double c = (-2 * q0 - 3 * q1 + 6 * q2 - q3) / 6;
    const double value = q1 + t * (c + t * (a + b * t));
    // The cubic can swing below zero beside a steep drop: samples 1000, 0, 0, 0 give -62.5 at t =
    // 0.5.
    return value < 0.0 ? 0.0 : value;
}

// Planes are tried in index order and the first match wins; a c of 270 is looked up as 90.
int CPhotometry::FindCPlane(double c) const
{
    if (c >= 180.0) c -= 180.0;
    for (int i = 0; i < m_planeCount; ++i) {
        const double angle = m_cAngles[size_t(i)];
        if (c - 0.1 <= angle && angle <= c + 0.1) return i;
    }
    return -1;
}

namespace {

// Turns (x, y, z) back by `angle` degrees about one axis (0 x, 1 y, 2 z).
void UndoRotation(double& x, double& y, double& z, int axis, double angle)
{
    if (angle == 0.0) return;
    const double a = -angle * kPhotometryDegToRad;
    const double c = std::cos(a), s = std::sin(a);
    // The new components are kept apart because both formulas of an axis need the old values.
    double nx = x, ny = y, nz = z;
    if (axis == 0) {
        ny = y * c - z * s;
        nz = y * s + z * c;
    } else if (axis == 1) {
        nx = x * c + z * s;
        nz = z * c - x * s;
    } else {
        nx = x * c - y * s;
        ny = x * s + y * c;
    }
    x = nx;
    y = ny;
    z = nz;
}

// Axis sequence that undoes each rotation order.
constexpr int kUndoSequence[6][3] = {{2, 1, 0}, {1, 2, 0}, {2, 0, 1}, {0, 2, 1}, {1, 0, 2}, {0, 1, 2}};

}  // namespace

double CPhotometry::IntensityTowards(double lx, double ly, double lz, double px, double py, double pz,
                                     double angleX, double angleY, double angleZ, int order) const
{
    const int n = m_planeCount;
    if (n < 2 || !(m_cStep > 0.0)) return 0.0;
    double dx = px - lx, dy = py - ly, dz = pz - lz;
    if ((angleX != 0.0 || angleY != 0.0 || angleZ != 0.0) && order >= 0 && order <= 5) {
        const double angles[3] = {angleX, angleY, angleZ};
        // Turns are undone last one first: order 0 goes back about z, then y, then x. The angle is
        // picked by axis, not by its place in the sequence.
        for (int axis : kUndoSequence[order]) UndoRotation(dx, dy, dz, axis, angles[axis]);
    }

    // Cosine of the angle from straight down. Rounding can push it just past 1 or -1, where acos
    // has no result, hence the two limits below. If both points coincide it is NaN, and
    // IntensityAt then returns 0.
    const double u = -dz / std::sqrt(dx * dx + dy * dy + dz * dz);
    double gamma;
    if (u > 1.0) gamma = 0.0;
    else if (u < -1.0) gamma = 180.0;
    else gamma = std::acos(u) / kPhotometryDegToRad;

    double c0 = 0.0;
    // A vertical direction has no plan angle; c0 stays 0 and the C angle becomes 90.
    if (dx * dx + dy * dy != 0.0) c0 = DirectionAngle(0.0, 0.0, dx, dy, 1) / kPhotometryDegToRad;
    double c = c0 + 90.0;
    if (c >= 360.0) c -= 360.0;
    // Must come before the conversion of c / x to int, which is undefined for NaN.
    if (!std::isfinite(c)) return 0.0;

    if (n == 2) return IntensityAt(gamma, 0);
    const double x = m_cStep;
    // A step that does not divide 360 leaves a gap after the last plane: it is
    // bridged to plane 0 over its own width.
    const int j = int(std::clamp(c / x, 0.0, double(n - 1)));
    const int j1 = j + 1 == n ? 0 : j + 1;
    double width = x;
    // With 14 planes 25 degrees apart the last stands at 325, so the gap is 35. For c = 355, j is
    // held at 13 and plane 0 gets the weight 30 / 35. The small tolerance keeps rounding from
    // passing for a gap.
    if (j == n - 1 && 360.0 - j * x > x * (1.0 + 1e-9)) width = 360.0 - j * x;
    const double i0 = IntensityAt(gamma, j);
    const double i1 = IntensityAt(gamma, j1);
    return i0 + (c - j * x) * (i1 - i0) / width;
}
