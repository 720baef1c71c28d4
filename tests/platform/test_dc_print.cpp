// The print runner: hooks in order, page ranges, dialogs, preview and a real PDF printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "platform/print.h"
#include "platform/testhooks.h"
#include "tests/platform/test_dc_support.h"

namespace {

// A view printing numbered A4 pages in tenths of a millimetre: a bar along the bottom
// of the sheet, as wide as 100 units per page number.
class PageView : public pv::PrintHooks {
public:
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        calls += "prepare ";
        if (!hasProject)
            return FALSE;
        info->SetMaxPage(maxPage);
        info->m_rectDraw = CRect(0, 0, 2100, -2970);
        return pv::DoPreparePrinting(info);
    }
    void OnBeginPrinting(CDC*, CPrintInfo*) override { calls += "begin "; }
    void OnPrint(CDC* dc, CPrintInfo* info) override
    {
        calls += "page" + std::to_string(info->m_nCurPage) + " ";
        preview = info->m_bPreview != FALSE;
        dc->SetMapMode(MM_LOMETRIC);
        CBrush black(RGB(0, 0, 0));
        RECT bar{0, -2900, int(100 * info->m_nCurPage), -2970};
        dc->FillRect(&bar, &black);
    }
    void OnEndPrinting(CDC*, CPrintInfo*) override { calls += "end"; }

    bool hasProject = true;
    UINT maxPage = 2;
    std::string calls;
    bool preview = false;
};

// Width in pixels of the bar on the last row of a page.
int BarWidth(const QImage& page)
{
    int n = 0;
    while (n < page.width() && PixelAt(page, n, page.height() - 1) == RGB(0, 0, 0))
        ++n;
    return n;
}

class DcPrint : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        pv::SetPrintTestHooks(&hooks);
        pv::test::SetScripting(true);
        pv::test::ClearDialogLog();
    }
    void TearDown() override
    {
        pv::SetPrintTestHooks(nullptr);
        bool left;
        while (pv::test::TakePrintDialogReply(left)) {
        }
        pv::test::ClearDialogLog();
        pv::test::SetScripting(false);
    }
    // TRUE when a print-dialog reply is still queued (none was taken).
    static bool ReplyLeft()
    {
        bool accept;
        return pv::test::TakePrintDialogReply(accept);
    }
    pv::PrintTestHooks hooks;
    PageView view;
};

TEST_F(DcPrint, PrintingRunsTheHooksInOrderOnWholeA4Sheets)
{
    hooks.dpi = 50;
    pv::test::QueuePrintDialogReply(true);
    EXPECT_TRUE(pv::RunPrintJob(view, pv::PrintMode::WithDialog));
    EXPECT_EQ(view.calls, "prepare begin page1 page2 end");
    EXPECT_FALSE(ReplyLeft());
    EXPECT_FALSE(view.preview);
    ASSERT_EQ(hooks.pages.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(hooks.pages[i].width(), 413);
        EXPECT_EQ(hooks.pages[i].height(), 585);
        // 100 units per page number from the sheet's left edge: 20 and 39 pixels at 50 dpi.
        EXPECT_NEAR(BarWidth(hooks.pages[i]), int(std::lround(100.0 * (i + 1) * 50 / 254)), 1) << i;
    }
}

TEST_F(DcPrint, JobsThatPrintNothing)
{
    struct Case { const char* what; bool project; UINT maxPage; bool accept; bool result; size_t pages; } cases[] = {
        {"dialog cancelled", true, 2, false, false, 0},
        {"no project", false, 2, true, false, 0},
        {"empty report", true, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        hooks = pv::PrintTestHooks();
        pv::test::QueuePrintDialogReply(c.accept);
        PageView v;
        v.hasProject = c.project;
        v.maxPage = c.maxPage;
        EXPECT_EQ(pv::RunPrintJob(v, pv::PrintMode::WithDialog), c.result) << c.what;
        EXPECT_EQ(hooks.pages.size(), c.pages) << c.what;
        ReplyLeft();
    }
    // No reply queued: the dialog counts as cancelled and is logged.
    pv::test::ClearDialogLog();
    hooks = pv::PrintTestHooks();
    EXPECT_FALSE(pv::RunPrintJob(view, pv::PrintMode::WithDialog));
    EXPECT_TRUE(hooks.pages.empty());
    ASSERT_EQ(pv::test::UnansweredDialogs().size(), 1u);
    EXPECT_FALSE(pv::PrinterSetup());
}

TEST_F(DcPrint, PreviewAndDirectJobsSkipTheDialog)
{
    pv::test::QueuePrintDialogReply(true);
    EXPECT_TRUE(pv::RunPrintJob(view, pv::PrintMode::Preview));
    EXPECT_TRUE(view.preview);
    EXPECT_EQ(hooks.pages.size(), 2u);
    PageView direct;
    direct.maxPage = 0xFFFF;  // length unknown: one page
    EXPECT_TRUE(pv::RunPrintJob(direct, pv::PrintMode::Direct));
    EXPECT_FALSE(direct.preview);
    EXPECT_TRUE(ReplyLeft());
    EXPECT_EQ(hooks.pages.size(), 3u);
}

TEST_F(DcPrint, PrinterOutputStartsAtTheSheetCorner)
{
    pv::SetPrintTestHooks(nullptr);
    QTemporaryDir dir;
    QString pdf = dir.filePath("out.pdf");
    QPrinter& printer = pv::ApplicationPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    EXPECT_TRUE(pv::RunPrintJob(view, pv::PrintMode::Direct));
    printer.setOutputFileName(QString());
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess info;
    info.start("pdfinfo", {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+2"))) << text.toStdString();
    EXPECT_TRUE(text.contains("595.276 x 841.89") || text.contains("595 x 842")) << text.toStdString();

    // The bar of page 2 (200 units = 20 mm) reaches the sheet's left and bottom edges.
    QProcess render;
    render.start("pdftoppm", {"-r", "50", "-f", "2", "-l", "2", "-png", pdf, dir.filePath("p")});
    ASSERT_TRUE(render.waitForFinished(30000));
    QImage page(dir.filePath("p-2.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(BarWidth(page.convertToFormat(QImage::Format_RGB32)), 39, 2);
}

}  // namespace
