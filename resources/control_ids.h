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

// The luminaires' DXF export (IDD_DXF_EXPORT).
constexpr UINT IDC_DXF_EXPORT_LIST = 1000;
constexpr UINT IDC_DXF_EXPORT_NAME_GROUP = 1001;
constexpr UINT IDC_DXF_EXPORT_LIST_GROUP = 1002;
constexpr UINT IDC_DXF_EXPORT_NAME = 1006;

// The PDF writer (IDD_PDF_EXPORT).
constexpr UINT IDC_PDF_EXPORT_OUTCOME = 1001;
constexpr UINT IDC_PDF_EXPORT_PROGRESS = 1021;
