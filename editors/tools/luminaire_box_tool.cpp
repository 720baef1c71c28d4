/*
 * Press serves both clicks, and m_active tells which of them is due; in between, Move stretches
 * the far corner and Draw outlines the box. The corners come from in.world, while the coordinate
 * display gets in.taken.
 */
#include "editors/tools/luminaire_box_tool.h"

#include "editors/layout_editing.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "platform/dc.h"

void LuminaireBoxTool::Press(const PlanInput& in)
{
    if (!m_active) {
        m_active = true;
        m_first = m_current = in.world;
    } else {
        m_current = in.world;
        m_active = false;
        SelectInBox(m_e.placements, m_first.x, m_first.y, m_current.x, m_current.y);
    }
    m_e.showCoordinates(in.taken.x, in.taken.y);
    m_e.host->RepaintPlot();
}

void LuminaireBoxTool::Move(const PlanInput& in)
{
    m_e.showCoordinates(in.taken.x, in.taken.y);
    if (!m_active) return;
    m_current = in.world;
    m_e.host->RepaintPlot();
}

void LuminaireBoxTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (!m_active) return;
    dc->SelectObject(&pens.pen[PlanPens::kDashedBlue]);
    // The other two corners mix the clicked ones: clicks at (1, 2) and (5, 4) give b (5, 2) and d
    // (1, 4).
    const Point3D a = m_first, c = m_current, b(c.x, a.y, 0), d(a.x, c.y, 0);
    canvas.DrawLine(dc, a, b);
    canvas.DrawLine(dc, b, c);
    canvas.DrawLine(dc, c, d);
    canvas.DrawLine(dc, d, a);
}
