// The PDF writer's dialog: it writes the report once it shows, follows the
// writer's steps with its progress bar and tells the outcome.

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/controls.h"
#include "platform/progressctrl.h"
#include "platform/testhooks.h"
#include "reports/dialogs/pdf_export_dlg.h"
#include "resources/control_ids.h"
#include "tests/reports/sample_report.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_test_app.h"
#include "tests/zkr/zkr_test_util.h"

namespace {

// Takes the PDF export dialog through one success and two failures, checking the result code, the
// texts, the visible controls, the progress and the file on disk. Opening the dialog writes
// nothing; the work starts when timer 1 fires, which the callback does by hand. The callback
// therefore looks at the state before and after the timer, then presses OK to let DoModal return.
class PdfExportDialog : public ::testing::Test {
protected:
    void SetUp() override { EnsureShellTestApp(); }
    pv::testing::NumberedLanguage language;
    TempDir dir;
};

// Each page holds one short text and no picture; a count of 0 gives the empty report that the
// writer answers with pdfNoPage.
SampleReport Pages(int count)
{
    SampleReport report;
    for (int i = 0; i < count; i++)
        report.pages.push_back({{}, [](PdfContent& c) {
                                    c.PdfFont(0, 40);
                                    c.PdfText(300, -300, "Recinto");
                                }});
    return report;
}

TEST_F(PdfExportDialog, WritesOnceShownAndTellsTheOutcome)
{
    struct Case {
        const char* what;
        int pages;
        bool reachable;
        int result;
        const char* outcome;
    } cases[] = {
        {"written", 3, true, pdfWritten, "Grabaci\xf3n completada."},
        {"folder missing", 3, false, pdfCannotCreate, "T423"},
        {"no page", 0, true, pdfNoPage, "T423"},
    };
    for (const Case& c : cases) {
        const std::string path = c.reachable ? dir.File("report.pdf") : dir.File("no/such/report.pdf");
        // The first and the last case share one path, so the file written by the first must go
        // before the last checks that none exists.
        std::filesystem::remove(path);
        SampleReport report = Pages(c.pages);
        bool writtenAfterShow = false, progressHidden = false, outcomeShown = false;
        CString caption, outcome;
        int position = -1;
        pv::test::OnNextDialog(IDD_PDF_EXPORT, [&](CDialog& d) {
            auto& dialog = static_cast<CPdfExportDlg&>(d);
            // A result of -1 means that the writer has not run yet.
            writtenAfterShow = dialog.m_result == -1 && !std::filesystem::exists(path);
            EXPECT_TRUE(pv::test::FireTimer(&d, 1)) << c.what;
            d.GetWindowText(caption);
            d.GetDlgItemText(IDC_PDF_EXPORT_OUTCOME, outcome);
            progressHidden = !d.GetDlgItem(IDC_PDF_EXPORT_PROGRESS)->IsWindowVisible();
            outcomeShown = d.GetDlgItem(IDC_PDF_EXPORT_OUTCOME)->IsWindowVisible() &&
                           d.GetDlgItem(IDOK)->IsWindowVisible();
            position = dialog.m_progress.GetPos();
            // The result code in the name keeps the pictures of the cases apart.
            pv::test::GrabWindow(&d).save(QString("pdf_export_%1.png").arg(c.result));
            pv::test::PressButton(&d, IDOK);
        });
        CPdfExportDlg dialog;
        dialog.m_report = &report;
        dialog.m_path = path.c_str();
        EXPECT_EQ(dialog.DoModal(), IDOK) << c.what;
        EXPECT_TRUE(writtenAfterShow) << c.what;
        EXPECT_EQ(dialog.m_result, c.result) << c.what;
        EXPECT_STREQ(caption, "T406") << c.what;
        EXPECT_STREQ(outcome, c.outcome) << c.what;
        EXPECT_TRUE(progressHidden) << c.what;
        EXPECT_TRUE(outcomeShown) << c.what;
        EXPECT_EQ(std::filesystem::exists(path), c.result == pdfWritten) << c.what;
        if (c.result == pdfWritten) {
            // The bar moves 10 units for a page, so three pages end at 30.
            EXPECT_EQ(position, 10 * c.pages) << c.what << ": one step per page";
        }
    }
}

}  // namespace
