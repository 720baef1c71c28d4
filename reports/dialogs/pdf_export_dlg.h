// Writes a report into a PDF file once the dialog shows, with a progress bar, and
// then tells the outcome; its only button closes it.
#pragma once

#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/progressctrl.h"
#include "reports/pdf_writer.h"
#include "resources/resource_ids.h"

class CPdfExportDlg : public CDialog, public PdfProgress {
public:
    explicit CPdfExportDlg(CWnd* parent = nullptr) : CDialog(IDD_PDF_EXPORT, parent) {}
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnTimer(UINT_PTR id) override;
    void Advance(int done, int total) override;

    // Set by the opener: the report to write and the file chosen.
    PdfReport* m_report = nullptr;
    CString m_path;
    // The writer's result once it ran; -1 before.
    int m_result = -1;

    CFont m_font;
    CProgressCtrl m_progress;

private:
    void WriteFile();
};
