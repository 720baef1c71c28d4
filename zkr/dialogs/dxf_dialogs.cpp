/*
 * Supplies the DXF engine with its dialogs for opening a drawing and for choosing the visible
 * layers. InstallDxfDialogs registers the template and hands both functions to CZKR, so it must
 * run before the engine needs either.
 */
#include "zkr/dialogs/dxf_dialogs.h"

#include "platform/dlgtemplate.h"
#include "platform/filedialog.h"
#include "zkr/dialogs/dxf_layers_dlg.h"
#include "zkr/zkr.h"

namespace {

using K = CtlKind;

const DlgTemplate kDxfLayers{
    IDD_DXF_LAYERS, 320, 206, "Capas del dibujo DXF", "MS Sans Serif", 8, true, true, 0,
    {
        {K::Frame, IDC_DXF_PREVIEW, "", 7, 7, 190, 190, WS_TABSTOP, true},
        {K::LText, IDC_DXF_LAYER_LABEL, "Capas visibles:", 205, 7, 108, 8, WS_TABSTOP},
        {K::ListBox, IDC_DXF_LAYER_LIST, "", 205, 18, 108, 150,
         LBS_NOTIFY | LBS_MULTIPLESEL | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
        {K::DefPushButton, IDOK, "Aceptar", 205, 182, 52, 15, WS_TABSTOP},
        {K::PushButton, IDCANCEL, "Cancelar", 261, 182, 52, 15, WS_TABSTOP},
    }};

// 1 while the engine holds a linked drawing, else 0.
int Linked(const CZKR& engine) { return engine.m_path.IsEmpty() ? 0 : 1; }

}  // namespace

void InstallDxfDialogs()
{
    pv::RegisterDialogTemplate(&kDxfLayers);
    CZKR::InstallDialogs({OpenDxfDrawing, ChooseDxfLayers});
}

// Cancelling reports the present state, 1 with a drawing linked and 0 without; a file that cannot
// be read gives -1.
int OpenDxfDrawing(CZKR& engine)
{
    CFileDialog files(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, engine.TT(1));
    if (files.DoModal() != IDOK) return Linked(engine);
    // The file is read into a separate engine, so a failed read or a cancelled layer choice leaves
    // the caller's drawing as it was.
    CZKR chosen;
    chosen.m_language = engine.m_language;
    if (chosen.LeeDXF(files.GetPathName()) != 0) return -1;
    if (CDxfLayersDlg(chosen).DoModal() != IDOK) return Linked(engine);
    engine = std::move(chosen);
    return 1;
}

// A linked drawing that could not be read has no layers to choose: its flags stay.
int ChooseDxfLayers(CZKR& engine)
{
    // Here -1 means there was nothing to choose from, which keeps it apart from 0 for a cancelled
    // dialog.
    if (!Linked(engine) || engine.m_layerNames.empty()) return -1;
    return CDxfLayersDlg(engine).DoModal() == IDOK ? 1 : 0;
}
