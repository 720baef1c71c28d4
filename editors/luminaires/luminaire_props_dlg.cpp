/*
 * Shows one set of placement values, checks the three rotations on OK and gives the result back
 * through Mode and Values. m_room, m_multiple and m_fromDxf decide what the lists hold and which
 * controls are usable, so the caller sets them before the dialog opens. Numbers and the check box
 * travel through DoDataExchange; the two list selections do not, FillLists sets them and OnOK
 * reads them back.
 */
#include "editors/luminaires/luminaire_props_dlg.h"

#include "editors/dialog_chrome.h"
#include "lib/KPWDLL.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "resources/control_ids.h"

namespace {

// Both ends are allowed; a NaN fails the comparisons and so does not fit.
bool RotationFits(double v)
{
    return v >= -360 && v <= 360;
}

// The entry for an index, or the first for one outside the list.
int EntryOrFirst(int index, int count)
{
    return index >= 0 && index < count ? index : 0;
}

}  // namespace

CLuminairePropsDlg::CLuminairePropsDlg(CWnd* parent) : CDialog(IDD_PLACEMENT_PROPERTIES, parent) {}

BOOL CLuminairePropsDlg::OnInitDialog()
{
    // The base call attaches the combo boxes and edits to their controls, which FillLists needs.
    CDialog::OnInitDialog();
    ScaleEditorDialog(this, m_font);
    SetTexts();
    SetOkCancelIcons(this);
    // For one luminaire the rotations are written whatever this box says, so it is hidden.
    if (m_multiple == 0) GetDlgItem(IDC_PLACEMENT_IGNORE_ROTATIONS)->ShowWindow(SW_HIDE);
    // With several luminaires x and y are not written back, so they cannot be typed.
    if (m_multiple == 1) {
        GetDlgItem(IDC_PLACEMENT_X)->EnableWindow(FALSE);
        GetDlgItem(IDC_PLACEMENT_Y)->EnableWindow(FALSE);
    }
    FillLists();
    UpdateData(FALSE);
    return TRUE;
}

void CLuminairePropsDlg::SetTexts()
{
    SetDlgItemText(IDC_PLACEMENT_MODEL_LABEL, KPWT(113));
    SetDlgItemText(IDC_PLACEMENT_ROT_X_LABEL, KPWT(114));
    SetDlgItemText(IDC_PLACEMENT_ROT_Y_LABEL, KPWT(115));
    SetDlgItemText(IDC_PLACEMENT_ROT_Z_LABEL, KPWT(81));
    SetDlgItemText(IDC_PLACEMENT_ORDER_LABEL, KPWT(116));
    SetDlgItemText(IDC_PLACEMENT_IGNORE_ROTATIONS, KPWT(117));
    SetWindowText(KPWT(118));
}

void CLuminairePropsDlg::FillLists()
{
    const int models = m_room ? int(m_room->m_models.size()) : 0;
    if (HasKeepEntries()) {
        m_orderCombo.AddString("");
        m_modelCombo.AddString(" ");
    }
    for (const char* order : kRotationOrderNames) m_orderCombo.AddString(order);
    for (int i = 0; i < models; i++) m_modelCombo.AddString(m_room->m_models[size_t(i)].MODELO);
    // With several luminaires entry 0 is the blank keep entry; for DXF points, which have no such
    // entry, it is the first real order or model.
    m_orderCombo.SetCurSel(m_multiple == 1 ? 0 : EntryOrFirst(m_rotationOrder, 6));
    m_modelCombo.SetCurSel(m_multiple == 1 ? 0 : EntryOrFirst(m_modelIndex, models));
}

void CLuminairePropsDlg::OnOK()
{
    if (!UpdateData(TRUE)) return;
    bool ok = true;
    // The loop runs through all three edits before deciding, so every bad value turns red at once
    // and a corrected one goes back to black.
    for (auto [edit, value] : {std::pair{&m_rotXEdit, m_rotX}, {&m_rotYEdit, m_rotY}, {&m_rotZEdit, m_rotZ}}) {
        bool fits = RotationFits(value);
        edit->SetColors(fits ? RGB(0, 0, 0) : RGB(255, 0, 0), RGB(255, 255, 255));
        ok = ok && fits;
    }
    if (!ok) {
        AfxMessageBox(KPWT(74), MB_OK);
        Invalidate();
        return;
    }
    // Takes the keep entry out of the count: selection 0 becomes -1 and selection 3 becomes 2.
    // Without that entry the selection already is the index.
    const int keep = HasKeepEntries() ? 1 : 0;
    m_rotationOrder = m_orderCombo.GetCurSel() - keep;
    m_modelIndex = m_modelCombo.GetCurSel() - keep;
    CDialog::OnOK();
}

void CLuminairePropsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PLACEMENT_ROT_X, m_rotXEdit);
    DDX_Control(dx, IDC_PLACEMENT_ROT_Y, m_rotYEdit);
    DDX_Control(dx, IDC_PLACEMENT_ROT_Z, m_rotZEdit);
    DDX_Control(dx, IDC_PLACEMENT_ORDER, m_orderCombo);
    DDX_Control(dx, IDC_PLACEMENT_MODEL, m_modelCombo);
    DDX_Text(dx, IDC_PLACEMENT_X, m_x);
    DDX_Text(dx, IDC_PLACEMENT_Y, m_y);
    DDX_Text(dx, IDC_PLACEMENT_Z, m_z);
    DDX_Text(dx, IDC_PLACEMENT_ROT_X, m_rotX);
    DDX_Text(dx, IDC_PLACEMENT_ROT_Y, m_rotY);
    DDX_Text(dx, IDC_PLACEMENT_ROT_Z, m_rotZ);
    DDX_Check(dx, IDC_PLACEMENT_IGNORE_ROTATIONS, m_ignoreRotations);
}

LuminairePropsMode CLuminairePropsDlg::Mode() const
{
    // m_multiple is tested first: with 0 the mode is One even if m_fromDxf is set.
    if (m_multiple == 0) return LuminairePropsMode::One;
    return m_fromDxf == 1 ? LuminairePropsMode::DxfPoints : LuminairePropsMode::Several;
}

LuminairePropsValues CLuminairePropsDlg::Values() const
{
    LuminairePropsValues v;
    v.x = m_x;
    v.y = m_y;
    v.z = m_z;
    v.rotX = m_rotX;
    v.rotY = m_rotY;
    v.rotZ = m_rotZ;
    v.ignoreRotations = m_ignoreRotations;
    v.rotationOrder = m_rotationOrder;
    v.modelIndex = m_modelIndex;
    return v;
}
