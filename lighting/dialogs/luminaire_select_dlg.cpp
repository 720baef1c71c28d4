/*
 * Shows texts that the opener has put into the members before DoModal, and lets three of them be
 * changed. FillGrid lays the texts out as rows, and OnAcceptValues reads back the description,
 * flux and price and closes the dialog if LuminaireValuesValid accepts the last two. An opener
 * should read the members after IDOK alone, as a refused attempt has already changed them.
 */
#include "lighting/dialogs/luminaire_select_dlg.h"

#include <climits>

#include "lib/KPWDLL.h"
#include "roomview/color_edit.h"
#include "platform/controls.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"

namespace {

constexpr int kRows = 16;
// Rows 0 to 13 are fixed and cannot be edited, which is why flux and price have to be the last two
// rows. A new read-only row goes before them and moves all four numbers.
constexpr int kFixedRows = 14;
constexpr int kFluxRow = 14;
constexpr int kPriceRow = 15;
constexpr COLORREF kLabelBack = RGB(255, 255, 225);
constexpr COLORREF kLabelText = RGB(0, 0, 128);

}  // namespace

// A flux of "0.9" is refused and "1" accepted; "2147483647.9" still passes because its whole part
// fits, "2147483648" does not. The limit is computed in double, since INT_MAX + 1 would overflow
// an int. A price of "0" is valid.
int LuminaireValuesValid(const char* flux, const char* price)
{
    double fluxValue = 0.0, priceValue = 0.0;
    if (!ReadTypedNumber(flux, fluxValue) || !ReadTypedNumber(price, priceValue)) return 0;
    // The flux is taken as a whole number: its whole part must be positive and fit an int.
    return fluxValue >= 1.0 && fluxValue < double(INT_MAX) + 1.0 && priceValue >= 0.0 ? 1 : 0;
}

CLuminaireSelectDlg::CLuminaireSelectDlg() : CDialog(IDD_LUMINAIRE_PROPERTIES)
{
    OnCommandId(IDC_LUMPROPS_ACCEPT, [this] { OnAcceptValues(); });
    OnCommandId(IDC_LUMPROPS_CANCEL, [this] { OnCancel(); });
}

BOOL CLuminaireSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    int widths[] = {25, 75};
    KPWRedimGrid(&m_grid, widths, 2, kRows);
    static_cast<CButton*>(GetDlgItem(IDC_LUMPROPS_ACCEPT))->SetIcon(LoadIconResource(IDI_OK));
    static_cast<CButton*>(GetDlgItem(IDC_LUMPROPS_CANCEL))->SetIcon(LoadIconResource(IDI_CANCEL));
    SetDlgItemText(IDC_LUMPROPS_DESCRIPTION_LABEL, KPWT(7));
    SetWindowText(KPWT(3));
    FillGrid();
    return TRUE;
}

void CLuminaireSelectDlg::FillGrid()
{
    m_grid.SetRows(kRows);
    m_grid.SetCol(0);
    m_grid.SetFixedRows(kFixedRows);
    m_grid.SetBackColorFixed(kLabelBack);
    m_grid.SetForeColorFixed(kLabelText);
    // The fixed colours set above do not reach these two rows, so their cells are coloured one by
    // one, with white marking the values that can be typed.
    for (int row : {kFluxRow, kPriceRow}) {
        for (int col : {0, 1}) {
            m_grid.SetRow(row);
            m_grid.SetCol(col);
            m_grid.SetCellBackColor(col == 1 ? RGB(255, 255, 255) : kLabelBack);
            m_grid.SetCellForeColor(kLabelText);
        }
    }
    m_grid.SetCol(1);
    for (int row = 0; row < kRows; ++row) {
        m_grid.SetRow(row);
        m_grid.SetCellAlignment(0);
    }
    const struct {
        CString label;
        // Refers to the dialog's member without copying it; the array lives no longer than this
        // call, so the reference stays valid. The order of the entries must agree with the row
        // constants.
        const CString& value;
    } rows[kRows] = {
        {KPWT(32), m_emergencyLamp},        {KPWT(33), m_secondLamp},     {KPWT(425) + ": ", m_permanent},
        {KPWT(426) + ": ", m_combined},     {KPWT(328) + " (w)", m_power}, {KPWT(35), m_ip},
        {KPWT(415), m_ik},                  {KPWT(36), m_autonomy},       {KPWT(37), m_supply},
        {KPWT(38), m_battery},              {KPWT(40) + " (mm)", m_dimX}, {KPWT(41) + " (mm)", m_dimY},
        {KPWT(42) + " (mm)", m_dimZ},       {KPWT(43), m_standard},       {KPWT(34) + " (lm)", m_flux},
        {KPWT(39) + " (eur)", m_price},
    };
    for (int row = 0; row < kRows; ++row) {
        m_grid.SetTextMatrix(row, 0, rows[row].label);
        m_grid.SetTextMatrix(row, 1, rows[row].value);
    }
    // The column is still 1, so the current cell ends on the flux value, the first one that can be
    // edited.
    m_grid.SetRow(kFluxRow);
}

void CLuminaireSelectDlg::OnOK()
{
    // Enter in the description closes only through the same checks as the OK button.
    OnAcceptValues();
}

void CLuminaireSelectDlg::OnAcceptValues()
{
    // An open editor holds text the grid does not have yet, so it is committed before the two
    // cells are read.
    if (m_grid.EditorVisible()) m_grid.CommitEditor();
    // Brings the edited description into m_description through DoDataExchange; a failed exchange
    // leaves the dialog open.
    if (!UpdateData(TRUE)) return;
    m_flux = m_grid.GetTextMatrix(kFluxRow, 1);
    m_price = m_grid.GetTextMatrix(kPriceRow, 1);
    // On refusal the dialog stays open with the typed texts still in the grid, ready to be
    // corrected.
    if (LuminaireValuesValid(m_flux, m_price)) EndDialog(IDOK);
    else AfxMessageBox(KPWT(74), MB_OK);
}

void CLuminaireSelectDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Works in both directions: into the edit control when the dialog starts, and back out of it
    // in OnAcceptValues.
    DDX_Text(dx, IDC_LUMPROPS_DESCRIPTION, m_description);
    DDX_Control(dx, IDC_LUMPROPS_VALUES, m_grid);
}
