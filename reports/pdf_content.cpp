/*
 * Builds the operators of one page as text in m_buffer, converting page units to points on the
 * way. Besides the buffer it tracks what a PDF reader would: whether a text object is open, where
 * the last text was placed and whether a clip path is pending. StartPage comes first and
 * FinishPage last, and PdfFont must precede text, because placing and measuring it both use
 * m_fontSize. PdfText opens a text object by itself, but the caller has to close it before drawing
 * paths.
 */
#include "reports/pdf_content.h"

#include <cmath>

#include "reports/arial_widths.h"

namespace {

constexpr double kEmPerLine = 0.892;  // font size per line height
constexpr double kWiden = 1.075;      // measured widths are widened to stay safe
constexpr double kPerComponent = 0.00392156862745098;
constexpr int kPageHeight = 2970;

double PdfY(double y) { return (y + kPageHeight) * kPdfScale; }

// A PDF literal string: backslash and both parentheses take a backslash.
std::string Literal(const CString& text)
{
    std::string out = "(";
    for (char c : text.str()) {
        if (c == '\\' || c == '(' || c == ')')
            out += '\\';
        out += c;
    }
    return out + ")";
}

bool IsBreak(char c) { return c == ' ' || c == ',' || c == '.' || c == ':' || c == ';'; }

}  // namespace

CString PdfNumber(double value)
{
    CString s;
    s.Format("%.2f", std::isfinite(value) ? value : 0.0);
    // Tiny negatives such as -0.001 round to "-0.00".
    return s == "-0.00" ? CString("0.00") : s;
}

void PdfContent::StartPage()
{
    m_buffer = "BT\r\n1 0 0 1 0 0 Tm\r\nET\r\n";
    m_lastX = m_lastY = 0;
    m_inText = m_buildingClip = false;
}

void PdfContent::FinishPage()
{
    PdfEndText();
}

void PdfContent::PdfText(int x, int y, const CString& text)
{
    PdfBeginText();
    const double px = x * kPdfScale;
    // PDF places text by its baseline while y is the cell's top, hence the drop by the font size.
    const double py = PdfY(y) - kPdfScale * m_fontSize * kEmPerLine;
    // TD moves relative to the last position, so only the difference is written.
    Operator(PdfNumber(px - m_lastX) + " " + PdfNumber(py - m_lastY) + " TD ");
    m_buffer += Literal(text) + " Tj\r\n";
    m_lastX = px;
    m_lastY = py;
}

void PdfContent::PdfFillColor(double r, double g, double b)
{
    Operator(PdfNumber(r * kPerComponent) + " " + PdfNumber(g * kPerComponent) + " " +
             PdfNumber(b * kPerComponent) + " rg\r\n");
}

void PdfContent::PdfStrokeColor(double r, double g, double b)
{
    Operator(PdfNumber(r * kPerComponent) + " " + PdfNumber(g * kPerComponent) + " " +
             PdfNumber(b * kPerComponent) + " RG\r\n");
}

void PdfContent::PointOperator(int x, int y, const char* op)
{
    Operator(PdfNumber(x * kPdfScale) + " " + PdfNumber(PdfY(y)) + " " + op + "\r\n");
}

void PdfContent::PdfMoveTo(int x, int y) { PointOperator(x, y, "m"); }

void PdfContent::PdfLineTo(int x, int y) { PointOperator(x, y, "l"); }

void PdfContent::PdfStroke()
{
    // S would end the path before PdfClip could turn it into a clip.
    if (!m_buildingClip)
        Operator("S\r\n");
}

void PdfContent::PdfRect(double x1, double y1, double x2, double y2)
{
    // re takes the lower left corner and a size, so y2 comes first: y1 = -100 and y2 = -300 give a
    // height of 200 units.
    Operator(PdfNumber(x1 * kPdfScale) + " " + PdfNumber(PdfY(y2)) + " " + PdfNumber((x2 - x1) * kPdfScale) + " " +
             PdfNumber((y1 - y2) * kPdfScale) + " re b\r\n");
}

void PdfContent::PdfFont(int font, double size)
{
    CString line;
    line.Format("/F%d ", font);
    Operator(line + PdfNumber(size * kPdfScale * kEmPerLine) + " Tf\r\n");
    m_fontSize = std::isfinite(size) ? size : 0;
}

void PdfContent::PdfBeginText()
{
    if (m_inText)
        return;
    Operator("BT\r\n");
    // BT resets the text matrix, so the next move counts from the origin.
    m_lastX = m_lastY = 0;
    m_inText = true;
}

void PdfContent::PdfEndText()
{
    if (!m_inText)
        return;
    Operator("ET\r\n");
    m_inText = false;
}

void PdfContent::PdfBeginClip()
{
    // q saves the graphics state. Only the matching Q in PdfEndClip lifts the clip again, and it
    // also undoes colours set in between.
    Operator("q\r\n1 i\r\n");
    m_buildingClip = true;
}

void PdfContent::PdfClip()
{
    Operator("W n\r\n");
    m_buildingClip = false;
}

void PdfContent::PdfEndClip() { Operator("Q\r\n"); }

CSize PdfContent::PdfTextExtent(const CString& text) const
{
    const int height = int(m_fontSize);
    long units = 0;
    for (char c : text.str())
        units += ArialAdvance(static_cast<unsigned char>(c));
    const double width = double(units) * height / kArialCellUnits;
    return CSize(int(width * kWiden), height);
}

void PdfContent::PdfWrapText(int left, int top, int right, int /*bottom*/, const CString& text)
{
    CString rest = text;
    rest.Remove('\n');
    const int lineHeight = PdfTextExtent("H").cy;
    const int width = right - left;
    int y = top;
    int p = 0, candidate = -1;
    auto showLine = [&](const CString& line) { PdfText(left, y, line); };
    while (!rest.IsEmpty()) {
        if (p >= rest.GetLength() - 1) {  // the last one or two characters are not measured
            CString last = rest;
            last.TrimRight('\r');
            showLine(last);
            break;
        }
        const char c = rest[p];
        if (c == '\r') {
            showLine(rest.Left(p));
            rest = rest.Mid(p + 1);
        } else if (IsBreak(c)) {
            candidate = p++;
            continue;
        } else if (p > 0 && PdfTextExtent(rest.Left(p)).cx > width) {
            const int cut = candidate >= 0 ? candidate : p;
            showLine(rest.Left(cut));
            rest = rest.Mid(candidate >= 0 ? cut + 1 : cut);
        } else {
            ++p;
            continue;
        }
        // Reached only after a line was shown; the scan then restarts on the remaining text.
        y -= lineHeight;
        p = 0;
        candidate = -1;
    }
}
