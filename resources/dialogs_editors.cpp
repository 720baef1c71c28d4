// Dialog templates of the plan editors: the route and control-point editor and the
// small input and property dialogs they share. The screen scaling moves the controls of
// the tab order, so statics and group boxes are in it too.
#include "resources/resource_tables.h"
#include "resources/tool_grid.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// ES_AUTOHSCROLL lets a value longer than the box scroll sideways; without it typing stops at the
// box's width. A control added without WS_TABSTOP would be passed over by the screen scaling and
// keep its old place.
const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
// For text that the program writes and the user can only read, select and copy. The scroll bar is
// needed because the text may be longer than the box.
const DWORD kReadOnlyBox = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
// BS_ICON buttons show a picture, but a template entry names none, so the icon has to be set on
// the button at run time.
const DWORD kIconButton = BS_ICON | WS_TABSTOP;

// The label and the unit have ids of their own instead of IDC_STATIC, so the opening code can find
// them and put in the name and unit of the value it asks for. "Static" is a placeholder.
const DlgTemplate kValueInput{
    IDD_VALUE_INPUT, 186, 50, "Dialog", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_VALUE_LABEL, "Static", 13, 10, 80, 8, WS_TABSTOP},
        {K::Edit, IDC_VALUE_EDIT, "", 99, 7, 43, 14, kLine},
        {K::LText, IDC_VALUE_UNIT, "Static", 149, 10, 19, 8, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 132, 25, 23, 20, kIconButton},
        {K::PushButton, IDCANCEL, "Cancel", 157, 25, 22, 20, kIconButton},
    }};

// The fixed texts share IDC_STATIC and so cannot be looked up one by one. Labels sit 3 units below
// the top of their edit to centre on it: 6 + 14 / 2 and 9 + 8 / 2 both give 13.
const DlgTemplate kPointInput{
    IDD_POINT_INPUT, 101, 76, "Dialog", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_STATIC, "X:", 16, 9, 12, 8, WS_TABSTOP},
        {K::Edit, IDC_POINT_X, "", 31, 6, 40, 14, kLine},
        {K::LText, IDC_STATIC, "m.", 75, 9, 12, 8, WS_TABSTOP},
        {K::LText, IDC_STATIC, "Y:", 16, 32, 12, 8, WS_TABSTOP},
        {K::Edit, IDC_POINT_Y, "", 31, 29, 40, 14, kLine},
        {K::LText, IDC_STATIC, "m.", 75, 32, 12, 8, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 47, 47, 21, 22, kIconButton},
        {K::PushButton, IDCANCEL, "Cancel", 71, 47, 23, 22, kIconButton},
    }};

// Labels with an id of their own can be hidden or given another text; the unit texts cannot. The
// combo box height of 60 includes its dropped list, so cutting it down to the closed box would
// leave the list no room.
const DlgTemplate kControlPoint{
    IDD_CONTROL_POINT, 254, 75, "Dialog", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_CPOINT_NAME_LABEL, "Nombre:", 7, 5, 60, 8, WS_TABSTOP},
        {K::Edit, IDC_CPOINT_NAME, "", 7, 15, 240, 13, kLine},
        {K::LText, IDC_CPOINT_TARGET_LABEL, "Objetivo:", 7, 35, 40, 8, WS_TABSTOP},
        {K::Edit, IDC_CPOINT_TARGET, "", 48, 32, 40, 13, kLine},
        {K::LText, IDC_STATIC, "lx.", 91, 35, 12, 8, WS_TABSTOP},
        {K::LText, IDC_CPOINT_HEIGHT_LABEL, "Altura:", 110, 35, 32, 8, WS_TABSTOP},
        {K::Edit, IDC_CPOINT_HEIGHT, "", 144, 32, 40, 13, kLine},
        {K::LText, IDC_STATIC, "m.", 187, 35, 12, 8, WS_TABSTOP},
        {K::LText, IDC_STATIC, "X:", 7, 56, 10, 8, WS_TABSTOP},
        {K::Edit, IDC_CPOINT_X, "", 19, 53, 45, 13, kLine},
        {K::LText, IDC_STATIC, "m.", 67, 56, 12, 8, WS_TABSTOP},
        {K::LText, IDC_STATIC, "Y:", 84, 56, 10, 8, WS_TABSTOP},
        {K::Edit, IDC_CPOINT_Y, "", 96, 53, 45, 13, kLine},
        {K::LText, IDC_STATIC, "m.", 144, 56, 12, 8, WS_TABSTOP},
        {K::LText, IDC_CPOINT_ORIENTATION_LABEL, "Orientaci\xf3n:", 110, 5, 45, 8, WS_TABSTOP, true, true},
        {K::ComboBox, IDC_CPOINT_ORIENTATION, "", 160, 3, 60, 60, CBS_DROPDOWNLIST | WS_TABSTOP, true, true},
        {K::DefPushButton, IDOK, "OK", 200, 48, 23, 23, kIconButton},
        {K::PushButton, IDCANCEL, "Cancel", 226, 48, 23, 23, kIconButton},
    }};

// The tool buttons stand in two rows of five; their order is the tool numbering.
constexpr pv::ToolGrid kTools{394, 5, 5, 24, 24, 26, 26};
// The position counts from 0 along the rows, so 5 opens the second one. That row ends at 5 + 26 +
// 24 = 55, just above the grid step controls at 60; a third row would cover them.
DlgControl Tool(int position, UINT id, bool radio)
{
    // Radio buttons suit tools that stay chosen until another is picked. Undo and apply act once
    // and pass false to become push buttons.
    return pv::ToolButton(kTools, position, id, radio ? K::RadioButton : K::PushButton);
}

// The controls begin at x 392, which leaves the area to their left free. WS_GROUP on the grid step
// edit starts a new group, so the radio buttons of the tools end before it. The check boxes at y
// 100 reach down to 110 and the position box starts at 102, so showing both rows at once would
// draw one over the other.
const DlgTemplate kRouteEditor{
    IDD_ROUTE_EDITOR, 529, 332, "Dialog", "MS Sans Serif", 8, true, true, 0,
    {
        Tool(0, IDC_ROUTES_SELECT, true),
        Tool(1, IDC_ROUTES_BOX_SELECT, true),
        Tool(2, IDC_ROUTES_DELETE, true),
        Tool(3, IDC_ROUTES_PROPERTIES, true),
        Tool(4, IDC_ROUTES_UNDO, false),
        Tool(5, IDC_ROUTES_ZOOM, true),
        Tool(6, IDC_ROUTES_NEW_ROUTE, true),
        Tool(7, IDC_ROUTES_FLOOR_POINT, true),
        Tool(8, IDC_ROUTES_WALL_POINT, true),
        Tool(9, IDC_ROUTES_APPLY, false),
        {K::LText, IDC_ROUTES_GRID_STEP_LABEL, "Paso:", 394, 62, 66, 8, WS_TABSTOP},
        {K::Edit, IDC_ROUTES_GRID_STEP, "", 461, 60, 28, 12, kLine | WS_GROUP},
        {K::PushButton, IDC_ROUTES_GRID_STEP_SET, "Cambiar", 491, 60, 35, 12, WS_TABSTOP},
        {K::CheckBox, IDC_ROUTES_SHOW_GRID, "Ver malla", 394, 76, 130, 10, WS_TABSTOP},
        {K::CheckBox, IDC_ROUTES_SNAP, "Malla", 394, 88, 130, 10, WS_TABSTOP},
        {K::CheckBox, IDC_ROUTES_SHOW_LUMINAIRES, "Ver Luminarias", 394, 100, 60, 10, WS_TABSTOP, true, true},
        {K::CheckBox, IDC_ROUTES_SHOW_OBJECTS, "Ver Objetos", 460, 100, 60, 10, WS_TABSTOP, true, true},
        {K::LText, IDC_ROUTES_POSITION_LABEL, "Posici\xf3n:", 394, 104, 40, 8, WS_TABSTOP},
        {K::Edit, IDC_ROUTES_POSITION, "", 436, 102, 89, 12, ES_CENTER | ES_READONLY | WS_BORDER | WS_TABSTOP},
        {K::GroupBox, IDC_ROUTES_SELECTION_GROUP, "Selecci\xf3n:", 392, 118, 134, 92, WS_TABSTOP},
        {K::Edit, IDC_ROUTES_SELECTION, "", 397, 129, 124, 76, kReadOnlyBox},
        {K::LText, IDC_ROUTES_EXPLANATION_LABEL, "Descripci\xf3n:", 394, 214, 130, 8, WS_TABSTOP},
        {K::Edit, IDC_ROUTES_EXPLANATION, "", 394, 224, 131, 102, kReadOnlyBox},
    }};

}  // namespace

namespace pv {

// The templates are private to this file, so a new one stays unknown to the program until it gets
// a line here. The addresses stay valid for the whole run because the templates are static
// objects.
void RegisterEditorDialogs()
{
    RegisterDialogTemplate(&kValueInput);
    RegisterDialogTemplate(&kPointInput);
    RegisterDialogTemplate(&kControlPoint);
    // This template is filled by calls to Tool() during static initialisation, so the registration
    // belongs after that, not in another file's static initialiser.
    RegisterDialogTemplate(&kRouteEditor);
}

}  // namespace pv
