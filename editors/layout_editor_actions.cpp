// The layout editor's buttons and commands that change the working list or the view.
#include "editors/layout_editor_dlg.h"

#include <cmath>

#include "editors/luminaires/panel_numbers.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/cursor.h"
#include "platform/msgbox.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

// Works only on the plan, with something selected and after the user agrees to the count. Every
// other path still reaches UpdateToolRadios, so a press that did nothing leaves the button checks
// matching m_toolState.
void CLuminaireLayoutDlg::OnDelete()
{
    const int n = CountSelected();
    if (!m_show3D && n > 0 &&
        AfxMessageBox(FormatCountText(KPWT(166), n), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        // The copy must be taken before the erase: SaveUndo stores m_edit.placements, and
        // m_placements is a reference to that same list.
        m_edit.SaveUndo();
        std::erase_if(m_placements, [](const LuminairePlacement& p) { return p.selected != 0; });
        m_placements.shrink_to_fit();
        RepaintPlot();
    }
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnCopy()
{
    if (!m_show3D) {
        // With nothing selected the clipboard ends up empty, which is why OnPaste tests for that
        // before it starts its tool.
        m_edit.clipboard.clear();
        for (const LuminairePlacement& p : m_placements)
            if (p.selected) {
                m_edit.clipboard.push_back(p);
                m_edit.clipboard.back().selected = 0;
            }
        if (CMenu* menu = GetMenu()) menu->EnableMenuItem(ID_LAYOUT_PASTE, MF_ENABLED);
    }
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnPaste()
{
    if (!m_show3D && !m_edit.clipboard.empty()) {
        // Remembered so that OnCancelTool can go back to the tool in use before the paste.
        m_prevToolState = m_toolState;
        m_toolState = ltPaste;
    }
    UpdateToolRadios();
}

// Unlike OnAimAtWall this does not test m_show3D: position 5 is on in both kOnPlan and kOn3D.
void CLuminaireLayoutDlg::OnAimAtPoint()
{
    if (CountSelected() > 0) {
        m_prevToolState = m_toolState;
        m_toolState = ltAimAtPoint;
        for (UINT id : {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3}) SetEdit(id, "%.2f", 0.0);
    }
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnAimAtWall()
{
    if (CountSelected() > 0 && !m_show3D) {
        // Taken before the tool begins, so the copy holds the angles from before the aiming.
        // OnCancelTool does not discard it.
        m_edit.SaveUndo();
        m_prevToolState = m_toolState;
        m_toolState = ltAimAtWall;
        m_wallAimTool.Begin();
    }
    UpdateToolRadios();
}

// In 3D only the current luminaire turns; on the plan all selected ones do. The 3D branch saves no
// undo copy, since OnToggle3D took one on entry and a SaveUndo here would set currentLuminaire to
// -1.
void CLuminaireLayoutDlg::OnRotate90()
{
    if (CountSelected() > 0) {
        if (m_show3D) {
            const int i = m_view3D.currentLuminaire;
            if (i >= 0 && i < int(m_placements.size())) {
                LuminairePlacement& p = m_placements[size_t(i)];
                p.angles.z = TurnQuarter(p.angles.z);
                m_room->TraceRay(p);
                // The six value edits hold the camera in the other 3D tool, so they are refreshed
                // only while they show the aim.
                if (m_toolState == ltAim3D) ShowAim3D();
                RepaintView3D();
            }
        } else {
            m_edit.SaveUndo();
            for (LuminairePlacement& p : m_placements)
                if (p.selected) p.angles.z = TurnQuarter(p.angles.z);
            RepaintPlot();
        }
    }
    UpdateToolRadios();
}

// Each change of view also changes the tool, ltCamera3D on the way in and ltSelect on the way out,
// because the two views use different tools.
void CLuminaireLayoutDlg::OnToggle3D()
{
    m_show3D = m_show3D ? 0 : 1;
    if (!m_show3D) {
        m_toolState = ltSelect;
        m_view3D.ShowWindow(SW_HIDE);
    } else {
        // Everything done in 3D can then be undone as one step back on the plan. It must come
        // before currentLuminaire is chosen below, as the undoSaved callback resets it to -1 while
        // m_show3D is set.
        m_edit.SaveUndo();
        {
            CWaitCursor wait;
            m_room->TraceRays(m_placements.data(), int(m_placements.size()));
        }
        // The window reads the working list itself, so it may grow or shrink safely.
        m_view3D.SetLuminaires(&m_placements);
        m_view3D.currentLuminaire = -1;
        // The 3D view works with one luminaire at most: a single selected one becomes current,
        // while with three selected all are deselected and the current one stays -1.
        if (CountSelected() == 1) {
            for (size_t i = 0; i < m_placements.size(); ++i)
                if (m_placements[i].selected) m_view3D.currentLuminaire = int(i);
        } else {
            ClearSelection(m_placements);
        }
        m_view3D.ShowWindow(SW_SHOW);
        m_view3D.UpdateWindow();
        m_toolState = ltCamera3D;
        ShowCamera();
    }
    UpdateToolRadios();
    RepaintAll(true);
}

void CLuminaireLayoutDlg::OnCamera3D()
{
    if (m_show3D) {
        m_toolState = ltCamera3D;
        ShowCamera();
    }
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnAim3D()
{
    const int i = m_view3D.currentLuminaire;
    if (m_show3D && i >= 0 && i < int(m_placements.size())) {
        m_toolState = ltAim3D;
        ShowAim3D();
    }
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnUndo()
{
    if (m_show3D) return;
    if (m_edit.undo.Undo(m_placements)) {
        if (CMenu* menu = GetMenu()) menu->EnableMenuItem(ID_LAYOUT_UNDO, MF_GRAYED);
        RepaintPlot();
    }
}

// Wraps at both ends, for steps of one. With five luminaires, 4 + 1 = 5 becomes 0 and 0 - 1
// becomes 4; from -1 (none current) a step forward gives 0 and a step back gives 4.
void CLuminaireLayoutDlg::OnNextLuminaire(int step)
{
    const int n = int(m_placements.size());
    if (m_show3D && n > 0) {
        int i = m_view3D.currentLuminaire + step;
        if (i >= n) i = 0;
        if (i < 0) i = n - 1;
        m_view3D.currentLuminaire = i;
        ClearSelection(m_placements);
        m_placements[size_t(i)].selected = 1;
        RepaintView3D();
    }
    UpdateToolRadios();
}

void CLuminaireLayoutDlg::OnResetCamera()
{
    if (m_show3D) {
        CRoom& r = *m_room;
        r.m_target = Point3D(0, 0, 0);
        r.m_fov = 45.0;
        r.m_eyeDistance = 25.0;
        // The distance from the origin to the point (m_maxX, m_maxY, m_height). With 4, 12 and 3
        // it is the root of 169, so the eye goes to (13, 13, 13) and looks at the origin.
        const double d = std::sqrt(r.m_height * r.m_height + r.m_maxY * r.m_maxY + r.m_maxX * r.m_maxX);
        r.m_eye = Point3D(d, d, d);
        ShowCamera();
        RepaintView3D();
    }
    UpdateToolRadios();
}

// Copies back what OnInitDialog saved, up to the shorter of the two lists, so a changed number of
// layers cannot run past either end.
void CLuminaireLayoutDlg::RestoreLayerFlags()
{
    if (m_project->m_zkr.m_path.IsEmpty()) return;
    std::vector<BYTE>& flags = m_project->m_zkr.m_layerFlags;
    for (size_t i = 0; i < m_savedLayerFlags.size() && i < flags.size(); ++i) flags[i] = m_savedLayerFlags[i];
}

void CLuminaireLayoutDlg::OnAccept()
{
    EnableToolButtons(false);
    RestoreLayerFlags();
    EndDialog(IDOK);
}

void CLuminaireLayoutDlg::OnExit()
{
    // Every way out puts the drawing's layer flags back.
    RestoreLayerFlags();
    EndDialog(IDOK);
}

// The edited list stays in m_placements as it is; IDCANCEL is what tells the caller not to read it
// back.
void CLuminaireLayoutDlg::OnCancel()
{
    if (HasEdits() && !Dialogs().AskYesNo(440)) return;
    RestoreLayerFlags();
    EndDialog(IDCANCEL);
}

void CLuminaireLayoutDlg::OnCancelTool()
{
    m_toolState = m_prevToolState;
    UpdateToolRadios();
    RepaintAll(false);
    // The argument is allOff, so false enables the buttons that belong to the view now shown.
    EnableToolButtons(false);
}

void CLuminaireLayoutDlg::OnDeleteOutside()
{
    if (m_show3D) return;
    // The removal is tried on a copy, so when nothing lies outside the room the undo slot keeps
    // its earlier contents.
    Placements kept = m_placements;
    const int removed = RemoveOutside(kept, *m_room);
    if (removed == 0) return;
    // Unlike the plain removal this can be undone.
    m_edit.SaveUndo();
    m_placements = std::move(kept);
    AfxMessageBox(FormatCountText(KPWT(224), removed), MB_OK);
    RepaintPlot();
}
