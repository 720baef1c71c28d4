/*
 * Press serves both clicks, told apart by m_active, and the second one selects through Edit. The
 * corners are kept in pixels and converted by the current mapping when drawing and when selecting.
 */
#include "editors/tools/route_box_tool.h"

#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "editors/route_editing.h"
#include "platform/dc.h"

void RouteBoxTool::Press(const PlanInput& in)
{
    if (!m_active) {
        // Both corners start at the click, so Draw has a valid box of no size before the first
        // Move.
        m_first = m_second = in.pixel;
        m_active = true;
    } else {
        m_second = in.pixel;
        m_active = false;
        const CPlanCanvas& c = m_e.host->Canvas();
        Point3D a = c.ScreenToWorld(m_first.x, m_first.y), b = c.ScreenToWorld(m_second.x, m_second.y);
        m_e.Edit([&](RouteEditState& s) { s.SelectInBox(a.x, a.y, b.x, b.y); });
    }
    m_e.host->RepaintPlot();
}

void RouteBoxTool::Move(const PlanInput& in)
{
    if (!m_active) return;
    m_second = in.pixel;
    m_e.host->RepaintPlot();
}

void RouteBoxTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (!m_active) return;
    Point3D a = canvas.ScreenToWorld(m_first.x, m_first.y), b = canvas.ScreenToWorld(m_second.x, m_second.y);
    dc->SelectObject(&pens.pen[PlanPens::kDashedBlue]);
    // The missing corners mix a and b: a (1, 4) and b (5, 2) give c (1, 2) and d (5, 4).
    const Point3D c(a.x, b.y, 0), d(b.x, a.y, 0);
    canvas.DrawLine(dc, a, c);
    canvas.DrawLine(dc, c, b);
    canvas.DrawLine(dc, b, d);
    canvas.DrawLine(dc, d, a);
}
