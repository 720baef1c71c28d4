/*
 * Points gather in m_points at each button release, while Move only feeds the dashed line from the
 * last point to the mouse. Finish copies them into a new route through a single Edit; until then
 * the route list is untouched.
 */
#include "editors/tools/new_route_tool.h"

#include "editors/editor_dialogs.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "editors/route_editing.h"
#include "platform/dc.h"

void NewRouteTool::Begin()
{
    m_points.clear();
    // m_mouse still holds the position of an earlier use; the flag keeps Draw from running a line
    // to it.
    m_mouseKnown = false;
}

void NewRouteTool::Move(const PlanInput& in)
{
    // The height is read at each event, so a change of workingHeight midway affects later points
    // only.
    m_mouse = Point3D(in.taken.x, in.taken.y, m_e.workingHeight);
    m_mouseKnown = true;
    m_e.host->RepaintPlot();
}

void NewRouteTool::Release(const PlanInput& in)
{
    // The point comes from the release itself; a second release on the same point (the
    // end of a double click) adds nothing.
    Point3D p(in.taken.x, in.taken.y, m_e.workingHeight);
    m_mouse = p;
    m_mouseKnown = true;
    if (m_points.empty() || !(m_points.back() == p)) m_points.push_back(p);
    m_e.host->RepaintPlot();
}

void NewRouteTool::RightPress(const PlanInput& in, bool inside)
{
    (void)inside;
    m_e.host->ShowPopup(2, in.pixel);
}

void NewRouteTool::Back()
{
    // The menu can ask for this before the first click, and pop_back on an empty vector is
    // undefined.
    if (m_points.empty()) return;
    m_points.pop_back();
    m_e.host->RepaintPlot();
}

void NewRouteTool::Cancel()
{
    m_points.clear();
    m_e.host->RepaintPlot();
}

void NewRouteTool::Finish()
{
    if (m_points.size() < 2) {
        m_e.host->Dialogs().Tell(252);
    } else if (m_e.AskNewRoute(m_points) == 1) {
        // The name and target are read after the dialog returned 1. The route takes a copy of the
        // points, so clearing them below does not touch it, and pointCount must match the size of
        // vertices.
        m_e.Edit([&](RouteEditState& s) {
            EvacuationRoute r;
            r.name = m_e.routeName;
            r.requiredIlluminance = m_e.routeTarget;
            r.pointCount = int(m_points.size());
            r.vertices = m_points;
            s.routes.push_back(r);
        });
    }
    m_points.clear();
    if (m_e.changed) m_e.changed();
    m_e.host->RepaintPlot();
}

void NewRouteTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    // Also protects the back() below.
    if (m_points.empty()) return;
    dc->SelectObject(&pens.pen[PlanPens::kDashedBlue]);
    for (size_t i = 1; i < m_points.size(); ++i) canvas.DrawLine(dc, m_points[i - 1], m_points[i]);
    if (m_mouseKnown) canvas.DrawLine(dc, m_points.back(), m_mouse);
}
