/*
 * Sets text, lines and clip paths into a page's content in the page's own coordinates. The text
 * helpers choose the font and open a text object but leave it open, so callers end it before
 * drawing graphics; Line and BeginClipRect do that themselves, because PDF allows no path inside a
 * text object.
 */
#include "reports/pdf_report/pdf_page_parts.h"

#include "model/project.h"

void PdfPageDraw::Text(PdfReportFont font, int x, int y, const CString& text) const
{
    Font(font);
    content->PdfBeginText();
    content->PdfText(x, y, text);
}

void PdfPageDraw::RightText(PdfReportFont font, int x, int y, const CString& text) const
{
    Text(font, x - Width(font, text), y, text);
}

void PdfPageDraw::CentredText(PdfReportFont font, int x, int y, const CString& text) const
{
    Text(font, x - Width(font, text) / 2, y, text);
}

int PdfPageDraw::Width(PdfReportFont font, const CString& text) const
{
    // The extent depends on the current font, so it is chosen first, and it stays chosen
    // afterwards.
    Font(font);
    return content->PdfTextExtent(text).cx;
}

void PdfPageDraw::WrappedText(PdfReportFont font, int left, int top, int right, int bottom, const CString& text) const
{
    if (text.IsEmpty()) return;
    Font(font);
    content->PdfBeginText();
    content->PdfWrapText(left, top, right, bottom, text);
}

void PdfPageDraw::Line(int x1, int y1, int x2, int y2) const
{
    // The segment is only added to the path; the caller strokes it.
    content->PdfEndText();
    content->PdfMoveTo(x1, y1);
    content->PdfLineTo(x2, y2);
}

void PdfPageDraw::BeginClipRect(int left, int top, int right, int bottom) const
{
    content->PdfEndText();
    content->PdfBeginClip();
    content->PdfMoveTo(left, top);
    content->PdfLineTo(right, top);
    content->PdfLineTo(right, bottom);
    content->PdfLineTo(left, bottom);
    content->PdfLineTo(left, top);
    content->PdfClip();
}

CString PdfPageDraw::BaseFolder() const
{
    return doc->project->m_baseFolder;
}
