/*
 * Compares and loads the room editor's working copies. FromRoom copies a room's geometry, and
 * comparing the state with a fresh copy tells whether something was edited. The numbers in the
 * outline and the arcs are compared exactly, without a tolerance.
 */
#include "editors/room_edit_state.h"

#include <algorithm>

#include "model/room.h"

namespace {

// Selection flags are no edit.
bool SameDoor(const RoomDoor& a, const RoomDoor& b)
{
    return a.hinge == b.hinge && a.swingA == b.swingA && a.swingB == b.swingB && a.width == b.width &&
           a.height == b.height;
}

bool SamePanel(const RoomPanel& a, const RoomPanel& b)
{
    for (int i = 0; i < 4; ++i)
        if (!(a.corner[i] == b.corner[i])) return false;
    return a.colour == b.colour;
}

}  // namespace

bool RoomEditState::operator==(const RoomEditState& o) const
{
    return outline == o.outline && arcs == o.arcs &&
           std::equal(doors.begin(), doors.end(), o.doors.begin(), o.doors.end(), SameDoor) &&
           std::equal(panels.begin(), panels.end(), o.panels.begin(), o.panels.end(), SamePanel);
}

RoomEditState RoomEditState::FromRoom(const CRoom& room)
{
    RoomEditState s;
    s.outline = room.m_outline;
    s.arcs = room.m_arcs;
    s.doors = room.m_doors;
    for (RoomDoor& d : s.doors) d.selected = 0;
    s.panels = room.m_panels;
    return s;
}

// With 5 stored vertices for 4 corners, index 4 gives 0; an empty outline gives -1 for every
// index.
int RoomEditState::SelectedVertex() const
{
    const int n = VertexCount();
    if (selectedVertex < 0 || selectedVertex >= n) return -1;
    return selectedVertex == n - 1 ? 0 : selectedVertex;
}
