/*
 * Sets up the room editor's dialog, connects its buttons and menu commands to tools and actions,
 * and keeps the controls in step with the mode. The project, the room and the two height pointers
 * must be set before the dialog opens, since OnInitDialog copies from them into m_edit. A mode
 * button goes through SetMode, which stores m_mode and starts the tool that CurrentTool picks for
 * it; the action buttons call their handlers directly. Tools and handlers share m_edit, whose
 * changed callback refreshes the undo button.
 */
#include "editors/room_editor_dlg.h"

#include "editors/dialog_chrome.h"
#include "editors/explanation_texts.h"
#include "editors/icon_strip.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/ddx.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// The buttons in icon order (the strip's order) with their tip texts; mode buttons name their mode.
struct EditorButton {
    UINT id;
    int tip;
    int mode;  // -1 for an action
};
// Row i gets icon i of the strip, so a row moved or inserted here shifts the pictures of other
// rows.
const EditorButton kButtons[24] = {
    {IDC_ROOMED_DRAG_VERTEX, 55, rmDragVertex},
    {IDC_ROOMED_ARC_WALL, 56, rmArcWall},
    {IDC_ROOMED_INSERT_VERTEX, 57, rmInsertVertex},
    {IDC_ROOMED_DELETE_VERTEX, 58, -1},
    {IDC_ROOMED_TYPE_VERTEX, 59, -1},
    {IDC_ROOMED_ZOOM, 60, rmZoom},
    {IDC_ROOMED_HEIGHTS, 63, -1},
    {IDC_ROOMED_UNDO, 65, -1},
    {IDC_ROOMED_DOOR_SIZE, 363, -1},
    {IDC_ROOMED_PLACE_DOOR, 367, rmPlaceDoor},
    {IDC_ROOMED_SELECT_DOORS, 366, rmSelectDoors},
    {IDC_ROOMED_DELETE_DOORS, 368, -1},
    {IDC_ROOMED_DXF_LAYERS, 388, -1},
    {IDC_ROOMED_TRACE, 389, rmTrace},
    {IDC_ROOMED_CANCEL_TRACE, 390, -1},
    {IDC_ROOMED_TRACE_TO_OUTLINE, 391, -1},
    {IDC_ROOMED_PANEL_LINE, 393, rmPanelLine},
    {IDC_ROOMED_SELECT_PANELS, 392, rmSelectPanels},
    {IDC_ROOMED_DELETE_PANELS, 394, -1},
    {IDC_ROOMED_PANEL_PROPERTIES, 387, -1},
    {IDC_ROOMED_PANELS_FROM_DXF, 395, -1},
    {IDC_ROOMED_IMPORT, 61, -1},
    {IDC_ROOMED_EXPORT, 62, -1},
    {IDC_ROOMED_ACCEPT, 66, -1},
};

const struct {
    UINT id;
    int text;
} kLabels[] = {
    {IDC_ROOMED_SHOW_LUMINAIRES, 48}, {IDC_ROOMED_SHOW_OBJECTS, 49},    {IDC_ROOMED_SHOW_GRID, 50},
    {IDC_ROOMED_SNAP, 51},            {IDC_ROOMED_GRID_STEP_SET, 52},   {IDC_ROOMED_GRID_STEP_LABEL, 53},
    {IDC_ROOMED_POSITION_LABEL, 54},  {IDC_ROOMED_EXPLANATION_LABEL, 7},
};

// Outline and route commands share texts but need ids of their own, because they act on different
// tools: ID_OUTLINE_BACK on the trace, ID_ROUTE_BACK on the panel line.
const struct {
    UINT id;
    int text;
} kMenuTexts[] = {
    {ID_OUTLINE_VERTEX, 401}, {ID_OUTLINE_FREE, 402}, {ID_OUTLINE_BACK, 403}, {ID_OUTLINE_CANCEL, 30},
    {ID_OUTLINE_CLOSE, 404},  {ID_ROUTE_VERTEX, 401}, {ID_ROUTE_FREE, 402},   {ID_ROUTE_BACK, 403},
    {ID_ROUTE_CANCEL, 30},    {ID_ROUTE_FINISH, 405},
};

}  // namespace

const NavigationConfig kRoomEditorNavigation = [] {
    NavigationConfig c;
    c.zoomTool = rmZoom;
    c.refreshPickTolerance = true;
    c.snapAtStart = 1;
    c.gridStepEdit = IDC_ROOMED_GRID_STEP;
    c.gridStepButton = IDC_ROOMED_GRID_STEP_SET;
    c.showGridCheck = IDC_ROOMED_SHOW_GRID;
    c.snapCheck = IDC_ROOMED_SNAP;
    c.coordinateEdit = IDC_ROOMED_POSITION;
    return c;
}();

// m_edit is declared before the tools and so is already constructed when they receive it.
// OutlineVertexTool and ElementSelectTool each serve two modes, told apart by their flag.
CRoomEditorDlg::CRoomEditorDlg(CWnd* parent)
    : CPlanEditorDlg(IDD_ROOM_EDITOR, kRoomEditorNavigation, parent), m_dragTool(m_edit, false),
      m_arcTool(m_edit, true), m_insertTool(m_edit), m_zoomTool(*this), m_doorTool(m_edit),
      m_doorSelectTool(m_edit, false), m_traceTool(m_edit), m_panelTool(m_edit), m_panelSelectTool(m_edit, true)
{
    SetRoomDialogs(std::make_unique<RoomEditorDialogs>(this));
    // The mode is copied into the handler, since the loop's variables are gone when a button is
    // pressed.
    for (const EditorButton& b : kButtons)
        if (b.mode >= 0) OnCommandId(b.id, [this, mode = b.mode] { SetMode(mode); });
    const std::pair<UINT, void (CRoomEditorDlg::*)()> actions[] = {
        {IDC_ROOMED_DELETE_VERTEX, &CRoomEditorDlg::OnDeleteVertex},
        {IDC_ROOMED_TYPE_VERTEX, &CRoomEditorDlg::OnTypeVertex},
        {IDC_ROOMED_HEIGHTS, &CRoomEditorDlg::OnHeights},
        {IDC_ROOMED_UNDO, &CRoomEditorDlg::OnUndo},
        {IDC_ROOMED_DOOR_SIZE, &CRoomEditorDlg::OnDoorSize},
        {IDC_ROOMED_DELETE_DOORS, &CRoomEditorDlg::OnDeleteDoors},
        {IDC_ROOMED_DXF_LAYERS, &CRoomEditorDlg::OnDxfLayers},
        {IDC_ROOMED_TRACE_TO_OUTLINE, &CRoomEditorDlg::OnTraceToOutline},
        {IDC_ROOMED_DELETE_PANELS, &CRoomEditorDlg::OnDeletePanels},
        {IDC_ROOMED_PANEL_PROPERTIES, &CRoomEditorDlg::OnPanelProperties},
        {IDC_ROOMED_PANELS_FROM_DXF, &CRoomEditorDlg::OnPanelsFromDxf},
        {IDC_ROOMED_IMPORT, &CRoomEditorDlg::OnImportOutline},
        {IDC_ROOMED_EXPORT, &CRoomEditorDlg::OnExportOutline},
        {IDC_ROOMED_ACCEPT, &CRoomEditorDlg::OnAccept},
    };
    for (const auto& [id, handler] : actions) OnCommandId(id, [this, handler = handler] { (this->*handler)(); });
    OnCommandId(IDC_ROOMED_CANCEL_TRACE, [this] { m_traceTool.Cancel(); });
    // The check marks and traceFree change together, so that the menu shows the setting in force;
    // the route pair does the same with panelFree.
    OnCommandId(ID_OUTLINE_VERTEX, [this] {
        CheckMenuPair(ID_OUTLINE_VERTEX, ID_OUTLINE_FREE);
        m_edit.traceFree = 0;
    });
    OnCommandId(ID_OUTLINE_FREE, [this] {
        CheckMenuPair(ID_OUTLINE_FREE, ID_OUTLINE_VERTEX);
        m_edit.traceFree = 1;
    });
    OnCommandId(ID_OUTLINE_BACK, [this] { m_traceTool.Back(); });
    OnCommandId(ID_OUTLINE_CANCEL, [this] { m_traceTool.Cancel(); });
    OnCommandId(ID_OUTLINE_CLOSE, [this] { m_traceTool.Close(); });
    OnCommandId(ID_ROUTE_VERTEX, [this] {
        CheckMenuPair(ID_ROUTE_VERTEX, ID_ROUTE_FREE);
        m_edit.panelFree = 0;
    });
    OnCommandId(ID_ROUTE_FREE, [this] {
        CheckMenuPair(ID_ROUTE_FREE, ID_ROUTE_VERTEX);
        m_edit.panelFree = 1;
    });
    // In other modes this command does nothing.
    OnCommandId(ID_ROUTE_BACK, [this] {
        if (m_mode == rmPanelLine) m_panelTool.Back();
    });
    OnCommandId(ID_ROUTE_CANCEL, [this] { m_panelTool.Cancel(); });
    OnCommandId(ID_ROUTE_FINISH, [this] { m_panelTool.Finish(); });
    m_edit.host = this;
    m_edit.changed = [this] { UpdateUndoButton(); };
}

void CRoomEditorDlg::SetRoomDialogs(std::unique_ptr<RoomEditorDialogs> dialogs)
{
    // The raw pointer has to be taken before the move below empties dialogs. followArc reads
    // m_roomDialogs only when it is called, so it asks through the object in force at that time.
    m_roomDialogs = dialogs.get();
    m_edit.dialogs = m_roomDialogs;
    m_edit.trace.followArc = [this] { return m_roomDialogs->AskFollowArc(); };
    SetDialogs(std::move(dialogs));
}

BOOL CRoomEditorDlg::OnInitDialog()
{
    // Runs DoDataExchange, which attaches m_helpEdit and m_coordEdit; their colours and texts can
    // be set only after that.
    CDialog::OnInitDialog();
    ScaleEditorDialog(this, m_font);
    for (const auto& l : kLabels) SetDlgItemText(l.id, KPWT(l.text));
    const bool linked = !m_project->m_zkr.m_path.IsEmpty();
    SetUpPlan(linked ? &m_project->m_zkr : nullptr);
    m_edit.project = m_project;
    m_doorWidth = m_project->m_doorWidth;
    m_doorHeight = m_project->m_doorHeight;
    m_edit.doorTemplate = RoomDoor();
    m_edit.doorTemplate.width = m_doorWidth;
    m_edit.doorTemplate.height = m_doorHeight;
    m_edit.doorTemplate.selected = m_project->m_doorSide;
    m_edit.state = RoomEditState::FromRoom(*m_room);
    m_edit.roomHeight = *m_pRoomHeight;
    m_edit.workPlaneHeight = *m_pWorkPlaneHeight;
    m_edit.trace.Clear();
    // Without a drawing there are no points to take: both start free.
    m_edit.traceFree = m_edit.panelFree = linked ? 0 : 1;
    m_mode = rmDragVertex;
    SetUpMenu();
    SetUpButtons();
    // A COLORREF holds blue, green and red from the high byte down: 0x800000 is blue 128 alone,
    // 0xE1FFFF is blue 225 with green and red 255.
    const COLORREF navy = 0x800000, lightYellow = 0xE1FFFF;
    for (CPlainColorEdit* e : {&m_helpEdit, &m_coordEdit}) e->SetColors(navy, lightYellow);
    UpdateModeControls();
    UpdateUndoButton();
    SetWindowText(m_room->m_name);
    return TRUE;
}

void CRoomEditorDlg::SetUpMenu()
{
    // The id is passed twice, as the item to change and as its command, so the handlers still
    // match. The check marks follow afterwards because ModifyMenu sets the item's flags anew.
    for (const auto& m : kMenuTexts) m_zoomMenu.ModifyMenu(m.id, MF_BYCOMMAND | MF_STRING, m.id, KPWT(m.text));
    if (m_edit.traceFree) CheckMenuPair(ID_OUTLINE_FREE, ID_OUTLINE_VERTEX);
    else CheckMenuPair(ID_OUTLINE_VERTEX, ID_OUTLINE_FREE);
    if (m_edit.panelFree) CheckMenuPair(ID_ROUTE_FREE, ID_ROUTE_VERTEX);
    else CheckMenuPair(ID_ROUTE_VERTEX, ID_ROUTE_FREE);
}

void CRoomEditorDlg::CheckMenuPair(UINT on, UINT off)
{
    m_zoomMenu.CheckMenuItem(on, MF_CHECKED);
    m_zoomMenu.CheckMenuItem(off, MF_UNCHECKED);
}

void CRoomEditorDlg::SetUpButtons()
{
    m_icons = IconStrip(IDB_ROOM_TOOLS, 32, RGB(192, 192, 192));
    m_toolTips.Create(this);
    m_toolTips.SetDelayTime(TTDT_AUTOMATIC, 1000);
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        auto* button = dynamic_cast<CButton*>(GetDlgItem(kButtons[i].id));
        // A control that is missing or is no CButton is left out. The others keep their icons,
        // because i counts table rows and not buttons found.
        if (!button) continue;
        if (i < m_icons.size()) button->SetIcon(m_icons[i]);
        m_toolTips.AddTool(button, KPWT(kButtons[i].tip));
    }
}

void CRoomEditorDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ROOMED_EXPLANATION, m_helpEdit);
    DDX_Control(dx, IDC_ROOMED_POSITION, m_coordEdit);
}

// An unknown mode gives null. UpdateModeControls allows for that but SetMode does not, so a new
// mode needs its case here before a button may select it.
PlanTool* CRoomEditorDlg::CurrentTool()
{
    switch (m_mode) {
    case rmDragVertex: return &m_dragTool;
    case rmArcWall: return &m_arcTool;
    case rmInsertVertex: return &m_insertTool;
    case rmZoom: return &m_zoomTool;
    case rmPlaceDoor: return &m_doorTool;
    case rmTrace: return &m_traceTool;
    case rmSelectDoors: return &m_doorSelectTool;
    case rmPanelLine: return &m_panelTool;
    case rmSelectPanels: return &m_panelSelectTool;
    default: return nullptr;
    }
}

void CRoomEditorDlg::SetMode(int mode)
{
    // Must come before CurrentTool, which reads m_mode; otherwise Begin would run on the former
    // tool.
    m_mode = mode;
    CurrentTool()->Begin();
    UpdateModeControls();
    if (mode == rmZoom) UpdateCursor();
    if (mode == rmTrace) RepaintAll(true);
    else RepaintPlot();
}

void CRoomEditorDlg::UpdateModeControls()
{
    PlanTool* tool = CurrentTool();
    const int n = tool ? tool->Explanation() : -1;
    // Without a tool or an explanation number the text is cleared, so that the former mode's help
    // does not remain.
    m_helpEdit.SetWindowText(n >= 0 ? ReadExplanationText(n) : CString());
    // The mode buttons work as a radio group: setting the current one also clears the others.
    for (const EditorButton& b : kButtons)
        if (b.mode >= 0)
            if (auto* button = dynamic_cast<CButton*>(GetDlgItem(b.id))) button->SetCheck(b.mode == m_mode ? 1 : 0);
}

void CRoomEditorDlg::UpdateUndoButton()
{
    // The undo button may be absent, so the pointer is tested first.
    if (CWnd* undo = GetDlgItem(IDC_ROOMED_UNDO)) undo->EnableWindow(m_edit.undo.CanUndo() ? TRUE : FALSE);
}

void CRoomEditorDlg::OnMouseMove(UINT flags, CPoint p)
{
    // The base class handles the move first. If the pointer is then outside the plot while the
    // insert tool still has a wall, the tool is told to leave it.
    CPlanEditorDlg::OnMouseMove(flags, p);
    if (m_mode == rmInsertVertex && m_canvas && !m_canvas->InPlot(p.x, p.y) && m_insertTool.Wall() >= 0)
        m_insertTool.Leave();
}

// Gives false while the room or a height pointer is null, before they are read. The heights and
// the door size lie outside RoomEditState and are compared on their own, so a door width changed
// from 0.9 to 1.0 counts as an edit, while selecting a door does not.
bool CRoomEditorDlg::HasEdits() const
{
    return m_room && m_pRoomHeight && m_pWorkPlaneHeight &&
           (!(m_edit.state == RoomEditState::FromRoom(*m_room)) || m_edit.roomHeight != *m_pRoomHeight ||
            m_edit.workPlaneHeight != *m_pWorkPlaneHeight || m_doorWidth != m_project->m_doorWidth ||
            m_doorHeight != m_project->m_doorHeight);
}
