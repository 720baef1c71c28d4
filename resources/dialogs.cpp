// Dialog templates of the application shell: the form, the About box, the start-up
// dialogs and the project properties. The screen scaling moves the controls of the tab
// order, so the statics of the scaled form and dialogs are in it too.
#include "resources/resource_tables.h"

namespace {

using K = CtlKind;

const DlgTemplate kForm101{
    101, 534, 345, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::Edit, 1006, "", 356, 58, 170, 188,
         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::Bitmap, IDC_STATIC, "", 357, 0, 170, 56, SS_BITMAP | WS_TABSTOP, false, false, 130},
        {K::CText, IDC_STATIC, "Palvendo VX 2.0\nDise\xf1o y c\xe1lculo de alumbrado de emergencia", 356, 249, 170,
         60, SS_CENTER | WS_TABSTOP},
    }};

const DlgTemplate kAbout100{
    100, 196, 79, "PalvendoVX Ver 2.0", "MS Sans Serif", 8, true, true, 0,
    {
        {K::CText, IDC_STATIC, "Palvendo VX 2.0\nDise\xf1o y c\xe1lculo de alumbrado de emergencia", 7, 7, 182, 28,
         SS_CENTER},
        {K::Icon, IDC_STATIC, "", 7, 38, 21, 20, SS_ICON, false, false, 128},
        {K::LText, IDC_STATIC, "Release: ", 35, 35, 33, 8, 0},
        {K::LText, 1001, "", 69, 35, 121, 8, WS_TABSTOP},
        {K::LText, IDC_STATIC, "Corvanta DXF Engine: ", 35, 46, 73, 8, 0},
        {K::LText, 1002, "", 109, 46, 81, 8, WS_TABSTOP},
        {K::DefPushButton, IDOK, "Aceptar", 73, 58, 50, 14, WS_TABSTOP | WS_GROUP},
    }};

const DlgTemplate kSplash161{
    161, 378, 279, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::Bitmap, 1001, "", 0, 0, 378, 279, SS_BITMAP, false, false, 162},
    }};

const DlgTemplate kStartChoice163{
    163, 128, 79, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::ListView, 1000, "", 7, 7, 114, 48, LVS_ICON | LVS_SINGLESEL | LVS_AUTOARRANGE | WS_BORDER | WS_TABSTOP},
        {K::DefPushButton, 1041, "Aceptar", 38, 58, 50, 14, WS_TABSTOP},
    }};

const DlgTemplate kListChoice166{
    166, 186, 90, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::ListBox, 1000, "", 7, 7, 172, 56, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::DefPushButton, IDOK, "Aceptar", 67, 69, 50, 14, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancel", 129, 69, 50, 14, WS_TABSTOP, true, true},
    }};

const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

const DlgTemplate kProjectProps133{
    133, 351, 195, "Propiedades del proyecto.", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, 1001, "Nombre:", 7, 10, 64, 8, WS_TABSTOP},
        {K::Edit, 1006, "", 74, 7, 270, 14, kLine},
        {K::LText, 1002, "Descripci\xf3n:", 7, 28, 64, 8, WS_TABSTOP},
        {K::Edit, 1007, "", 74, 25, 265, 38,
         ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::LText, 1018, "Fecha:", 7, 72, 64, 8, WS_TABSTOP},
        {K::Custom, 1017, "", 74, 69, 90, 14, WS_TABSTOP},
        {K::LText, 1004, "Proyectista:", 7, 90, 64, 8, WS_TABSTOP},
        {K::Edit, 1009, "", 74, 87, 270, 14, kLine},
        {K::LText, 1005, "Empresa:", 7, 108, 64, 8, WS_TABSTOP},
        {K::Edit, 1010, "", 74, 105, 270, 14, kLine},
        {K::LText, 1003, "Cliente:", 7, 126, 64, 8, WS_TABSTOP},
        {K::Edit, 1008, "", 74, 123, 270, 14, kLine},
        {K::LText, 1011, "Direcci\xf3n:", 7, 144, 64, 8, WS_TABSTOP},
        {K::Edit, 1012, "", 74, 141, 270, 14, kLine},
        {K::LText, 1013, "Tel\xe9" "fono/fax:", 7, 162, 64, 8, WS_TABSTOP},
        {K::Edit, 1014, "", 74, 159, 120, 14, kLine},
        {K::LText, 1015, "e-mail:", 202, 162, 30, 8, WS_TABSTOP},
        {K::Edit, 1016, "", 234, 159, 110, 14, kLine},
        {K::DefPushButton, IDOK, "", 234, 176, 52, 17, BS_ICON | WS_TABSTOP, false, false, 179},
        {K::PushButton, IDCANCEL, "", 292, 176, 52, 17, BS_ICON | WS_TABSTOP, false, false, 176},
    }};

}  // namespace

namespace pv {

void RegisterShellDialogs()
{
    for (const DlgTemplate* t : {&kForm101, &kAbout100, &kSplash161, &kStartChoice163, &kListChoice166,
                                 &kProjectProps133})
        RegisterDialogTemplate(t);
}

}  // namespace pv
