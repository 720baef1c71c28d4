/*
 * Runs the export from the dialog's own message handling: initialisation sizes the bar and starts
 * a timer, and the first tick writes the file synchronously. The writer reports back through
 * Advance, and m_result, negative until then, keeps a later tick from writing again.
 */
#include "reports/dialogs/pdf_export_dlg.h"

#include "lib/KPWDLL.h"
#include "platform/cursor.h"
#include "platform/ddx.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "resources/control_ids.h"

namespace {

constexpr UINT_PTR kWriteTimer = 1;
constexpr int kStep = 10;

}  // namespace

BOOL CPdfExportDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    {
        CClientDC dc(this);
        KPWRegeneraDialogo(&dc, this, &m_font, 1);
    }
    static_cast<CButton*>(GetDlgItem(IDOK))->SetIcon(LoadIconResource(IDI_OK));
    const int steps = m_report ? m_report->PageCount() + m_report->ImageCount() : 0;
    // One step per page and image plus one more: 3 pages and 2 images give 0 to 60.
    m_progress.SetRange32(0, steps * kStep + kStep);
    m_progress.SetPos(0);
    m_progress.SetStep(kStep);
    SetWindowText(KPWT(406));
    // The file is written once the dialog shows.
    SetTimer(kWriteTimer, 0);
    return TRUE;
}

void CPdfExportDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_PDF_EXPORT_PROGRESS, m_progress);
}

void CPdfExportDlg::OnTimer(UINT_PTR id)
{
    if (id != kWriteTimer) return;
    // Windows timers repeat until killed.
    KillTimer(kWriteTimer);
    if (m_result < 0) WriteFile();
}

void CPdfExportDlg::Advance(int done, int /*total*/)
{
    m_progress.SetPos(done * kStep);
}

void CPdfExportDlg::WriteFile()
{
    {
        // Scoped so the wait cursor ends before the outcome is shown.
        CWaitCursor wait;
        m_result = m_report ? PdfWriter(*m_report, this).WritePdf(m_path) : pdfNoPage;
    }
    m_progress.ShowWindow(SW_HIDE);
    if (m_result != pdfWritten) SetDlgItemText(IDC_PDF_EXPORT_OUTCOME, KPWT(423));
    GetDlgItem(IDC_PDF_EXPORT_OUTCOME)->ShowWindow(SW_SHOW);
    GetDlgItem(IDOK)->ShowWindow(SW_SHOW);
}
