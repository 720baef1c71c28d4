// Dialog templates of the luminaires: the catalogue, a model's properties and the
// room's luminaire list.
#include "resources/resource_tables.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// The icon is set at run time; a text given in the template, such as that of the accept button,
// does not supply it.
const DWORD kIconButton = BS_ICON | WS_TABSTOP;

// The family box can be typed into and is sorted, so an index in it is not the order in which
// families were added, and typed text may match no entry. The model box is a plain list in the
// order of adding. The polar diagram and photograph boxes are empty frames whose content is drawn
// at run time. Accept and close have their own ids, so handlers for IDOK and IDCANCEL do not cover
// them.
const DlgTemplate kCatalogue{
    IDD_LUMINAIRE_CATALOGUE, 420, 262, "Cat\xe1logo de Luminarias", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_CATALOGUE_FAMILY_LABEL, "Familia:", 7, 7, 150, 8, WS_TABSTOP},
        {K::ComboBox, IDC_CATALOGUE_FAMILIES, "", 7, 17, 150, 120, CBS_DROPDOWN | CBS_SORT | WS_VSCROLL | WS_TABSTOP},
        {K::LText, IDC_CATALOGUE_MODEL_LABEL, "Luminarias:", 7, 35, 150, 8, WS_TABSTOP},
        {K::ComboBox, IDC_CATALOGUE_MODELS, "", 7, 45, 150, 120, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP},
        {K::LText, IDC_CATALOGUE_PROPERTIES_LABEL, "Propiedades", 7, 63, 150, 8, WS_TABSTOP},
        {K::Grid, IDC_CATALOGUE_PROPERTIES, "", 7, 73, 150, 118, WS_TABSTOP, false, false, 0, 2, 2, 0, 0},
        {K::LText, IDC_CATALOGUE_DESCRIPTION_LABEL, "Descripci\xf3n:", 7, 196, 150, 8, WS_TABSTOP},
        {K::Edit, IDC_CATALOGUE_DESCRIPTION, "", 7, 206, 150, 48,
         ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::GroupBox, IDC_CATALOGUE_POLAR_GROUP, "Diagrama polar", 165, 7, 160, 148, WS_TABSTOP},
        {K::GroupBox, IDC_CATALOGUE_PHOTO_GROUP, "Fotograf\xeda", 165, 160, 248, 75, WS_TABSTOP},
        {K::PushButton, IDC_CATALOGUE_ACCEPT, "Aceptar", 303, 240, 52, 17, kIconButton},
        {K::PushButton, IDC_CATALOGUE_CLOSE, "&Cerrar cat\xe1logo", 361, 240, 52, 17, kIconButton},
    }};

// The description can be edited here, whereas the catalogue shows it read-only. Without
// ES_WANTRETURN, Enter in this box is treated as a dialog key and does not start a new line.
const DlgTemplate kProperties{
    IDD_LUMINAIRE_PROPERTIES, 262, 262, "Seleccionar Luminaira...", "MS Sans Serif", 8, true, true, 0,
    {
        {K::LText, IDC_LUMPROPS_DESCRIPTION_LABEL, "Descripci\xf3n:", 7, 7, 248, 8, WS_TABSTOP},
        {K::Edit, IDC_LUMPROPS_DESCRIPTION, "", 7, 17, 248, 36,
         ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::Grid, IDC_LUMPROPS_VALUES, "", 7, 58, 248, 176, WS_TABSTOP, false, false, 0, 16, 2, 14, 1},
        {K::PushButton, IDC_LUMPROPS_ACCEPT, "", 145, 240, 52, 17, kIconButton},
        {K::PushButton, IDC_LUMPROPS_CANCEL, "", 203, 240, 52, 17, kIconButton},
    }};

// The grid on the right belongs to the model selected on the left; LBS_NOTIFY is what reports a
// new selection, so the grid can be filled again. Accepting uses IDOK, but cancelling has its own
// id, so Escape, which arrives as IDCANCEL, is a separate command from that button.
const DlgTemplate kList{
    IDD_LUMINAIRE_LIST, 440, 232, "", "MS Sans Serif", 8, true, true, 0,
    {
        {K::GroupBox, IDC_LUMLIST_MODELS_GROUP, "Modelos de luminarias:", 7, 7, 130, 196, WS_TABSTOP},
        {K::ListBox, IDC_LUMLIST_MODELS, "", 13, 19, 118, 154, LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::PushButton, IDC_LUMLIST_MODEL_PROPERTIES, "", 13, 179, 36, 17, kIconButton},
        {K::PushButton, IDC_LUMLIST_REPLACE_MODEL, "", 54, 179, 36, 17, kIconButton},
        {K::PushButton, IDC_LUMLIST_DELETE_MODEL, "", 95, 179, 36, 17, kIconButton},
        {K::GroupBox, IDC_LUMLIST_PLACEMENTS_GROUP, "Luminarias del modelo seleccionado:", 143, 7, 290, 196,
         WS_TABSTOP},
        {K::Grid, IDC_LUMLIST_PLACEMENTS, "", 149, 19, 278, 154, WS_TABSTOP, false, false, 0, 2, 8, 1, 1},
        {K::PushButton, IDC_LUMLIST_DELETE_PLACEMENT, "", 149, 179, 36, 17, kIconButton},
        {K::PushButton, IDOK, "", 323, 209, 52, 17, kIconButton},
        {K::PushButton, IDC_LUMLIST_CANCEL, "", 381, 209, 52, 17, kIconButton},
    }};

}  // namespace

namespace pv {

void RegisterLuminaireDialogs()
{
    // The loop goes over pointers so that the static templates themselves are registered. A list
    // of template values would hold temporary copies, whose addresses end with the loop.
    for (const DlgTemplate* t : {&kCatalogue, &kProperties, &kList}) RegisterDialogTemplate(t);
}

}  // namespace pv
