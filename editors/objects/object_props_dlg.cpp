/*
 * Edits one placed object, or just the angle of several, depending on m_hasPreview, which the
 * caller sets together with m_object. OnInitDialog copies the object's values into the member
 * fields and UpdateData moves them to the controls through DoDataExchange. Nothing typed reaches
 * m_object before OnOK, which first needs TakeTypedValues to succeed.
 */
#include "editors/objects/object_props_dlg.h"

#include "editors/objects/object_dialog_support.h"
#include "lib/KPWDLL.h"
#include "platform/controls.h"
#include "platform/ddx.h"
#include "resources/control_ids.h"

namespace {

// Ids that the dialog does not have are skipped.
void Disable(CWnd* dialog, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (CWnd* w = dialog->GetDlgItem(id)) w->EnableWindow(FALSE);
}

}  // namespace

// Rounds by way of text, so 2.3456 comes back as the double parsed from 2.35.
double RoundedToCentimetres(double v)
{
    return pv::ParseDouble(pv::FormatDouble(v, 2));
}

CObjectPropertiesDlg::CObjectPropertiesDlg(CWnd* parent) : CObjectPreviewDlg(IDD_OBJECT_PROPERTIES, parent)
{
    OnCommandId(IDC_OBJPROPS_CHOOSE_COLOUR, [this] { OnChooseColor(); });
    OnCommandId(IDC_OBJPROPS_REFRESH, [this] { OnRefreshPreview(); });
}

BOOL CObjectPropertiesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpDialog(m_hasPreview == 1);
    if (m_preview) m_preview->LoadMesh(m_object.GetFigurePath(m_objectFolder));
    SetButtonIcon(this, IDOK, IDI_OK);
    SetButtonIcon(this, IDCANCEL, IDI_CANCEL);
    SetButtonIcon(this, IDC_OBJPROPS_REFRESH, IDI_REFRESH_PREVIEW);
    SetTexts();
    if (m_hasPreview == 1)
        ShowObject();
    else
        ShowSeveral();
    // This has to follow ShowObject, which overwrites the three members, and precede UpdateData,
    // which sends them to the controls.
    m_posX = RoundedToCentimetres(m_posX);
    m_posY = RoundedToCentimetres(m_posY);
    m_posZ = RoundedToCentimetres(m_posZ);
    UpdateData(FALSE);
    if (m_hasPreview == 1) OnRefreshPreview();
    return TRUE;
}

void CObjectPropertiesDlg::SetTexts()
{
    SetDlgItemText(IDC_OBJPROPS_POS_LABEL, KPWT(54));
    SetDlgItemText(IDC_OBJPROPS_SIZE_LABEL, KPWT(84));
    SetDlgItemText(IDC_OBJPROPS_ANGLE_LABEL, KPWT(81));
    SetDlgItemText(IDC_OBJPROPS_COLOUR_LABEL, KPWT(80));
    SetDlgItemText(IDC_OBJPROPS_GROUP, KPWT(85));
    SetDlgItemText(IDC_OBJPROPS_CHOOSE_COLOUR, KPWT(52));
}

void CObjectPropertiesDlg::ShowObject()
{
    SetWindowText(m_object.GetDisplayName(m_objectFolder, m_nameList));
    m_posX = m_object.position.x;
    m_posY = m_object.position.y;
    m_posZ = m_object.position.z;
    m_sizeX = m_object.size.x;
    m_sizeY = m_object.size.y;
    m_sizeZ = m_object.size.z;
    m_angle = m_object.angle;
    // Entries from 2 on have no colour to choose. Entries 0 and 1 show theirs, and so does -1, an
    // imported mesh.
    if (m_object.catalogueIndex >= 2)
        Disable(this, {IDC_OBJPROPS_COLOUR_LABEL, IDC_OBJPROPS_COLOUR});
    else
        m_colorText = ColourChosenText(m_object.colour);
}

void CObjectPropertiesDlg::ShowSeveral()
{
    SetWindowText(KPWT(86));
    m_angle = 0.0;
    // The angle field stays enabled. The colour button is not in the list either; OnChooseColor
    // ignores its click in mode 0.
    Disable(this, {IDC_OBJPROPS_COLOUR_LABEL, IDC_OBJPROPS_POS_X, IDC_OBJPROPS_POS_Y, IDC_OBJPROPS_POS_Z,
                   IDC_OBJPROPS_SIZE_X, IDC_OBJPROPS_SIZE_Y, IDC_OBJPROPS_SIZE_Z, IDC_OBJPROPS_COLOUR});
    m_colorText.Empty();
}

void CObjectPropertiesDlg::OnRefreshPreview()
{
    if (m_hasPreview == 1) RefreshPreview();
}

void CObjectPropertiesDlg::OnChooseColor()
{
    if (m_hasPreview == 1) ChooseColour();
}

void CObjectPropertiesDlg::OnOK()
{
    // Returning before EndDialog keeps the dialog open and m_object as it was.
    if (!TakeTypedValues()) return;
    m_object.angle = m_angle;
    // In mode 0 the position and size fields are disabled, so the angle is the one value here that
    // the user could type.
    m_object.position = Point3D(m_posX, m_posY, m_posZ);
    m_object.size = TypedSize();
    OnRefreshPreview();
    EndDialog(IDOK);
}

void CObjectPropertiesDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Both object dialogs pass their ids in this order: size x, y, z, then the angle.
    static const int kSizeAndAngle[4] = {IDC_OBJPROPS_SIZE_X, IDC_OBJPROPS_SIZE_Y, IDC_OBJPROPS_SIZE_Z,
                                         IDC_OBJPROPS_ANGLE};
    ExchangeSizeAndAngle(dx, kSizeAndAngle);
    DDX_Text(dx, IDC_OBJPROPS_POS_X, m_posX);
    DDX_Text(dx, IDC_OBJPROPS_POS_Y, m_posY);
    DDX_Text(dx, IDC_OBJPROPS_POS_Z, m_posZ);
    DDX_Text(dx, IDC_OBJPROPS_COLOUR, m_colorText);
}
