// The view's printing hooks: the report paginated, then one page per call drawn on
// the whole A4 sheet in tenths of a millimetre.
#include "lib/KPWDLL.h"
#include "platform/msgbox.h"
#include "platform/print.h"
#include "reports/print/report_page.h"
#include "shell/view.h"

// PaginateRooms and DrawReportPage get the view's m_reportOptions, which is sized by the
// preferences' count, so that count must equal the report's own or an index could run past the
// array.
static_assert(kReportOptionCount == kReportOptions);

void CPalvendoVXView::OnFilePrint()
{
    pv::RunPrintJob(*this, pv::PrintMode::WithDialog, Frame() ? Frame()->Widget() : nullptr);
}

void CPalvendoVXView::OnFilePrintDirect()
{
    pv::RunPrintJob(*this, pv::PrintMode::Direct, Frame() ? Frame()->Widget() : nullptr);
}

void CPalvendoVXView::OnFilePrintPreview()
{
    pv::RunPrintJob(*this, pv::PrintMode::Preview, Frame() ? Frame()->Widget() : nullptr);
}

int CPalvendoVXView::PaginateReport()
{
    ReportPagination pages = PaginateRooms(m_panel.Rooms(), m_reportOptions);
    m_pageList = pages.pageList;
    m_imageCount = pages.imageCount;
    m_summaryModels = pages.summary.models;
    m_summaryCounts = pages.summary.counts;
    m_summaryPrices = pages.summary.prices;
    // The option is cleared in the view's own array, so the global budget stays off for later
    // reports until something sets it again.
    if (pages.priceConflict) {
        m_reportOptions[optGlobalBudget] = 0;
        AfxMessageBox(KPWT(379) + "\n" + KPWT(380), MB_OK);
    }
    if (pages.modelsLeftOut) AfxMessageBox(KPWT(454), MB_OK);
    return pages.PageCount() != 0 ? 1 : 0;
}

BOOL CPalvendoVXView::OnPreparePrinting(CPrintInfo* info)
{
    if (m_panel.ProjectName().IsEmpty()) {
        m_pageList.assign(1, 0);
        info->SetMaxPage(1);
        return FALSE;
    }
    if (!PaginateReport()) {
        AfxMessageBox(KPWT(455), MB_OK);
        return FALSE;
    }
    // Entry 0 of the list is the number of pages, and the page codes follow from entry 1. With {3,
    // a, b, c} the last page is 3, and OnPrint finds b for page 2.
    info->SetMaxPage(UINT(m_pageList[0]));
    // The height is negative because y grows upwards in MM_LOMETRIC, so the sheet runs from 0 at
    // its top edge down to -2970.
    info->m_rectDraw = CRect(0, 0, 2100, -2970);
    return pv::DoPreparePrinting(info);
}

void CPalvendoVXView::OnPrint(CDC* dc, CPrintInfo* info)
{
    if (m_panel.ProjectName().IsEmpty()) {
        m_printedPageCode = -1;
        OnDraw(dc);
        return;
    }
    // OnDraw receives only the device context, so the page's code and number must be in the
    // members before it is called. A page outside the list gets code 0.
    const size_t page = info->m_nCurPage;
    m_printedPageCode = m_pageList.size() < 2 || page >= m_pageList.size() ? 0 : m_pageList[page];
    m_printedPage = int(page);
    dc->SetMapMode(MM_LOMETRIC);
    OnDraw(dc);
}

void CPalvendoVXView::OnDraw(CDC* dc)
{
    // doc keeps the address of this local, so the summary has to live until DrawReportPage
    // returns.
    LuminaireSummary summary{m_summaryModels, m_summaryCounts, m_summaryPrices};
    ReportDocument doc;
    doc.project = &m_project;
    doc.rooms = &m_panel.Rooms();
    doc.projectName = m_panel.ProjectName();
    doc.options = m_reportOptions;
    doc.pageList = &m_pageList;
    doc.summary = &summary;
    DrawReportPage(dc, doc, m_printedPageCode, m_printedPage);
}
