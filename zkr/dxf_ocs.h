// An entity's object coordinate system, found from its extrusion direction by
// the DXF arbitrary-axis rule.
#pragma once

#include "zkr/zkr.h"

class DxfOcs {
public:
    // A zero or non-finite extrusion reads as (0, 0, 1).
    explicit DxfOcs(const CP3D& extrusion);

    // Object coordinates are world coordinates: extrusion (0, 0, 1).
    bool IsWorld() const { return m_world; }
    // The object plane is the plan seen from below: extrusion (0, 0, -1).
    bool IsMirrored() const { return !m_world && m_z.x == 0.0 && m_z.y == 0.0; }
    CP3D ToWorld(const CP3D& p) const;
    // World coordinates of the object plane's x and y axes.
    const CP3D& XAxis() const { return m_x; }
    const CP3D& YAxis() const { return m_y; }

private:
    bool m_world = true;
    CP3D m_x{1.0, 0.0, 0.0};
    CP3D m_y{0.0, 1.0, 0.0};
    CP3D m_z{0.0, 0.0, 1.0};
};
