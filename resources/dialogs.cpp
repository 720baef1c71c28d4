// Dialog templates of the application shell: the form, the About box, the start-up
// dialogs.
#include "resources/resource_tables.h"

namespace {

using K = CtlKind;

const DlgTemplate kForm101{
    101, 534, 345, "", "MS Sans Serif", 8, false, false, 0,
    {
        {K::Edit, 1006, "", 356, 58, 170, 188, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER},
        {K::Bitmap, IDC_STATIC, "", 357, 0, 170, 56, SS_BITMAP, false, false, 130},
        {K::CText, IDC_STATIC, "Palvendo VX 2.0\nDise\xf1o y c\xe1lculo de alumbrado de emergencia", 356, 249, 170,
         60, SS_CENTER},
    }};

const DlgTemplate kAbout100{
    100, 196, 79, "PalvendoVX Ver 2.0", "MS Sans Serif", 8, true, true, 0,
    {
        {K::CText, IDC_STATIC, "Palvendo VX 2.0\nDise\xf1o y c\xe1lculo de alumbrado de emergencia", 7, 7, 182, 28,
         SS_CENTER},
        {K::Icon, IDC_STATIC, "", 7, 38, 21, 20, SS_ICON, false, false, 128},
        {K::LText, IDC_STATIC, "Release: ", 35, 35, 33, 8, 0},
        {K::LText, 1001, "", 69, 35, 121, 8, 0},
        {K::LText, IDC_STATIC, "Corvanta DXF Engine: ", 35, 46, 73, 8, 0},
        {K::LText, 1002, "", 109, 46, 81, 8, 0},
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

}  // namespace

namespace pv {

void RegisterShellDialogs()
{
    for (const DlgTemplate* t : {&kForm101, &kAbout100, &kSplash161, &kStartChoice163, &kListChoice166})
        RegisterDialogTemplate(t);
}

}  // namespace pv
