/*
 * Runs a print job for a view. RunPrintJob first lets OnPreparePrinting accept or cancel it, then
 * sends it to test images, the printer or the preview window. These routes share PrintPages, which
 * brackets the page loop with OnBeginPrinting and OnEndPrinting and leaves the change of sheet to
 * two callbacks. CPrintInfo carries the page limits and the current page between the runner and
 * the view.
 */
#include "platform/print.h"

#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <cmath>

#include "platform/testhooks.h"

namespace {

// Not owned: the hooks object must outlive the jobs run while it is set.
pv::PrintTestHooks* g_testHooks = nullptr;

// A printer dialog under test scripting: the queued reply, cancelled when there is none.
bool ScriptedReply()
{
    bool accept = false;
    return pv::test::TakePrintDialogReply(accept) && accept;
}

// The first and last page a job prints; a job that does not know its length prints one page.
void PageRange(const CPrintInfo& info, bool dialogRange, UINT* first, UINT* last)
{
    *first = info.GetMinPage();
    *last = info.GetMaxPage() == 0xFFFF ? info.GetMinPage() : info.GetMaxPage();
    // Cuts the job to the dialog's choice: pages 1 to 10 with a choice of 3 to 20 print 3 to 10. A
    // choice outside the job leaves first above last, and the page loop draws nothing.
    if (dialogRange) {
        *first = std::max(*first, info.m_nFromPage);
        *last = std::min(*last, info.m_nToPage);
    }
}

// The page loop. beginPage readies the DC for a page (true for the first one),
// endPage takes the page once the view has drawn it.
void PrintPages(pv::PrintHooks& view, CDC& dc, CPrintInfo& info, bool dialogRange,
                const std::function<void(bool)>& beginPage, const std::function<void()>& endPage)
{
    UINT first, last;
    // The range is fixed before OnBeginPrinting, so a page limit set in that hook does not change
    // this loop.
    PageRange(info, dialogRange, &first, &last);
    view.OnBeginPrinting(&dc, &info);
    // A view ends the job early by clearing m_bContinuePrinting; the page it is drawing at that
    // moment still gets its endPage.
    for (UINT page = first; page <= last && info.m_bContinuePrinting; ++page) {
        // Comes before the size is read, because it may attach a new image to the DC and
        // m_rectDraw must describe that sheet.
        beginPage(page == first);
        info.m_nCurPage = page;
        info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
        view.OnPrint(&dc, &info);
        endPage();
    }
    view.OnEndPrinting(&dc, &info);
}

void PrintOnPrinter(pv::PrintHooks& view, QPrinter* printer, CPrintInfo& info, bool dialogRange)
{
    CDC dc;
    if (!dc.AttachDevice(printer))
        return;
    PrintPages(
        view, dc, info, dialogRange,
        [printer](bool first) {
            // A printer starts on its first page, so a new one is asked for only between pages.
            if (!first)
                printer->newPage();
        },
        [] {});
    dc.DetachImage();
}

// For tests: every page on an A4 image of its own.
void PrintOnImages(pv::PrintHooks& view, CPrintInfo& info, bool dialogRange)
{
    const int dpi = g_testHooks->dpi;
    auto sheet = [dpi] {
        // A4 is 210 by 297 mm, which at 100 dpi makes 827 by 1169 pixels.
        QImage image(int(std::lround(210 / 25.4 * dpi)), int(std::lround(297 / 25.4 * dpi)), QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
        return image;
    };
    QImage image = sheet();
    CDC dc;
    dc.AttachDevice(&image);
    PrintPages(
        view, dc, info, dialogRange,
        [&](bool first) {
            if (!first) {
                image = sheet();
                dc.AttachDevice(&image);
            }
        },
        [&] {
            dc.DetachImage();
            // The next page gets a new image from sheet, so the one stored here is not drawn over.
            g_testHooks->pages.push_back(image);
        });
}

}  // namespace

namespace pv {

QPrinter& ApplicationPrinter()
{
    // Made on first use and not deleted, so the reference stays valid and settings from one dialog
    // carry over to later jobs.
    static QPrinter* printer = [] {
        auto* p = new QPrinter(QPrinter::HighResolution);
        p->setFullPage(true);
        p->setPageSize(QPageSize(QPageSize::A4));
        return p;
    }();
    return *printer;
}

void SetPrintTestHooks(PrintTestHooks* hooks)
{
    g_testHooks = hooks;
}

BOOL DoPreparePrinting(CPrintInfo* info)
{
    if (info->m_bPreview || info->m_bDirect)
        return TRUE;
    if (pv::test::ScriptingOn())
        return ScriptedReply() ? TRUE : FALSE;
    QPrinter& printer = ApplicationPrinter();
    QPrintDialog dialog(&printer);
    UINT last = info->GetMaxPage() == 0xFFFF ? info->GetMinPage() : info->GetMaxPage();
    dialog.setMinMax(int(info->GetMinPage()), int(std::max(last, info->GetMinPage())));
    if (dialog.exec() != QDialog::Accepted)
        return FALSE;
    // Otherwise the range in info stays as it was, by default 1 to 0xFFFF, which leaves a job of
    // pages 1 to 10 whole.
    if (printer.printRange() == QPrinter::PageRange) {
        info->m_nFromPage = UINT(printer.fromPage());
        info->m_nToPage = UINT(printer.toPage());
    }
    return TRUE;
}

bool PrinterSetup(QWidget* parent)
{
    if (pv::test::ScriptingOn())
        return ScriptedReply();
    QPageSetupDialog dialog(&ApplicationPrinter(), parent);
    return dialog.exec() == QDialog::Accepted;
}

bool RunPrintJob(PrintHooks& view, PrintMode mode, QWidget* parent)
{
    CPrintInfo info;
    info.m_bPreview = mode == PrintMode::Preview ? TRUE : FALSE;
    info.m_bDirect = mode == PrintMode::Direct ? TRUE : FALSE;
    if (!view.OnPreparePrinting(&info))
        return false;
    const bool dialogRange = mode == PrintMode::WithDialog;
    // Tested before the mode, so preview and direct jobs land in the images too.
    if (g_testHooks) {
        PrintOnImages(view, info, dialogRange);
        return true;
    }
    QPrinter& printer = ApplicationPrinter();
    if (mode != PrintMode::Preview) {
        PrintOnPrinter(view, &printer, info, dialogRange);
        return true;
    }
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) {
        // The preview may ask for the pages repeatedly, for example after a change of paper.
        // Working on a copy keeps a cleared m_bContinuePrinting or other changes of one pass out
        // of the next.
        CPrintInfo pass = info;
        PrintOnPrinter(view, p, pass, false);
    });
    preview.exec();
    return true;
}

}  // namespace pv
