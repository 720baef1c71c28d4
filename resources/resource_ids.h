// Resource ids of the main program: dialog templates (IDD_), the main window's resources
// (IDR_), bitmaps (IDB_), icons (IDI_) and the child windows the program creates (IDC_).
// The application title is the window layer's string AFX_IDS_APP_TITLE. Control ids of
// the dialog templates are in resources/control_ids.h.
#pragma once

#include "platform/types.h"

// Dialog templates.
constexpr UINT IDD_ABOUT = 100;
constexpr UINT IDD_PROJECT_FORM = 101;
constexpr UINT IDD_PROJECT_PROPERTIES = 133;
constexpr UINT IDD_CALC_ROOMS = 135;
constexpr UINT IDD_INVERSE_CALC = 146;
constexpr UINT IDD_SPLASH = 161;
constexpr UINT IDD_START_CHOICE = 163;
constexpr UINT IDD_PRINT_CONTENTS = 156;
constexpr UINT IDD_LIST_CHOICE = 166;
// The exports: luminaires to DXF, the report to PDF.
constexpr UINT IDD_DXF_EXPORT = 168;
constexpr UINT IDD_PDF_EXPORT = 233;
// The plan editors and their input dialogs.
constexpr UINT IDD_CONTROL_POINT = 134;
constexpr UINT IDD_OBJECT_EDITOR = 278;
constexpr UINT IDD_VALUE_INPUT = 290;
constexpr UINT IDD_ROUTE_EDITOR = 291;
constexpr UINT IDD_POINT_INPUT = 294;
constexpr UINT IDD_LUMINAIRE_LAYOUT = 295;
constexpr UINT IDD_ROOM_EDITOR = 296;

// The room's property dialogs.
constexpr UINT IDD_ROOM_PROPERTIES = 131;
constexpr UINT IDD_ROOM_COLOURS = 148;
constexpr UINT IDD_DOOR_PROPERTIES = 160;
constexpr UINT IDD_PANEL_PROPERTIES = 165;
constexpr UINT IDD_WORK_PLANE = 186;

// The luminaire catalogue, properties and list.
constexpr UINT IDD_LUMINAIRE_CATALOGUE = 130;
constexpr UINT IDD_LUMINAIRE_PROPERTIES = 145;
constexpr UINT IDD_LUMINAIRE_LIST = 150;

// The objects editor's dialogs.
constexpr UINT IDD_OBJECT_PROPERTIES = 149;
constexpr UINT IDD_OBJECT_SELECT = 259;
// The luminaire layout editor's dialogs.
constexpr UINT IDD_PLACEMENT_PROPERTIES = 142;
constexpr UINT IDD_LAYOUT_COLOURS = 277;

// The main window's menu, toolbar (and its strip bitmap), accelerators and the document
// template's strings.
constexpr UINT IDR_MAINFRAME = 128;
// The editors' pop-up menus.
constexpr UINT IDR_EDITOR_POPUPS = 133;
// The luminaire layout editor's menu bar.
constexpr UINT IDR_LAYOUT_MENU = 137;

// Bitmaps.
constexpr UINT IDB_FORM_HEADER = 130;
constexpr UINT IDB_SPLASH = 162;
constexpr UINT IDB_START_CHOICES = 164;
// The route editor's ten tool icons, 32 pixels wide each, on the mask colour (192, 192, 192).
constexpr UINT IDB_ROUTE_TOOLS = 275;
// The layout editor's 20 tool icons, 32 pixels each.
constexpr UINT IDB_LAYOUT_TOOLS = 274;
// The objects editor's fifteen tool icons, 32 pixels wide each, on the same mask colour.
constexpr UINT IDB_OBJECT_TOOLS = 152;

// The room editor's 24 button icons, 32 pixels wide each, on the same mask colour.
constexpr UINT IDB_ROOM_TOOLS = 276;

// Icons.
constexpr UINT IDI_PROGRAM = 128;
constexpr UINT IDI_PROPERTIES = 136;
constexpr UINT IDI_DELETE = 153;
constexpr UINT IDI_CATALOGUE = 154;

// The calculations' run button: stop while running, run otherwise; placing a layout.
constexpr UINT IDI_CALC_STOP = 143;
constexpr UINT IDI_CALC_RUN = 145;
constexpr UINT IDI_PLACE_LAYOUT = 183;
constexpr UINT IDI_CANCEL = 176;
constexpr UINT IDI_OK = 179;
// The layout editor's side panel: back, and the calculators of a continuous line, a
// line, a grid and a circle.
constexpr UINT IDI_LAYOUT_CALC_CONTINUOUS = 275;
constexpr UINT IDI_LAYOUT_BACK = 276;
constexpr UINT IDI_LAYOUT_CALC_LINE = 277;
constexpr UINT IDI_LAYOUT_CALC_GRID = 278;
constexpr UINT IDI_LAYOUT_CALC_CIRCLE = 279;
constexpr UINT IDI_REFRESH_PREVIEW = 286;
constexpr UINT IDI_IMPORT_3DS = 289;
// The objects editor's button that accepts and closes.
constexpr UINT IDI_CLOSE_EDITOR = 281;

// Cursors of the plan editors: the ruler arrows and the zoom tool.
constexpr UINT IDC_RULER_UP = 184;
constexpr UINT IDC_RULER_RIGHT = 186;
constexpr UINT IDC_RULER_LEFT = 187;
constexpr UINT IDC_RULER_DOWN = 188;
constexpr UINT IDC_ZOOM_IN_CURSOR = 291;
constexpr UINT IDC_ZOOM_OUT_CURSOR = 292;

// Child windows created at run time: the project panel on the form, the 3D room window
// on the panel.
constexpr UINT IDC_PROJECT_PANEL = 130;
constexpr UINT IDC_ROOM_GL = 131;
// The object preview on the object dialogs.
constexpr UINT IDC_OBJECT_PREVIEW = 5544;
