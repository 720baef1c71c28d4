/*
 * Edits a panel's ends, height and colour, and checks the height before closing. The caller sets
 * the public members before the dialog runs and reads them after OK. The colour itself lives in
 * m_color; the RGB text and the painted rectangle are derived from it.
 */
#include "editors/room/panel_props_dlg.h"

#include "editors/room/dialog_setup.h"
#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/filedialog.h"
#include "platform/gdi.h"
#include "platform/msgbox.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"

CWallPropsDlg::CWallPropsDlg() : CDialog(IDD_PANEL_PROPERTIES)
{
    OnCommandId(IDC_PANEL_PICK_COLOUR, [this] { OnPickColor(); });
}

BOOL CWallPropsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareRoomDialog(this, m_font, 384);
    if (m_singlePanel == -1)
        for (UINT id : {IDC_PANEL_X1, IDC_PANEL_Y1, IDC_PANEL_X2, IDC_PANEL_Y2}) GetDlgItem(id)->EnableWindow(FALSE);
    SetDlgItemText(IDC_PANEL_COLOUR_LABEL, LabelText(80));
    SetDlgItemText(IDC_PANEL_HEIGHT_LABEL, LabelText(213));
    // The control only marks a place: OnPaint draws the colour into its rectangle.
    m_swatch.ShowWindow(SW_HIDE);
    FormatColour();
    UpdateData(FALSE);
    return TRUE;
}

void CWallPropsDlg::FormatColour()
{
    m_rgbText.Format("RGB: %d,%d,%d", GetRValue(m_color), GetGValue(m_color), GetBValue(m_color));
}

void CWallPropsDlg::OnPickColor()
{
    CColorDialog dialog(m_color, CC_RGBINIT | CC_FULLOPEN, AfxGetMainWnd());
    if (dialog.DoModal() != IDOK) return;
    m_color = dialog.GetColor();
    FormatColour();
    // Only this field is set, since a full UpdateData(FALSE) would overwrite values typed but not
    // yet read.
    SetDlgItemText(IDC_PANEL_RGB, m_rgbText);
    Invalidate(TRUE);
    UpdateWindow();
}

void CWallPropsDlg::OnPaint()
{
    CPaintDC dc(this);
    RECT r;
    m_swatch.GetWindowRect(&r);
    ScreenToClient(&r);
    CBrush brush(m_color);
    CBrush* old = dc.SelectObject(&brush);
    dc.Rectangle(&r);
    // The brush must leave the device context before it is destroyed at the end of the function.
    dc.SelectObject(old);
}

void CWallPropsDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    // With a maximum of 2.8, 2.8 is taken and 2.81 refused; while m_maxHeight is still 0, no
    // height passes.
    if (m_panelHeight <= 0 || m_panelHeight > m_maxHeight) {
        AfxMessageBox(KPWT(241), MB_OK);
        return;
    }
    EndDialog(IDOK);
}

void CWallPropsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PANEL_SWATCH, m_swatch);
    DDX_Text(dx, IDC_PANEL_X1, m_x1);
    DDX_Text(dx, IDC_PANEL_Y1, m_y1);
    DDX_Text(dx, IDC_PANEL_X2, m_x2);
    DDX_Text(dx, IDC_PANEL_Y2, m_y2);
    DDX_Text(dx, IDC_PANEL_HEIGHT, m_panelHeight);
    DDX_Text(dx, IDC_PANEL_RGB, m_rgbText);
}
