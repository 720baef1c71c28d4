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

// The report contents (IDD_PRINT_CONTENTS): the rooms, the sections of each room
// and the page options.
constexpr UINT IDC_CONTENTS_ROOMS = 1000;
constexpr UINT IDC_CONTENTS_ROOMS_GROUP = 1001;
constexpr UINT IDC_CONTENTS_SECTIONS_GROUP = 1002;
constexpr UINT IDC_CONTENTS_COVER = 1055;
constexpr UINT IDC_CONTENTS_ROOM_DATA = 1053;
constexpr UINT IDC_CONTENTS_MODEL_SHEETS = 1054;
constexpr UINT IDC_CONTENTS_POSITIONS = 1024;
constexpr UINT IDC_CONTENTS_VALUES = 1025;
constexpr UINT IDC_CONTENTS_WHOLE_ROOM = 1032;
constexpr UINT IDC_CONTENTS_ZOOM = 1033;
constexpr UINT IDC_CONTENTS_ISOLUX = 1026;
constexpr UINT IDC_CONTENTS_GREY_LEVELS = 1027;
constexpr UINT IDC_CONTENTS_ROUTES = 1028;
constexpr UINT IDC_CONTENTS_CONTROL_POINTS = 1029;
constexpr UINT IDC_CONTENTS_ROOM_BUDGET = 1030;
constexpr UINT IDC_CONTENTS_GLOBAL_BUDGET = 1031;
constexpr UINT IDC_CONTENTS_NUMBER_PAGES = 1057;
constexpr UINT IDC_CONTENTS_LINKED_DXF = 1059;
