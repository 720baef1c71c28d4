// Dialog templates of the two calculations: the rooms' illuminance calculation and
// the inverse calculation of one room.
#include "resources/resource_tables.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// With BS_ICON the button shows its icon and not its text, so the captions given to such buttons
// below do not appear on them.
const DWORD kIconButton = BS_ICON | WS_TABSTOP;
// ES_NUMBER is not among the styles, as it would refuse the decimal separator that a value such as
// 0.8 needs. The field therefore accepts any text, and the code that reads it has to check it.
const DWORD kNumber = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;

// LBS_MULTIPLESEL lets each click switch one room on or off, and the two buttons under the list
// stand for all and none. LBS_NOINTEGRALHEIGHT keeps the list at its full 100 units instead of
// shrinking it to whole rows. One bar is for the total of rooms and the other for a single room.
// The run button has its own id and nothing here carries IDOK.
const DlgTemplate kCalcRooms{
    IDD_CALC_ROOMS, 345, 146, "C\xe1lcular recintos.", "MS Sans Serif", 8, true, true, 0,
    {
        {K::GroupBox, IDC_CALC_ROOMS_GROUP, "Recintos:", 7, 7, 165, 132, WS_TABSTOP},
        {K::ListBox, IDC_CALC_ROOM_LIST, "", 13, 18, 153, 100,
         LBS_NOTIFY | LBS_MULTIPLESEL | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::PushButton, IDC_CALC_ALL, "Todos", 28, 121, 51, 15, WS_TABSTOP},
        {K::PushButton, IDC_CALC_NONE, "Ninguno", 99, 121, 51, 15, WS_TABSTOP},
        {K::GroupBox, IDC_CALC_PARAMETERS_GROUP, "Par\xe1metros de c\xe1lculo:", 178, 7, 160, 132, WS_TABSTOP},
        {K::CheckBox, IDC_CALC_TRANSPARENT, "Objetos transparentes", 184, 21, 127, 10, WS_TABSTOP},
        {K::GroupBox, IDC_CALC_PROGRESS_GROUP, "Progreso del c\xe1lculo:", 184, 37, 148, 68, WS_TABSTOP},
        {K::LText, IDC_CALC_TOTAL_LABEL, "N\xfamero total de recintos", 192, 47, 130, 8, WS_TABSTOP},
        {K::Progress, IDC_CALC_TOTAL_PROGRESS, "", 190, 57, 136, 14, WS_BORDER | WS_TABSTOP},
        {K::LText, IDC_CALC_STATUS, "Recinto", 194, 75, 130, 8, WS_TABSTOP},
        {K::Progress, IDC_CALC_ROOM_PROGRESS, "", 190, 86, 136, 14, WS_BORDER | WS_TABSTOP},
        {K::PushButton, IDC_CALC_RUN, "", 211, 112, 23, 23, kIconButton, false, false, IDI_CALC_RUN},
        {K::PushButton, IDCANCEL, "", 272, 112, 23, 23, kIconButton, false, false, IDI_CANCEL},
    }};

// WS_GROUP marks where each set of radio buttons begins, and the next control with it ends the
// set. Family and model form one set, closed by the search list; the two distribution choices form
// another, closed by the results box. Without these marks all four would act as one set. IDOK is
// the calculate button, so Enter starts a calculation, and closing the dialog on it would take the
// results away before they could be placed. The range (0..1] is only label text: zero is excluded
// and one allowed, but the field does not enforce it.
const DlgTemplate kInverseCalc{
    IDD_INVERSE_CALC, 374, 314, "Dialog", "MS Sans Serif", 8, true, true, 0,
    {
        {K::GroupBox, IDC_INVERSE_DATA_GROUP, "Datos:", 7, 3, 360, 110, WS_TABSTOP},
        {K::LText, IDC_INVERSE_MAINTENANCE_LABEL, "Factor de depreciaci\xf3n: (0..1]", 16, 14, 107, 8, WS_TABSTOP},
        {K::Edit, IDC_INVERSE_MAINTENANCE, "", 129, 10, 31, 14, kNumber},
        {K::LText, IDC_INVERSE_MOUNTING_LABEL, "Altura de colocaci\xf3n (m):", 16, 30, 107, 8, WS_TABSTOP},
        {K::Edit, IDC_INVERSE_MOUNTING, "", 129, 27, 31, 14, kNumber},
        {K::LText, IDC_INVERSE_WORK_PLANE_LABEL, "Altura de trabajo (m):", 16, 47, 105, 8, WS_TABSTOP},
        {K::Edit, IDC_INVERSE_WORK_PLANE, "", 129, 44, 31, 14, kNumber},
        {K::LText, IDC_INVERSE_GRID_POINTS_LABEL, "Puntos de c\xe1lculo en recinto:", 16, 64, 109, 8, WS_TABSTOP},
        {K::Edit, IDC_INVERSE_GRID_POINTS, "", 129, 61, 31, 14, kNumber},
        {K::LText, IDC_INVERSE_ROUTE_POINTS_LABEL, "Puntos de c\xe1lculo en rutas:", 16, 82, 106, 8, WS_TABSTOP},
        {K::Edit, IDC_INVERSE_ROUTE_POINTS, "", 129, 78, 31, 14, kNumber},
        {K::CheckBox, IDC_INVERSE_TRANSPARENT, "Objetos transparentes", 16, 99, 138, 10, WS_TABSTOP},
        {K::GroupBox, IDC_INVERSE_OBJECTIVES_GROUP, "Objetivos:", 166, 7, 201, 101, WS_TABSTOP},
        {K::Grid, IDC_INVERSE_OBJECTIVES, "", 174, 18, 187, 85, WS_TABSTOP, false, false, 0, 2, 2, 0, 0},
        {K::GroupBox, IDC_INVERSE_SEARCH_GROUP, "B\xfasqueda por...", 7, 114, 360, 74, WS_TABSTOP},
        {K::RadioButton, IDC_INVERSE_BY_FAMILY, "Familia", 14, 124, 53, 8, WS_TABSTOP | WS_GROUP},
        {K::RadioButton, IDC_INVERSE_BY_MODEL, "Modelo", 75, 124, 63, 9, WS_TABSTOP},
        {K::ListBox, IDC_INVERSE_SEARCH_LIST, "", 14, 134, 346, 50,
         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP},
        {K::GroupBox, IDC_INVERSE_DISTRIBUTION_GROUP, "Criterio para la distribuci\xf3n de las luminarias:", 7, 190,
         360, 24, WS_TABSTOP},
        {K::RadioButton, IDC_INVERSE_GRID_ONLY, "Solo malla", 15, 200, 57, 10, WS_TABSTOP | WS_GROUP},
        {K::RadioButton, IDC_INVERSE_MIXED, "Distribuci\xf3n mixta", 75, 200, 83, 10, WS_TABSTOP},
        {K::GroupBox, IDC_INVERSE_RESULTS_GROUP, "Resultados:", 7, 216, 360, 65, WS_TABSTOP | WS_GROUP},
        {K::ListBox, IDC_INVERSE_RESULTS, "", 13, 229, 346, 48,
         LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP},
        {K::LText, IDC_STATIC, "Status:", 7, 289, 23, 8, WS_TABSTOP},
        {K::Edit, IDC_INVERSE_STATUS, "", 33, 287, 153, 14, ES_AUTOHSCROLL | ES_READONLY | WS_BORDER | WS_TABSTOP},
        {K::DefPushButton, IDOK, "Calcular", 233, 283, 24, 24, kIconButton, false, false, IDI_CALC_RUN},
        {K::PushButton, IDC_INVERSE_PLACE, "Colocar", 267, 283, 24, 24, kIconButton, false, false, IDI_PLACE_LAYOUT},
        {K::PushButton, IDCANCEL, "Cancelar", 301, 283, 24, 24, kIconButton, false, false, IDI_CANCEL},
    }};

}  // namespace

namespace pv {

// Must run before either calculation dialog is opened. The templates name their icons by id alone,
// so the pictures are registered along with them.
void RegisterCalculationDialogs()
{
    RegisterDialogTemplate(&kCalcRooms);
    RegisterDialogTemplate(&kInverseCalc);
    RegisterCalculationPictures();
}

}  // namespace pv
