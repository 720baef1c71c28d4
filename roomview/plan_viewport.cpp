/*
 * Holds a linear map between plan metres and device units: a corner on each side and one scale for
 * both axes, so shapes keep their proportions. An unusable extent becomes scale 0, which Maps
 * reports and both conversions check before they divide or multiply. MovedTo and ZoomedTo return
 * altered copies.
 */
#include "roomview/plan_viewport.h"

#include <algorithm>
#include <cmath>

int DeviceCoordinate(double v)
{
    constexpr double kLimit = 1 << 27;
    // NaN must go first: clamp would let it through, and its conversion to int is undefined.
    if (std::isnan(v)) return 0;
    return int(std::clamp(std::trunc(v), -kLimit, kLimit));
}

PlanViewport::PlanViewport(const DeviceBox& device, int ySign, const WorldBox& world)
    : m_world(world), m_ySign(ySign), m_left(device.left), m_originY(device.originY), m_size(device.size)
{
    double dx = world.xMax - world.xMin, dy = world.yMax - world.yMin;
    // The longer side decides: 10 by 5 m in a box of 200 gives scale 20 and a drawn size of 200 by
    // 100; with ySign -1 the origin then moves by 100.
    m_scale = dx >= dy ? device.size / dx : device.size / dy;
    if (!std::isfinite(m_scale) || m_scale <= 0 || !std::isfinite(dx) || !std::isfinite(dy)) m_scale = 0;
    if (ySign == -1 && dx > dy) m_originY = device.originY + DeviceCoordinate(device.size - dy * m_scale);
    m_drawnWidth = DeviceCoordinate(dx * m_scale);
    m_drawnHeight = DeviceCoordinate(dy * m_scale);
}

bool PlanViewport::Maps() const
{
    return std::isfinite(m_scale) && m_scale > 0 && std::isfinite(m_world.xMin) && std::isfinite(m_world.yMin);
}

POINT PlanViewport::ToDevice(double x, double y) const
{
    if (!Maps()) return POINT{0, 0};
    return POINT{DeviceCoordinate(m_left + (x - m_world.xMin) * m_scale),
                 DeviceCoordinate(m_originY - (y - m_world.yMin) * m_ySign * m_scale)};
}

std::optional<WorldPoint> PlanViewport::ToWorld(double deviceX, double deviceY) const
{
    if (!Maps()) return std::nullopt;
    return WorldPoint{(deviceX - m_left) / m_scale + m_world.xMin,
                      m_ySign * (m_originY - deviceY) / m_scale + m_world.yMin};
}

PlanViewport PlanViewport::MovedTo(double x, double y) const
{
    PlanViewport moved = *this;
    moved.m_world = WorldBox{x, y, x + (m_world.xMax - m_world.xMin), y + (m_world.yMax - m_world.yMin)};
    return moved;
}

PlanViewport PlanViewport::ZoomedTo(double x, double y, double side) const
{
    PlanViewport zoomed = *this;
    zoomed.m_world = WorldBox{x, y, x + side, y + side};
    zoomed.m_scale = m_size / side;
    // A zero side makes the scale infinite and a negative one makes it negative; both end as no
    // mapping.
    if (!std::isfinite(zoomed.m_scale) || zoomed.m_scale <= 0) zoomed.m_scale = 0;
    zoomed.m_drawnWidth = zoomed.m_drawnHeight = DeviceCoordinate(m_size);
    return zoomed;
}
