/*
 * Lists each room followed by its models, lets the user select models, and writes the selection to
 * a DXF file. The list text itself carries the structure: a leading '*' marks a room line, and
 * positions are counted back from those marks when the export starts. The caller must set the
 * rooms and the engine before the dialog opens, because the list is filled during initialisation.
 */
#include "reports/dialogs/dxf_export_dlg.h"

#include "lib/KPWDLL.h"
#include "platform/cursor.h"
#include "platform/ddx.h"
#include "platform/filedialog.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"
#include "zkr/zkr.h"

namespace {

bool IsRoomLine(const CString& line)
{
    return !line.IsEmpty() && line[0] == '*';
}

}  // namespace

CDxfExportDlg::CDxfExportDlg(CWnd* parent) : CDialog(IDD_DXF_EXPORT, parent)
{
    OnNotifyCode(IDC_DXF_EXPORT_LIST, LBN_SELCHANGE, [this]() { OnSelChange(); });
}

BOOL CDxfExportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    if (m_rooms) {
        for (const CRoom& room : *m_rooms) {
            CString header = "*" + room.m_name;
            m_modelList.AddString(header.MakeUpper());
            // The indent keeps a model whose name begins with '*' from being taken for a room
            // line.
            for (const LuminaireModel& model : room.m_models) m_modelList.AddString("  " + model.MODELO);
        }
    }
    SetDlgItemText(IDC_DXF_EXPORT_NAME_GROUP, KPWT(15));
    SetDlgItemText(IDC_DXF_EXPORT_LIST_GROUP, KPWT(167));
    static_cast<CButton*>(GetDlgItem(IDOK))->SetIcon(LoadIconResource(IDI_OK));
    static_cast<CButton*>(GetDlgItem(IDCANCEL))->SetIcon(LoadIconResource(IDI_CANCEL));
    SetWindowText(KPWT(422));
    return TRUE;
}

void CDxfExportDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_DXF_EXPORT_NAME, m_nameEdit);
    DDX_Control(dx, IDC_DXF_EXPORT_LIST, m_modelList);
    DDX_Text(dx, IDC_DXF_EXPORT_NAME, m_exportName);
}

// Room lines never stay selected, whichever line the caret is on.
void CDxfExportDlg::OnSelChange()
{
    for (int i = 0; i < m_modelList.GetCount(); i++) {
        CString line;
        m_modelList.GetText(i, line);
        // Compared with 0 because LB_ERR is -1, which a plain truth test would count as selected.
        if (IsRoomLine(line) && m_modelList.GetSel(i) > 0) m_modelList.SetSel(i, FALSE);
    }
}

std::vector<ChosenModel> CDxfExportDlg::ChosenModels() const
{
    std::vector<ChosenModel> chosen;
    // Starts at -1 so that the first room line makes it 0, while models count from 1. For "*A", "
    // x", "  y", "*B", "  z" with y and z selected, the result is {0, 2} and {1, 1}. A room
    // without models still advances the count, keeping it in step with m_rooms.
    int room = -1;
    int model = 0;
    for (int i = 0; i < m_modelList.GetCount(); i++) {
        CString line;
        m_modelList.GetText(i, line);
        if (IsRoomLine(line)) {
            room++;
            model = 0;
            continue;
        }
        model++;
        if (m_modelList.GetSel(i) > 0) chosen.push_back({room, model});
    }
    return chosen;
}

void CDxfExportDlg::OnOK()
{
    // UpdateData copies the typed name into m_exportName, which the export record uses below.
    if (!UpdateData(TRUE) || !m_rooms || !m_engine) return;
    const std::vector<ChosenModel> chosen = ChosenModels();
    if (chosen.empty()) {
        AfxMessageBox(KPWT(99));
        return;
    }
    const CDXF_EXPORT record = BuildDxfExport(m_exportName, *m_rooms, chosen);
    CFileDialog save(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_SHAREAWARE,
                     m_engine->TT(1), this);
    if (save.DoModal() != IDOK) return;
    int result;
    {
        // The inner scope ends the wait cursor before a message box appears.
        CWaitCursor wait;
        result = m_engine->Exportar(save.GetPathName(), record);
    }
    if (result != 0) {
        AfxMessageBox(KPWT(423));
        // Returning without EndDialog keeps the dialog and its selection for another try.
        return;
    }
    AfxMessageBox(KPWT(424));
    EndDialog(IDOK);
}
