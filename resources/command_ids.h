// Command ids of the program's menus and toolbar: one name for each number, used by the
// resource tables, the command tables of the view and the tests. The standard commands
// (new, open, save, save as, print, preview, printer setup, about, exit) keep the window
// layer's names: ID_FILE_NEW, ID_FILE_OPEN, ... ID_APP_EXIT.
//
// A new command goes into the block of its menu; a toolbar button with an id of its own
// is named after its menu item with _BUTTON. A new menu or dialog gets a block of its own.
#pragma once

#include "platform/app.h"

// Main menu, "Proyecto".
constexpr UINT ID_PROJECT_PROPERTIES = 32806;
constexpr UINT ID_DXF_LINK = 32830;
constexpr UINT ID_DXF_LAYERS = 32845;
constexpr UINT ID_DXF_EXPORT = 99;
constexpr UINT ID_REPORT_CONTENTS = 32842;
constexpr UINT ID_PDF_EXPORT = 32805;
constexpr UINT ID_RECENT_FILE_1 = 32812;
constexpr UINT ID_RECENT_FILE_2 = 32815;
constexpr UINT ID_RECENT_FILE_3 = 32814;
constexpr UINT ID_RECENT_FILE_4 = 32813;

// Main menu, "Recinto".
constexpr UINT ID_ROOM_NEW = 32773;
constexpr UINT ID_ROOM_EDIT = 32776;
constexpr UINT ID_ROOM_DELETE = 32796;
constexpr UINT ID_ROOM_PROPERTIES = 32775;
constexpr UINT ID_ROOM_COLOURS = 32817;
constexpr UINT ID_ROOM_WORK_PLANE = 32824;
constexpr UINT ID_LUMINAIRE_MODELS_ADD = 32801;
constexpr UINT ID_LUMINAIRE_LIST = 32816;
constexpr UINT ID_LUMINAIRES_DISTRIBUTE = 32777;
constexpr UINT ID_ROOM_OBJECTS = 32783;
constexpr UINT ID_ROUTES_AND_CONTROL_POINTS = 32804;
constexpr UINT ID_ROOM_RECOVER = 32811;

// Main menu, "Cálculos".
constexpr UINT ID_CALCULATE_ROOMS = 32781;
constexpr UINT ID_INVERSE_CALCULATION = 32782;

// Main menu, "Varios".
constexpr UINT ID_LANGUAGE_SPANISH = 32771;
constexpr UINT ID_LANGUAGE_ENGLISH = 32772;
constexpr UINT ID_SHOW_WALL_NUMBERS = 32839;
constexpr UINT ID_SHOW_ISOLUX_NUMBERS = 32840;
constexpr UINT ID_SHOW_DXF_UNDERLAY = 32841;
constexpr UINT ID_DELETE_CALCULATIONS = 32844;

// Main menu, "Ayuda".
constexpr UINT ID_REFERENCE_MANUAL = 32843;

// Toolbar buttons that run a menu command under an id of their own.
constexpr UINT ID_REPORT_CONTENTS_BUTTON = 32819;
constexpr UINT ID_PROJECT_PROPERTIES_BUTTON = 32820;
constexpr UINT ID_DXF_LINK_BUTTON = 32831;
constexpr UINT ID_ROOM_NEW_BUTTON = 32784;
constexpr UINT ID_ROOM_EDIT_BUTTON = 32787;
constexpr UINT ID_ROOM_DELETE_BUTTON = 32799;
constexpr UINT ID_ROOM_PROPERTIES_BUTTON = 32786;
constexpr UINT ID_ROOM_COLOURS_BUTTON = 32785;
constexpr UINT ID_ROOM_WORK_PLANE_BUTTON = 32825;
constexpr UINT ID_LUMINAIRE_MODELS_ADD_BUTTON = 32802;
constexpr UINT ID_LUMINAIRE_LIST_BUTTON = 32821;
constexpr UINT ID_LUMINAIRES_DISTRIBUTE_BUTTON = 32788;
constexpr UINT ID_ROOM_OBJECTS_BUTTON = 32789;
constexpr UINT ID_ROUTES_AND_CONTROL_POINTS_BUTTON = 32822;
constexpr UINT ID_ROOM_RECOVER_BUTTON = 32823;
constexpr UINT ID_CALCULATE_ROOMS_BUTTON = 32793;
constexpr UINT ID_INVERSE_CALCULATION_BUTTON = 32794;
constexpr UINT ID_REFERENCE_MANUAL_BUTTON = 32803;

// The editors' pop-up menus (IDR_EDITOR_POPUPS). Their numbers repeat some of the main
// menu's; each menu's owner tells them apart.
// "menuzoom"
constexpr UINT ID_ZOOM_IN = 32837;
constexpr UINT ID_ZOOM_OUT = 32838;
constexpr UINT ID_ZOOM_VALUE = 32777;
// "Menu1": tracing a room's outline
constexpr UINT ID_OUTLINE_VERTEX = 32814;
constexpr UINT ID_OUTLINE_FREE = 32809;
constexpr UINT ID_OUTLINE_BACK = 32818;
constexpr UINT ID_OUTLINE_CANCEL = 32816;
constexpr UINT ID_OUTLINE_CLOSE = 32817;
// "Menu2": panels of the room editor, a new route
constexpr UINT ID_ROUTE_VERTEX = 32832;
constexpr UINT ID_ROUTE_FREE = 32833;
constexpr UINT ID_ROUTE_BACK = 32834;
constexpr UINT ID_ROUTE_CANCEL = 32835;
constexpr UINT ID_ROUTE_FINISH = 32836;
// "minizoom"
constexpr UINT ID_ZOOM_100 = 32846;

// The luminaire layout editor's menu bar (IDR_LAYOUT_MENU); numbers of its own.
constexpr UINT ID_LAYOUT_UNDO = 32816;
constexpr UINT ID_LAYOUT_COPY = 32790;
constexpr UINT ID_LAYOUT_PASTE = 32792;
constexpr UINT ID_LAYOUT_ADD_SINGLE = 32835;
constexpr UINT ID_LAYOUT_ADD_CONTINUOUS_LINE = 32834;
constexpr UINT ID_LAYOUT_ADD_CONTINUOUS_LINE_PARALLEL = 32881;
constexpr UINT ID_LAYOUT_ADD_LINE = 32833;
constexpr UINT ID_LAYOUT_ADD_LINE_PARALLEL = 32880;
constexpr UINT ID_LAYOUT_ADD_GRID = 32832;
constexpr UINT ID_LAYOUT_ADD_GRID_PARALLEL = 32882;
constexpr UINT ID_LAYOUT_ADD_ROOM_GRID = 32888;
constexpr UINT ID_LAYOUT_ADD_CIRCLE = 32831;
constexpr UINT ID_LAYOUT_DXF_IMPORT = 32829;
constexpr UINT ID_LAYOUT_DXF_LAYERS = 32828;
constexpr UINT ID_LAYOUT_GRID_SHOW = 32843;
constexpr UINT ID_LAYOUT_GRID_SNAP = 32844;
constexpr UINT ID_LAYOUT_GRID_INTERVAL = 32883;
constexpr UINT ID_LAYOUT_CAPTURE_RADIUS = 32884;
constexpr UINT ID_LAYOUT_AIMING_HIDE = 32885;
constexpr UINT ID_LAYOUT_AIMING_SELECTED = 32886;
constexpr UINT ID_LAYOUT_AIMING_ALL = 32887;
constexpr UINT ID_LAYOUT_PERSPECTIVE = 32827;
constexpr UINT ID_LAYOUT_SHOW_OBJECTS = 32894;
constexpr UINT ID_LAYOUT_DELETE_OUTSIDE = 32824;
constexpr UINT ID_LAYOUT_EXIT = 32840;
