/*
 * Supplies the text and rule helpers of the page bodies. Each drawing or measuring helper selects
 * its own font or pen and leaves it selected, so callers need not select one first but must
 * restore the device context before the PageDraw goes away.
 */
#include "reports/print/report_page_parts.h"

#include "model/project.h"
#include "platform/dc.h"

void PageDraw::Text(CFont& font, int x, int y, const CString& text) const
{
    dc->SelectObject(&font);
    dc->TextOut(x, y, text);
}

void PageDraw::RightText(CFont& font, int x, int y, const CString& text) const
{
    // Text 180 units wide ending at 1490 starts at 1310.
    Text(font, x - Width(font, text), y, text);
}

void PageDraw::CentredText(CFont& font, int x, int y, const CString& text) const
{
    Text(font, x - Width(font, text) / 2, y, text);
}

int PageDraw::Width(CFont& font, const CString& text) const
{
    dc->SelectObject(&font);
    return dc->GetTextExtent(text).cx;
}

void PageDraw::WrappedText(CFont& font, int left, int top, int right, int bottom, const CString& text) const
{
    if (text.IsEmpty()) return;
    dc->SelectObject(&font);
    RECT r{left, top, right, bottom};
    dc->DrawText(text, &r, DT_WORDBREAK | DT_LEFT);
}

void PageDraw::Line(int x1, int y1, int x2, int y2)
{
    dc->SelectObject(&rulePen);
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

CString PageDraw::BaseFolder() const
{
    return doc->project->m_baseFolder;
}
