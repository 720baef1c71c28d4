// The content stream of one PDF page under construction: drawing operators in
// page units (tenths of a millimetre on A4, x from the left edge, y from the top
// edge downward as negative numbers) turned into PDF points, and text measuring.
#pragma once

#include <string>

#include "platform/cstring.h"
#include "platform/types.h"

// Page units to PDF points (0.28333 in single precision, widened).
constexpr double kPdfScale = 0.2833299934864044;

// "%.2f" with a point whatever the locale; a value that is not finite is written 0.00.
CString PdfNumber(double value);

class PdfContent {
public:
    // A new page: the buffer holds only the identity text matrix, no text object
    // or clip is open and the last text position is (0, 0).
    void StartPage();
    // Closes a text object left open, so the page's operators stay balanced.
    void FinishPage();
    const std::string& Bytes() const { return m_buffer; }

    void AppendContent(const CString& text) { m_buffer += text.str(); }
    // (x, y) is the top-left corner of the text cell; opens a text object when none is.
    void PdfText(int x, int y, const CString& text);
    // Components 0 .. 255.
    void PdfFillColor(double r, double g, double b);
    void PdfStrokeColor(double r, double g, double b);
    void PdfMoveTo(int x, int y);
    void PdfLineTo(int x, int y);
    // Nothing while a clip path is being built.
    void PdfStroke();
    // (x1, y1) top-left, (x2, y2) bottom-right; filled and outlined.
    void PdfRect(double x1, double y1, double x2, double y2);
    // font 0 regular, 1 bold; size in page units (the height of a text line).
    void PdfFont(int font, double size);
    void PdfBeginText();
    void PdfEndText();
    void PdfBeginClip();
    void PdfClip();
    void PdfEndClip();
    // Width and height in page units of the text in the regular font at the current size.
    CSize PdfTextExtent(const CString& text) const;
    // Shows the text in lines broken to the width right - left, from top down;
    // LF bytes are dropped and CR breaks a line. bottom is not used.
    void PdfWrapText(int left, int top, int right, int bottom, const CString& text);

    double FontSize() const { return m_fontSize; }

private:
    void Operator(const CString& line) { m_buffer += line.str(); }
    void PointOperator(int x, int y, const char* op);

    std::string m_buffer;
    double m_lastX = 0;
    double m_lastY = 0;
    double m_fontSize = 0;
    bool m_inText = false;
    bool m_buildingClip = false;
};
