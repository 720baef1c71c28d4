// A room's plan drawn into a PDF page: the room's box fitted into a square of the
// page, plan metres turned into page units, and the plan's parts and labels.
#pragma once

#include "model/point3d.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CCalcResults;
class CRoom;
class DxfGeometry;
class EvacuationRoute;
class PdfContent;
class RoomObject;
struct LuminairePlacement;
struct RoomDoor;

// Page coordinate of a computed value: truncated toward zero, bounded, 0 for NaN.
int PdfPageCoordinate(double v);

// "%.1f" below 10, "%.0f" from 10 up: the labels of grid values and isolux levels.
CString PdfValueLabel(double v);

// The circle about the box's centre through 37 points, stroked.
void PdfDrawCircle(PdfContent& content, int x1, int y1, int x2, int y2);

class PdfPlanDrawing {
public:
    // The report pages draw every room whole; throughZoomWindow maps the room's
    // zoom window onto the box instead of its bounding box.
    PdfPlanDrawing(PdfContent& content, const CRoom& room, bool throughZoomWindow = false);

    // bottom: the page y of the plan's lower edge; a room wider than deep is raised
    // by the height the square leaves free (ySign -1).
    void PdfSetViewport(int left, int bottom, int size, int ySign, double xMin, double yMin, double xMax,
                        double yMax);
    // The room's bounding box into the square.
    void SetRoomViewport(int left, int bottom, int size);
    // False while no mapping can be made (empty or not finite extents, a zero
    // zoom window): nothing is drawn then.
    bool CanDraw() const;
    CPoint PdfPlanToPage(double x, double y) const;
    // The offset turned about x, y and z (degrees) in the rotation order 0-5.
    static Point3D PdfRotatePoint(double dx, double dy, double dz, double ax, double ay, double az, int order);

    void PdfDrawOutline();
    void PdfDrawPanels();
    void PdfDrawObjects();
    void PdfDrawObject(const RoomObject& object);
    void PdfDrawLuminaire(const LuminairePlacement& placement);
    void PdfDrawDoor(const RoomDoor& door);
    void PdfDrawRoute(const EvacuationRoute& route);
    void PdfDrawControlPoint(double x, double y);
    void PdfDrawDxfUnderlay(const DxfGeometry& drawing);
    void PdfDrawAxes(const CString& xName, const CString& yName);
    void PdfDrawCircle(int x1, int y1, int x2, int y2) { ::PdfDrawCircle(m_content, x1, y1, x2, y2); }
    // n columns along x, m rows along y, stored column by column, each column from
    // its largest y down; excluded (may be null) 1 hides a point.
    void PdfDrawValueLabels(const double* values, int n, int m, const BYTE* excluded, double max, double min);
    // The values page's plan: outline, axes, luminaires, objects, panels, doors and
    // the grid values; nothing for a kind above 2.
    void PdfDrawValuesPlan(int kind, int left, int bottom, int size, const CCalcResults& results);
    // Luminaires, then objects and panels in grey and doors in green.
    void DrawFurniture();

    PdfContent& Content() { return m_content; }
    const CRoom& Room() const { return m_room; }
    int Left() const { return m_x0; }
    int Bottom() const { return m_y0; }
    int Size() const { return m_size; }
    int YSign() const { return m_ySign; }
    double Scale() const { return m_scale; }
    int PlanWidth() const { return m_planWidth; }
    int PlanHeight() const { return m_planHeight; }

private:
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void DrawXAxis(int u, const CString& xName);
    void DrawYAxis(int u, const CString& yName);

    PdfContent& m_content;
    const CRoom& m_room;
    bool m_throughZoomWindow;
    int m_x0 = 0;
    int m_y0 = 0;
    int m_size = 0;
    int m_ySign = -1;
    double m_xMin = 0, m_yMin = 0, m_xMax = 0, m_yMax = 0;
    double m_scale = 0;
    int m_planWidth = 0;
    int m_planHeight = 0;
};
