// The view's room and calculation commands and the check that a room's stored calculation is current.
#include "editors/layout_editor_dlg.h"
#include "editors/object_editor_dlg.h"
#include "editors/room_editor_dlg.h"
#include "editors/route_editor_dlg.h"
#include "editors/room/room_colours_dlg.h"
#include "editors/room/room_props_dlg.h"
#include "editors/room/work_plane_dlg.h"
#include "lib/KPWDLL.h"
#include "lighting/dialogs/calc_rooms_dlg.h"
#include "lighting/dialogs/inverse_calc_dlg.h"
#include "lighting/dialogs/luminaire_catalog_dlg.h"
#include "lighting/dialogs/luminaire_list_dlg.h"
#include "model/object_catalogue.h"
#include "platform/file.h"
#include "platform/msgbox.h"
#include "resources/command_ids.h"
#include "shell/currency_check.h"
#include "shell/list_choice_dlg.h"
#include "shell/view.h"

// Lists the room and calculation commands for CommandTables. RegisterCommands takes the handlers
// from the rows and TranslateMenus the menu text numbers. The rows are static, so they still exist
// after the call returns.
ViewCommandTable CPalvendoVXView::RoomCommands()
{
    using V = CPalvendoVXView;
    static const ViewCommand rows[] = {
        // command, toolbar button, handler, menu text, tip text(s)
        {ID_ROOM_NEW, ID_ROOM_NEW_BUTTON, Call<&V::OnNewRoom>, 336, 227},
        {ID_ROOM_EDIT, ID_ROOM_EDIT_BUTTON, Call<&V::OnEditRoom>, 347, 298},
        {ID_ROOM_DELETE, ID_ROOM_DELETE_BUTTON, Call<&V::OnDeleteRoom>, 355, 302},
        {ID_ROOM_PROPERTIES, ID_ROOM_PROPERTIES_BUTTON, Call<&V::OnRoomProperties>, 340, 28},
        {ID_ROOM_COLOURS, ID_ROOM_COLOURS_BUTTON, Call<&V::OnRoomColours>, 349, 283},
        {ID_ROOM_WORK_PLANE, ID_ROOM_WORK_PLANE_BUTTON, Call<&V::OnWorkPlaneHeight>, 63, 63},
        {ID_LUMINAIRE_MODELS_ADD, ID_LUMINAIRE_MODELS_ADD_BUTTON, Call<&V::OnAddLuminaireModels>, 350, 299},
        {ID_LUMINAIRE_LIST, ID_LUMINAIRE_LIST_BUTTON, Call<&V::OnLuminaireList>, 351, 260},
        {ID_LUMINAIRES_DISTRIBUTE, ID_LUMINAIRES_DISTRIBUTE_BUTTON, Call<&V::OnDistributeLuminaires>, 352, 300},
        {ID_ROOM_OBJECTS, ID_ROOM_OBJECTS_BUTTON, Call<&V::OnRoomObjects>, 353, 93},
        {ID_ROUTES_AND_CONTROL_POINTS, ID_ROUTES_AND_CONTROL_POINTS_BUTTON, Call<&V::OnRoutesAndControlPoints>,
         354, 291, 292},
        {ID_ROOM_RECOVER, ID_ROOM_RECOVER_BUTTON, Call<&V::OnRecoverRoom>, 356, 301},
        {ID_CALCULATE_ROOMS, ID_CALCULATE_ROOMS_BUTTON, Call<&V::OnCalculateRooms>, 357, 5},
        {ID_INVERSE_CALCULATION, ID_INVERSE_CALCULATION_BUTTON, Call<&V::OnInverseCalculation>, 358, 303},
    };
    return rows;
}

// The objects and luminaire layout editors come with later parts of the program:
// their commands say so.
void CPalvendoVXView::OnNewRoom()
{
    std::vector<CRoom>& rooms = m_panel.Rooms();
    const size_t n = rooms.size();
    // The room goes into the list before the dialog opens, so the dialog can edit it in place. Its
    // index is the old size n; with two rooms already there, it is index 2 and its proposed name
    // ends in 3.
    rooms.emplace_back();
    CString name;
    name.Format("%s %d", (const char*)KPWT(255), int(n) + 1);
    rooms.back().m_name = name;
    CRoomPropsDlg dialog;
    dialog.m_room = &rooms.back();
    // The loop stops before the new room, so its proposed name does not count as taken. Names are
    // put in upper case on a copy, which leaves the rooms' own spelling alone.
    for (size_t i = 0; i < n; ++i) {
        CString taken = rooms[i].m_name;
        dialog.m_otherNames.push_back(taken.MakeUpper());
    }
    // A cancelled dialog takes the provisional room out again and does not mark the project as
    // modified.
    if (dialog.DoModal() != IDOK) {
        rooms.pop_back();
        m_panel.Refresh(1);
        return;
    }
    m_modified = 1;
    RebuildRoomTabs();
    // The current room is set after the tabs are rebuilt, because rebuilding selects room 0.
    // OnEditRoom below works on the current room, so the new one has to be selected by then.
    m_panel.SetCurrentRoom(int(n));
    m_panel.Refresh(1);
    OnEditRoom();
}

void CPalvendoVXView::OnEditRoom()
{
    // The reference and the pointers taken from it below stay valid only while no room is added or
    // removed, which holds while the modal editor runs.
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    CRoomEditorDlg editor(this);
    editor.m_project = &m_project;
    editor.m_room = &room;
    editor.m_pRoomHeight = &room.m_height;
    editor.m_pWorkPlaneHeight = &room.m_workPlane;
    // Gives the editor a way to open the list choice dialog; -1 stands for a cancelled choice.
    editor.RoomDialogs().listChoice = [] {
        CListChoiceDlg choice;
        return choice.DoModal() == IDOK ? choice.m_chosen : -1;
    };
    // The editor has set the wall count, the wall colours and the arc list on accept.
    if (editor.DoModal() == IDOK) {
        m_modified = 1;
        // Floor area and camera depend on the edited room, so both are brought up to date before
        // the panel is refreshed.
        room.m_floorArea = room.ComputeFloorArea();
        room.FitCamera();
        m_panel.Refresh(1);
        CheckCalculationCurrent();
    }
    Invalidate(FALSE);
}

void CPalvendoVXView::OnRoomProperties()
{
    const int current = m_panel.CurrentRoomIndex();
    std::vector<CRoom>& rooms = m_panel.Rooms();
    CRoomPropsDlg dialog;
    // The dialog writes straight into the room, so there is nothing to copy back after IDOK.
    dialog.m_room = &rooms[size_t(current)];
    for (size_t i = 0; i < rooms.size(); ++i) {
        // The room's own name is left out of the taken names, so it can be kept unchanged.
        if (int(i) == current) continue;
        CString name = rooms[i].m_name;
        dialog.m_otherNames.push_back(name.MakeUpper());
    }
    if (dialog.DoModal() != IDOK) return;
    m_modified = 1;
    RebuildRoomTabs();
    // Rebuilding the tabs selects room 0; this goes back to the room that was edited.
    m_panel.SetCurrentRoom(current);
    m_panel.Refresh(1);
    CheckCalculationCurrent();
}

void CPalvendoVXView::OnRoomColours()
{
    CRoomColoursDlg dialog;
    dialog.m_room = &m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    if (dialog.DoModal() != IDOK) return;
    m_modified = 1;
    dialog.m_room->ComputeFloorArea();
    Invalidate(FALSE);
}

void CPalvendoVXView::OnWorkPlaneHeight()
{
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    CWorkPlaneHeightDlg dialog;
    // The dialog works on copies of the two heights, so a cancelled dialog leaves the room
    // untouched.
    dialog.m_workPlane = room.m_workPlane;
    dialog.m_height = room.m_height;
    if (dialog.DoModal() != IDOK) return;
    m_modified = 1;
    room.m_workPlane = dialog.m_workPlane;
    room.m_height = dialog.m_height;
    m_panel.Refresh(1);
    // Results calculated with the former heights may no longer apply.
    CheckCalculationCurrent();
}

void CPalvendoVXView::OnAddLuminaireModels()
{
    CLuminaireCatalogDlg dlg;
    dlg.m_language = m_project.m_language;
    dlg.m_programFolder = m_project.m_baseFolder;
    // The room is passed by pointer, with the language and program folder beside it; only an
    // accepted dialog marks the project as modified.
    dlg.m_room = &m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    if (dlg.DoModal() != IDOK) return;
    m_modified = 1;
    m_panel.Refresh(1);
    Invalidate(TRUE);
}

void CPalvendoVXView::OnRoomObjects()
{
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    CObjectEditorDlg editor(this);
    editor.m_room = &room;
    editor.m_project = &m_project;
    editor.m_objects.resize(room.m_objects.size());
    // The editor gets its own copy of the objects; the room's list is replaced only on IDOK.
    for (size_t i = 0; i < room.m_objects.size(); ++i) editor.m_objects[i] = room.m_objects[i];
    if (editor.DoModal() == IDOK) {
        // Clearing first makes the resize create fresh elements, so nothing of the former objects
        // remains before the accepted ones are copied in.
        room.m_objects.clear();
        room.m_objects.resize(editor.m_objects.size());
        for (size_t i = 0; i < editor.m_objects.size(); ++i) room.m_objects[i] = editor.m_objects[i];
        // The 3D view and the calculation see the accepted objects' meshes.
        room.LoadObjectMeshes(ObjectCatalogue(m_project.m_baseFolder + "\\obj"));
        m_modified = 1;
        m_panel.Refresh(0);
        CheckCalculationCurrent();
    }
    Invalidate(FALSE);
}

void CPalvendoVXView::OnRoutesAndControlPoints()
{
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    CRouteEditorDlg editor(this);
    editor.m_project = &m_project;
    editor.m_room = &room;
    INT_PTR result = editor.DoModal();
    // Only the editor's accept button changes the room: a closed editor leaves the
    // project as it was.
    if (result == IDOK) {
        m_modified = 1;
        m_panel.Refresh(0);
        CheckCalculationCurrent();
    }
    Invalidate(FALSE);
    // Repaints at once instead of waiting for the next paint message.
    UpdateWindow();
}

void CPalvendoVXView::OnLuminaireList()
{
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    // The list needs at least one luminaire model; without one the user gets a message and the
    // project stays unmodified.
    if (room.m_models.empty()) {
        AfxMessageBox(KPWT(236));
        return;
    }
    CLuminaireListDlg dlg;
    dlg.m_language = m_project.m_language;
    dlg.m_programFolder = m_project.m_baseFolder;
    dlg.m_room = &room;
    dlg.DoModal();
    // The dialog's result is not looked at: however it was closed, the project counts as modified,
    // the luminaires are recounted and the calculation is checked.
    m_modified = 1;
    room.CountLuminairesPerModel();
    CheckCalculationCurrent();
    Invalidate(FALSE);
}

void CPalvendoVXView::OnDistributeLuminaires()
{
    const int current = m_panel.CurrentRoomIndex();
    CRoom& room = m_panel.Rooms()[size_t(current)];
    if (room.m_models.empty()) return;
    CLuminaireLayoutDlg editor(this);
    editor.m_project = &m_project;
    editor.m_room = &room;
    editor.SetRoomForView(&m_panel.Rooms(), current);
    // The editor works on a copy of the placements that starts with nothing selected. On IDOK the
    // copy replaces the room's list and the selection is cleared again, so marks made in the
    // editor do not reach the room.
    editor.m_placements = room.m_placements;
    ClearSelection(editor.m_placements);
    if (editor.DoModal() == IDOK) {
        room.m_placements = editor.m_placements;
        ClearSelection(room.m_placements);
        m_modified = 1;
        CheckCalculationCurrent();
    }
    // Set after a cancelled editor as well, like the recount and the refresh below.
    room.m_display.surfaceMode = 1;
    room.CountLuminairesPerModel();
    m_panel.Refresh(0);
    Invalidate(FALSE);
}

void CPalvendoVXView::OnCalculateRooms()
{
    // A project gets its name when it is saved or loaded, so an unnamed one is turned away with a
    // message.
    if (m_panel.ProjectName().IsEmpty()) {
        AfxMessageBox(KPWT(229));
    } else {
        CCalcRoomsDlg dlg;
        dlg.m_rooms = &m_panel.Rooms();
        // Lets the dialog save the project through the panel without knowing the view.
        dlg.m_saveProject = [this](const char* path) { return m_panel.SaveProjectFile(path); };
        dlg.m_projectPath = m_projectPath;
        dlg.m_programFolder = m_project.m_baseFolder;
        dlg.m_projectName = m_panel.ProjectName();
        // The pages behind the dialog are not drawn while results are being written.
        const bool ready = m_panel.IsReady();
        m_panel.SetReady(false);
        dlg.DoModal();
        // Puts back the state found before the dialog rather than simply switching drawing on.
        m_panel.SetReady(ready);
        m_panel.Refresh(0);
        ClearCurrentRoomFlags();
    }
    Invalidate(FALSE);
    UpdateWindow();
}

void CPalvendoVXView::OnInverseCalculation()
{
    if (m_panel.ProjectName().IsEmpty()) {
        AfxMessageBox(KPWT(229));
        return;
    }
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    CInverseCalcDlg dlg;
    dlg.m_language = m_project.m_language;
    dlg.m_room = &room;
    dlg.m_baseFolder = m_project.m_baseFolder;
    dlg.m_projectName = m_panel.ProjectName();
    // A search writes the dialog's inputs into the room; they stay only with a placed layout.
    const CRoom before = room;
    const bool ready = m_panel.IsReady();
    m_panel.SetReady(false);
    const bool placed = dlg.DoModal() == IDOK;
    m_panel.SetReady(ready);
    if (placed) m_modified = 1;
    else room = before;
    // Runs on both paths, since the room has either a new layout or its restored one.
    room.CountLuminairesPerModel();
    m_panel.Refresh(1);
    CheckCalculationCurrent();
    ClearCurrentRoomFlags();
}

// Clears the selection marks on the current room's placements. The calculation commands call it
// once their dialog has closed.
void CPalvendoVXView::ClearCurrentRoomFlags()
{
    const int current = m_panel.CurrentRoomIndex();
    // With no valid current room there is nothing to clear.
    if (current < 0 || current >= int(m_panel.Rooms().size())) return;
    for (LuminairePlacement& p : m_panel.Rooms()[size_t(current)].m_placements) p.selected = 0;
}

void CPalvendoVXView::OnDeleteRoom()
{
    // A project keeps at least one room, so the last one cannot be deleted.
    if (m_panel.Rooms().size() < 2) {
        AfxMessageBox(KPWT(228));
        return;
    }
    if (AfxMessageBox(KPWT(411), MB_YESNO) != IDYES) return;
    m_modified = 1;
    size_t current = size_t(m_panel.CurrentRoomIndex());
    if (current >= m_panel.Rooms().size()) return;
    // Later rooms move down by one: deleting index 1 of three makes the former room 2 the new room
    // 1. The tabs are rebuilt straight afterwards so that they follow the new order.
    m_panel.Rooms().erase(m_panel.Rooms().begin() + long(current));
    RebuildRoomTabs();
    m_panel.Refresh(0);
}

// Drops the current room's results when the room no longer matches the one stored with the
// calculation. Room handlers call it after a change has been accepted.
void CPalvendoVXView::CheckCalculationCurrent()
{
    if (m_panel.CurrentRoomIndex() < 0 || m_panel.CurrentRoomIndex() >= int(m_panel.Rooms().size())) return;
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    // A room without results has nothing to compare, which also means that the message below is
    // not repeated for results already dropped.
    if (room.m_results != 1) return;
    // Only a return value of 1 counts as a match; any other result drops the stored calculation.
    if (RoomMatchesFile(room, m_panel.Results().m_folder + "\\pro.dat") == 1) return;
    // The flag is cleared before the pages are rebuilt, so they are built for a room without
    // results.
    room.m_results = 0;
    m_panel.RebuildPages();
    AfxMessageBox(KPWT(232) + "\n" + KPWT(233));
}

// Puts the room stored in the results folder back in place of the current one, after the user has
// agreed.
void CPalvendoVXView::OnRecoverRoom()
{
    if (AfxMessageBox(KPWT(234), MB_YESNO) != IDYES) return;
    CString path = m_panel.Results().m_folder + "\\pro.dat";
    CRoom& room = m_panel.Rooms()[size_t(m_panel.CurrentRoomIndex())];
    // A stored room that cannot be read whole leaves the room as it is.
    if (!pv::FileExists(path) || room.ReadRecord(path) != 0) {
        AfxMessageBox(KPWT(383));
        return;
    }
    // The record holds no footprints: the plan needs them back.
    for (RoomObject& object : room.m_objects) object.LoadFootprint(m_project.m_baseFolder + "\\obj");
    // Floor area and camera are worked out again from the geometry just read.
    room.ComputeFloorArea();
    room.FitCamera();
    // The room now equals the record kept with the calculation, so its results count as current
    // again.
    room.m_results = 1;
    m_panel.Refresh(1);
    m_modified = 1;
}
