// Dialog templates of the report: the report contents.
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using K = CtlKind;

const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

const DlgTemplate kPrintContents{
    IDD_PRINT_CONTENTS, 282, 257, "Contenido del informe", "MS Sans Serif", 8, true, true, 0,
    {
        {K::GroupBox, IDC_CONTENTS_ROOMS_GROUP, "Recintos:", 7, 7, 122, 218, 0},
        {K::ListBox, IDC_CONTENTS_ROOMS, "", 14, 19, 108, 199,
         LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::GroupBox, IDC_CONTENTS_SECTIONS_GROUP, "Datos para cada recinto:", 136, 7, 139, 184, 0},
        {K::CheckBox, IDC_CONTENTS_COVER, "Portada", 143, 19, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROOM_DATA, "Datos del recinto", 143, 32, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_MODEL_SHEETS, "Fichas de luminarias", 143, 45, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_POSITIONS, "Posiciones", 143, 58, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_VALUES, "Valores", 143, 71, 128, 10, kCheck},
        {K::RadioButton, IDC_CONTENTS_WHOLE_ROOM, "Recinto completo", 153, 84, 66, 10,
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {K::RadioButton, IDC_CONTENTS_ZOOM, "Zoom", 221, 84, 50, 10, BS_AUTORADIOBUTTON},
        {K::CheckBox, IDC_CONTENTS_ISOLUX, "Isolux", 143, 97, 128, 10, kCheck | WS_GROUP},
        {K::CheckBox, IDC_CONTENTS_GREY_LEVELS, "Niveles de gris", 143, 110, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROUTES, "Recorridos", 143, 123, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_CONTROL_POINTS, "Puntos de control", 143, 136, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROOM_BUDGET, "Presupuesto", 143, 149, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_GLOBAL_BUDGET, "Presupuesto global", 143, 162, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_NUMBER_PAGES, "Enumerar hojas", 143, 198, 128, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_LINKED_DXF, "Mostrar DXF asociado", 143, 211, 128, 10, kCheck},
        {K::DefPushButton, IDOK, "", 166, 233, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_OK},
        {K::PushButton, IDCANCEL, "", 223, 233, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_CANCEL},
    }};

}  // namespace

namespace pv {

void RegisterReportDialogs()
{
    RegisterDialogTemplate(&kPrintContents);
}

}  // namespace pv
