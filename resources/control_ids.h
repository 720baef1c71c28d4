// Control ids of the dialog templates, one block per template, named after the dialog.
// IDOK, IDCANCEL and IDC_STATIC are the window layer's. A new dialog adds its block.
#pragma once

#include "platform/types.h"

// The form of the view (IDD_PROJECT_FORM).
constexpr UINT IDC_SUMMARY = 1006;

// The About box (IDD_ABOUT).
constexpr UINT IDC_ABOUT_RELEASE = 1001;
constexpr UINT IDC_ABOUT_ENGINE = 1002;

// The splash picture (IDD_SPLASH).
constexpr UINT IDC_SPLASH_PICTURE = 1001;

// The start choice (IDD_START_CHOICE).
constexpr UINT IDC_START_LIST = 1000;
constexpr UINT IDC_START_CHOOSE = 1041;

// The one-of-a-list choice (IDD_LIST_CHOICE).
constexpr UINT IDC_CHOICE_LIST = 1000;

// The project properties (IDD_PROJECT_PROPERTIES): each field and its label.
constexpr UINT IDC_PROPS_NAME = 1006;
constexpr UINT IDC_PROPS_NAME_LABEL = 1001;
constexpr UINT IDC_PROPS_DESCRIPTION = 1007;
constexpr UINT IDC_PROPS_DESCRIPTION_LABEL = 1002;
constexpr UINT IDC_PROPS_DATE = 1017;
constexpr UINT IDC_PROPS_DATE_LABEL = 1018;
constexpr UINT IDC_PROPS_DESIGNER = 1009;
constexpr UINT IDC_PROPS_DESIGNER_LABEL = 1004;
constexpr UINT IDC_PROPS_COMPANY = 1010;
constexpr UINT IDC_PROPS_COMPANY_LABEL = 1005;
constexpr UINT IDC_PROPS_CLIENT = 1008;
constexpr UINT IDC_PROPS_CLIENT_LABEL = 1003;
constexpr UINT IDC_PROPS_ADDRESS = 1012;
constexpr UINT IDC_PROPS_ADDRESS_LABEL = 1011;
constexpr UINT IDC_PROPS_PHONE_FAX = 1014;
constexpr UINT IDC_PROPS_PHONE_FAX_LABEL = 1013;
constexpr UINT IDC_PROPS_EMAIL = 1016;
constexpr UINT IDC_PROPS_EMAIL_LABEL = 1015;

// The value input (IDD_VALUE_INPUT).
constexpr UINT IDC_VALUE_EDIT = 1006;
constexpr UINT IDC_VALUE_LABEL = 1001;
constexpr UINT IDC_VALUE_UNIT = 1002;

// The point input (IDD_POINT_INPUT).
constexpr UINT IDC_POINT_X = 1006;
constexpr UINT IDC_POINT_Y = 1007;

// The control-point properties (IDD_CONTROL_POINT).
constexpr UINT IDC_CPOINT_NAME = 1006;
constexpr UINT IDC_CPOINT_NAME_LABEL = 1001;
constexpr UINT IDC_CPOINT_TARGET = 1007;
constexpr UINT IDC_CPOINT_TARGET_LABEL = 1002;
constexpr UINT IDC_CPOINT_HEIGHT = 1008;
constexpr UINT IDC_CPOINT_HEIGHT_LABEL = 1003;
constexpr UINT IDC_CPOINT_X = 1009;
constexpr UINT IDC_CPOINT_Y = 1010;
constexpr UINT IDC_CPOINT_ORIENTATION_LABEL = 1011;
constexpr UINT IDC_CPOINT_ORIENTATION = 1061;

// The route and control-point editor (IDD_ROUTE_EDITOR): the tool buttons in their row
// order, then the grid, coordinate, selection and explanation controls.
constexpr UINT IDC_ROUTES_SELECT = 1022;
constexpr UINT IDC_ROUTES_BOX_SELECT = 1023;
constexpr UINT IDC_ROUTES_DELETE = 1024;
constexpr UINT IDC_ROUTES_PROPERTIES = 1025;
constexpr UINT IDC_ROUTES_UNDO = 1006;
constexpr UINT IDC_ROUTES_ZOOM = 1026;
constexpr UINT IDC_ROUTES_NEW_ROUTE = 1008;
constexpr UINT IDC_ROUTES_FLOOR_POINT = 1009;
constexpr UINT IDC_ROUTES_WALL_POINT = 1012;
constexpr UINT IDC_ROUTES_APPLY = 1011;
constexpr UINT IDC_ROUTES_GRID_STEP = 1017;
constexpr UINT IDC_ROUTES_GRID_STEP_SET = 1041;
constexpr UINT IDC_ROUTES_GRID_STEP_LABEL = 1003;
constexpr UINT IDC_ROUTES_SHOW_GRID = 1016;
constexpr UINT IDC_ROUTES_SNAP = 1015;
constexpr UINT IDC_ROUTES_POSITION_LABEL = 1004;
constexpr UINT IDC_ROUTES_POSITION = 1019;
constexpr UINT IDC_ROUTES_SELECTION = 1007;
constexpr UINT IDC_ROUTES_SELECTION_GROUP = 1034;
constexpr UINT IDC_ROUTES_EXPLANATION_LABEL = 1005;
constexpr UINT IDC_ROUTES_EXPLANATION = 1018;
constexpr UINT IDC_ROUTES_SHOW_LUMINAIRES = 1013;
constexpr UINT IDC_ROUTES_SHOW_OBJECTS = 1014;

// The room properties (IDD_ROOM_PROPERTIES): each field and its label; the control-point
// and route targets are hidden.
constexpr UINT IDC_ROOM_PROPS_NAME = 1006;
constexpr UINT IDC_ROOM_PROPS_NAME_LABEL = 1001;
constexpr UINT IDC_ROOM_PROPS_DESCRIPTION = 1010;
constexpr UINT IDC_ROOM_PROPS_DESCRIPTION_LABEL = 1002;
constexpr UINT IDC_ROOM_PROPS_TARGET = 1007;
constexpr UINT IDC_ROOM_PROPS_TARGET_LABEL = 1003;
constexpr UINT IDC_ROOM_PROPS_POINT_TARGET = 1008;
constexpr UINT IDC_ROOM_PROPS_POINT_TARGET_LABEL = 1004;
constexpr UINT IDC_ROOM_PROPS_ROUTE_TARGET = 1009;
constexpr UINT IDC_ROOM_PROPS_ROUTE_TARGET_LABEL = 1005;
constexpr UINT IDC_ROOM_PROPS_GRID_POINTS = 1012;
constexpr UINT IDC_ROOM_PROPS_GRID_POINTS_LABEL = 1024;
constexpr UINT IDC_ROOM_PROPS_ROUTE_POINTS = 1013;
constexpr UINT IDC_ROOM_PROPS_ROUTE_POINTS_LABEL = 1011;
constexpr UINT IDC_ROOM_PROPS_FACTOR = 1014;
constexpr UINT IDC_ROOM_PROPS_FACTOR_LABEL = 1015;

// The room colours (IDD_ROOM_COLOURS): the outline preview's frame, the grid and the
// button that gives every wall the current row's colour.
constexpr UINT IDC_COLOURS_PREVIEW = 1001;
constexpr UINT IDC_COLOURS_GRID = 1022;
constexpr UINT IDC_COLOURS_ALL_WALLS = 1041;

// The working-plane and room heights (IDD_WORK_PLANE).
constexpr UINT IDC_WORK_PLANE_EDIT = 1006;
constexpr UINT IDC_WORK_PLANE_LABEL = 1101;
constexpr UINT IDC_WORK_PLANE_ROOM_HEIGHT = 1007;
constexpr UINT IDC_WORK_PLANE_ROOM_HEIGHT_LABEL = 1102;

// The door properties (IDD_DOOR_PROPERTIES).
constexpr UINT IDC_DOOR_WIDTH = 1006;
constexpr UINT IDC_DOOR_WIDTH_LABEL = 1001;
constexpr UINT IDC_DOOR_HEIGHT = 1007;
constexpr UINT IDC_DOOR_HEIGHT_LABEL = 1002;

// The panel properties (IDD_PANEL_PROPERTIES): the two ends, the height, the colour's
// text, its hidden swatch frame and the colour button.
constexpr UINT IDC_PANEL_X1 = 1006;
constexpr UINT IDC_PANEL_Y1 = 1007;
constexpr UINT IDC_PANEL_X2 = 1008;
constexpr UINT IDC_PANEL_Y2 = 1009;
constexpr UINT IDC_PANEL_HEIGHT = 1012;
constexpr UINT IDC_PANEL_HEIGHT_LABEL = 1003;
constexpr UINT IDC_PANEL_RGB = 1010;
constexpr UINT IDC_PANEL_COLOUR_LABEL = 1001;
constexpr UINT IDC_PANEL_SWATCH = 1002;
constexpr UINT IDC_PANEL_PICK_COLOUR = 1041;

// The luminaires' DXF export (IDD_DXF_EXPORT).
constexpr UINT IDC_DXF_EXPORT_LIST = 1000;
constexpr UINT IDC_DXF_EXPORT_NAME_GROUP = 1001;
constexpr UINT IDC_DXF_EXPORT_LIST_GROUP = 1002;
constexpr UINT IDC_DXF_EXPORT_NAME = 1006;

// The PDF writer (IDD_PDF_EXPORT).
constexpr UINT IDC_PDF_EXPORT_OUTCOME = 1001;
constexpr UINT IDC_PDF_EXPORT_PROGRESS = 1021;
