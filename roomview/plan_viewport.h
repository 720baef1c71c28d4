// The mapping between plan metres and the device units of a square box: a world
// box, the device's y direction and the box. A value; it draws nothing.
#pragma once

#include <optional>

#include "platform/types.h"

struct WorldBox {
    double xMin = 0.0;
    double yMin = 0.0;
    double xMax = 0.0;
    double yMax = 0.0;
};

// left: the box's left edge; originY: the device y at which the world box's lower
// edge stands (for ySign 1 the box's bottom edge); size: the box's side.
struct DeviceBox {
    int left = 0;
    int originY = 0;
    int size = 0;
};

struct WorldPoint {
    double x = 0.0;
    double y = 0.0;
};

class PlanViewport {
public:
    // Maps nothing.
    PlanViewport() = default;
    // ySign 1 for a device whose y grows downwards (the screen), -1 for one whose y
    // grows upwards (a metric page). The longer side of the world box fills the box;
    // with ySign -1 a box wider than tall is moved up by the height it leaves free.
    PlanViewport(const DeviceBox& device, int ySign, const WorldBox& world);

    // False for an empty or inverted box, extents that are not finite, a zero box.
    bool Maps() const;
    // Device point of a world point, truncated toward zero and saturated; (0, 0)
    // while there is no mapping.
    POINT ToDevice(double x, double y) const;
    // World point of a device point; nothing while there is no mapping.
    std::optional<WorldPoint> ToWorld(double deviceX, double deviceY) const;

    // The same device box and scale with the world box's lower corner at (x, y).
    PlanViewport MovedTo(double x, double y) const;
    // The same device box filled by the world square of the given side from (x, y).
    PlanViewport ZoomedTo(double x, double y, double side) const;

    const WorldBox& World() const { return m_world; }
    int YSign() const { return m_ySign; }
    // Device units per metre; 0 without a mapping.
    double Scale() const { return m_scale; }
    double BoxLeft() const { return m_left; }
    double BoxSize() const { return m_size; }
    // Device y of the world box's lower edge (moved as described above).
    double OriginY() const { return m_originY; }
    // The world box's width and height in device units, truncated.
    int DrawnWidth() const { return m_drawnWidth; }
    int DrawnHeight() const { return m_drawnHeight; }

private:
    WorldBox m_world;
    int m_ySign = 1;
    double m_left = 0.0;
    double m_originY = 0.0;
    double m_size = 0.0;
    double m_scale = 0.0;
    int m_drawnWidth = 0;
    int m_drawnHeight = 0;
};

// Truncates toward zero into a range every device coordinate can take; NaN gives 0.
int DeviceCoordinate(double v);
