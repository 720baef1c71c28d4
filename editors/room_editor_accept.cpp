// The room editor's accept button: the question, the outline's checks and the write-back.
#include "editors/room_editor_dlg.h"
#include "model/project.h"
#include "model/room.h"

// No closes the editor and leaves the room alone. Yes closes it only when WriteBack succeeds, so
// after a refusal the outline can still be corrected.
void CRoomEditorDlg::OnAccept()
{
    if (!RoomDialogs().AskYesNoAbout(68, m_room->m_name)) {
        EndDialog(IDCANCEL);
        return;
    }
    if (WriteBack()) EndDialog(IDOK);
}

bool CRoomEditorDlg::WriteBack()
{
    const RoomEditState& s = m_edit.state;
    const int walls = s.VertexCount() - 1;
    // The checks run on a scratch room, so a refusal leaves m_room unchanged.
    CRoom check;
    check.m_outline = s.outline;
    check.m_arcs = s.arcs;
    check.m_wallCount = walls;
    check.DiscretizeOutline(20);
    if (check.IsOutlineSimple() != 1) {
        Dialogs().Tell(72);
        return false;
    }
    // With four doubles per stored vertex, 12 make three vertices including the closing copy, so
    // only two walls; a triangle has 16.
    if (s.outline.size() <= 12) {
        Dialogs().Tell(75);
        return false;
    }
    CRoom& room = *m_room;
    room.m_outline = s.outline;
    size_t arcWalls = 0;
    // A third value above 0.1 marks an arc wall; m_arcs is then cut or zero-filled to four values
    // for each.
    for (size_t i = 0; 4 * i + 3 < room.m_outline.size(); ++i) {
        room.m_outline[4 * i + 3] = m_edit.roomHeight;
        if (room.m_outline[4 * i + 2] > 0.1) ++arcWalls;
    }
    room.m_arcs = s.arcs;
    room.m_arcs.resize(4 * arcWalls, 0.0);
    if (room.m_wallCount != walls) {
        // The two triples after the walls' (floor, ceiling) are kept; every wall turns grey.
        const std::vector<int>& c = room.m_wallColours;
        // From 4 walls to 5, the six values from index 12 are kept, and the new list is 15 greys,
        // these six and their first three again, 24 in all.
        const size_t at = size_t(3 * std::max(room.m_wallCount, 0));
        int kept[6] = {0, 0, 0, 0, 0, 0};
        for (size_t i = 0; i < 6; ++i)
            if (at + i < c.size()) kept[i] = c[at + i];
        std::vector<int> colours(size_t(3 * walls), 128);
        colours.insert(colours.end(), kept, kept + 6);
        colours.insert(colours.end(), kept, kept + 3);
        room.m_wallColours = colours;
        room.m_wallCount = walls;
    }
    *m_pRoomHeight = m_edit.roomHeight;
    *m_pWorkPlaneHeight = m_edit.workPlaneHeight;
    room.m_doors = s.doors;
    room.m_panels = s.panels;
    m_project->m_doorWidth = m_doorWidth;
    m_project->m_doorHeight = m_doorHeight;
    return true;
}
