/*
 * Move writes the mouse position into the shared template, Release adds a copy of it as it stands,
 * and Draw outlines it. m_shown ties them together: without a Move first, a click adds nothing.
 */
#include "editors/tools/object_new_tool.h"

#include "editors/object_editing.h"
#include "editors/plan_editor_host.h"
#include "editors/plan_pens.h"
#include "platform/dc.h"

void ObjectNewTool::Move(const PlanInput& in)
{
    RoomObject& t = m_e.templ;
    if (t.catalogueIndex == ObjectEditing::kNoType) return;
    m_shown = true;
    // The position is the middle of the height: a plane at 0.8 and a size.z of 0.4 give z 1.0, so
    // the object stands on the plane.
    t.position = Point3D(in.taken.x, in.taken.y, m_e.lowerPlane + t.size.z / 2);
    m_e.host->RepaintPlot();
}

void ObjectNewTool::Release(const PlanInput& in)
{
    (void)in;
    if (!m_shown) return;
    m_e.Edit([this](CObjectSelectionArray& a) { a.AddCopy(m_e.templ); });
    m_e.host->RepaintPlot();
}

void ObjectNewTool::MoveOutside()
{
    if (!m_shown) return;
    m_shown = false;
    m_e.host->RepaintPlot();
}

void ObjectNewTool::Draw(CDC* dc, const CPlanCanvas& canvas, PlanPens& pens) const
{
    if (!m_shown) return;
    dc->SelectObject(&pens.pen[PlanPens::kLavender]);
    DrawObjectOutline(dc, canvas, m_e.templ);
}
