// The plan editors' drawing surface: a world window in metres (y up) mapped onto a plot
// rectangle of pixels, zoom about a point, grid snapping, background with grid and
// rulers, and the drawing primitives. Every primitive draws with the pen the caller
// selected; the canvas chooses only the pens of its background, grid and rulers.
#pragma once

#include <memory>

#include "editors/ruler.h"
#include "model/point3d.h"
#include "platform/types.h"

class CDC;
class DxfGeometry;
class EvacuationRoute;
class RoomObject;
struct LuminairePlacement;
struct RoomDoor;

class CPlanCanvas {
public:
    // left..bottom: the whole area (plot and rulers) in pixels; mode 's' adds the rulers.
    CPlanCanvas(int left, int top, int right, int bottom, double xMax, double yMax, double xMin, double yMin,
                char mode);
    virtual ~CPlanCanvas();
    CPlanCanvas(const CPlanCanvas&) = delete;
    CPlanCanvas& operator=(const CPlanCanvas&) = delete;

    // Current and initial window; zoom back to 100. The rulers follow at the next SetZoom.
    void SetWorldBox(double xMax, double xMin, double yMax, double yMin);
    // Pixels are rounded one by one, halves down, and held inside the int range.
    POINT WorldToScreen(double x, double y) const;
    Point3D ScreenToWorld(int px, int py) const;
    // The window of percent about (cx, cy); its span always comes from the initial window.
    void SetZoom(double percent, double cx, double cy);
    // ScreenToWorld with x and y moved to the nearest grid line, halves away from zero.
    Point3D ScreenToGrid(int px, int py) const;
    // True when the plot rectangle holds the pixel, edges included.
    bool InPlot(int px, int py) const;

    void DrawBackground(CDC* dc);

    static Point3D RotateXY(Point3D p, double angleDegrees);
    static Point3D RotatePoint(double x, double y, double z, double angleX, double angleY, double angleZ, int order);

    void DrawLine(CDC* dc, Point3D from, Point3D to) const;
    void DrawArc(CDC* dc, double cx, double cy, double throughX, double throughY, double endX, double endY,
                 double startX, double startY) const;
    // vertices: four doubles per outline vertex, stored closed; count: their number of doubles.
    void DrawOutline(CDC* dc, const double* vertices, int count, const double* arcs, int arcCount) const;
    void DrawRoute(CDC* dc, const EvacuationRoute& route) const;
    void DrawPointMarker(CDC* dc, const double* xy) const;
    void DrawDoor(CDC* dc, const RoomDoor& door) const;
    void DrawObject(CDC* dc, const RoomObject& object) const;
    void DrawLuminaire(CDC* dc, const LuminairePlacement& placement, double halfX, double halfY) const;
    void DrawDxfUnderlay(CDC* dc, const DxfGeometry& geometry) const;

    double m_pickTolerance = 0.0;
    COLORREF m_background = 0xFFFFFF;
    RECT m_plotRect{};
    double m_zoomPercent = 100.0;
    double m_xMax = 0.0, m_xMin = 0.0, m_yMax = 0.0, m_yMin = 0.0;
    std::unique_ptr<CRuler> m_hRuler;
    std::unique_ptr<CRuler> m_vRuler;
    int m_snapToGrid = 0;
    int m_showGrid = 1;
    double m_gridStep = 1.0;
    double m_xMax0 = 0.0, m_xMin0 = 0.0, m_yMax0 = 0.0, m_yMin0 = 0.0;
    char m_mode = 's';

private:
    void DrawGrid(CDC* dc) const;
    void ScreenLine(CDC* dc, Point3D a, Point3D b) const;
};

// The pixel of a real coordinate: floor when the fraction is 0.5 or less, else ceil;
// saturated as every device coordinate is, so that far points never overflow; NaN gives 0.
int RoundPixel(double v);
