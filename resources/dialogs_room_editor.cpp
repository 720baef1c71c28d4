// The room editor's template: the plan on the left, 24 icon buttons in four columns,
// the grid controls and the explanation box on the right.
#include "resources/resource_tables.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// Single-line fields scroll sideways when the text is too long. The unnamed namespace keeps this
// constant apart from the one of the same name in the room's dialogs.
const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// There is no ES_AUTOHSCROLL here, so long explanations wrap at the box's width and scroll
// vertically.
const DWORD kReadOnlyBox = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// The steps exceed the button size by 2 units, which is the gap between buttons. Four columns end
// at 394 + 81 + 25 = 500, and six rows end at 5 + 115 + 21 = 141, just above the grid label at
// 147.
constexpr int kX = 394, kY = 5, kW = 25, kH = 21, kStepX = 27, kStepY = 23;
// Positions count along each row from zero: 13 gives column 1 and row 3, so the corner is at (394
// + 27, 5 + 69) = (421, 74).
DlgControl Button(int position, UINT id, bool radio)
{
    // BS_PUSHLIKE draws a radio button as a push button that stays down while chosen. Position 0
    // alone opens a group, so the radio buttons among the 24 exclude one another even with plain
    // buttons between them.
    const DWORD style = BS_ICON | WS_TABSTOP | (radio ? BS_PUSHLIKE : 0) | (position == 0 ? WS_GROUP : 0);
    // The cast is required, because a brace list does not accept a UINT variable for an int
    // member.
    return DlgControl{radio ? K::RadioButton : K::PushButton, int(id), "", kX + (position % 4) * kStepX,
                      kY + (position / 4) * kStepY, kW, kH, style};
}

// The number passed to Button sets the place, while the list order sets the tab order, so both
// have to change together. WS_GROUP on the step edit closes the button group. The luminaire and
// object check boxes lie across the position row and set both flags after the style, unlike the
// other controls.
const DlgTemplate kRoomEditor{
    IDD_ROOM_EDITOR, 526, 336, "Editor de Estancias", "MS Sans Serif", 8, true, true, 0,
    {
        Button(0, IDC_ROOMED_DRAG_VERTEX, true),
        Button(1, IDC_ROOMED_ARC_WALL, true),
        Button(2, IDC_ROOMED_INSERT_VERTEX, true),
        Button(3, IDC_ROOMED_DELETE_VERTEX, false),
        Button(4, IDC_ROOMED_TYPE_VERTEX, false),
        Button(5, IDC_ROOMED_ZOOM, true),
        Button(6, IDC_ROOMED_HEIGHTS, false),
        Button(7, IDC_ROOMED_UNDO, false),
        Button(8, IDC_ROOMED_DOOR_SIZE, false),
        Button(9, IDC_ROOMED_PLACE_DOOR, true),
        Button(10, IDC_ROOMED_SELECT_DOORS, true),
        Button(11, IDC_ROOMED_DELETE_DOORS, false),
        Button(12, IDC_ROOMED_DXF_LAYERS, false),
        Button(13, IDC_ROOMED_TRACE, true),
        Button(14, IDC_ROOMED_CANCEL_TRACE, false),
        Button(15, IDC_ROOMED_TRACE_TO_OUTLINE, false),
        Button(16, IDC_ROOMED_PANEL_LINE, true),
        Button(17, IDC_ROOMED_SELECT_PANELS, true),
        Button(18, IDC_ROOMED_DELETE_PANELS, false),
        Button(19, IDC_ROOMED_PANEL_PROPERTIES, false),
        Button(20, IDC_ROOMED_PANELS_FROM_DXF, false),
        Button(21, IDC_ROOMED_IMPORT, false),
        Button(22, IDC_ROOMED_EXPORT, false),
        Button(23, IDC_ROOMED_ACCEPT, false),
        {K::LText, IDC_ROOMED_GRID_STEP_LABEL, "Paso:", 394, 147, 125, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOMED_GRID_STEP, "", 394, 157, 36, 12, kLine | WS_GROUP},
        {K::PushButton, IDC_ROOMED_GRID_STEP_SET, "Cambiar", 434, 157, 50, 12, WS_TABSTOP},
        {K::CheckBox, IDC_ROOMED_SHOW_GRID, "Ver Malla", 394, 174, 125, 10, WS_TABSTOP},
        {K::CheckBox, IDC_ROOMED_SNAP, "Movimiento solo en malla", 394, 186, 125, 10, WS_TABSTOP},
        {K::CheckBox, IDC_ROOMED_SHOW_LUMINAIRES, "Ver Luminarias", 394, 198, 60, 10, WS_TABSTOP, true, true},
        {K::CheckBox, IDC_ROOMED_SHOW_OBJECTS, "Ver Objetos", 456, 198, 60, 10, WS_TABSTOP, true, true},
        {K::LText, IDC_ROOMED_POSITION_LABEL, "Posici\xf3n:", 394, 203, 40, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOMED_POSITION, "", 436, 201, 83, 12, ES_CENTER | ES_READONLY | WS_BORDER | WS_TABSTOP},
        {K::LText, IDC_ROOMED_EXPLANATION_LABEL, "Descripci\xf3n:", 394, 219, 125, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOMED_EXPLANATION, "", 394, 229, 125, 101, kReadOnlyBox},
    }};

}  // namespace

namespace pv {

void RegisterRoomEditorDialogs()
{
    RegisterDialogTemplate(&kRoomEditor);
}

}  // namespace pv
