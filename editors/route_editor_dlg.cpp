/*
 * Runs the route editor's dialog on working copies of the room's routes and control points. The
 * constructor ties the buttons to tools and commands, and OnInitDialog fills the shared state from
 * the room before the selection is shown. Deleting and changing properties go through Edit, whose
 * callback refreshes the selection text, while SyncToolButtons brings the buttons and the
 * explanation in line with the current tool. OnApply writes the state back to the room and ends
 * the dialog.
 */
#include "editors/route_editor_dlg.h"

#include "editors/control_point_dlg.h"
#include "editors/dialog_chrome.h"
#include "editors/explanation_texts.h"
#include "editors/icon_strip.h"
#include "lib/KPWDLL.h"
#include "model/room.h"
#include "platform/ddx.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// The button row: position = tool number = icon; the tip's language text.
struct ToolButton {
    UINT id;
    int tip;
};
// The constructor indexes this table with the tool number, and SyncToolButtons compares the two,
// so a moved row would tie a button to the wrong tool.
const ToolButton kButtons[10] = {
    {IDC_ROUTES_SELECT, 55},     {IDC_ROUTES_BOX_SELECT, 88},  {IDC_ROUTES_DELETE, 58},
    {IDC_ROUTES_PROPERTIES, 3},  {IDC_ROUTES_UNDO, 65},        {IDC_ROUTES_ZOOM, 60},
    {IDC_ROUTES_NEW_ROUTE, 306}, {IDC_ROUTES_FLOOR_POINT, 307}, {IDC_ROUTES_WALL_POINT, 371},
    {IDC_ROUTES_APPLY, 66},
};

const struct {
    UINT id;
    int text;
} kLabels[] = {
    {IDC_ROUTES_SHOW_GRID, 50},      {IDC_ROUTES_SNAP, 51},         {IDC_ROUTES_GRID_STEP_SET, 52},
    {IDC_ROUTES_GRID_STEP_LABEL, 53}, {IDC_ROUTES_POSITION_LABEL, 54}, {IDC_ROUTES_EXPLANATION_LABEL, 7},
};

}  // namespace

// The lambda lets the object be const although its fields are set one by one; fields not named
// here keep their defaults.
const NavigationConfig kRouteEditorNavigation = [] {
    NavigationConfig c;
    c.zoomTool = rtZoom;
    c.refreshPickTolerance = true;
    c.snapAtStart = 1;
    c.gridStepEdit = IDC_ROUTES_GRID_STEP;
    c.gridStepButton = IDC_ROUTES_GRID_STEP_SET;
    c.showGridCheck = IDC_ROUTES_SHOW_GRID;
    c.snapCheck = IDC_ROUTES_SNAP;
    c.coordinateEdit = IDC_ROUTES_POSITION;
    return c;
}();

CRouteEditorDlg::CRouteEditorDlg(CWnd* parent)
    : CPlanEditorDlg(IDD_ROUTE_EDITOR, kRouteEditorNavigation, parent), m_selectTool(m_edit), m_boxTool(m_edit),
      m_zoomTool(*this), m_newRouteTool(m_edit), m_floorTool(m_edit), m_wallTool(m_edit)
{
    // tool is captured by value, because the loop variable is gone when the command arrives.
    for (int tool : {rtSelect, rtBoxSelect, rtZoom, rtNewRoute, rtFloorPoint, rtWallPoint})
        OnCommandId(kButtons[tool].id, [this, tool] { ChooseTool(tool); });
    OnCommandId(IDC_ROUTES_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_ROUTES_PROPERTIES, [this] { OnProperties(); });
    OnCommandId(IDC_ROUTES_UNDO, [this] { OnUndo(); });
    OnCommandId(IDC_ROUTES_APPLY, [this] { OnApply(); });
    OnCommandId(ID_ROUTE_BACK, [this] { m_newRouteTool.Back(); });
    OnCommandId(ID_ROUTE_CANCEL, [this] { m_newRouteTool.Cancel(); });
    // The finish command does nothing while another tool is active.
    OnCommandId(ID_ROUTE_FINISH, [this] {
        if (m_tool == rtNewRoute) m_newRouteTool.Finish();
    });
    m_edit.host = this;
    m_edit.changed = [this] { ShowSelection(); };
}

BOOL CRouteEditorDlg::OnInitDialog()
{
    // The base call comes first: in MFC it runs DoDataExchange, which binds the edits that
    // SetUpControls and ShowSelection use.
    CDialog::OnInitDialog();
    ScaleEditorDialog(this, m_font);
    for (const auto& l : kLabels) SetDlgItemText(l.id, KPWT(l.text));
    SetDlgItemText(IDC_ROUTES_SELECTION_GROUP, KPWT(329) + ":");
    SetUpPlan();
    m_tool = rtSelect;
    SetUpButtons();
    SetWindowText(KPWT(67));
    m_edit.room = m_room;
    // The copy has to be taken before ShowSelection, which describes this state and not the room.
    m_edit.state = RouteEditState::FromRoom(*m_room);
    m_edit.routeName = KPWT(291);
    m_edit.routeTarget = m_room->m_targetRoutes;
    m_edit.pointName = KPWT(292);
    m_edit.pointTarget = m_room->m_targetPoints;
    SetUpControls();
    SyncToolButtons();
    ShowSelection();
    return TRUE;
}

void CRouteEditorDlg::SetUpButtons()
{
    m_zoomMenu.ModifyMenu(ID_ROUTE_VERTEX, MF_BYCOMMAND | MF_STRING, ID_ROUTE_VERTEX, KPWT(401));
    m_zoomMenu.ModifyMenu(ID_ROUTE_FREE, MF_BYCOMMAND | MF_STRING, ID_ROUTE_FREE, KPWT(402));
    m_zoomMenu.ModifyMenu(ID_ROUTE_BACK, MF_BYCOMMAND | MF_STRING, ID_ROUTE_BACK, KPWT(403));
    m_zoomMenu.ModifyMenu(ID_ROUTE_CANCEL, MF_BYCOMMAND | MF_STRING, ID_ROUTE_CANCEL, KPWT(30));
    m_zoomMenu.ModifyMenu(ID_ROUTE_FINISH, MF_BYCOMMAND | MF_STRING, ID_ROUTE_FINISH, KPWT(405));
    // ModifyMenu also resets an item's check and grey state, so these calls have to follow it.
    m_zoomMenu.CheckMenuItem(ID_ROUTE_FREE, MF_CHECKED);
    m_zoomMenu.CheckMenuItem(ID_ROUTE_VERTEX, MF_UNCHECKED);
    m_zoomMenu.EnableMenuItem(ID_ROUTE_VERTEX, MF_GRAYED);
    m_zoomMenu.EnableMenuItem(ID_ROUTE_FREE, MF_GRAYED);
    m_toolIcons = IconStrip(IDB_ROUTE_TOOLS, 32, RGB(192, 192, 192));
    m_toolTips.Create(this);
    m_toolTips.SetDelayTime(TTDT_AUTOMATIC, 1000);
    for (size_t i = 0; i < std::size(kButtons); ++i) {
        auto* button = dynamic_cast<CButton*>(GetDlgItem(kButtons[i].id));
        // A button the dialog does not have is skipped; one beyond the end of the icon strip gets
        // no icon but still gets its tip.
        if (!button) continue;
        if (i < m_toolIcons.size()) button->SetIcon(m_toolIcons[i]);
        m_toolTips.AddTool(button, KPWT(kButtons[i].tip));
    }
}

void CRouteEditorDlg::SetUpControls()
{
    // COLORREF holds blue above green above red: 0x800000 is red 0, green 0, blue 128, and
    // 0xE1FFFF is red 255, green 255, blue 225.
    const COLORREF navy = 0x800000, lightYellow = 0xE1FFFF;
    for (CPlainColorEdit* e : {&m_explainEdit, &m_selectionEdit, &m_coordEdit}) e->SetColors(navy, lightYellow);
}

void CRouteEditorDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ROUTES_EXPLANATION, m_explainEdit);
    DDX_Control(dx, IDC_ROUTES_SELECTION, m_selectionEdit);
    DDX_Control(dx, IDC_ROUTES_POSITION, m_coordEdit);
}

PlanTool* CRouteEditorDlg::CurrentTool()
{
    switch (m_tool) {
    case rtSelect: return &m_selectTool;
    case rtBoxSelect: return &m_boxTool;
    case rtZoom: return &m_zoomTool;
    case rtNewRoute: return &m_newRouteTool;
    case rtFloorPoint: return &m_floorTool;
    case rtWallPoint: return &m_wallTool;
    // Delete, properties, undo and apply are commands without a tool object, so their numbers end
    // here.
    default: return nullptr;
    }
}

// Without a room there is nothing to compare, so no edits are reported. The comparison includes
// the selection flags, so a changed selection alone counts as an edit.
bool CRouteEditorDlg::HasEdits() const
{
    // A route still being drawn counts: closing would lose its points.
    return m_room && (!m_newRouteTool.Points().empty() || !(m_edit.state == RouteEditState::FromRoom(*m_room)));
}

void CRouteEditorDlg::ChooseTool(int tool)
{
    m_tool = tool;
    // There is no null check because the constructor passes just the six numbers for which
    // CurrentTool returns an object.
    CurrentTool()->Begin();
    SyncToolButtons();
    RepaintPlot();
}

void CRouteEditorDlg::SyncToolButtons()
{
    // Command buttons do not match the current tool and come out unchecked, so a handler that ends
    // with this call leaves the check on the active tool.
    for (size_t i = 0; i < std::size(kButtons); ++i)
        if (auto* b = dynamic_cast<CButton*>(GetDlgItem(kButtons[i].id))) b->SetCheck(int(i) == m_tool ? 1 : 0);
    ShowExplanation();
}

void CRouteEditorDlg::ShowExplanation()
{
    PlanTool* tool = CurrentTool();
    int n = tool ? tool->Explanation() : -1;
    m_explainEdit.SetWindowText(n >= 0 ? ReadExplanationText(n) : CString());
}

void CRouteEditorDlg::ShowSelection()
{
    m_selectionEdit.SetWindowText(SelectionText(m_edit.state));
}

void CRouteEditorDlg::OnDelete()
{
    // The question appears only if something is selected, because && stops at a count of 0.
    if (m_edit.state.SelectedRoutes() + m_edit.state.SelectedPoints() > 0 && Dialogs().AskYesNo(98)) {
        m_edit.Edit([](RouteEditState& s) { s.DeleteSelected(); });
        RepaintPlot();
    }
    SyncToolButtons();
}

void CRouteEditorDlg::OnProperties()
{
    RouteEditState& s = m_edit.state;
    const int routes = s.SelectedRoutes(), points = s.SelectedPoints();
    if (routes + points == 0) {
        SyncToolButtons();
        return;
    }
    auto route = std::find_if(s.routes.begin(), s.routes.end(), [](auto& r) { return r.selected; });
    auto point = std::find_if(s.points.begin(), s.points.end(), [](auto& p) { return p.selected; });
    CControlPointDlg d(this);
    d.m_maxHeight = m_room->m_height;
    if (routes + points > 1) {
        // With several elements the name is locked and the target shown is just a proposal;
        // EditSeveral writes it only if it was touched.
        d.m_nameEnabled = 0;
        d.m_target = m_room->m_targetRoutes;
    } else if (routes == 1) {
        d.m_name = route->name;
        d.m_target = route->requiredIlluminance;
        d.m_height = route->vertices.empty() ? 0.0 : route->vertices[0].z;
    } else {
        d.m_positionEnabled = 1;
        d.m_name = point->name;
        d.m_target = point->requiredIlluminance;
        d.m_height = point->position.z;
        d.m_x = point->position.x;
        d.m_y = point->position.y;
    }
    if (Dialogs().AskControlPoint(d)) {
        // Indices replace the iterators for the edit. Where one kind has no selection its iterator
        // is end(), but that index is then not used.
        size_t r = size_t(route - s.routes.begin()), p = size_t(point - s.points.begin());
        m_edit.Edit([&](RouteEditState& e) {
            // EditSeveral works on m_edit.state, which is the same object as e, so its changes
            // belong to the same undoable action.
            if (routes + points > 1) return EditSeveral(d);
            if (routes == 1) {
                e.routes[r].name = d.m_name;
                e.routes[r].requiredIlluminance = d.m_target;
                // The dialog shows the first vertex's height, and confirming gives that one height
                // to all vertices of the route.
                for (Point3D& v : e.routes[r].vertices) v.z = d.m_height;
                return;
            }
            e.points[p].name = d.m_name;
            e.points[p].requiredIlluminance = d.m_target;
            e.points[p].position = Point3D(d.m_x, d.m_y, d.m_height);
        });
    }
    RepaintPlot();
    SyncToolButtons();
}

// Has to run inside Edit, as OnProperties does it, because it changes the shared state directly
// and opens no undo action itself.
void CRouteEditorDlg::EditSeveral(const CControlPointDlg& d)
{
    // Fields left as they were keep each element's own value.
    for (EvacuationRoute& r : m_edit.state.routes) {
        if (!r.selected) continue;
        if (d.m_targetTouched) r.requiredIlluminance = d.m_target;
        if (d.m_heightTouched)
            for (Point3D& v : r.vertices) v.z = d.m_height;
    }
    for (ControlPoint& p : m_edit.state.points) {
        if (!p.selected) continue;
        if (d.m_targetTouched) p.requiredIlluminance = d.m_target;
        if (d.m_heightTouched) p.position.z = d.m_height;
    }
}

void CRouteEditorDlg::OnUndo()
{
    // Undo does not go through Edit, so the changed callback does not run and the text is
    // refreshed here.
    if (m_edit.undo.Undo(m_edit.state)) ShowSelection();
    RepaintAll(false);
    SyncToolButtons();
}

void CRouteEditorDlg::OnApply()
{
    // The write has to come before the reset; the other way round the room would receive empty
    // lists.
    m_edit.state.WriteTo(*m_room);
    m_edit.state = RouteEditState();
    m_newRouteTool.Cancel();
    EndDialog(IDOK);
}
