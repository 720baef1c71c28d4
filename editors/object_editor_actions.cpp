// The objects editor's buttons that act at once: delete, copy, paste, undo, the new
// object and its type, properties and the two planes.
#include <algorithm>

#include "editors/object_editor_dlg.h"
#include "lib/KPWDLL.h"
#include "model/records.h"
#include "resources/control_ids.h"

// SyncToolRadio runs on every path, refused or not, so the check marks return to the tool in
// force.
void CObjectEditorDlg::OnDeleteSelected()
{
    if (!InputToolActive() && m_edit.objects.SelectedCount() > 0) {
        if (Dialogs().AskYesNo(98)) {
            m_edit.Edit([](CObjectSelectionArray& a) {
                // Runs backwards because removing an item moves the later ones down; going
                // forwards would skip the one after each removal.
                for (int i = int(a.m_items.size()) - 1; i >= 0; --i)
                    if (a.m_items[size_t(i)].selected == 1) a.RemoveAt(i);
            });
        }
        RepaintPlot();
    }
    SyncToolRadio();
}

void CObjectEditorDlg::OnCopySelected()
{
    // While an input tool is active the first test ends the condition, so there is neither a copy
    // nor message 99.
    if (!InputToolActive() && !m_edit.CopySelected()) Dialogs().Tell(99);
    SyncToolRadio();
}

void CObjectEditorDlg::OnToolPaste()
{
    if (InputToolActive() || m_edit.clipboard.empty()) return SyncToolRadio();
    m_toolState = otPaste;
    m_pasteTool.Begin();
    // This goes past Edit, so dropping the selection makes no undo step of its own.
    m_edit.objects.ClearSelection();
    RepaintPlot();
    SyncToolRadio();
}

void CObjectEditorDlg::OnUndo()
{
    if (!InputToolActive()) {
        m_edit.undo.Undo(m_edit.objects);
        // Whatever selection marks the restored list carries are dropped.
        m_edit.objects.ClearSelection();
    }
    SyncToolRadio();
    RepaintPlot();
}

void CObjectEditorDlg::OnToolNewObject()
{
    if (InputToolActive()) return SyncToolRadio();
    m_toolState = otNewObject;
    m_newTool.Begin();
    if (m_edit.templ.catalogueIndex == ObjectEditing::kNoType) {
        OnChooseTemplate();
        // Still no type means the choice was cancelled, so the editor falls back to selecting.
        // OnChooseTemplate has already synchronised the buttons for the new-object tool, hence the
        // second call below.
        if (m_edit.templ.catalogueIndex == ObjectEditing::kNoType) m_toolState = otSelect;
    }
    SyncToolRadio();
}

void CObjectEditorDlg::OnChooseTemplate()
{
    RoomObject chosen;
    // The dialog works on a copy, so cancelling leaves the template as it was.
    chosen = m_edit.templ;
    Point3D typed;
    if (m_objectDialogs->ChooseType(chosen, typed)) {
        m_edit.templ = chosen;
        m_currentObjectEdit.SetWindowText(
            chosen.GetDisplayName(m_dialogContext.objectFolder, m_dialogContext.nameList));
        // Typed sizes become the type's defaults; a negative index names no catalogue entry and
        // stores none.
        if (chosen.catalogueIndex >= 0) m_defaultSizes.Set(chosen.catalogueIndex, typed);
        // An object whose footprint cannot be read is drawn as its box.
        if (!m_edit.templ.LoadFootprint(m_dialogContext.objectFolder)) m_edit.templ.ClearFootprint();
    }
    SyncToolRadio();
}

void CObjectEditorDlg::OnProperties()
{
    CObjectSelectionArray& a = m_edit.objects;
    const int n = a.SelectedCount();
    if (InputToolActive() || n == 0) return SyncToolRadio();
    if (n == 1) {
        auto it = std::find_if(a.m_items.begin(), a.m_items.end(), [](const RoomObject& o) { return o.selected == 1; });
        RoomObject edited;
        edited = *it;
        // The write goes through the iterator found above, so nothing may add or remove objects
        // between the search and this edit.
        if (m_objectDialogs->EditObject(edited)) m_edit.Edit([&](CObjectSelectionArray&) { *it = edited; });
    } else {
        double angle = 0.0;
        if (m_objectDialogs->EditAngle(angle)) {
            // All selected objects get the same absolute angle, replacing their own.
            m_edit.Edit([angle](CObjectSelectionArray& s) {
                for (RoomObject& o : s.m_items)
                    if (o.selected == 1) o.angle = angle;
            });
        }
    }
    RepaintAll(false);
    SyncToolRadio();
}

void CObjectEditorDlg::OnPutOnLowerPlane()
{
    // Edit's result saves the repaint when no object changed height.
    if (!InputToolActive() && m_edit.PutOnLowerPlane()) RepaintPlot();
    SyncToolRadio();
}

void CObjectEditorDlg::OnHangFromUpperPlane()
{
    if (!InputToolActive() && m_edit.HangFromUpperPlane()) RepaintPlot();
    SyncToolRadio();
}
