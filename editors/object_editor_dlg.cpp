/*
 * Runs the objects editor's window: the constructor binds command ids to handlers, and m_toolState
 * says which tool is in force. Edits go to m_edit.objects, a working copy of m_objects that Accept
 * writes back. Grid step and plane heights are input tools without a PlanTool: they show edit
 * boxes, lock the toolbar and end in EndInputTool. After each change of m_toolState, SyncToolRadio
 * has to run to bring check marks and side panel into line. m_project and m_room must be set
 * before the dialog opens.
 */
#include "editors/object_editor_dlg.h"

#include "editors/dialog_chrome.h"
#include "editors/explanation_texts.h"
#include "editors/icon_strip.h"
#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/ddx.h"
#include "platform/resource.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// The toolbar: control, icon of the strip (-1: icon resource 281), tip's language text.
struct ToolButton {
    UINT id;
    int icon;
    int tip;
};
const ToolButton kButtons[] = {
    {IDC_OBJED_SELECT, 0, 55},        {IDC_OBJED_BOX_SELECT, 1, 88},   {IDC_OBJED_MOVE, 2, 89},
    {IDC_OBJED_DELETE, 3, 58},        {IDC_OBJED_ZOOM, 4, 60},         {IDC_OBJED_GRID_STEP, 5, 90},
    {IDC_OBJED_COPY, 6, 91},          {IDC_OBJED_PASTE, 7, 92},        {IDC_OBJED_UNDO, 8, 65},
    {IDC_OBJED_NEW_OBJECT, 9, 93},    {IDC_OBJED_PROPERTIES, 10, 3},   {IDC_OBJED_OBJECT_TYPE, 11, 94},
    {IDC_OBJED_LOWER_PLANE, 12, 95},  {IDC_OBJED_UPPER_PLANE, 13, 96}, {IDC_OBJED_PLANE_HEIGHTS, 14, 97},
    {IDC_OBJED_CLOSE, -1, 66},
};

// The control whose check mark shows a tool.
UINT ToolControl(int tool)
{
    switch (tool) {
    case otSelect: return IDC_OBJED_SELECT;
    case otBoxSelect: return IDC_OBJED_BOX_SELECT;
    case otMove: return IDC_OBJED_MOVE;
    case otZoom: return IDC_OBJED_ZOOM;
    case otGridStep: return IDC_OBJED_GRID_STEP;
    case otPaste: return IDC_OBJED_PASTE;
    case otNewObject: return IDC_OBJED_NEW_OBJECT;
    case otPlaneHeights: return IDC_OBJED_PLANE_HEIGHTS;
    // 0 matches no toolbar button, so SyncToolRadio would leave them all unchecked.
    default: return 0;
    }
}

}  // namespace

// A lambda fills the members one by one and still leaves the result const. The grid step's control
// ids stay 0 because here the step is typed through an input tool.
const NavigationConfig kObjectEditorNavigation = [] {
    NavigationConfig c;
    c.zoomTool = otZoom;
    c.zoomMenuAnywhere = false;
    c.zoomValueText = 100;
    c.repaintAllAfterZoomClick = false;
    c.coordinateFormat = "(%7.3f ,%7.3f )";
    c.showGridCheck = IDC_OBJED_SHOW_GRID;
    c.snapCheck = IDC_OBJED_SNAP;
    c.coordinateEdit = IDC_OBJED_CURSOR;
    c.planArea = RECT{0, 0, 600, 540};
    return c;
}();

CObjectEditorDlg::CObjectEditorDlg(CWnd* parent)
    : CPlanEditorDlg(IDD_OBJECT_EDITOR, kObjectEditorNavigation, parent), m_selectTool(m_edit), m_boxTool(m_edit),
      m_moveTool(m_edit), m_zoomTool(*this), m_pasteTool(m_edit), m_newTool(m_edit)
{
    // tool is captured by value, since the handlers run long after the loop has ended.
    for (int tool : {otSelect, otBoxSelect, otMove, otZoom})
        OnCommandId(ToolControl(tool), [this, tool] { ChooseTool(tool); });
    OnCommandId(IDC_OBJED_DELETE, [this] { OnDeleteSelected(); });
    OnCommandId(IDC_OBJED_GRID_STEP, [this] { OnGridStepTool(); });
    OnCommandId(IDC_OBJED_COPY, [this] { OnCopySelected(); });
    OnCommandId(IDC_OBJED_PASTE, [this] { OnToolPaste(); });
    OnCommandId(IDC_OBJED_UNDO, [this] { OnUndo(); });
    OnCommandId(IDC_OBJED_NEW_OBJECT, [this] { OnToolNewObject(); });
    OnCommandId(IDC_OBJED_PROPERTIES, [this] { OnProperties(); });
    OnCommandId(IDC_OBJED_OBJECT_TYPE, [this] { OnChooseTemplate(); });
    OnCommandId(IDC_OBJED_LOWER_PLANE, [this] { OnPutOnLowerPlane(); });
    OnCommandId(IDC_OBJED_UPPER_PLANE, [this] { OnHangFromUpperPlane(); });
    OnCommandId(IDC_OBJED_PLANE_HEIGHTS, [this] { OnPlaneHeightsTool(); });
    OnCommandId(IDC_OBJED_END_INPUT, [this] { EndInputTool(); });
    // Closing with this button keeps the edits, just as OK does when no input tool is active.
    OnCommandId(IDC_OBJED_CLOSE, [this] { Accept(); });
    OnCommandId(IDC_OBJED_SHOW_LUMINAIRES, [this] { m_showLuminaires = 1 - m_showLuminaires; });
    m_edit.host = this;
    // Lets the tools write to the coordinate box without knowing the dialog.
    m_edit.showPoint = [this](const Point3D& p) {
        CString text;
        text.Format(kObjectEditorNavigation.coordinateFormat, p.x, p.y);
        m_cursorEdit.SetWindowText(text);
    };
    m_objectDialogs = std::make_unique<ObjectEditorDialogs>(this, m_dialogContext);
}

CObjectEditorDlg::~CObjectEditorDlg() = default;

BOOL CObjectEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpTexts();
    ScaleEditorDialog(this, m_dlgFont);
    SetUpToolbar();
    SetUpPlan();
    m_edit.objects.CopyFrom(m_objects);
    m_edit.templ = RoomObject();
    // The fresh RoomObject has replaced the mark set by ObjectEditing's constructor, so it is set
    // again; it makes the first use of the new-object tool ask for a type.
    m_edit.templ.catalogueIndex = ObjectEditing::kNoType;
    m_edit.templ.colour = RGB(225, 225, 225);
    m_edit.lowerPlane = 0.0;
    // The planes start at the floor and the ceiling, the same limits ApplyInput holds them to.
    m_edit.upperPlane = m_room->m_height;
    // m_objectDialogs was built before these values existed; it holds the context by reference and
    // so sees them.
    m_dialogContext.objectFolder = m_project->m_baseFolder + "\\obj";
    m_dialogContext.nameList = m_project->m_language;
    m_defaultSizes.Load(m_dialogContext.objectFolder + "\\defsize.dat");
    m_dialogContext.defaultSizes = &m_defaultSizes;
    CheckDlgButton(IDC_OBJED_SHOW_LUMINAIRES, UINT(m_showLuminaires));
    const COLORREF navy = RGB(0, 0, 128), lightYellow = RGB(255, 255, 225);
    for (CPlainColorEdit* e : {&m_helpEdit, &m_cursorEdit, &m_currentObjectEdit}) e->SetColors(navy, lightYellow);
    SyncToolRadio();
    return TRUE;
}

void CObjectEditorDlg::SetUpTexts()
{
    const struct {
        UINT id;
        int text;
    } labels[] = {{IDC_OBJED_SNAP, 51},
                  {IDC_OBJED_SHOW_GRID, 50},
                  {IDC_OBJED_SHOW_LUMINAIRES, 48},
                  {IDC_OBJED_CURSOR_LABEL, 54},
                  {IDC_OBJED_CURRENT_OBJECT_LABEL, 87}};
    for (const auto& l : labels) SetDlgItemText(l.id, KPWT(l.text));
    // The caption is the view's menu item without its mnemonic and ellipsis.
    CString caption = KPWT(353);
    caption.Remove('&');
    caption.TrimRight('.');
    SetWindowText(caption);
}

void CObjectEditorDlg::SetUpToolbar()
{
    m_toolIcons = IconStrip(IDB_OBJECT_TOOLS, 32, RGB(192, 192, 192));
    m_toolTips.Create(this);
    m_toolTips.SetDelayTime(TTDT_AUTOMATIC, 1000);
    for (const ToolButton& b : kButtons) {
        auto* button = dynamic_cast<CButton*>(GetDlgItem(b.id));
        // A missing control gets neither icon nor tip; one whose index lies beyond the strip still
        // gets its tip.
        if (!button) continue;
        if (b.icon < 0) button->SetIcon(LoadIconResource(IDI_CLOSE_EDITOR));
        else if (size_t(b.icon) < m_toolIcons.size()) button->SetIcon(m_toolIcons[size_t(b.icon)]);
        m_toolTips.AddTool(button, KPWT(b.tip));
    }
    m_toolTips.Activate(TRUE);
    if (auto* apply = dynamic_cast<CButton*>(GetDlgItem(IDOK))) apply->SetIcon(LoadIconResource(IDI_OK));
    if (auto* end = dynamic_cast<CButton*>(GetDlgItem(IDC_OBJED_END_INPUT)))
        end->SetIcon(LoadIconResource(IDI_CANCEL));
}

// Only attaches the three display boxes. The input boxes are read by ApplyInput when their values
// are applied.
void CObjectEditorDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_OBJED_EXPLANATION, m_helpEdit);
    DDX_Control(dx, IDC_OBJED_CURRENT_OBJECT, m_currentObjectEdit);
    DDX_Control(dx, IDC_OBJED_CURSOR, m_cursorEdit);
}

PlanTool* CObjectEditorDlg::CurrentTool()
{
    switch (m_toolState) {
    case otSelect: return &m_selectTool;
    case otBoxSelect: return &m_boxTool;
    case otMove: return &m_moveTool;
    case otZoom: return &m_zoomTool;
    case otPaste: return &m_pasteTool;
    case otNewObject: return &m_newTool;
    // The input tools end here, so callers have to test for null.
    default: return nullptr;
    }
}

bool CObjectEditorDlg::HasEdits() const
{
    // m_objects keeps the state from opening until Accept overwrites it, which makes it the
    // reference to compare with.
    return !m_edit.objects.SameObjects(m_objects);
}

void CObjectEditorDlg::ChooseTool(int tool)
{
    if (InputToolActive()) return SyncToolRadio();
    m_toolState = tool;
    // Begin also runs when the tool in force is chosen again, so that tool starts afresh.
    if (PlanTool* t = CurrentTool()) t->Begin();
    SyncToolRadio();
    RepaintPlot();
}

void CObjectEditorDlg::SyncToolRadio()
{
    const UINT checked = ToolControl(m_toolState);
    // Walks all buttons, including those that act at once, so theirs go back to unchecked.
    for (const ToolButton& b : kButtons)
        if (auto* button = dynamic_cast<CButton*>(GetDlgItem(b.id))) button->SetCheck(b.id == checked ? 1 : 0);
    UpdateSidePanel();
}

void CObjectEditorDlg::UpdateSidePanel()
{
    const bool input = InputToolActive();
    const struct {
        int tool, title, explanation;
    } panels[] = {{otSelect, 101, 11}, {otBoxSelect, 102, 12}, {otMove, 103, 13},       {otZoom, 104, 6},
                  {otGridStep, 90, 9}, {otPaste, 105, 14},     {otNewObject, 106, 15}, {otPlaneHeights, 107, 9}};
    CString title, explanation;
    for (const auto& p : panels) {
        // A state without a row in the table leaves title and explanation empty.
        if (p.tool != m_toolState) continue;
        title = KPWT(p.title);
        explanation = ReadExplanationText(p.explanation);
    }
    SetDlgItemText(IDC_OBJED_GROUP, title);
    m_helpEdit.SetWindowText(explanation);
    auto show = [this](UINT id, bool shown) {
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    show(IDOK, input);
    show(IDC_OBJED_END_INPUT, input);
    // These labels are not hidden for the other tools; they get an empty text instead.
    SetDlgItemText(IDC_OBJED_INPUT1_LABEL,
                   m_toolState == otGridStep ? KPWT(53) : m_toolState == otPlaneHeights ? KPWT(108) : CString());
    SetDlgItemText(IDC_OBJED_INPUT2_LABEL, m_toolState == otPlaneHeights ? KPWT(109) : CString());
    show(IDC_OBJED_INPUT1, input);
    show(IDC_OBJED_INPUT2, m_toolState == otPlaneHeights);
    for (UINT id : {IDC_OBJED_CURSOR_LABEL, IDC_OBJED_CURRENT_OBJECT_LABEL, IDC_OBJED_CURSOR,
                    IDC_OBJED_CURRENT_OBJECT, IDC_OBJED_SNAP, IDC_OBJED_SHOW_GRID})
        show(id, !input);
    // Relies on the toolbar ids being consecutive from select to plane heights; a button with an
    // id outside that range would stay usable during input.
    for (UINT id = IDC_OBJED_SELECT; id <= IDC_OBJED_PLANE_HEIGHTS; ++id)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(!input);
}

BOOL CObjectEditorDlg::HandleDialogKey(UINT vk)
{
    // Enter is command 1: it applies an input tool's values or accepts the edits.
    return CDialog::HandleDialogKey(vk);
}

void CObjectEditorDlg::OnOK()
{
    // OK has two meanings: during input it applies the typed values and the editor stays open,
    // otherwise it accepts the edits and closes.
    if (InputToolActive()) ApplyInput();
    else Accept();
}

void CObjectEditorDlg::Accept()
{
    m_objects = m_edit.objects.m_items;
    // Selection belongs to the editor only, so it is cleared in the list handed back.
    for (RoomObject& o : m_objects) o.selected = 0;
    EndDialog(IDOK);
}

void CObjectEditorDlg::ApplyInput()
{
    CString first, second;
    GetDlgItemText(IDC_OBJED_INPUT1, first);
    GetDlgItemText(IDC_OBJED_INPUT2, second);
    // An empty box reads as 0, which the grid step refuses and a plane height accepts. b matters
    // only for the plane heights.
    const double a = LeadingDecimal(first), b = LeadingDecimal(second);
    if (m_toolState == otGridStep) {
        // On refusal the function returns before EndInputTool, so the input tool stays active with
        // the typed text in place. The negated test also refuses a NaN.
        if (!(a > 0 && WithinTypedLimit(a))) return Dialogs().Tell(74);
        m_canvas->m_gridStep = a;
    } else {
        // Every input tool other than the grid step lands here, so a further one needs its own
        // branch. In a room 2.8 high, 0 and 2.8 pass and 3 is refused. Nothing is stored unless
        // both heights pass.
        const double h = m_room->m_height;
        if (!(a >= 0 && a <= h && b >= 0 && b <= h)) return Dialogs().Tell(74);
        m_edit.lowerPlane = a;
        m_edit.upperPlane = b;
    }
    EndInputTool();
}

// Also the end button's handler, which leaves the input tool without applying anything. The state
// is set first because SyncToolRadio reads it to unlock the toolbar.
void CObjectEditorDlg::EndInputTool()
{
    m_toolState = otSelect;
    m_selectTool.Begin();
    SyncToolRadio();
    RepaintPlot();
}

void CObjectEditorDlg::OnGridStepTool()
{
    // Only the other input tool blocks this one; calling it again while active refills the box
    // with the current step.
    if (m_toolState == otPlaneHeights) return SyncToolRadio();
    m_toolState = otGridStep;
    CString text;
    // Three decimals are shown and later read back, so a step of 0.1234 applied unchanged becomes
    // 0.123.
    text.Format("%.3f", m_canvas->m_gridStep);
    SetDlgItemText(IDC_OBJED_INPUT1, text);
    SyncToolRadio();
}

void CObjectEditorDlg::OnPlaneHeightsTool()
{
    if (m_toolState == otGridStep) return SyncToolRadio();
    CString text;
    text.Format("%.3f", m_edit.lowerPlane);
    SetDlgItemText(IDC_OBJED_INPUT1, text);
    text.Format("%.3f", m_edit.upperPlane);
    SetDlgItemText(IDC_OBJED_INPUT2, text);
    // The boxes are filled before the state changes, so they already hold the current planes when
    // SyncToolRadio shows them.
    m_toolState = otPlaneHeights;
    SyncToolRadio();
}
