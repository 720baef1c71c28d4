// Dialog templates of the luminaire layout editor's small dialogs: the luminaire
// properties and the colours of the 3D view. The combo boxes that give a model or a
// rotation order are lists without an edit field. The colours dialog is wider than its
// first design so that its labels fit on one line in the program's font.
#include "resources/resource_tables.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// Used for the coordinates and the rotations; a number longer than its box scrolls instead of
// being cut short.
const DWORD kLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
const DWORD kIconButton = BS_ICON | WS_TABSTOP;
// The vertical scroll bar keeps entries reachable when there are more of them than the dropped
// height can show.
const DWORD kList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

// Position in metres stands on the left and rotation in degrees on the right, in three rows 16
// units apart, with labels 2 units lower than their edits to centre on them. The order of the
// rotations is asked for because turns about different axes do not commute: 90 degrees about X and
// then Z ends in another attitude than Z and then X. Among the position labels just X has an id of
// its own; Y and Z share IDC_STATIC and cannot be looked up singly.
const DlgTemplate kLuminaireProperties{
    IDD_PLACEMENT_PROPERTIES, 200, 147, "Propiedades de la luminaria:", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_PLACEMENT_MODEL_LABEL, "Modelo:", 7, 9, 40, 8, WS_TABSTOP},
        {K::ComboBox, IDC_PLACEMENT_MODEL, "", 50, 7, 143, 100, kList},
        {K::LText, IDC_PLACEMENT_X_LABEL, "X:", 7, 30, 12, 8, WS_TABSTOP},
        {K::Edit, IDC_PLACEMENT_X, "", 22, 28, 45, 12, kLine},
        {K::LText, IDC_STATIC, "m.", 70, 30, 12, 8, WS_TABSTOP},
        {K::LText, IDC_STATIC, "Y:", 7, 46, 12, 8, WS_TABSTOP},
        {K::Edit, IDC_PLACEMENT_Y, "", 22, 44, 45, 12, kLine},
        {K::LText, IDC_STATIC, "m.", 70, 46, 12, 8, WS_TABSTOP},
        {K::LText, IDC_STATIC, "Z:", 7, 62, 12, 8, WS_TABSTOP},
        {K::Edit, IDC_PLACEMENT_Z, "", 22, 60, 45, 12, kLine},
        {K::LText, IDC_STATIC, "m.", 70, 62, 12, 8, WS_TABSTOP},
        {K::LText, IDC_PLACEMENT_ROT_X_LABEL, "Giro X:", 90, 30, 46, 8, WS_TABSTOP},
        {K::Edit, IDC_PLACEMENT_ROT_X, "", 137, 28, 42, 12, kLine},
        {K::LText, IDC_STATIC, "\xba", 182, 30, 8, 8, WS_TABSTOP},
        {K::LText, IDC_PLACEMENT_ROT_Y_LABEL, "Giro Y:", 90, 46, 46, 8, WS_TABSTOP},
        {K::Edit, IDC_PLACEMENT_ROT_Y, "", 137, 44, 42, 12, kLine},
        {K::LText, IDC_STATIC, "\xba", 182, 46, 8, 8, WS_TABSTOP},
        {K::LText, IDC_PLACEMENT_ROT_Z_LABEL, "Giro Z:", 90, 62, 46, 8, WS_TABSTOP},
        {K::Edit, IDC_PLACEMENT_ROT_Z, "", 137, 60, 42, 12, kLine},
        {K::LText, IDC_STATIC, "\xba", 182, 62, 8, 8, WS_TABSTOP},
        {K::LText, IDC_PLACEMENT_ORDER_LABEL, "Orden de los giros:", 7, 84, 80, 8, WS_TABSTOP},
        {K::ComboBox, IDC_PLACEMENT_ORDER, "", 92, 82, 87, 80, kList},
        {K::CheckBox, IDC_PLACEMENT_IGNORE_ROTATIONS, "Ignorar informaci\xf3n de giros", 7, 102, 186, 10, WS_TABSTOP},
        {K::DefPushButton, IDOK, "Aceptar", 146, 120, 22, 20, kIconButton},
        {K::PushButton, IDCANCEL, "Cancelar", 171, 120, 22, 20, kIconButton},
    }};

// A row is a label, a colour sample and its change button, 22 units below the row before. The
// three are centred on one line: in the first row 12 + 4, 8 + 8 and 9 + 7 all give 16, so move
// them together. SS_BLACKFRAME draws just the outline, so the colour inside has to be painted by
// the dialog's code. Labels end at 132 and the samples start at 134, which leaves no room for a
// wider label unless the other columns move too.
const DlgTemplate kLayoutColours{
    IDD_LAYOUT_COLOURS, 236, 100, "Colores...", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_COLOURS_BACKGROUND_LABEL, "Color de fondo 3D:", 4, 12, 128, 8, WS_TABSTOP},
        {K::Frame, IDC_COLOURS_BACKGROUND, "", 134, 8, 38, 16, SS_BLACKFRAME | WS_TABSTOP},
        {K::PushButton, IDC_COLOURS_CHANGE_BACKGROUND, "<<Cambiar", 178, 9, 51, 14, WS_TABSTOP},
        {K::LText, IDC_COLOURS_UNSELECTED_LABEL, "Luminaria no seleccionada:", 4, 34, 128, 8, WS_TABSTOP},
        {K::Frame, IDC_COLOURS_UNSELECTED, "", 134, 30, 38, 16, SS_BLACKFRAME | WS_TABSTOP},
        {K::PushButton, IDC_COLOURS_CHANGE_UNSELECTED, "<<Cambiar", 178, 31, 51, 14, WS_TABSTOP},
        {K::LText, IDC_COLOURS_SELECTED_LABEL, "Luminaria seleccionada:", 4, 56, 128, 8, WS_TABSTOP},
        {K::Frame, IDC_COLOURS_SELECTED, "", 134, 52, 38, 16, SS_BLACKFRAME | WS_TABSTOP},
        {K::PushButton, IDC_COLOURS_CHANGE_SELECTED, "<<Cambiar", 178, 53, 51, 14, WS_TABSTOP},
        {K::DefPushButton, IDOK, "OK", 181, 74, 22, 20, kIconButton},
        {K::PushButton, IDCANCEL, "Cancel", 207, 74, 22, 20, kIconButton},
    }};

}  // namespace

namespace pv {

// Has to run before either dialog is opened by its id. The two templates do not refer to each
// other, so their order here is free.
void RegisterLuminaireToolDialogs()
{
    RegisterDialogTemplate(&kLayoutColours);
    RegisterDialogTemplate(&kLuminaireProperties);
}

}  // namespace pv
