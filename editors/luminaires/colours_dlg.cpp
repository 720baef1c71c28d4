/*
 * Lets the user edit three colour members, which the caller fills before the dialog opens and
 * reads afterwards. Each Change button passes its member by reference to OnChange, and the repaint
 * it triggers makes OnPaint fill the swatches from the members.
 */
#include "editors/luminaires/colours_dlg.h"

#include "editors/dialog_chrome.h"
#include "lib/KPWDLL.h"
#include "platform/dc.h"
#include "platform/filedialog.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"

namespace {

// Initial colour given, the full chooser with its custom colours, and the hook flag.
constexpr DWORD kChooserFlags = 0x13;

}  // namespace

CColorsDlg::CColorsDlg(CWnd* parent) : CDialog(IDD_LAYOUT_COLOURS, parent)
{
    OnCommandId(IDC_COLOURS_CHANGE_BACKGROUND, [this] { OnChange(m_background); });
    OnCommandId(IDC_COLOURS_CHANGE_UNSELECTED, [this] { OnChange(m_unselected); });
    OnCommandId(IDC_COLOURS_CHANGE_SELECTED, [this] { OnChange(m_selected); });
}

BOOL CColorsDlg::OnInitDialog()
{
    // The base call comes first, as the texts below need the controls to exist.
    CDialog::OnInitDialog();
    ScaleEditorDialog(this, m_font);
    SetDlgItemText(IDC_COLOURS_BACKGROUND_LABEL, KPWT(110));
    SetDlgItemText(IDC_COLOURS_UNSELECTED_LABEL, KPWT(111));
    SetDlgItemText(IDC_COLOURS_SELECTED_LABEL, KPWT(112));
    for (int id : {IDC_COLOURS_CHANGE_BACKGROUND, IDC_COLOURS_CHANGE_UNSELECTED, IDC_COLOURS_CHANGE_SELECTED})
        SetDlgItemText(id, KPWT(52));
    SetOkCancelIcons(this);
    SetWindowText(KPWT(283));
    return TRUE;
}

void CColorsDlg::OnChange(COLORREF& colour)
{
    CColorDialog chooser(colour, kChooserFlags, this);
    // Cancelling the chooser leaves the member and the swatches as they were.
    if (chooser.DoModal() != IDOK) return;
    colour = chooser.GetColor();
    Invalidate();
    // Paints at once instead of waiting for the next paint message.
    UpdateWindow();
}

void CColorsDlg::OnPaint()
{
    CPaintDC dc(this);
    for (auto [id, colour] : {std::pair{int(IDC_COLOURS_BACKGROUND), m_background},
                              {int(IDC_COLOURS_UNSELECTED), m_unselected},
                              {int(IDC_COLOURS_SELECTED), m_selected}}) {
        CWnd* swatch = GetDlgItem(id);
        if (!swatch) continue;
        CRect r;
        swatch->GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates, while the paint context draws in client
        // ones.
        ScreenToClient(&r);
        // Leaves a one pixel rim of the swatch control unpainted.
        r.DeflateRect(1, 1);
        CBrush brush(colour);
        dc.FillRect(&r, &brush);
    }
}
