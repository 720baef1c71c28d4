// The objects editor's template and pictures: the plan on the left, the toolbar of four
// rows on the right and the side panel under it. The input edits and their labels share
// the places of the cursor and type boxes, which the input tools hide.
#include "resources/resource_tables.h"

#include <QImage>

#include "platform/gdi.h"
#include "platform/resource.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// Read-only text can still be selected and copied, which a static label would not allow.
const DWORD kReadOnlyLine = ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP;
const DWORD kReadOnlyBox = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kIconButton = BS_ICON | WS_TABSTOP;
// BS_PUSHLIKE keeps the chosen radio button, or the ticked check box, looking pressed.
const DWORD kToolButton = BS_PUSHLIKE | BS_ICON | WS_TABSTOP;

// kPanelX is the left edge of the panel's contents; the group box starts 5 units before it. Moving
// the panel means changing this one value, while the toolbar has its own origin.
constexpr int kToolX = 406, kToolY = 5, kToolStep = 26, kToolSize = 24, kPanelX = 411;

// The column is the remainder by 5 and the row the quotient: position 15 is column 0, row 3, at x
// 406 and y 5 + 78 = 83. It ends at 107, above the group box at 112, so the toolbar has no room
// for a fifth row.
DlgControl Tool(int position, UINT id, K kind)
{
    // A check box gets the same look as the radio buttons but does not take part in their
    // exclusive choice. WS_GROUP on position 0 opens the group of the tools.
    return DlgControl{kind,
                      int(id),
                      "",
                      kToolX + (position % 5) * kToolStep,
                      kToolY + (position / 5) * kToolStep,
                      kToolSize,
                      kToolSize,
                      (kind == K::PushButton ? kIconButton : kToolButton) | (position == 0 ? WS_GROUP : 0)};
}

// New object is a check box, so it can be on while a radio tool stays chosen. WS_GROUP on the
// group box closes the tools' group. The input edits cover y 210 to 240: this takes in both cursor
// controls, at 210 to 232, and the top of the current object's label at 237, so all three must be
// hidden while input is asked for. IDOK is the default button, so Enter in an input edit confirms
// it.
const DlgTemplate kObjectEditor{
    IDD_OBJECT_EDITOR, 540, 332, "Objetos", "MS Sans Serif", 8, true, true, 0,
    {
        Tool(0, IDC_OBJED_SELECT, K::RadioButton),
        Tool(1, IDC_OBJED_BOX_SELECT, K::RadioButton),
        Tool(2, IDC_OBJED_MOVE, K::RadioButton),
        Tool(3, IDC_OBJED_DELETE, K::RadioButton),
        Tool(4, IDC_OBJED_ZOOM, K::RadioButton),
        Tool(5, IDC_OBJED_GRID_STEP, K::RadioButton),
        Tool(6, IDC_OBJED_COPY, K::RadioButton),
        Tool(7, IDC_OBJED_PASTE, K::RadioButton),
        Tool(8, IDC_OBJED_UNDO, K::RadioButton),
        Tool(9, IDC_OBJED_NEW_OBJECT, K::CheckBox),
        Tool(10, IDC_OBJED_PROPERTIES, K::PushButton),
        Tool(11, IDC_OBJED_OBJECT_TYPE, K::PushButton),
        Tool(12, IDC_OBJED_LOWER_PLANE, K::RadioButton),
        Tool(13, IDC_OBJED_UPPER_PLANE, K::RadioButton),
        Tool(14, IDC_OBJED_PLANE_HEIGHTS, K::RadioButton),
        Tool(15, IDC_OBJED_CLOSE, K::RadioButton),
        {K::GroupBox, IDC_OBJED_GROUP, "", kPanelX - 5, 112, 130, 214, WS_TABSTOP | WS_GROUP},
        {K::Edit, IDC_OBJED_EXPLANATION, "", kPanelX, 123, 120, 82, kReadOnlyBox},
        {K::LText, IDC_OBJED_CURSOR_LABEL, "Posici\xf3n:", kPanelX, 210, 120, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJED_CURSOR, "", kPanelX, 220, 120, 12, kReadOnlyLine | ES_CENTER},
        {K::LText, IDC_OBJED_CURRENT_OBJECT_LABEL, "Objeto actual:", kPanelX, 237, 120, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJED_CURRENT_OBJECT, "", kPanelX, 247, 120, 12, kReadOnlyLine},
        {K::LText, IDC_OBJED_INPUT1_LABEL, "", kPanelX, 212, 68, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJED_INPUT1, "", kPanelX + 72, 210, 48, 12, kLine},
        {K::LText, IDC_OBJED_INPUT2_LABEL, "", kPanelX, 230, 68, 8, WS_TABSTOP},
        {K::Edit, IDC_OBJED_INPUT2, "", kPanelX + 72, 228, 48, 12, kLine},
        {K::CheckBox, IDC_OBJED_SNAP, "Malla", kPanelX, 266, 120, 10, WS_TABSTOP},
        {K::CheckBox, IDC_OBJED_SHOW_GRID, "Ver malla", kPanelX, 279, 120, 10, WS_TABSTOP},
        {K::CheckBox, IDC_OBJED_SHOW_LUMINAIRES, "Ver luminarias", kPanelX, 292, 120, 10, WS_TABSTOP},
        {K::DefPushButton, IDOK, "", kPanelX + 30, 302, 24, 20, kIconButton},
        {K::PushButton, IDC_OBJED_END_INPUT, "", kPanelX + 58, 302, 24, 20, kIconButton},
    }};

}  // namespace

namespace pv {

// Must run before the editor is opened, since both its template and its pictures are looked up by
// id.
void RegisterObjectEditorResources()
{
    RegisterDialogTemplate(&kObjectEditor);
    // A name that is not in the resources gives a null image without an error, so check the
    // spelling when a picture stays blank.
    auto load = [](const char* name) { return QImage(QString(":/pictures/") + name); };
    RegisterBitmapResource(IDB_OBJECT_TOOLS, load("bitmap152.png"));
    RegisterIconResource(IDI_CLOSE_EDITOR, load("icon281.png"));
}

}  // namespace pv
