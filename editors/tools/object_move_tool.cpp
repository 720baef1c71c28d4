/*
 * Press opens an undo action and grabs an object, Move shifts the selection so that this object
 * reaches a target, and End closes the action. m_grabbed also tells whether a drag is on.
 */
#include "editors/tools/object_move_tool.h"

#include "editors/object_editing.h"
#include "editors/plan_canvas.h"
#include "editors/plan_editor_host.h"

void ObjectMoveTool::Press(const PlanInput& in)
{
    CObjectSelectionArray& a = m_e.objects;
    NearestObject n = a.FindNearest(in.world.x, in.world.y);
    if (n.notFound != 0) return;
    // The drag is one undoable action, saved when the release finds it moved something.
    m_action.emplace(m_e.undo, a);
    RoomObject& o = a.m_items[size_t(n.index)];
    // Grabbing an object that is already selected keeps the others, so a group can be dragged.
    if (o.selected != 1) {
        a.ClearSelection();
        o.selected = 1;
    }
    m_last = in.pixel;
    m_ref = Point3D(o.position.x, o.position.y, 0);
    m_grabbed = n.index;
    m_e.showPoint(m_ref);
    m_e.host->RepaintPlot();
}

void ObjectMoveTool::Move(const PlanInput& in)
{
    if (m_grabbed < 0) return;
    const CPlanCanvas& c = m_e.host->Canvas();
    Point3D target = in.taken;  // the grid point under the mouse when snapping
    if (!in.snapped) {
        // Without snapping, the mouse's own step is added, so the object keeps its offset from it:
        // m_ref (5, 5) and a mouse going from (5.2, 5) to (5.5, 5) give (5.3, 5).
        Point3D now = c.ScreenToWorld(in.pixel.x, in.pixel.y), before = c.ScreenToWorld(m_last.x, m_last.y);
        target = Point3D(m_ref.x + now.x - before.x, m_ref.y + now.y - before.y, 0);
    }
    MoveSelection(m_e.objects.m_items, m_grabbed, target, true);
    // Read back instead of assuming the target was reached, so the next step starts where the
    // object stands.
    const Point3D& p = m_e.objects.m_items[size_t(m_grabbed)].position;
    m_ref = Point3D(p.x, p.y, 0);
    m_last = in.pixel;
    m_e.host->RepaintPlot();
    m_e.showPoint(m_ref);
}

void ObjectMoveTool::Release(const PlanInput& in)
{
    if (m_grabbed < 0) return;
    End();
    m_e.showPoint(in.world);
    m_e.host->RepaintPlot();
}

void ObjectMoveTool::CaptureLost()
{
    if (m_grabbed >= 0) End();
}

void ObjectMoveTool::End()
{
    m_grabbed = -1;
    // Commit has to come before the reset, which destroys the action.
    if (m_action) m_action->Commit();
    m_action.reset();
}
