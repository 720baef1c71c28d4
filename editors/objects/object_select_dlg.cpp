/*
 * Chooses an object type from a list read from a text file, or from an imported 3DS mesh, and
 * previews it. A list row number is used directly as the catalogue index, so the order of the
 * file's lines must match the catalogue and the default size table. Index -1 means an imported
 * mesh whose path is in the object's name, and -2 means no type yet. Selecting or importing
 * changes m_object at once, while size and angle reach it only in OnOK.
 */
#include "editors/objects/object_select_dlg.h"

#include "editors/objects/object_dialog_support.h"
#include "lib/KPWDLL.h"
#include "model/l3ds.h"
#include "platform/cursor.h"
#include "platform/ddx.h"
#include "platform/file.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "resources/control_ids.h"

namespace {

// Indexed by m_nameList, which FillList first checks to be 0 to 2.
const char* const kNameFiles[3] = {"\\Objetos.dat", "\\Objetos1.dat", "\\Objetos2.dat"};

}  // namespace

CObjectSelectDlg::CObjectSelectDlg(CWnd* parent) : CObjectPreviewDlg(IDD_OBJECT_SELECT, parent)
{
    OnNotifyCode(IDC_OBJSEL_LIST, LBN_SELCHANGE, [this] { OnSelChangeList(); });
    OnCommandId(IDC_OBJSEL_CHOOSE_COLOUR, [this] { OnChooseColor(); });
    OnCommandId(IDC_OBJSEL_REFRESH, [this] { OnRefreshPreview(); });
    OnCommandId(IDC_OBJSEL_IMPORT, [this] { OnImport3ds(); });
}

BOOL CObjectSelectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpDialog(true);
    SetButtonIcon(this, IDOK, IDI_OK);
    SetButtonIcon(this, IDCANCEL, IDI_CANCEL);
    SetButtonIcon(this, IDC_OBJSEL_REFRESH, IDI_REFRESH_PREVIEW);
    SetButtonIcon(this, IDC_OBJSEL_IMPORT, IDI_IMPORT_3DS);
    SetTexts();
    // Filling needs m_list bound to its control; the DDX_Control call in DoDataExchange does that
    // during CDialog::OnInitDialog.
    FillList();
    m_colorText.Empty();
    m_sizeX = m_sizeY = m_sizeZ = 1.0;
    // Without a type the first entry is taken. An imported mesh (-1) stays as it is, with no row
    // selected and sizes of 1.
    if (m_object.catalogueIndex == -2) m_object.catalogueIndex = 0;
    if (m_object.catalogueIndex >= 0) {
        m_list.SetCurSel(m_object.catalogueIndex);
        TakeDefaultSizes(m_object.catalogueIndex);
        if (m_object.catalogueIndex <= 1) m_colorText = ColourListText(m_object.colour);
    }
    // Comes after TakeDefaultSizes, so that the mesh is first shown at the size the fields hold.
    m_preview->m_scale = TypedSize();
    m_angle = 0.0;
    UpdateData(FALSE);
    m_preview->LoadMesh(m_object.GetFigurePath(m_objectFolder));
    return TRUE;
}

void CObjectSelectDlg::SetTexts()
{
    SetDlgItemText(IDC_OBJSEL_SIZE_X_LABEL, KPWT(77));
    SetDlgItemText(IDC_OBJSEL_SIZE_Y_LABEL, KPWT(78));
    SetDlgItemText(IDC_OBJSEL_SIZE_Z_LABEL, KPWT(79));
    SetDlgItemText(IDC_OBJSEL_COLOUR_LABEL, KPWT(80));
    SetDlgItemText(IDC_OBJSEL_ANGLE_LABEL, KPWT(81));
    SetDlgItemText(IDC_OBJSEL_GROUP, KPWT(3));
    SetDlgItemText(IDC_OBJSEL_CHOOSE_COLOUR, KPWT(52));
    SetWindowText(KPWT(82));
}

// An unknown name list or a file that does not open leaves the list empty, without a message.
void CObjectSelectDlg::FillList()
{
    m_list.ResetContent();
    if (m_nameList < 0 || m_nameList > 2) return;
    CStdioFile f;
    if (!f.Open(m_objectFolder + kNameFiles[m_nameList], CFile::modeRead | CFile::shareDenyNone | CFile::typeText))
        return;
    CString line;
    while (f.ReadString(line)) m_list.AddString(line);
}

void CObjectSelectDlg::TakeDefaultSizes(int index)
{
    // Without a table each size is 1.
    Point3D size = m_defaultSizeTable ? m_defaultSizeTable->At(index) : Point3D(1.0, 1.0, 1.0);
    m_sizeX = size.x;
    m_sizeY = size.y;
    m_sizeZ = size.z;
}

void CObjectSelectDlg::OnSelChangeList()
{
    int i = m_list.GetCurSel();
    // No row is selected, so the type chosen before stays.
    if (i == LB_ERR) return;
    m_object.catalogueIndex = i;
    // The name may still hold the path of an earlier import, which no longer applies to a
    // catalogue entry.
    m_object.name.Empty();
    TakeDefaultSizes(i);
    if (i <= 1) m_colorText = ColourListText(m_object.colour);
    UpdateData(FALSE);
    m_preview->LoadMesh(m_object.GetFigurePath(m_objectFolder));
    OnRefreshPreview();
}

void CObjectSelectDlg::OnImport3ds()
{
    CFileDialog open(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, KPWT(83), this);
    if (open.DoModal() != IDOK) return;
    CString path = open.GetPathName();
    L3DS figure;
    {
        // The inner block ends the wait cursor as soon as the file has been read.
        CWaitCursor wait;
        if (!figure.LoadFile(path)) {
            // A mesh that cannot be read changes nothing: the type chosen before stays.
            wait.Restore();
            AfxMessageBox(KPWT(49), MB_OK);
            return;
        }
    }
    m_object.catalogueIndex = -1;
    m_object.name = path;
    m_sizeX = m_sizeY = m_sizeZ = 1.0;
    // Clears the selection, since no row stands for the imported mesh.
    m_list.SetCurSel(-1);
    UpdateData(FALSE);
    m_preview->ShowFigure(figure);
    OnRefreshPreview();
}

void CObjectSelectDlg::OnRefreshPreview()
{
    if (m_object.catalogueIndex != -2) RefreshPreview();
}

void CObjectSelectDlg::OnOK()
{
    // A failed reading leaves the dialog open, with size and angle in m_object unchanged.
    if (!TakeTypedValues()) return;
    m_object.size = TypedSize();
    m_object.angle = m_angle;
    EndDialog(IDOK);
}

void CObjectSelectDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    static const int kSizeAndAngle[4] = {IDC_OBJSEL_SIZE_X, IDC_OBJSEL_SIZE_Y, IDC_OBJSEL_SIZE_Z, IDC_OBJSEL_ANGLE};
    DDX_Control(dx, IDC_OBJSEL_LIST, m_list);
    ExchangeSizeAndAngle(dx, kSizeAndAngle);
    DDX_Text(dx, IDC_OBJSEL_COLOUR, m_colorText);
}
