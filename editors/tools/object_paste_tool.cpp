#include "editors/tools/object_paste_tool.h"

#include "editors/object_editing.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "platform/dc.h"

void ObjectPasteTool::Move(const PlanInput& in)
{
    if (m_anchor < 0) {
        // Entering the plan: the clipboard stays where it is until the next move.
        m_anchor = PasteAnchor(m_e.clipboard);
        return;
    }
    MoveSelection(m_e.clipboard, m_anchor, in.taken, false);
    m_e.host->RepaintPlot();
    m_e.showPoint(m_e.clipboard[size_t(m_anchor)].position);
}

void ObjectPasteTool::Release(const PlanInput& in)
{
    (void)in;
    // A click before the clipboard followed the mouse would paste onto the originals.
    if (m_anchor < 0 || m_e.clipboard.empty()) return;
    m_e.Edit([this](CObjectSelectionArray& a) {
        for (const RoomObject& o : m_e.clipboard) a.AddCopy(o);
        a.ClearSelection();
    });
    m_e.host->RepaintPlot();
}

void ObjectPasteTool::MoveOutside()
{
    if (m_anchor < 0) return;
    m_anchor = -1;
    m_e.host->RepaintPlot();
}

void ObjectPasteTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (m_anchor < 0) return;
    dc->SelectObject(&pens.pen[PlanPens::kLavender]);
    for (const RoomObject& o : m_e.clipboard) DrawObjectOutline(dc, canvas, o);
}
