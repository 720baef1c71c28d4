// The layout editor's side panel in every tool state: the title, the labels of the
// value controls (a control shows only while its label has a text), the explanation
// and the step buttons; then the toolbar and the menu bar follow the state.
#include "editors/explanation_texts.h"
#include "editors/layout_editor_dlg.h"
#include "lib/KPWDLL.h"
#include "platform/resource.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

// Label codes: a language text, or one of these literals.
enum : int { kNone = 0, kX = -1, kY = -2, kZ = -3, kR = -4, kModel = -5, kAngleStep = -6 };
// One bit for each button, so that a row can combine them. The Separate button has no bit;
// UpdateSidePanel derives it from the state.
enum : int { kApply = 1, kCancel = 2, kCalc = 4, kBack = 8 };
// Shares its value with kX, so a title must be compared with it before it goes to LabelText, which
// would return "X:".
constexpr int kAimTitle = -1;  // text 124 followed by ":"

// One tool state's panel. labels[i] belongs to kValueControls[i], and entries left out become
// kNone, which hides their control. Help 0 is a real explanation; only a negative number means
// none.
struct PanelRow {
    int state;
    int title;
    int labels[8];
    int help;
    int buttons;
};

// Macros, because a braced list for an array member cannot be kept in a constant. They are
// undefined after the table.
#define XY {kX, kY}
#define NONE {}
#define GRID {215, 216, 217, 218, 213, kNone, kNone, kModel}
// Looked up by state, so the order of rows is free but a state must not appear twice: the first
// match wins. A state without a row gets an empty panel.
const PanelRow kRows[] = {
    {0, 167, XY, 0, 0},
    {1, 168, XY, 1, 0},
    {2, 169, XY, 2, 0},
    {5, 170, {kX, kY, kZ}, 3, kApply | kCancel},
    {6, 120, XY, 4, 0},
    {9, 171, XY, 5, 0},
    {10, 60, XY, 6, 0},
    {12, 64, {206, 207, 208, 209, 210, 211}, 7, 0},
    {13, kAimTitle, {kX, kY, kZ, 114, 115, 81}, 8, 0},
    {100, 172, {kX, kY, kZ, 114, 115, 81, 116, kModel}, 9, kApply | kCancel},
    {110, 173, XY, 9, kApply | kCancel},
    {111, 174, XY, 9, kApply | kCancel | kBack},
    {112, 175, {212, 213, kNone, kNone, kNone, kNone, kNone, kModel}, 9, kApply | kCancel | kCalc | kBack},
    {113, 176, NONE, 10, kApply | kCancel | kBack},
    {120, 181, NONE, 4, kApply | kCancel},
    {121, 177, XY, 9, kApply | kCancel | kBack},
    {122, 178, XY, 9, kCancel | kBack},
    {123, 179, {212, 213, kNone, kNone, kNone, kNone, kNone, kModel}, 9, kApply | kCancel | kCalc | kBack},
    {124, 180, NONE, 10, kApply | kCancel | kBack},
    {130, 182, XY, 9, kApply | kCancel},
    {131, 183, XY, 9, kApply | kCancel | kBack},
    {132, 184, {212, 213, 214, kNone, kNone, kNone, kNone, kModel}, 9, kApply | kCancel | kCalc | kBack},
    {133, 185, NONE, 10, kApply | kCancel | kBack},
    {140, 186, NONE, 4, kApply | kCancel},
    {141, 187, XY, 9, kApply | kCancel | kBack},
    {142, 188, XY, 9, kCancel | kBack},
    {143, 189, {212, 213, 214, kNone, kNone, kNone, kNone, kModel}, 9, kApply | kCancel | kCalc | kBack},
    {144, 190, NONE, 10, kApply | kCancel | kBack},
    {151, 191, XY, 9, kApply | kCancel},
    {152, 192, XY, 9, kApply | kCancel | kBack},
    {153, 193, GRID, 9, kApply | kCancel | kCalc | kBack},
    {154, 194, NONE, 10, kApply | kCancel | kBack},
    {160, 195, NONE, 4, kApply | kCancel},
    {161, 196, XY, 9, kApply | kCancel},
    {162, 197, XY, 9, kApply | kCancel | kBack},
    {163, 198, GRID, 9, kApply | kCancel | kCalc | kBack},
    {164, 199, NONE, 10, kApply | kCancel | kBack},
    {170, 200, XY, 9, kApply | kCancel},
    {171, 201, {kR}, 9, kApply | kCancel | kBack},
    // The circle's height (edit 1011) is shown, so that it can be seen and changed.
    {172, 202, {212, 219, kAngleStep, 213, kNone, kNone, kNone, kModel}, 9, kApply | kCancel | kCalc | kBack},
    {173, 203, NONE, 10, kApply | kCancel | kBack},
    {193, 204, GRID, 9, kApply | kCancel | kCalc},
    {194, 205, NONE, 10, kApply | kCancel | kBack},
};
#undef XY
#undef NONE
#undef GRID

// Same order as PanelRow::labels. The last two slots are the rotation order and the model, which
// is why rows pad with kNone to reach kModel.
const UINT kValueControls[8] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3, IDC_LAYOUT_VALUE_4,
                                IDC_LAYOUT_VALUE_5, IDC_LAYOUT_VALUE_6, IDC_LAYOUT_ORDER,   IDC_LAYOUT_MODEL};

// The result points into the static table, so it stays valid and is not freed; null means that the
// state has no row.
const PanelRow* FindRow(int state)
{
    for (const PanelRow& r : kRows)
        if (r.state == state) return &r;
    return nullptr;
}

// Codes above 0 are numbers of language texts, those below 0 the literals here. The empty text for
// kNone is what makes UpdateSidePanel hide a control.
CString LabelText(int code)
{
    switch (code) {
    case kNone: return CString();
    case kX: return "X:";
    case kY: return "Y:";
    case kZ: return "Z:";
    case kR: return "R:";
    case kModel: return KPWT(113) + ":";
    case kAngleStep: return KPWT(214) + "(\xba)";
    default: return KPWT(code);
    }
}

// The default also serves states without a Calculate button, where the icon is set but not seen.
UINT CalculatorIcon(int state)
{
    switch (state) {
    case 112:
    case 123: return IDI_LAYOUT_CALC_CONTINUOUS;
    case 132:
    case 143: return IDI_LAYOUT_CALC_LINE;
    case 172: return IDI_LAYOUT_CALC_CIRCLE;
    default: return IDI_LAYOUT_CALC_GRID;
    }
}

}  // namespace

// Rebuilds everything from m_toolState and m_show3D and keeps nothing from the previous state, so
// it has to run after either changes.
void CLuminaireLayoutDlg::UpdateSidePanel()
{
    // Stands in for a missing row: no title, labels or buttons, and help -1 clears the
    // explanation.
    static const PanelRow kEmpty{-1, kNone, {}, -1, 0};
    const PanelRow& row = FindRow(m_toolState) ? *FindRow(m_toolState) : kEmpty;
    m_helpEdit.SetWindowText(row.help >= 0 ? ReadExplanationText(row.help) : CString());
    for (int i = 0; i < 8; ++i) {
        const CString text = LabelText(row.labels[i]);
        SetDlgItemText(IDC_LAYOUT_LABEL_1 + UINT(i), text);
        if (CWnd* c = GetDlgItem(kValueControls[i])) c->ShowWindow(text.IsEmpty() ? SW_HIDE : SW_SHOW);
    }
    // The three states whose rows use GRID, the only ones in which cells can be separate.
    const bool grid = m_toolState == 153 || m_toolState == 163 || m_toolState == 193;
    const struct {
        UINT id;
        bool shown;
    } buttons[5] = {{IDC_LAYOUT_APPLY, (row.buttons & kApply) != 0},
                    {IDC_LAYOUT_CANCEL_TOOL, (row.buttons & kCancel) != 0},
                    {IDC_LAYOUT_CALCULATE, (row.buttons & kCalc) != 0},
                    {IDC_LAYOUT_SEPARATE, grid},
                    {IDC_LAYOUT_BACK, (row.buttons & kBack) != 0}};
    for (const auto& b : buttons)
        if (CWnd* w = GetDlgItem(b.id)) w->ShowWindow(b.shown ? SW_SHOW : SW_HIDE);
    // The cast gives null if the control is absent or is no button, and the icon is then skipped.
    if (auto* calc = dynamic_cast<CButton*>(GetDlgItem(IDC_LAYOUT_CALCULATE)))
        calc->SetIcon(LoadIconResource(CalculatorIcon(m_toolState)));
    SetDlgItemText(IDC_LAYOUT_PANEL_GROUP, row.title == kAimTitle ? KPWT(124) + ":" : LabelText(row.title));
    EnableToolButtons(IsPlacingTool());
    CMenu* menu = GetMenu();
    // Only menu work follows, so a window without a menu is finished here.
    if (!menu) return;
    // The menus that add or edit luminaires stay off while the 3D view is shown.
    const bool editing = !m_show3D && ((m_toolState >= 0 && m_toolState <= 11) || m_toolState == 13);
    // Goes by position in the menu bar, so moving a menu changes which rule it gets. The first two
    // follow editing: state 13 enables them, state 12 does not. The other two are grey only while
    // a placing tool runs.
    for (UINT i = 0; i < 4; ++i) {
        const bool on = i < 2 ? editing : !IsPlacingTool();
        menu->EnableMenuItem(i, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    }
    // Windows does not repaint the bar when an item's state changes, so the new greying would not
    // show without this.
    DrawMenuBar();
}
