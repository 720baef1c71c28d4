// Dialog templates of the room's properties: the room itself, its colours, its two
// heights, and the door and panel properties of the room editor. The screen scaling
// moves the controls of the tab order, so the statics are in it too.
#include "resources/resource_tables.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// ES_AUTOHSCROLL lets a value longer than the box scroll sideways; without it typing would stop at
// the right edge.
const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// The default push button is the one Enter presses. Size and icon are fixed here so that the
// dialogs below differ only in where they put it.
DlgControl OkButton(int x, int y) { return {K::DefPushButton, IDOK, "", x, y, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_OK}; }

// Escape in a standard dialog sends IDCANCEL as well, so the key and this button arrive as the
// same command.
DlgControl CancelButton(int x, int y)
{
    return {K::PushButton, IDCANCEL, "", x, y, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_CANCEL};
}

// Three label and edit pairs share one row, the labels at (7, 63) and the edits at (140, 60). The
// second and third set the flags after the style, which the first leaves at their defaults, so
// moving that row means moving all three pairs. Rows below it step by 18, and each edit starts 3
// units above its label to line the texts up. In the description box ES_WANTRETURN makes Enter
// start a new line instead of pressing the default button. Accented letters are written as
// single-byte hex escapes.
const DlgTemplate kRoomProps{
    IDD_ROOM_PROPERTIES, 262, 160, "Propiedades del recinto.", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_ROOM_PROPS_NAME_LABEL, "Nombre:", 7, 10, 130, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOM_PROPS_NAME, "", 140, 7, 115, 14, kLine},
        {K::LText, IDC_ROOM_PROPS_DESCRIPTION_LABEL, "Descripci\xf3n:", 7, 28, 130, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOM_PROPS_DESCRIPTION, "", 140, 25, 115, 30,
         ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::LText, IDC_ROOM_PROPS_TARGET_LABEL, "Iluminancia requerida (lx)", 7, 63, 130, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOM_PROPS_TARGET, "", 140, 60, 50, 14, kLine},
        {K::LText, IDC_ROOM_PROPS_POINT_TARGET_LABEL, "", 7, 63, 130, 8, WS_TABSTOP, true},
        {K::Edit, IDC_ROOM_PROPS_POINT_TARGET, "", 140, 60, 50, 14, kLine, true, true},
        {K::LText, IDC_ROOM_PROPS_ROUTE_TARGET_LABEL, "", 7, 63, 130, 8, WS_TABSTOP, true},
        {K::Edit, IDC_ROOM_PROPS_ROUTE_TARGET, "", 140, 60, 50, 14, kLine, true, true},
        {K::LText, IDC_ROOM_PROPS_GRID_POINTS_LABEL, "Puntos de c\xe1lculo en recinto", 7, 81, 130, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOM_PROPS_GRID_POINTS, "", 140, 78, 50, 14, kLine},
        {K::LText, IDC_ROOM_PROPS_ROUTE_POINTS_LABEL, "Puntos de c\xe1lculo en rutas", 7, 99, 130, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOM_PROPS_ROUTE_POINTS, "", 140, 96, 50, 14, kLine},
        {K::LText, IDC_ROOM_PROPS_FACTOR_LABEL, "Factor de mantenimiento", 7, 117, 130, 8, WS_TABSTOP},
        {K::Edit, IDC_ROOM_PROPS_FACTOR, "", 140, 114, 50, 14, kLine},
        OkButton(145, 138),
        CancelButton(203, 138),
    }};

// The table's size is not among the values of the brace list, so it is set by name on a local copy
// before the control goes into the template.
DlgControl ColourGrid()
{
    DlgControl grid{K::Grid, IDC_COLOURS_GRID, "", 7, 7, 160, 118, WS_BORDER | WS_TABSTOP};
    grid.gridRows = 7;
    grid.gridCols = 5;
    return grid;
}

// The grid ends at 7 + 160 = 167, which leaves 7 units before the square preview at 174. The
// preview and the button under it are both 81 wide and end at 255, 7 units from the dialog's edge.
const DlgTemplate kRoomColours{
    IDD_ROOM_COLOURS, 262, 148, "Colores", "MS Sans Serif", 8, true, true, 0,
    {
        ColourGrid(),
        {K::Frame, IDC_COLOURS_PREVIEW, "", 174, 7, 81, 81, WS_TABSTOP, true},
        {K::PushButton, IDC_COLOURS_ALL_WALLS, "&Todas", 174, 94, 81, 14, WS_TABSTOP},
        OkButton(145, 128),
        CancelButton(203, 128),
    }};

// Both "m." texts use IDC_STATIC, so neither can be found by its id; the two labels that have ids
// of their own can.
const DlgTemplate kWorkPlane{
    IDD_WORK_PLANE, 200, 68, "Altura del plano de trabajo y del recinto...", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_WORK_PLANE_LABEL, "Altura del plano de trabajo", 7, 10, 125, 8, WS_TABSTOP},
        {K::Edit, IDC_WORK_PLANE_EDIT, "", 135, 7, 40, 14, kLine},
        {K::LText, IDC_STATIC, "m.", 179, 10, 12, 8, WS_TABSTOP},
        {K::LText, IDC_WORK_PLANE_ROOM_HEIGHT_LABEL, "Altura del recinto", 7, 28, 125, 8, WS_TABSTOP},
        {K::Edit, IDC_WORK_PLANE_ROOM_HEIGHT, "", 135, 25, 40, 14, kLine},
        {K::LText, IDC_STATIC, "m.", 179, 28, 12, 8, WS_TABSTOP},
        OkButton(64, 46),
        CancelButton(123, 46),
    }};

// The buttons are stacked to the right of the fields here: 114 + 52 = 166 keeps the usual margin
// of 7 in a width of 173.
const DlgTemplate kDoorProps{
    IDD_DOOR_PROPERTIES, 173, 46, "Propiedades de la puerta.", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_DOOR_WIDTH_LABEL, "Ancho:", 7, 9, 40, 8, WS_TABSTOP},
        {K::Edit, IDC_DOOR_WIDTH, "", 50, 7, 40, 14, kLine},
        {K::LText, IDC_STATIC, "m.", 94, 9, 12, 8, WS_TABSTOP},
        {K::LText, IDC_DOOR_HEIGHT_LABEL, "Alto:", 7, 27, 40, 8, WS_TABSTOP},
        {K::Edit, IDC_DOOR_HEIGHT, "", 50, 25, 40, 14, kLine},
        {K::LText, IDC_STATIC, "m.", 94, 27, 12, 8, WS_TABSTOP},
        OkButton(114, 4),
        CancelButton(114, 25),
    }};

// The two corners of the panel take a row each, X before Y, and the list keeps that order for the
// Tab key. The colour box is ES_READONLY: the user can select and copy its text but not type in
// it, while the program can still set it.
const DlgTemplate kPanelProps{
    IDD_PANEL_PROPERTIES, 147, 110, "Propiedades del panel", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_STATIC, "X1 (m):", 7, 9, 30, 8, WS_TABSTOP},
        {K::Edit, IDC_PANEL_X1, "", 38, 7, 32, 14, kLine},
        {K::LText, IDC_STATIC, "Y1 (m):", 76, 9, 30, 8, WS_TABSTOP},
        {K::Edit, IDC_PANEL_Y1, "", 108, 7, 32, 14, kLine},
        {K::LText, IDC_STATIC, "X2 (m):", 7, 27, 30, 8, WS_TABSTOP},
        {K::Edit, IDC_PANEL_X2, "", 38, 25, 32, 14, kLine},
        {K::LText, IDC_STATIC, "Y2 (m):", 76, 27, 30, 8, WS_TABSTOP},
        {K::Edit, IDC_PANEL_Y2, "", 108, 25, 32, 14, kLine},
        {K::LText, IDC_PANEL_HEIGHT_LABEL, "Altura:", 7, 47, 30, 8, WS_TABSTOP},
        {K::Edit, IDC_PANEL_HEIGHT, "", 38, 45, 32, 14, kLine},
        {K::LText, IDC_PANEL_COLOUR_LABEL, "Color:", 7, 67, 30, 8, WS_TABSTOP},
        {K::Edit, IDC_PANEL_RGB, "", 38, 65, 70, 14, ES_READONLY | WS_BORDER | WS_TABSTOP},
        {K::PushButton, IDC_PANEL_PICK_COLOUR, "<<", 76, 45, 24, 14, WS_TABSTOP},
        {K::Frame, IDC_PANEL_SWATCH, "", 114, 62, 20, 20, WS_TABSTOP, true},
        OkButton(17, 88),
        CancelButton(77, 88),
    }};

}  // namespace

namespace pv {

void RegisterRoomDialogs()
{
    // A template added to this file is registered only if its address is put in this list too. The
    // list holds pointers, so no template is copied.
    for (const DlgTemplate* t : {&kRoomProps, &kRoomColours, &kWorkPlane, &kDoorProps, &kPanelProps})
        RegisterDialogTemplate(t);
}

}  // namespace pv
