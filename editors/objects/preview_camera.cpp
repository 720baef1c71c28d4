/*
 * Places the preview's eye on a sphere about the origin and turns mouse steps into new angles or a
 * new distance.
 */
#include "editors/objects/preview_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/wndconst.h"

namespace {

// Radians per degree as the preview has always turned them.
constexpr double kRadiansPerDegree = 0.01745328;

// Takes off one turn at most: 370 becomes 10, -365 becomes -5, and 360 stays.
double Wrapped(double degrees)
{
    if (degrees > 360) return degrees - 360;
    if (degrees < -360) return degrees + 360;
    return degrees;
}

}  // namespace

Point3D PreviewEye(const PreviewCamera& camera)
{
    double p = camera.polar * kRadiansPerDegree;
    double a = camera.azimuth * kRadiansPerDegree;
    double d = camera.distance;
    // The default angles give three equal coordinates, about 2.887 each at distance 5.
    return Point3D(d * std::sin(p) * std::cos(a), d * std::sin(p) * std::sin(a), d * std::cos(p));
}

bool DragPreviewCamera(PreviewCamera& camera, UINT flags, int dx, int dy, bool zoomAllowed)
{
    if (flags == (MK_LBUTTON | MK_SHIFT)) {
        if (dy == 0 || !zoomAllowed) return false;
        // At distance 0.3 a step of -4 would give 0.1 and is held at 0.2.
        camera.distance = std::max(kPreviewMinDistance, camera.distance + dy * 0.05);
        return true;
    }
    camera.polar = Wrapped(camera.polar - dy);
    camera.azimuth = Wrapped(camera.azimuth - dx);
    return true;
}
