/*
 * Sets up a new square room, counts its luminaires and moves its camera. FitCamera places eye and
 * target from the flattened outline; mouse moves then pass through OnCameraMouse, which zooms,
 * shifts the target or orbits. These moves share m_eye and m_target, and a computed eye that is
 * not finite is dropped. ZoomCamera leaves m_eyeDistance as it was, so OrbitCamera recomputes it
 * before use.
 */
#include "model/room.h"

#include <cmath>

namespace {

bool Finite(const Point3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

double Distance(const Point3D& a, const Point3D& b)
{
    Point3D d = a - b;
    return std::sqrt(Dot3(d.x, d.y, d.z, d.x, d.y, d.z));
}

}  // namespace

CRoom::CRoom() : m_name("Recinto 1")
{
    // Seven colour triples: four walls, then the floor, the ceiling and the third extra one.
    m_wallColours = {192, 192, 102, 192, 192, 102, 192, 192, 102, 192, 192, 102,
                     140, 160, 130, 230, 230, 230, 140, 160, 130};
    const double square[5][2] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}};
    for (const auto& v : square) m_outline.insert(m_outline.end(), {v[0], v[1], 0.0, 3.0});
    m_floorArea = ComputeFloorArea();
}

CString CRoom::GetDataFolderName(int)
{
    return "\\Tessaro\\";
}

void CRoom::CountLuminairesPerModel()
{
    for (LuminaireModel& m : m_models) m.placedCount = 0;
    for (const LuminairePlacement& p : m_placements) {
        // Model numbers start at 1, so a placement still at the default 0 counts for no model.
        if (p.modelNumber >= 1 && p.modelNumber <= int(m_models.size()))
            m_models[size_t(p.modelNumber - 1)].placedCount++;
    }
}

bool CRoom::PointCountsFit() const
{
    return m_gridPoints <= kMaxGridPoints && m_routePoints <= kMaxRoutePoints;
}

void CRoom::FitCamera()
{
    if (m_flatCount <= 0 || int(m_flatOutline.size()) < 4 * m_flatCount) return;
    m_minX = m_minY = 9.9e31;
    m_maxX = m_maxY = -9.9e31;
    for (int i = 0; i < m_flatCount; i++) {
        m_minX = std::min(m_minX, FlatX(i));
        m_minY = std::min(m_minY, FlatY(i));
        m_maxX = std::max(m_maxX, FlatX(i));
        m_maxY = std::max(m_maxY, FlatY(i));
    }
    double dx = m_maxX - m_minX;
    double dy = m_maxY - m_minY;
    Point3D target(m_minX, m_minY, 0.0);
    Point3D eye(m_minX + 2 * dx, m_minY + 2 * dy, 2 * m_height);
    // A plan of 10 by 10 from the origin with height 3 gives the eye (20, 20, 6), about 28.9 from
    // the target. When the eye is refused, the old camera stays but the new plan bounds are kept.
    if (!Finite(eye) || Distance(eye, target) < kMinEyeDistance) return;
    m_target = target;
    m_eye = eye;
    UpdateEyeDistance();
}

void CRoom::UpdateEyeDistance()
{
    m_eyeDistance = Distance(m_target, m_eye);
}

void CRoom::ZoomCamera(double t)
{
    // t is the fraction of the way to the target, and a negative t backs away. At distance 5 it is
    // capped at 0.98, which leaves 0.1.
    double d = Distance(m_target, m_eye);
    // Never onto or past the target.
    if (d <= kMinEyeDistance) t = std::min(t, 0.0);
    else t = std::min(t, 1.0 - kMinEyeDistance / d);
    Point3D eye = m_eye + (m_target - m_eye).Scale(t, t, t);
    if (Finite(eye)) m_eye = eye;
}

void CRoom::OrbitCamera(double a, double b)
{
    UpdateEyeDistance();
    double r = m_eyeDistance;
    if (!(r > 0.0) || !std::isfinite(r)) return;
    double dz = m_eye.z - m_target.z;
    double f = dz / r;
    // Rounding can make dz * dz slightly larger than r * r; the max keeps the root from becoming
    // NaN.
    double s = std::sqrt(std::max(0.0, r * r - dz * dz)) / r;
    // Straight above or below the target the azimuth is undefined: take +x.
    double cphi = 1.0;
    double sphi = 0.0;
    if (r * s > 1e-12) {
        cphi = (m_eye.x - m_target.x) / (r * s);
        sphi = (m_eye.y - m_target.y) / (r * s);
    }
    // f and s are the cosine and sine of the eye's angle from the z axis. Adding a to that angle
    // gives l as its new sine, while b turns the eye about the vertical through the target; the
    // distance r is unchanged.
    double l = f * std::sin(a) + s * std::cos(a);
    Point3D eye(m_target.x + r * l * (cphi * std::cos(b) - sphi * std::sin(b)),
                m_target.y + r * l * (cphi * std::sin(b) + sphi * std::cos(b)),
                m_target.z + r * (f * std::cos(a) - s * std::sin(a)));
    if (Finite(eye)) m_eye = eye;
}

void CRoom::OnCameraMouse(int keyFlags, int x, int y, CPoint& last)
{
    int dx = x - last.x;
    int dy = y - last.y;
    // The flags are compared whole: 9 is left with Ctrl, 6 right with Shift, 10 right with Ctrl.
    // Every other combination, 0 included, orbits.
    switch (keyFlags) {
    case 9:
        ZoomCamera(dy * 0.1);
        break;
    case 6:
        m_target.x += dx * 0.1;
        m_target.y += dy * 0.1;
        break;
    case 10:
        m_target.z += dy * 0.1;
        break;
    default: {
        // About one degree in radians, so a drag of 90 pixels makes roughly a quarter turn.
        const double k = 0.01745328888888889;
        OrbitCamera(-dy * k, -dx * k);
        break;
    }
    }
    last = CPoint(x, y);
}
