/*
 * The corners stay in pixels during the drag and become world points only at the release, by the
 * mapping the canvas has then. Move and Release do nothing without a Press before them, and a lost
 * capture drops the box without selecting.
 */
#include "editors/tools/object_box_tool.h"

#include "editors/object_editing.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "platform/dc.h"

void ObjectBoxTool::Press(const PlanInput& in)
{
    m_start = m_end = in.pixel;
    m_active = true;
}

void ObjectBoxTool::Move(const PlanInput& in)
{
    if (!m_active) return;
    m_end = in.pixel;
    m_e.host->RepaintPlot();
}

void ObjectBoxTool::Release(const PlanInput& in)
{
    if (!m_active) return;
    // The button can come up away from the last Move, so the corner is taken once more.
    m_end = in.pixel;
    m_active = false;
    const CPlanCanvas& c = m_e.host->Canvas();
    m_e.objects.SelectInBox(c.ScreenToWorld(m_start.x, m_start.y), c.ScreenToWorld(m_end.x, m_end.y));
    m_e.host->RepaintPlot();
}

void ObjectBoxTool::CaptureLost()
{
    m_active = false;
    m_e.host->RepaintPlot();
}

void ObjectBoxTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (!m_active) return;
    (void)canvas;
    dc->SelectObject(&pens.pen[PlanPens::kDashedBlue]);
    // The corners are device pixels already, so the lines go straight to the dc.
    dc->MoveTo(m_start.x, m_start.y);
    dc->LineTo(m_end.x, m_start.y);
    dc->LineTo(m_end.x, m_end.y);
    dc->LineTo(m_start.x, m_end.y);
    dc->LineTo(m_start.x, m_start.y);
}
