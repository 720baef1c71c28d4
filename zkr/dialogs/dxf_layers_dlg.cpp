/*
 * Shows the engine's layers in a list and redraws a plan preview whenever the selection changes.
 * The selection is turned into flags, one per layer name; BuildPreview lends them to the engine
 * while the preview geometry is built, and painting then uses that stored geometry. The engine's
 * own flags change for good only in OnOK, so leaving by Cancel keeps the former choice. The dialog
 * holds a reference to the engine, which must outlive it.
 */
#include "zkr/dialogs/dxf_layers_dlg.h"

#include <algorithm>

#include "model/room.h"
#include "platform/ddx.h"
#include "platform/gdi.h"
#include "platform/wnddc.h"
#include "roomview/plan_renderer.h"
#include "zkr/zkr.h"

CDxfLayersDlg::CDxfLayersDlg(CZKR& engine) : CDialog(IDD_DXF_LAYERS), m_engine(engine)
{
    OnNotifyCode(IDC_DXF_LAYER_LIST, LBN_SELCHANGE, [this] { OnLayersChanged(); });
}

BOOL CDxfLayersDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_engine.TT(2));
    SetDlgItemText(IDC_DXF_LAYER_LABEL, m_engine.TT(3));
    SetDlgItemText(IDOK, m_engine.TT(4));
    SetDlgItemText(IDCANCEL, m_engine.TT(5));
    m_previewFrame.ShowWindow(SW_HIDE);
    for (size_t i = 0; i < m_engine.m_layerNames.size(); ++i) {
        m_layers.AddString(m_engine.m_layerNames[i]);
        // A layer past the end of the flags, or with a flag other than 1, starts unselected.
        const bool shown = i < m_engine.m_layerFlags.size() && m_engine.m_layerFlags[i] == 1;
        m_layers.SetSel(int(i), shown);
    }
    BuildPreview(ChosenFlags());
    return TRUE;
}

std::vector<BYTE> CDxfLayersDlg::ChosenFlags() const
{
    std::vector<BYTE> flags(m_engine.m_layerNames.size(), 0);
    for (size_t i = 0; i < flags.size(); ++i) flags[i] = m_layers.GetSel(int(i)) > 0 ? 1 : 0;
    return flags;
}

void CDxfLayersDlg::BuildPreview(const std::vector<BYTE>& flags)
{
    // Build takes only the engine, so the trial flags are swapped in and the second swap puts the
    // engine's own back.
    std::vector<BYTE> kept = flags;
    m_engine.m_layerFlags.swap(kept);
    m_preview.Build(m_engine);
    m_engine.m_layerFlags.swap(kept);
}

void CDxfLayersDlg::OnLayersChanged()
{
    BuildPreview(ChosenFlags());
    Invalidate(FALSE);
}

// The whole drawing's extent fills the preview, whatever layers are shown.
void CDxfLayersDlg::OnPaint()
{
    CPaintDC dc(this);
    RECT r;
    m_previewFrame.GetWindowRect(&r);
    ScreenToClient(&r);
    CBrush white(RGB(255, 255, 255));
    dc.FillRect(&r, &white);
    const int s = std::min(r.right - r.left, r.bottom - r.top);
    // The engine's extent is in drawing units and the preview in metres, so the limits are scaled
    // by f.
    const double f = m_engine.UnitFactor();
    CRoom extent;
    extent.m_minX = m_engine.m_minX * f;
    extent.m_minY = m_engine.m_minY * f;
    CPlanRenderer renderer;
    renderer.room = &extent;
    const DeviceBox box{int(r.left + 0.03 * s), int(r.top + 0.97 * s), int(0.94 * s)};
    renderer.SetViewport(
        PlanViewport(box, 1, {m_engine.m_minX * f, m_engine.m_minY * f, m_engine.m_maxX * f, m_engine.m_maxY * f}));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 160));
    CPen* old = dc.SelectObject(&pen);
    renderer.DrawDxfUnderlay(&dc, m_preview);
    // pen is destroyed before dc, so the old pen goes back first.
    dc.SelectObject(old);
}

void CDxfLayersDlg::OnOK()
{
    m_engine.m_layerFlags = ChosenFlags();
    EndDialog(IDOK);
}

void CDxfLayersDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DXF_PREVIEW, m_previewFrame);
    DDX_Control(dx, IDC_DXF_LAYER_LIST, m_layers);
}
