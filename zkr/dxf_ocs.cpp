#include "zkr/dxf_ocs.h"

#include <cmath>

namespace {

CP3D Cross(const CP3D& a, const CP3D& b)
{
    return CP3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// The unit vector along v, or (0, 0, 0) when v has no usable length.
CP3D Unit(const CP3D& v)
{
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (!(length > 0.0) || !std::isfinite(length))
        return CP3D();
    return CP3D(v.x / length, v.y / length, v.z / length);
}

}  // namespace

DxfOcs::DxfOcs(const CP3D& extrusion)
{
    if (extrusion.x == 0.0 && extrusion.y == 0.0 && extrusion.z > 0.0)
        return;
    const CP3D z = Unit(extrusion);
    if (z.x == 0.0 && z.y == 0.0 && z.z == 0.0)
        return;
    // Near the world z axis the object x axis is world y cross z, elsewhere world z cross z.
    constexpr double kNear = 1.0 / 64.0;
    const CP3D world = std::fabs(z.x) < kNear && std::fabs(z.y) < kNear ? CP3D(0.0, 1.0, 0.0) : CP3D(0.0, 0.0, 1.0);
    m_world = false;
    m_z = z;
    m_x = Unit(Cross(world, z));
    m_y = Unit(Cross(z, m_x));
}

CP3D DxfOcs::ToWorld(const CP3D& p) const
{
    if (m_world)
        return p;
    return CP3D(p.x * m_x.x + p.y * m_y.x + p.z * m_z.x, p.x * m_x.y + p.y * m_y.y + p.z * m_z.y,
                p.x * m_x.z + p.y * m_y.z + p.z * m_z.z);
}
