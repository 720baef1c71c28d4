/*
 * The clipboard itself is moved, not a copy: Move and Press both shift it under the mouse, Press
 * then appends its entries to the placements, and Draw shows it in light grey.
 */
#include "editors/tools/luminaire_paste_tool.h"

#include "editors/layout_editing.h"
#include "editors/layout_marks.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "model/room.h"
#include "platform/dc.h"

void LuminairePasteTool::MoveClipboardTo(const Point3D& p)
{
    if (m_e.clipboard.empty()) return;
    // Taken before the loop, which moves entry 0 as well. With entry 0 at (1, 1) and p at (4, 3)
    // the shift is (3, 2), so an entry at (2, 1) goes to (5, 3).
    const double dx = p.x - m_e.clipboard[0].position.x, dy = p.y - m_e.clipboard[0].position.y;
    for (LuminairePlacement& c : m_e.clipboard) {
        c.position.x += dx;
        c.position.y += dy;
    }
}

void LuminairePasteTool::Press(const PlanInput& in)
{
    MoveClipboardTo(in.taken);
    m_e.SaveUndo();
    m_e.placements.insert(m_e.placements.end(), m_e.clipboard.begin(), m_e.clipboard.end());
    m_e.host->RepaintPlot();
}

void LuminairePasteTool::Move(const PlanInput& in)
{
    m_e.showCoordinates(in.taken.x, in.taken.y);
    MoveClipboardTo(in.taken);
    m_e.host->RepaintPlot();
}

void LuminairePasteTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    dc->SelectObject(&pens.pen[PlanPens::kLightGrey]);
    DrawLuminaires(dc, canvas, *m_e.room, m_e.clipboard);
}
