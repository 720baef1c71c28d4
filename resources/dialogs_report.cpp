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
        {K::GroupBox, IDC_CONTENTS_ROOMS_GROUP, "Recintos:", 7, 7, 96, 218, WS_TABSTOP},
        {K::ListBox, IDC_CONTENTS_ROOMS, "", 14, 19, 82, 199,
         LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::GroupBox, IDC_CONTENTS_SECTIONS_GROUP, "Datos para cada recinto:", 110, 7, 165, 184, WS_TABSTOP},
        {K::CheckBox, IDC_CONTENTS_COVER, "Portada", 117, 19, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROOM_DATA, "Datos del recinto", 117, 32, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_MODEL_SHEETS, "Fichas de luminarias", 117, 45, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_POSITIONS, "Posiciones", 117, 58, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_VALUES, "Valores", 117, 71, 154, 10, kCheck},
        {K::RadioButton, IDC_CONTENTS_WHOLE_ROOM, "Recinto completo", 127, 84, 80, 10,
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {K::RadioButton, IDC_CONTENTS_ZOOM, "Zoom", 211, 84, 60, 10, BS_AUTORADIOBUTTON | WS_TABSTOP},
        {K::CheckBox, IDC_CONTENTS_ISOLUX, "Isolux", 117, 97, 154, 10, kCheck | WS_GROUP},
        {K::CheckBox, IDC_CONTENTS_GREY_LEVELS, "Niveles de gris", 117, 110, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROUTES, "Recorridos", 117, 123, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_CONTROL_POINTS, "Puntos de control", 117, 136, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROOM_BUDGET, "Presupuesto", 117, 149, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_GLOBAL_BUDGET, "Presupuesto global", 117, 162, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_NUMBER_PAGES, "Enumerar hojas", 117, 198, 154, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_LINKED_DXF, "Mostrar DXF asociado", 117, 211, 154, 10, kCheck},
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
