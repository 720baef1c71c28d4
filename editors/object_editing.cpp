/*
 * Changes the objects editor's list, picks and moves groups of objects and draws their outlines.
 * The plane methods go through Edit and so become undoable; CopySelected fills only the clipboard.
 * MoveSelection works straight on the vector it is given and records no undo step itself.
 */
#include "editors/object_editing.h"

#include "editors/plan_canvas.h"

bool ObjectEditing::Edit(const std::function<void(CObjectSelectionArray&)>& edit)
{
    // The action has to open before the edit runs, and Commit has to follow it.
    UndoSlot<CObjectSelectionArray>::Action action(undo, objects);
    edit(objects);
    return action.Commit();
}

bool ObjectEditing::PutOnLowerPlane()
{
    return Edit([this](CObjectSelectionArray& a) {
        // position.z is the middle of the height: on a plane at 0.8 an object 0.5 high gets 1.05.
        for (RoomObject& o : a.m_items)
            if (o.selected == 1) o.position.z = lowerPlane + o.size.z / 2;
    });
}

bool ObjectEditing::HangFromUpperPlane()
{
    return Edit([this](CObjectSelectionArray& a) {
        for (RoomObject& o : a.m_items)
            if (o.selected == 1) o.position.z = upperPlane - o.size.z / 2;
    });
}

bool ObjectEditing::CopySelected()
{
    // With nothing selected the earlier clipboard contents stay.
    if (objects.SelectedCount() == 0) return false;
    clipboard.clear();
    for (const RoomObject& o : objects.m_items) {
        if (o.selected != 1) continue;
        clipboard.emplace_back();
        clipboard.back() = o;
    }
    return true;
}

int PasteAnchor(const std::vector<RoomObject>& objects)
{
    int anchor = -1;
    for (size_t i = 0; i < objects.size(); ++i) {
        const Point3D& p = objects[i].position;
        if (anchor < 0) {
            anchor = int(i);
            continue;
        }
        const Point3D& a = objects[size_t(anchor)].position;
        // Of (1, 2), (1, 5) and (3, 9) the second wins; the strict comparisons leave a full tie
        // with the earlier object.
        if (p.x < a.x || (p.x == a.x && p.y > a.y)) anchor = int(i);
    }
    return anchor;
}

void MoveSelection(std::vector<RoomObject>& objects, int index, const Point3D& target, bool othersSelectedOnly)
{
    RoomObject& grabbed = objects[size_t(index)];
    // The offset is taken before anything moves. The grabbed object is left out of the loop and
    // given the target itself, so rounding cannot shift it. index must be valid.
    const double dx = target.x - grabbed.position.x, dy = target.y - grabbed.position.y;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (int(i) == index || (othersSelectedOnly && objects[i].selected != 1)) continue;
        objects[i].position.x += dx;
        objects[i].position.y += dy;
    }
    grabbed.position.x = target.x;
    grabbed.position.y = target.y;
}

void DrawObjectOutline(CDC* dc, const CPlanCanvas& canvas, const RoomObject& object)
{
    if (!object.footprint.empty()) {
        canvas.DrawObject(dc, object);
        return;
    }
    // The corners lie around the object's centre, so they are turned first and then moved to its
    // position.
    const double hx = object.size.x / 2, hy = object.size.y / 2;
    const Point3D corner[4] = {{-hx, -hy, 0}, {hx, -hy, 0}, {hx, hy, 0}, {-hx, hy, 0}};
    Point3D at[4];
    for (int i = 0; i < 4; ++i) at[i] = object.position + CPlanCanvas::RotateXY(corner[i], object.angle);
    for (int i = 0; i < 4; ++i) canvas.DrawLine(dc, at[i], at[(i + 1) % 4]);
}
