// Dialog templates of the exports: the luminaires' DXF export and the PDF writer.
#include "resources/resource_tables.h"

#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

using K = CtlKind;

// With LBS_MULTIPLESEL a click toggles one entry and leaves the others, so the choice has to be
// read as a set of selected items, not as one current index. The group box over the list has no
// text here, though its id lets code set one.
const DlgTemplate kDxfExport{
    IDD_DXF_EXPORT, 200, 222, "Dialog", "MS Sans Serif", 8, true, true, 0,
    {
        {K::GroupBox, IDC_DXF_EXPORT_NAME_GROUP, "Nombre:", 7, 7, 186, 32, WS_TABSTOP},
        {K::Edit, IDC_DXF_EXPORT_NAME, "", 14, 19, 172, 14, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
        {K::GroupBox, IDC_DXF_EXPORT_LIST_GROUP, "", 7, 44, 186, 144, WS_TABSTOP},
        {K::ListBox, IDC_DXF_EXPORT_LIST, "", 14, 56, 172, 126,
         LBS_NOTIFY | LBS_MULTIPLESEL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::DefPushButton, IDOK, "", 116, 194, 35, 22, BS_ICON | WS_TABSTOP},
        {K::PushButton, IDCANCEL, "", 158, 194, 35, 22, BS_ICON | WS_TABSTOP},
    }};

// The progress bar and the outcome text have the same rectangle, so one has to be hidden while the
// other shows. There is no cancel button; IDOK is the single button.
const DlgTemplate kPdfExport{
    IDD_PDF_EXPORT, 186, 62, "Acrobat PDF", "MS Sans Serif", 8, true, false, 0,
    {
        {K::Progress, IDC_PDF_EXPORT_PROGRESS, "", 7, 12, 172, 12, WS_BORDER | WS_TABSTOP},
        {K::CText, IDC_PDF_EXPORT_OUTCOME, "Grabaci\xf3n completada.", 7, 12, 172, 12, SS_CENTER | WS_TABSTOP, true},
        {K::DefPushButton, IDOK, "Salir", 75, 32, 35, 22, BS_ICON | WS_TABSTOP, true},
    }};

}  // namespace

namespace pv {

void RegisterExportDialogs()
{
    RegisterDialogTemplate(&kDxfExport);
    RegisterDialogTemplate(&kPdfExport);
}

}  // namespace pv
