// Navigation shared by the plan editors: the fit of a room, pan by a tenth, the zoom
// click and typed zoom, the pick tolerance, the cursor rule, the grid step entry and
// the coordinate text. It works on the editor's canvas; the editor's configuration
// says where the editors differ.
#pragma once

#include "editors/navigation_config.h"
#include "model/point3d.h"
#include "platform/cstring.h"
#include "platform/types.h"

class CPlanCanvas;
class CRoom;
class CZKR;

struct PlanBox {
    double xMax = 0.0, xMin = 0.0, yMax = 0.0, yMin = 0.0;
};

class PlanNavigation {
public:
    explicit PlanNavigation(const NavigationConfig& config) : m_config(config) {}

    // The world box of the room's outline (arc walls sampled) and, when given, the
    // drawing extents of a linked DXF drawing, `aspect` times as high as wide with a
    // 2.5 % margin. An outline without extent gets a box of 1 m.
    static PlanBox FitPlanBox(double aspect, const CRoom& room, const CZKR* drawing = nullptr);

    void Attach(CPlanCanvas* canvas) { m_canvas = canvas; }
    const NavigationConfig& Config() const { return m_config; }

    // Ruler zone under a client point: the vertical ruler first.
    int RulerZoneAt(int x, int y) const;
    void PanByTenth(int zone);
    // Doubles (at most 12000 before) or halves (at least 0.1 before) about p.
    void ZoomClick(const Point3D& p);
    void UpdatePickTolerance();
    // The cursor resource for the ruler zone, the tool and the zoom direction; 0 for
    // the arrow that was current when the editor opened.
    UINT CursorFor(int rulerZone, int tool) const;
    // A grid step of 0.1 to 100 typed as text; false leaves the step as it was.
    bool SetGridStep(const char* text);
    CString GridStepText() const;
    CString CoordinateText(int x, int y) const;

    int m_zoomOut = 0;
    POINT m_zoomClick{};
    double m_pickLength = 0.0;  // world length of 1/80 of the plot width

private:
    NavigationConfig m_config;
    CPlanCanvas* m_canvas = nullptr;
};
