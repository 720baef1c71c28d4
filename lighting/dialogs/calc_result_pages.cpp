/*
 * Draws a read point set as a value plan, an isolux plan or a control-point list. Each page first
 * checks that the value and flag arrays match the expected counts, and the plan pages then build a
 * renderer that maps the room's bounds to the device. The isolux page computes its plot, paints it
 * clipped to the room outline, then lifts the clip and adds the legend and the plan items on top.
 * Device state changed along the way is put back before a page returns.
 */
#include "lighting/dialogs/calc_result_pages.h"

#include "lighting/dialogs/isolux_drawing.h"
#include "lighting/dialogs/plan_palette.h"
#include "lighting/isolux.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/dc.h"
#include "roomview/plan_renderer.h"

bool CCalcResultPages::HoldsValues(int count) const
{
    // A missing room also fails here, so the drawing code after this check can use m_room without
    // testing it again.
    return m_room && count >= 0 && m_values.size() == size_t(count) && m_flags.size() == size_t(count);
}

bool CCalcResultPages::HoldsGrid() const
{
    // Both sides are tested before the product, as two negative counts would multiply to a
    // positive one. A grid of 12 by 8 needs 96 values and 96 flags.
    return m_columns > 0 && m_rows > 0 && HoldsValues(m_columns * m_rows);
}

CPlanRenderer CCalcResultPages::Renderer(int left, int top, int width) const
{
    CPlanRenderer renderer;
    renderer.room = m_room;
    // Without a room the renderer gets no viewport, and callers ask CanDraw before using it.
    if (m_room)
        renderer.SetViewport(PlanViewport(DeviceBox{left, top, width}, m_verticalDirection,
                                          WorldBox{m_room->m_minX, m_room->m_minY, m_room->m_maxX, m_room->m_maxY}));
    return renderer;
}

// Needs a room: callers reach it after HoldsGrid has succeeded.
void CCalcResultPages::DrawPlanItems(CDC* dc, CPlanRenderer& renderer) const
{
    if (m_showLuminaires == 1)
        for (const LuminairePlacement& p : m_room->m_placements) renderer.DrawLuminaire(dc, p);
    PalettePen p2(m_project, 2), p1(m_project, 1);
    const int saved = dc->SaveDC();
    if (m_showObjects == 1) {
        dc->SelectObject(&p2);
        renderer.DrawObjects(dc);
        renderer.DrawPanels(dc);
    }
    dc->SelectObject(&p1);
    for (const RoomDoor& door : m_room->m_doors) renderer.DrawDoor(dc, door);
    // Takes the pens back out of the device context before p1 and p2 are destroyed at the end of
    // the scope.
    dc->RestoreDC(saved);
}

void CCalcResultPages::ClipToOutline(CDC* dc, const CPlanRenderer& renderer, bool closeFigure) const
{
    dc->BeginPath();
    renderer.DrawOutline(dc);
    // Joins the last point of the outline to its first, so the path encloses an area.
    if (closeFigure) dc->CloseFigure();
    dc->EndPath();
    // RGN_AND intersects with the clip already in force, so drawing stays inside any limit the
    // caller has set. The caller must save the context first to be able to undo this.
    dc->SelectClipPath(RGN_AND);
}

void CCalcResultPages::DrawValues(CDC* dc, int, int left, int top, int width, int)
{
    if (!HoldsGrid()) return;
    CPlanRenderer renderer = Renderer(left, top, width);
    if (!renderer.CanDraw()) return;
    renderer.DrawOutline(dc);
    renderer.DrawAxes(dc, "X", "Y");
    DrawPlanItems(dc, renderer);
    renderer.DrawValueLabels(dc, m_values.data(), m_columns, m_rows, reinterpret_cast<const char*>(m_flags.data()),
                             m_maximum, m_minimum);
}

void CCalcResultPages::DrawIsolux(CDC* dc, int, int left, int top, int width, int)
{
    if (!HoldsGrid()) return;
    CPlanRenderer renderer = Renderer(left, top, width);
    // The plot maps through the extents and the side: none of them may be empty.
    if (!renderer.CanDraw() || width <= 0 || !(m_extentX > 0) || !(m_extentY > 0)) return;
    const int s = m_verticalDirection;
    renderer.DrawOutline(dc);

    CIsoluxPlot plot;
    plot.m_values = m_values.data();
    plot.m_columns = m_columns;
    plot.m_rows = m_rows;
    plot.m_levelCount = 10;
    plot.m_originX = left;
    plot.m_originY = s * renderer.Viewport().OriginY() - width;
    plot.m_plotSize = width;
    plot.m_extentX = m_extentX;
    plot.m_extentY = m_extentY;
    plot.m_ySign = s;
    plot.Compute();

    const int saved = dc->SaveDC();
    ClipToOutline(dc, renderer, true);
    PaletteBrush b3(m_project, 3);
    dc->SelectObject(&b3);
    DrawIsoluxPlot(dc, plot, 1, 1, m_project ? m_project->m_isoluxNumbers : 1);
    // Lifts the clip as well as the brush: the legend lies outside the outline and would otherwise
    // be cut away.
    dc->RestoreDC(saved);

    // The legend starts 4% of the width beyond the plan's far edge. With top 600, width 500 and
    // direction 1 it is at y 80 and 15 high; with direction -1 it is at 1120 with height -15.
    DrawIsoluxLegend(dc, plot, left, DeviceCoordinate(top - 1.04 * width * s), width,
                     DeviceCoordinate(0.03 * width * s));
    renderer.DrawOutline(dc);
    renderer.DrawAxes(dc, "X", "Y");
    DrawPlanItems(dc, renderer);
}

void CCalcResultPages::DrawControlPointList(CDC* dc, int, int left, int top, int, int)
{
    // For control points m_columns alone is the count, and m_rows is not consulted.
    if (!m_room || !HoldsValues(m_columns)) return;
    const size_t count = std::min(m_room->m_controlPoints.size(), m_values.size());
    const COLORREF previous = dc->GetTextColor();
    for (size_t i = 0; i < count; ++i) {
        const ControlPoint& point = m_room->m_controlPoints[i];
        CString required, reachedValue;
        required.Format(" (%.2f lx)", point.requiredIlluminance);
        reachedValue.Format("%.2f lx.", m_values[i]);
        const CString label = point.name + required + " : ";
        const bool reached = m_flags[i] == 0;
        const CString value = reached ? reachedValue : CString("-");
        const int y = top + 15 * int(i);
        // An unreached point is marked as failing even when its requirement is 0, and shows a dash
        // instead of a value.
        if (point.requiredIlluminance > m_values[i] || !reached) {
            dc->SetTextColor(RGB(255, 0, 0));
            // The whole line is drawn in red and the label is then drawn over it in black. The
            // value stays red in its place without its text offset having to be measured.
            dc->TextOut(left, y, label + value);
            dc->SetTextColor(RGB(0, 0, 0));
            dc->TextOut(left, y, label);
        } else {
            dc->SetTextColor(RGB(0, 0, 0));
            dc->TextOut(left, y, label + value);
        }
    }
    dc->SetTextColor(previous);
}
