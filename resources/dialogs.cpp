// Dialog templates of the application shell: the form, the About box, the start-up
// dialogs and the project properties. The screen scaling moves the controls of the tab
// order, so the statics of the scaled form and dialogs are in it too.
#include "resources/resource_tables.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// The controls keep to a band from x = 356 to the right edge, which leaves the left two thirds of
// the form free. The summary is read-only but scrolls, so long text can still be read in full.
const DlgTemplate kProjectForm{
    IDD_PROJECT_FORM, 534, 345, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::Edit, IDC_SUMMARY, "", 356, 58, 170, 188,
         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::Bitmap, IDC_STATIC, "", 357, 0, 170, 56, SS_BITMAP | WS_TABSTOP, false, false, IDB_FORM_HEADER},
        {K::CText, IDC_STATIC, "Palvendo VX 2.0\nDise\xf1o y c\xe1lculo de alumbrado de emergencia", 356, 249, 170,
         60, SS_CENTER | WS_TABSTOP},
    }};

// The release and engine fields are empty here and have to be filled at run time. Each starts one
// unit after its label ends, the release at 69 after 35 + 33 = 68, so a longer label means moving
// its field.
const DlgTemplate kAbout{
    IDD_ABOUT, 196, 79, "PalvendoVX Ver 2.0", "MS Sans Serif", 8, true, true, 0,
    {
        {K::CText, IDC_STATIC, "Palvendo VX 2.0\nDise\xf1o y c\xe1lculo de alumbrado de emergencia", 7, 7, 182, 28,
         SS_CENTER},
        {K::Icon, IDC_STATIC, "", 7, 38, 21, 20, SS_ICON, false, false, IDI_PROGRAM},
        {K::LText, IDC_STATIC, "Release: ", 35, 35, 33, 8, 0},
        {K::LText, IDC_ABOUT_RELEASE, "", 69, 35, 121, 8, WS_TABSTOP},
        {K::LText, IDC_STATIC, "Corvanta DXF Engine: ", 35, 46, 73, 8, 0},
        {K::LText, IDC_ABOUT_ENGINE, "", 109, 46, 81, 8, WS_TABSTOP},
        {K::DefPushButton, IDOK, "Aceptar", 73, 58, 50, 14, WS_TABSTOP | WS_GROUP},
    }};

// The picture covers the whole dialog, 378 by 279, so the two sizes must change together.
const DlgTemplate kSplash{
    IDD_SPLASH, 378, 279, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::Bitmap, IDC_SPLASH_PICTURE, "", 0, 0, 378, 279, SS_BITMAP, false, false, IDB_SPLASH},
    }};

// The button has an id of its own instead of IDOK, so a handler for IDOK alone would miss the
// choice. The list allows one selected entry at a time.
const DlgTemplate kStartChoice{
    IDD_START_CHOICE, 128, 79, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::ListView, IDC_START_LIST, "", 7, 7, 114, 48,
         LVS_ICON | LVS_SINGLESEL | LVS_AUTOARRANGE | WS_BORDER | WS_TABSTOP},
        {K::DefPushButton, IDC_START_CHOOSE, "Aceptar", 38, 58, 50, 14, WS_TABSTOP},
    }};

// The list starts empty and is filled at run time. LBS_NOTIFY is what makes it report selections
// and double clicks to the dialog.
const DlgTemplate kListChoice{
    IDD_LIST_CHOICE, 186, 90, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::ListBox, IDC_CHOICE_LIST, "", 7, 7, 172, 56, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::DefPushButton, IDOK, "Aceptar", 67, 69, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 129, 69, 50, 14, WS_TABSTOP, true, true},
    }};

// For fields of one line: ES_AUTOHSCROLL lets the text run on past the width of the box, where
// typing would otherwise stop.
const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// Labels sit three units below the top of their fields, and full-width fields end at 74 + 270 =
// 344, as do the e-mail field and the Cancel button. The description has its own styles, since
// ES_WANTRETURN makes Enter start a new line in it instead of pressing OK. The telephone label is
// split into two literals because the f after \xe9 is a hex digit and would be read as part of the
// escape.
const DlgTemplate kProjectProps{
    IDD_PROJECT_PROPERTIES, 351, 195, "Propiedades del proyecto.", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_PROPS_NAME_LABEL, "Nombre:", 7, 10, 64, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_NAME, "", 74, 7, 270, 14, kLine},
        {K::LText, IDC_PROPS_DESCRIPTION_LABEL, "Descripci\xf3n:", 7, 28, 64, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_DESCRIPTION, "", 74, 25, 265, 38,
         ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::LText, IDC_PROPS_DATE_LABEL, "Fecha:", 7, 72, 64, 8, WS_TABSTOP},
        {K::Custom, IDC_PROPS_DATE, "", 74, 69, 90, 14, WS_TABSTOP},
        {K::LText, IDC_PROPS_DESIGNER_LABEL, "Proyectista:", 7, 90, 64, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_DESIGNER, "", 74, 87, 270, 14, kLine},
        {K::LText, IDC_PROPS_COMPANY_LABEL, "Empresa:", 7, 108, 64, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_COMPANY, "", 74, 105, 270, 14, kLine},
        {K::LText, IDC_PROPS_CLIENT_LABEL, "Cliente:", 7, 126, 64, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_CLIENT, "", 74, 123, 270, 14, kLine},
        {K::LText, IDC_PROPS_ADDRESS_LABEL, "Direcci\xf3n:", 7, 144, 64, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_ADDRESS, "", 74, 141, 270, 14, kLine},
        {K::LText, IDC_PROPS_PHONE_FAX_LABEL, "Tel\xe9" "fono/fax:", 7, 162, 64, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_PHONE_FAX, "", 74, 159, 120, 14, kLine},
        {K::LText, IDC_PROPS_EMAIL_LABEL, "e-mail:", 202, 162, 30, 8, WS_TABSTOP},
        {K::Edit, IDC_PROPS_EMAIL, "", 234, 159, 110, 14, kLine},
        {K::DefPushButton, IDOK, "", 234, 176, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_OK},
        {K::PushButton, IDCANCEL, "", 292, 176, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_CANCEL},
    }};

}  // namespace

namespace pv {

void RegisterShellDialogs()
{
    // A new template in this file has to join this list or it is not registered. The templates
    // have static storage, so the pointers stay valid for the whole run.
    for (const DlgTemplate* t : {&kProjectForm, &kAbout, &kSplash, &kStartChoice, &kListChoice, &kProjectProps})
        RegisterDialogTemplate(t);
}

}  // namespace pv
