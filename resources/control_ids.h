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
