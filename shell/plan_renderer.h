// Draws a room's 2D plan, or parts of it, into a square box of a device context.
// The caller selects pens and fonts; only the value labels set text colours.
#pragma once

#include "model/point3d.h"
#include "platform/types.h"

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

    // left and originY: the box's left edge and, for ySign 1, its bottom edge.
    void SetViewport(int left, int originY, int size, int ySign, double xMin, double yMin, double xMax,
                     double yMax);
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
    int ySign = 1;
    Point3D workPoint;
    double scale = 0.0;
    double boxSize = 0.0;
    double xMin = 0.0;
    double xMax = 0.0;
    double yMin = 0.0;
    double yMax = 0.0;
    double boxLeft = 0.0;
    double originY = 0.0;
    int drawnWidth = 0;
    int drawnHeight = 0;

private:
    POINT Device(double x, double y) const;
    void MoveTo(CDC* dc, double x, double y) const;
    void LineTo(CDC* dc, double x, double y) const;
};

// Truncates toward zero into a range every device coordinate can take; NaN gives 0.
int DeviceCoordinate(double v);
