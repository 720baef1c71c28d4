/*
 * Builds the layout editor's window, binds its commands to their handlers and directs mouse and
 * paint messages to the plan or the 3D view. Two fields steer it: m_toolState, which CurrentTool
 * turns into a tool object and UpdateToolRadios into button checks, and m_show3D, which decides
 * what works at the moment. The tools work on the shared m_edit and reach the dialog through the
 * callbacks set in the constructor. The caller must set the room, the project, the placements and
 * the rooms for the 3D view before the dialog opens, as OnInitDialog reads them and keeps the
 * starting list for HasEdits.
 */
#include "editors/layout_editor_dlg.h"

#include "editors/dialog_chrome.h"
#include "editors/icon_strip.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/cursor.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "platform/ddx.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// The toolbar: position = the tool state that checks it = its icon; the tip's text.
struct ToolButton {
    UINT id;
    int tip;
};
// The order is binding: LayoutTool values, the icon strip, kOnPlan and kOn3D all use these
// positions, so ltZoom = 10 must find the zoom button at 10. The accept button comes last, at 19,
// outside the loops over the 19 state buttons, and is therefore neither checked nor disabled by
// them.
const ToolButton kToolbar[20] = {
    {IDC_LAYOUT_SELECT, 55},   {IDC_LAYOUT_BOX_SELECT, 88},    {IDC_LAYOUT_SELECT_DRAG, 89},
    {IDC_LAYOUT_DELETE, 58},   {IDC_LAYOUT_PROPERTIES, 3},     {IDC_LAYOUT_AIM_POINT, 119},
    {IDC_LAYOUT_AIM_WALL, 120}, {IDC_LAYOUT_ROTATE, 121},      {IDC_LAYOUT_COPY, 91},
    {IDC_LAYOUT_PASTE, 92},    {IDC_LAYOUT_ZOOM, 60},          {IDC_LAYOUT_TOGGLE_3D, 122},
    {IDC_LAYOUT_CAMERA, 123},  {IDC_LAYOUT_AIM_3D, 124},       {IDC_LAYOUT_UNDO, 65},
    {IDC_LAYOUT_NEXT, 125},    {IDC_LAYOUT_PREVIOUS, 126},     {IDC_LAYOUT_RESET_CAMERA, 127},
    {IDC_LAYOUT_COLOURS, 128}, {IDC_LAYOUT_ACCEPT, 66},
};
// In the same order as the icons array in SetUpButtons.
const ToolButton kPanelButtons[4] = {
    {IDC_LAYOUT_APPLY, 29}, {IDC_LAYOUT_CANCEL_TOOL, 30}, {IDC_LAYOUT_CALCULATE, 129}, {IDC_LAYOUT_BACK, 130}};

// Which of the 19 state buttons work with the plan and with the 3D view shown.
constexpr bool kOnPlan[19] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0, 0};
// Properties, aim at point, rotate and the 3D toggle (4, 5, 7 and 11) are on in both tables, so
// their handlers must cope with either view.
constexpr bool kOn3D[19] = {0, 0, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1};

// Menu bar items and their language texts.
const struct {
    UINT id;
    int text;
} kMenuTexts[] = {
    {ID_LAYOUT_UNDO, 137},          {ID_LAYOUT_COPY, 138},
    {ID_LAYOUT_PASTE, 139},         {ID_LAYOUT_ADD_SINGLE, 140},
    {ID_LAYOUT_ADD_CONTINUOUS_LINE, 141}, {ID_LAYOUT_ADD_CONTINUOUS_LINE_PARALLEL, 142},
    {ID_LAYOUT_ADD_LINE, 143},      {ID_LAYOUT_ADD_LINE_PARALLEL, 144},
    {ID_LAYOUT_ADD_GRID, 146},      {ID_LAYOUT_ADD_GRID_PARALLEL, 148},
    {ID_LAYOUT_ADD_ROOM_GRID, 149}, {ID_LAYOUT_ADD_CIRCLE, 150},
    {ID_LAYOUT_GRID_SHOW, 151},     {ID_LAYOUT_GRID_SNAP, 153},
    {ID_LAYOUT_PERSPECTIVE, 161},   {ID_LAYOUT_SHOW_OBJECTS, 162},
    {ID_LAYOUT_GRID_INTERVAL, 163}, {ID_LAYOUT_CAPTURE_RADIUS, 164},
    {ID_LAYOUT_AIMING_HIDE, 155},   {ID_LAYOUT_AIMING_SELECTED, 158},
    {ID_LAYOUT_AIMING_ALL, 159},    {ID_LAYOUT_DXF_IMPORT, 226},
    {ID_LAYOUT_DXF_LAYERS, 388},    {ID_LAYOUT_DELETE_OUTSIDE, 165},
};

const char* const kOrders[6] = {"X->Y->Z", "X->Z->Y", "Y->X->Z", "Y->Z->X", "Z->X->Y", "Z->Y->X"};

}  // namespace

const NavigationConfig kLayoutEditorNavigation = [] {
    NavigationConfig c;
    c.zoomTool = ltZoom;
    c.zoomMenuAnywhere = false;
    return c;
}();

// m_placements is only another name for m_edit.placements. m_edit is declared before that
// reference and before the tools, so it already exists when they bind to it; moving it down in the
// class would break this.
CLuminaireLayoutDlg::CLuminaireLayoutDlg(CWnd* parent)
    : CPlanEditorDlg(IDD_LUMINAIRE_LAYOUT, kLayoutEditorNavigation, parent), m_placements(m_edit.placements),
      m_selectTool(m_edit), m_boxTool(m_edit), m_dragTool(m_edit), m_pasteTool(m_edit), m_wallAimTool(m_edit),
      m_zoomTool(*this), m_cameraTool(m_room, [this] { ShowCamera(), RepaintView3D(); }),
      m_aim3DTool(m_edit, [this] { return m_view3D.currentLuminaire; }, [this] { ShowAim3D(), RepaintView3D(); }),
      m_stepTool(*this)
{
    m_edit.host = this;
    m_edit.showCoordinates = [this](double x, double y) { ShowCursorCoordinates(x, y); };
    m_edit.endTool = [this] { EndTool(); };
    // Runs after each SaveUndo. In 3D it also drops the current luminaire, so code that needs one
    // there has to set it after saving, as OnToggle3D does.
    m_edit.undoSaved = [this] {
        if (CMenu* menu = GetMenu()) menu->EnableMenuItem(ID_LAYOUT_UNDO, MF_ENABLED);
        if (m_show3D) m_view3D.currentLuminaire = -1;
    };
    BindCommands();
    BindDistributionCommands();
    BindDialogCommands();
}

void CLuminaireLayoutDlg::BindCommands()
{
    // The tool's value serves both as the index into kToolbar and as the state handed to
    // ChooseTool. It is captured by value because the loop variable is gone when the command runs.
    for (int tool : {ltSelect, ltBoxSelect, ltSelectDrag, ltZoom})
        OnCommandId(kToolbar[tool].id, [this, tool] { ChooseTool(tool); });
    OnCommandId(IDC_LAYOUT_DELETE, [this] { OnDelete(); });
    OnCommandId(IDC_LAYOUT_COPY, [this] { OnCopy(); });
    OnCommandId(ID_LAYOUT_COPY, [this] { OnCopy(); });
    OnCommandId(IDC_LAYOUT_PASTE, [this] { OnPaste(); });
    OnCommandId(ID_LAYOUT_PASTE, [this] { OnPaste(); });
    OnCommandId(IDC_LAYOUT_AIM_POINT, [this] { OnAimAtPoint(); });
    OnCommandId(IDC_LAYOUT_AIM_WALL, [this] { OnAimAtWall(); });
    OnCommandId(IDC_LAYOUT_ROTATE, [this] { OnRotate90(); });
    OnCommandId(IDC_LAYOUT_TOGGLE_3D, [this] { OnToggle3D(); });
    OnCommandId(IDC_LAYOUT_CAMERA, [this] { OnCamera3D(); });
    OnCommandId(IDC_LAYOUT_AIM_3D, [this] { OnAim3D(); });
    // The toolbar button needs its check put right after a press, even when there was nothing to
    // undo; the menu item below has no check and calls OnUndo directly.
    OnCommandId(IDC_LAYOUT_UNDO, [this] {
        if (!m_show3D) OnUndo();
        UpdateToolRadios();
    });
    OnCommandId(ID_LAYOUT_UNDO, [this] { OnUndo(); });
    OnCommandId(IDC_LAYOUT_NEXT, [this] { OnNextLuminaire(1); });
    OnCommandId(IDC_LAYOUT_PREVIOUS, [this] { OnNextLuminaire(-1); });
    OnCommandId(IDC_LAYOUT_RESET_CAMERA, [this] { OnResetCamera(); });
    OnCommandId(IDC_LAYOUT_ACCEPT, [this] { OnAccept(); });
    OnCommandId(ID_LAYOUT_EXIT, [this] { OnExit(); });
    OnCommandId(ID_LAYOUT_DELETE_OUTSIDE, [this] { OnDeleteOutside(); });
    OnCommandId(ID_LAYOUT_GRID_SHOW, [this] {
        // The dialog and the canvas each hold the flag, and both are written together because
        // UpdateOptionMenu reads the canvas's one. A value other than 1 counts as off and turns
        // into 1.
        m_showGrid = m_canvas->m_showGrid = m_showGrid == 1 ? 0 : 1;
        UpdateOptionMenu();
        RepaintAll(true);
    });
    OnCommandId(ID_LAYOUT_GRID_SNAP, [this] {
        m_snapToGrid = m_canvas->m_snapToGrid = m_snapToGrid == 1 ? 0 : 1;
        UpdateOptionMenu();
    });
    // Shared by the display commands below. They capture it by copy, since this local ends with
    // BindCommands while the handlers live on. They look up m_room when they run, as it is not yet
    // set during construction.
    auto setDisplay = [this](int& field, int value) {
        field = value;
        UpdateOptionMenu();
        RepaintAll(true);
    };
    // Aiming lines are 0 for hidden, 1 for the selected luminaires and 2 for all; UpdateOptionMenu
    // relies on the same numbers.
    OnCommandId(ID_LAYOUT_AIMING_HIDE, [=, this] { setDisplay(m_room->m_display.aimingLines, 0); });
    OnCommandId(ID_LAYOUT_AIMING_SELECTED, [=, this] { setDisplay(m_room->m_display.aimingLines, 1); });
    OnCommandId(ID_LAYOUT_AIMING_ALL, [=, this] { setDisplay(m_room->m_display.aimingLines, 2); });
    OnCommandId(ID_LAYOUT_PERSPECTIVE, [=, this] {
        setDisplay(m_room->m_display.surfaceMode, m_room->m_display.surfaceMode == 1 ? 0 : 1);
    });
    OnCommandId(ID_LAYOUT_SHOW_OBJECTS, [=, this] {
        setDisplay(m_room->m_display.showObjects, m_room->m_display.showObjects == 1 ? 0 : 1);
    });
    OnCommandId(ID_LAYOUT_GRID_INTERVAL, [this] {
        // The limits stand here twice, in the prompt's text and as numbers, and must be changed
        // together. If the question is cancelled, the old step stays.
        ValueRequest r{KPWT(220) + " [0.1..100]", "m.", KPWT(221), 0.1, 100, 1, m_canvas->m_gridStep};
        if (Dialogs().AskValue(r)) m_canvas->m_gridStep = r.value;
        UpdateOptionMenu();
        RepaintAll(true);
    });
    OnCommandId(ID_LAYOUT_CAPTURE_RADIUS, [this] {
        ValueRequest r{KPWT(222) + " [0.05..5]", "m.", KPWT(223), 0.05, 5, 1, m_edit.captureRadius};
        // The canvas and the tools each keep a radius; writing both keeps what the plan picks in
        // step with what the tools capture.
        if (Dialogs().AskValue(r)) m_canvas->m_pickTolerance = m_edit.captureRadius = r.value;
        UpdateOptionMenu();
        RepaintAll(true);
    });
}

// Only remembers the two values; SetUpView3D passes them to the view, so a call after the dialog
// has opened has no effect on it.
void CLuminaireLayoutDlg::SetRoomForView(std::vector<CRoom>* rooms, int index)
{
    m_viewRooms = rooms;
    m_viewIndex = index;
}

void CLuminaireLayoutDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LAYOUT_HELP, m_helpEdit);
    DDX_Control(dx, IDC_LAYOUT_ORDER, m_orderCombo);
    DDX_Control(dx, IDC_LAYOUT_MODEL, m_modelCombo);
}

// The order matters: the base call attaches the controls through DoDataExchange before FillLists
// uses them, and the room is handed to m_edit before a tool can run.
BOOL CLuminaireLayoutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Saved before OnDxfLayers can change the flags, for RestoreLayerFlags to put back on closing.
    if (!m_project->m_zkr.m_path.IsEmpty()) m_savedLayerFlags = m_project->m_zkr.m_layerFlags;
    ScaleEditorDialog(this, m_font);
    SetUpButtons();
    m_show3D = 0;
    // -1 means that the caller chose no tool; a state set beforehand is kept.
    if (m_toolState == -1) m_toolState = ltSelect;
    m_edit.room = m_room;
    // The list as it was on opening, which HasEdits compares with when the user cancels.
    m_original = m_placements;
    SetUpView3D();
    SetUpPlan();
    m_canvas->m_pickTolerance = m_edit.captureRadius = 0.25;
    m_zoomMenu.ModifyMenu(ID_ZOOM_VALUE, MF_BYCOMMAND | MF_STRING, ID_ZOOM_VALUE, KPWT(60));
    FillLists();
    m_dist.m_mountHeight = m_room->m_height;
    SetUpTexts();
    m_helpEdit.SetColors(0x800000, 0xE1FFFF);
    UpdateToolRadios();
    UpdateOptionMenu();
    // Nothing can be undone or pasted yet: SaveUndo enables the first item and OnCopy the second.
    if (CMenu* menu = GetMenu()) {
        menu->EnableMenuItem(ID_LAYOUT_UNDO, MF_GRAYED);
        menu->EnableMenuItem(ID_LAYOUT_PASTE, MF_GRAYED);
    }
    return TRUE;
}

void CLuminaireLayoutDlg::SetUpButtons()
{
    m_toolIcons = IconStrip(IDB_LAYOUT_TOOLS, 32, RGB(192, 192, 192));
    m_toolTips.Create(this);
    m_toolTips.SetDelayTime(TTDT_AUTOMATIC, 1000);
    for (size_t i = 0; i < std::size(kToolbar); ++i) {
        auto* button = dynamic_cast<CButton*>(GetDlgItem(kToolbar[i].id));
        if (!button) continue;
        // The strip may hold fewer images than there are buttons; those past its end keep their
        // look but still get a tip.
        if (i < m_toolIcons.size()) button->SetIcon(m_toolIcons[i]);
        m_toolTips.AddTool(button, KPWT(kToolbar[i].tip));
    }
    const UINT icons[4] = {IDI_OK, IDI_CANCEL, IDI_LAYOUT_CALC_LINE, IDI_LAYOUT_BACK};
    for (size_t i = 0; i < 4; ++i) {
        auto* button = dynamic_cast<CButton*>(GetDlgItem(kPanelButtons[i].id));
        if (!button) continue;
        button->SetIcon(LoadIconResource(icons[i]));
        m_toolTips.AddTool(button, KPWT(kPanelButtons[i].tip));
    }
}

void CLuminaireLayoutDlg::SetUpView3D()
{
    RECT r{0, 0, 580, 535};
    KPWRedimRectanguloC(&r);
    m_view3D.viewRect = r;
    // Created without WS_VISIBLE, so the plan is what the user sees first; OnToggle3D shows this
    // window.
    m_view3D.Create(nullptr, nullptr, WS_CHILD, r, this, IDC_LAYOUT_3D_VIEW);
    m_view3D.SetRoom(m_viewRooms, m_viewIndex);
    // The view gets the address of the list itself, not of its elements, so it stays valid when an
    // edit reallocates them.
    m_view3D.SetLuminaires(&m_placements);
    m_view3D.ShowWindow(SW_HIDE);
    {
        CWaitCursor wait;
        // Loaded once while the editor opens, so switching to 3D later only has to trace the rays.
        m_room->LoadObjectMeshes();
    }
    // Disabled, so that the mouse reaches the dialog and its 3D tools.
    m_view3D.EnableWindow(FALSE);
}

void CLuminaireLayoutDlg::FillLists()
{
    for (const LuminaireModel& m : m_room->m_models) m_modelCombo.AddString(m.MODELO);
    // In a room without models the list is empty and this leaves nothing selected.
    m_modelCombo.SetCurSel(0);
    for (const char* o : kOrders) m_orderCombo.AddString(o);
    m_orderCombo.SetCurSel(0);
}

void CLuminaireLayoutDlg::SetUpTexts()
{
    CString caption;
    // Format takes a variable argument list, so each CString is cast to a plain pointer; the
    // temporaries live until the call ends. The size is a difference: from X = 1 to X = 6 the
    // caption gives 5.00.
    caption.Format("%s %s (X=%.2fm.,Y=%.2fm.) %s (%.2fm. X %.2fm.) %s %.2fm.", (const char*)KPWT(131),
                   (const char*)KPWT(429), m_room->m_minX, m_room->m_minY, (const char*)KPWT(430),
                   m_room->m_maxX - m_room->m_minX, m_room->m_maxY - m_room->m_minY, (const char*)KPWT(213),
                   m_room->m_height);
    SetWindowText(caption);
    CMenu* menu = GetMenu();
    if (!menu) return;
    for (int i = 0; i < 5; ++i) menu->ModifyMenu(UINT(i), MF_BYPOSITION | MF_POPUP, 0, KPWT(132 + i));
    for (const auto& t : kMenuTexts) menu->ModifyMenu(t.id, MF_BYCOMMAND | MF_STRING, t.id, KPWT(t.text));
    if (CMenu* options = menu->GetSubMenu(2)) options->ModifyMenu(2, MF_BYPOSITION | MF_POPUP, 0, KPWT(154));
    if (CMenu* add = menu->GetSubMenu(1)) add->ModifyMenu(9, MF_BYPOSITION | MF_POPUP, 0, KPWT(382));
}

// States from 100 up are the steps of the distribution tools and share one object: 103 gives
// m_stepTool. ltAimAtPoint (5) has no tool object and gives null, so callers must test the result.
PlanTool* CLuminaireLayoutDlg::CurrentTool()
{
    switch (m_toolState) {
    case ltSelect: return &m_selectTool;
    case ltBoxSelect: return &m_boxTool;
    case ltSelectDrag: return &m_dragTool;
    case ltAimAtWall: return &m_wallAimTool;
    case ltPaste: return &m_pasteTool;
    case ltZoom: return &m_zoomTool;
    case ltCamera3D: return &m_cameraTool;
    case ltAim3D: return &m_aim3DTool;
    default: return m_toolState >= 100 ? &m_stepTool : nullptr;
    }
}

// Compares the two lists instead of keeping a changed flag, so no edit has to report itself.
bool CLuminaireLayoutDlg::HasEdits() const
{
    return !SamePlacements(m_placements, m_original);
}

void CLuminaireLayoutDlg::OnPaint()
{
    // The 3D window covers the plan while it is shown.
    if (m_show3D) {
        // Constructing the paint DC validates the window's update region; without it Windows would
        // keep sending WM_PAINT.
        CPaintDC dc(this);
        return;
    }
    CPlanEditorDlg::OnPaint();
}

void CLuminaireLayoutDlg::OnLButtonDown(UINT flags, CPoint p)
{
    // The rulers lie under the 3D view while it is shown: they do not pan then.
    if (m_show3D && !m_canvas->InPlot(p.x, p.y)) return;
    CPlanEditorDlg::OnLButtonDown(flags, p);
}

void CLuminaireLayoutDlg::OnMouseMove(UINT flags, CPoint p)
{
    CPlanEditorDlg::OnMouseMove(flags, p);
    if (m_show3D) {
        // The rulers are covered in 3D, so whatever zone is set after the base call is cleared
        // before the cursor is chosen.
        m_rulerZone = 0;
        UpdateCursor();
        return;
    }
    // The tools that show nothing of their own let X and Y follow the mouse.
    if ((m_toolState == ltSelect || m_toolState == ltZoom) && m_canvas->InPlot(p.x, p.y)) {
        const PlanInput in = InputAt(flags, p);
        ShowCursorCoordinates(in.taken.x, in.taken.y);
    }
}

// In 3D the choice is refused, and the refresh puts the check back on the tool still active.
void CLuminaireLayoutDlg::ChooseTool(int tool)
{
    if (m_show3D) return UpdateToolRadios();
    m_toolState = tool;
    // CurrentTool reads m_toolState, so the state has to be set before this call to begin the new
    // tool and not the old one.
    if (PlanTool* t = CurrentTool()) t->Begin();
    UpdateToolRadios();
    RepaintPlot();
}

// A state of 100 or more matches no position, so during a distribution no button is checked. The
// side panel is refreshed here too, so a caller that changed the state needs only this one call.
void CLuminaireLayoutDlg::UpdateToolRadios()
{
    for (int i = 0; i < 19; ++i)
        if (auto* b = dynamic_cast<CButton*>(GetDlgItem(kToolbar[i].id))) b->SetCheck(i == m_toolState ? 1 : 0);
    UpdateSidePanel();
}

// With allOff set, all 19 state buttons are disabled whatever the view; otherwise the table of the
// view now shown decides.
void CLuminaireLayoutDlg::EnableToolButtons(bool allOff)
{
    for (int i = 0; i < 19; ++i) {
        const bool on = !allOff && (m_show3D ? kOn3D[i] : kOnPlan[i]);
        if (CWnd* b = GetDlgItem(kToolbar[i].id)) b->EnableWindow(on ? TRUE : FALSE);
    }
}

void CLuminaireLayoutDlg::SetEdit(UINT id, const char* format, double value)
{
    CString text;
    text.Format(format, value);
    SetDlgItemText(id, text);
}

void CLuminaireLayoutDlg::ShowCursorCoordinates(double x, double y)
{
    SetEdit(IDC_LAYOUT_VALUE_1, "%.2f", x);
    SetEdit(IDC_LAYOUT_VALUE_2, "%.2f", y);
}

// The eye goes to edits 1 to 3 and the target to 4 to 6. ShowAim3D writes to the same six, so call
// the one that fits the current tool.
void CLuminaireLayoutDlg::ShowCamera()
{
    const CRoom& r = *m_room;
    const double values[6] = {r.m_eye.x, r.m_eye.y, r.m_eye.z, r.m_target.x, r.m_target.y, r.m_target.z};
    const UINT ids[6] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3,
                         IDC_LAYOUT_VALUE_4, IDC_LAYOUT_VALUE_5, IDC_LAYOUT_VALUE_6};
    for (int i = 0; i < 6; ++i) SetEdit(ids[i], "%.2f", values[i]);
}

void CLuminaireLayoutDlg::ShowAim3D()
{
    const int i = m_view3D.currentLuminaire;
    // With no current luminaire the edits keep their earlier texts.
    if (i < 0 || i >= int(m_placements.size())) return;
    const LuminairePlacement& p = m_placements[size_t(i)];
    const double values[6] = {p.aimingPoint.x, p.aimingPoint.y, p.aimingPoint.z, p.angles.x, p.angles.y, p.angles.z};
    const UINT ids[6] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3,
                         IDC_LAYOUT_VALUE_4, IDC_LAYOUT_VALUE_5, IDC_LAYOUT_VALUE_6};
    for (int k = 0; k < 6; ++k) SetEdit(ids[k], "%.2f", values[k]);
}

void CLuminaireLayoutDlg::RepaintView3D()
{
    // FALSE leaves out erasing the background; the drawing itself follows with the next paint
    // message.
    m_view3D.Invalidate(FALSE);
}

void CLuminaireLayoutDlg::UpdateOptionMenu()
{
    CMenu* menu = GetMenu();
    // Does nothing for a dialog without a menu or while no canvas exists yet.
    if (!menu || !m_canvas) return;
    auto check = [menu](UINT id, bool on) { menu->CheckMenuItem(id, on ? MF_CHECKED : MF_UNCHECKED); };
    check(ID_LAYOUT_GRID_SHOW, m_canvas->m_showGrid == 1);
    check(ID_LAYOUT_GRID_SNAP, m_canvas->m_snapToGrid == 1);
    const int aiming = m_room->m_display.aimingLines;
    // A value outside 0..2 leaves the three marks untouched; otherwise exactly one is set, with 1
    // checking the item for the selected luminaires.
    if (aiming >= 0 && aiming <= 2) {
        const UINT ids[3] = {ID_LAYOUT_AIMING_HIDE, ID_LAYOUT_AIMING_SELECTED, ID_LAYOUT_AIMING_ALL};
        for (int i = 0; i < 3; ++i) check(ids[i], i == aiming);
    }
    check(ID_LAYOUT_PERSPECTIVE, m_room->m_display.surfaceMode == 1);
    check(ID_LAYOUT_SHOW_OBJECTS, m_room->m_display.showObjects == 1);
}
