// Draws a room's 2D plan, or parts of it, into a square box of a device context.
// The caller selects pens and fonts; only the value labels set text colours.
#pragma once

#include "model/point3d.h"
#include "platform/types.h"
#include "roomview/plan_viewport.h"

class CDC;
class CRoom;
class DxfGeometry;
struct ControlPoint;
struct LuminairePlacement;
struct RoomDoor;
class EvacuationRoute;
class RoomObject;

class CPlanRenderer {
public:
    CPlanRenderer() = default;

    // The box and the extents: they set the scale, the drawn size and the axes'
    // ranges. Points are mapped from the room's own minimum corner, or from its zoom
    // window while that is on, which then fills the box.
    void SetViewport(const PlanViewport& viewport) { m_viewport = viewport; }
    const PlanViewport& Viewport() const { return m_viewport; }
    // The viewport through which points are mapped for the room as it stands now
    // (what a click on the drawing is mapped back through).
    PlanViewport Mapping() const;
    POINT* WorldToScreen(POINT* out, double x, double y) const;
    void RotatePoint(double x, double y, double z, double angleX, double angleY, double angleZ, int order);

    void DrawOutline(CDC* dc) const;
    void DrawObjects(CDC* dc) const;
    void DrawObject(CDC* dc, const RoomObject& object) const;
    void DrawPanels(CDC* dc) const;
    void DrawLuminaire(CDC* dc, const LuminairePlacement& placement);
    void DrawRoute(CDC* dc, const EvacuationRoute& route) const;
    void DrawControlPoint(CDC* dc, const ControlPoint& point) const;
    void DrawDoor(CDC* dc, const RoomDoor& door) const;
    void DrawWallNumbers(CDC* dc) const;
    void DrawAxes(CDC* dc, const char* xName, const char* yName) const;
    void DrawDxfUnderlay(CDC* dc, const DxfGeometry& drawing) const;
    void DrawValueLabels(CDC* dc, const double* values, int columns, int rows, const char* excluded, double maximum,
                         double minimum) const;

    // False while no mapping can be made (no room, an empty extent, a zero zoom
    // window, values that are not finite): then nothing is drawn.
    bool CanDraw() const;

    CRoom* room = nullptr;
    Point3D workPoint;

private:
    POINT Device(double x, double y) const;
    void MoveTo(CDC* dc, double x, double y) const;
    void LineTo(CDC* dc, double x, double y) const;

    PlanViewport m_viewport;
};
