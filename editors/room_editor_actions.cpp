// The room editor's buttons: vertices, heights, undo, doors, the drawing's layers, the
// trace, panels and the outline file.
#include <cmath>

#include "editors/room/outline_crossing.h"
#include "editors/room/outline_file.h"
#include "editors/room_doors.h"
#include "editors/room_editor_dlg.h"
#include "editors/room_outline.h"
#include "lib/KPWDLL.h"
#include "model/project.h"

void CRoomEditorDlg::OnDeleteVertex()
{
    const int v = m_edit.state.SelectedVertex();
    if (v >= 0) {
        m_edit.Edit([&](RoomEditState& s) {
            if (!OutlineRef{s.outline, s.arcs}.Remove(v)) return;
            // Tested after Remove: if taking out vertex 3 leaves 4 stored vertices, index 3 is now
            // the closing copy, so the selection moves to 0.
            s.selectedVertex = v == s.VertexCount() - 1 ? 0 : v;
        });
    }
    RepaintPlot();
}

void CRoomEditorDlg::OnTypeVertex()
{
    const int v = m_edit.state.SelectedVertex();
    if (v >= 0) {
        OutlineRef o{m_edit.state.outline, m_edit.state.arcs};
        double x = o.At(v).x, y = o.At(v).y;
        if (Dialogs().AskPoint(KPWT(59), x, y))
            m_edit.Edit([&](RoomEditState& s) { OutlineRef{s.outline, s.arcs}.Place(v, x, y); });
    }
    RepaintPlot();
}

// The heights lie outside RoomEditState, so undo does not bring them back.
void CRoomEditorDlg::OnHeights()
{
    RoomDialogs().AskHeights(m_edit.workPlaneHeight, m_edit.roomHeight);
}

void CRoomEditorDlg::OnUndo()
{
    // This bypasses Edit and its changed callback, so the button has to be updated here.
    m_edit.undo.Undo(m_edit.state);
    UpdateUndoButton();
    RepaintPlot();
}

void CRoomEditorDlg::OnDoorSize()
{
    if (m_mode == rmSelectDoors) return;
    // Asking on copies keeps the members and the template as they are after a cancel. The new size
    // goes to the template; doors already in the room keep theirs.
    double w = m_doorWidth, h = m_doorHeight;
    if (!RoomDialogs().AskDoorSize(w, h)) return;
    m_doorWidth = m_edit.doorTemplate.width = w;
    m_doorHeight = m_edit.doorTemplate.height = h;
}

void CRoomEditorDlg::OnDeleteDoors()
{
    std::vector<RoomDoor>& doors = m_edit.state.doors;
    // An empty list or one without a selected door ends here, before the question.
    if (std::none_of(doors.begin(), doors.end(), [](const RoomDoor& d) { return d.selected == 1; })) return;
    if (!Dialogs().AskYesNo(397)) return;
    m_edit.Edit([](RoomEditState& s) { std::erase_if(s.doors, [](const RoomDoor& d) { return d.selected == 1; }); });
    RepaintAll(true);
}

void CRoomEditorDlg::OnDxfLayers()
{
    if (!m_project->m_zkr.m_path.IsEmpty()) {
        m_project->m_zkr.m_language = m_project->m_language;
        m_project->m_zkr.Propiedades();
        m_project->BuildDxfGeometry();
    }
    RepaintAll(true);
}

void CRoomEditorDlg::OnTraceToOutline()
{
    const RoomTrace& t = m_edit.trace;
    // Only a closed trace of at least three points can become an outline. The question comes last,
    // so it is not asked about a trace that cannot be used.
    if (!t.closed || t.trace.points.size() <= 2 || !Dialogs().AskYesNo(398)) return;
    m_edit.Edit([&](RoomEditState& s) { t.ToOutline(m_edit.roomHeight, s.outline, s.arcs); });
    RepaintAll(true);
}

namespace {

int SelectedPanels(const std::vector<RoomPanel>& panels)
{
    return int(std::count_if(panels.begin(), panels.end(), [](const RoomPanel& p) { return p.selected == 1; }));
}

}  // namespace

void CRoomEditorDlg::OnDeletePanels()
{
    if (SelectedPanels(m_edit.state.panels) == 0 || !Dialogs().AskYesNo(399)) return;
    m_edit.Edit(
        [](RoomEditState& s) { std::erase_if(s.panels, [](const RoomPanel& p) { return p.selected == 1; }); });
    RepaintAll(true);
}

void CRoomEditorDlg::OnPanelProperties()
{
    std::vector<RoomPanel>& panels = m_edit.state.panels;
    const int selected = SelectedPanels(panels);
    if (selected == 0) return;
    PanelRequest r;
    // Several panels start from the room height and the default colour, a single one from its own
    // values. After OK all selected panels get the same height and colour.
    r.maxHeight = r.height = m_edit.roomHeight;
    if (selected == 1) {
        const RoomPanel& one = *std::find_if(panels.begin(), panels.end(), [](auto& p) { return p.selected == 1; });
        r.height = one.corner[1].z;
        r.colour = one.colour;
    }
    if (!RoomDialogs().AskPanel(r)) return;
    m_edit.Edit([&](RoomEditState& s) {
        for (RoomPanel& p : s.panels)
            if (p.selected == 1) {
                p.corner[1].z = r.height;
                p.colour = r.colour;
            }
    });
    RepaintAll(true);
}

void CRoomEditorDlg::OnPanelsFromDxf()
{
    const CZKR& engine = m_project->m_zkr;
    // A layer number outside the flag list counts as hidden, which also keeps the index in range.
    auto shown = [&](const CDXF_LINE& l) {
        return l.layer >= 0 && size_t(l.layer) < engine.m_layerFlags.size() && engine.m_layerFlags[size_t(l.layer)] == 1;
    };
    if (engine.m_path.IsEmpty() || std::none_of(engine.m_lines.begin(), engine.m_lines.end(), shown)) return;
    if (!Dialogs().AskYesNo(400)) return;
    PanelRequest r;
    r.maxHeight = r.height = m_edit.roomHeight;
    if (!RoomDialogs().AskPanel(r)) return;
    // The engine's lines are in drawing units; the plan is in metres.
    const double f = engine.UnitFactor();
    // One Edit around the whole loop makes the new panels a single undo step. With a factor of
    // 0.001, a line end at 2500 units lands at 2.5 m.
    m_edit.Edit([&](RoomEditState& s) {
        for (const CDXF_LINE& l : engine.m_lines)
            if (shown(l))
                s.panels.push_back(MakePanel(Point3D(l.p1.x * f, l.p1.y * f, 0), Point3D(l.p2.x * f, l.p2.y * f, 0),
                                             r.height, r.colour));
    });
    RepaintAll(true);
}

void CRoomEditorDlg::OnImportOutline()
{
    CString path;
    if (!RoomDialogs().AskOutlineFile(true, path)) return;
    OutlineFileData data;
    // A non-zero result is the number of the text to tell; the working copies are still untouched
    // then.
    if (int text = ReadOutlineFile(path, data)) {
        Dialogs().Tell(text);
        return;
    }
    m_edit.state.outline = data.outline;
    m_edit.state.arcs = data.arcs;
    m_edit.roomHeight = data.roomHeight;
    m_edit.workPlaneHeight = data.workPlaneHeight;
    // The import bypasses Edit, so the slot is replaced by a new one; otherwise undo could bring
    // back a state from before the import. Doors and panels stay as they are.
    m_edit.undo = UndoSlot<RoomEditState>(false);
    UpdateUndoButton();
    // Runs after the outline is loaded: a message here does not take the import back.
    if (int text = CheckImportedOutline(data.outline, data.arcs)) Dialogs().Tell(text);
    RepaintAll(true);
}

void CRoomEditorDlg::OnExportOutline()
{
    CString path;
    if (!RoomDialogs().AskOutlineFile(false, path)) return;
    // The vectors are copied, so the zeroing below leaves the working copies alone. A value of
    // -0.00004 m, for example, is -0.004 cm and would print as -0.00.
    OutlineFileData data{m_edit.state.outline, m_edit.state.arcs, m_edit.roomHeight, m_edit.workPlaneHeight};
    // A length that prints as -0.00 cm is written as 0: the file's reader refuses a signed zero.
    for (std::vector<double>* values : {&data.outline, &data.arcs})
        for (double& v : *values)
            if (std::fabs(v) < 0.00005) v = 0.0;
    if (int text = WriteOutlineFile(path, data)) Dialogs().Tell(text);
}
