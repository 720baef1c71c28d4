// Dialog templates of the report: the report contents.
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "resources/resource_tables.h"

namespace {

using K = CtlKind;

// BS_AUTOCHECKBOX makes a box flip its own mark when clicked, so no click handler has to toggle
// it.
const DWORD kCheck = BS_AUTOCHECKBOX | WS_TABSTOP;

// Two rules hide in the list order. The "Recinto completo" and "Zoom" radio buttons form one
// group, which runs from the first WS_GROUP up to the next one, on the "Isolux" check box; a
// control put between them joins that group. Rows step by 13 units, but the last two boxes jump
// from 162 to 198 because they stand below the group box, which ends at 7 + 184 = 191. The two
// buttons have no text, since BS_ICON shows the icon named last in their entry.
const DlgTemplate kPrintContents{
    IDD_PRINT_CONTENTS, 282, 257, "Contenido del informe", "MS Sans Serif", 8, true, true, 0,
    {
        {K::GroupBox, IDC_CONTENTS_ROOMS_GROUP, "Recintos:", 7, 7, 80, 218, WS_TABSTOP},
        {K::ListBox, IDC_CONTENTS_ROOMS, "", 14, 19, 66, 199,
         LBS_MULTIPLESEL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::GroupBox, IDC_CONTENTS_SECTIONS_GROUP, "Datos para cada recinto:", 94, 7, 181, 184, WS_TABSTOP},
        {K::CheckBox, IDC_CONTENTS_COVER, "Portada", 101, 19, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROOM_DATA, "Datos del recinto", 101, 32, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_MODEL_SHEETS, "Fichas de luminarias", 101, 45, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_POSITIONS, "Posiciones", 101, 58, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_VALUES, "Valores", 101, 71, 170, 10, kCheck},
        {K::RadioButton, IDC_CONTENTS_WHOLE_ROOM, "Recinto completo", 111, 84, 84, 10,
         BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {K::RadioButton, IDC_CONTENTS_ZOOM, "Zoom", 199, 84, 60, 10, BS_AUTORADIOBUTTON | WS_TABSTOP},
        {K::CheckBox, IDC_CONTENTS_ISOLUX, "Isolux", 101, 97, 170, 10, kCheck | WS_GROUP},
        {K::CheckBox, IDC_CONTENTS_GREY_LEVELS, "Niveles de gris", 101, 110, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROUTES, "Recorridos", 101, 123, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_CONTROL_POINTS, "Puntos de control", 101, 136, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_ROOM_BUDGET, "Presupuesto", 101, 149, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_GLOBAL_BUDGET, "Presupuesto global", 101, 162, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_NUMBER_PAGES, "Enumerar hojas", 101, 198, 170, 10, kCheck},
        {K::CheckBox, IDC_CONTENTS_LINKED_DXF, "Mostrar DXF asociado", 101, 211, 170, 10, kCheck},
        {K::DefPushButton, IDOK, "", 166, 233, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_OK},
        {K::PushButton, IDCANCEL, "", 223, 233, 52, 17, BS_ICON | WS_TABSTOP, false, false, IDI_CANCEL},
    }};

}  // namespace

namespace pv {

// The template is handed over by address; as a namespace constant it lives as long as the program.
void RegisterReportDialogs()
{
    RegisterDialogTemplate(&kPrintContents);
}

}  // namespace pv
