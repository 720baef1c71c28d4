// The two-page document of the checks by outside tools: texts with 1252
// letters, lines, filled rectangles, a clip, wrapped text, pictures of every
// depth and one that cannot be read.
#pragma once

#include <string>

#include "tests/reports/bmp_fixture.h"
#include "tests/reports/sample_report.h"

namespace sample {

// Texts as written (1252) and as a UTF-8 reader gives them back.
inline const char* kTitle = "Informe de alumbrado";
inline const char* kAccents = "Iluminaci\xF3n de emergencia";
inline const char* kAccentsUtf8 = "Iluminación de emergencia";
inline const char* kSigns = "A\xF1o 2026 \x96 15 \x80 (\xDF)";
inline const char* kSignsUtf8 = "Año 2026 – 15 € (ß)";
inline const char* kEscapes = "Sala (2) \\ norte";
inline const char* kParagraph =
    "Las luminarias de emergencia se colocan en cada salida, en los cambios de direcci\xF3n y junto a los "
    "equipos de extinci\xF3n; la iluminancia m\xEDnima sobre el eje de la ruta es de un lux.";

// Picture 0: 40 x 20, its upper half magenta and its lower half blue.
inline std::string TwoBands()
{
    BmpSpec s;
    s.width = 40;
    s.height = 20;
    s.pixel = [](int, int y) { return y < 10 ? 0xFF00FFu : 0x0000FFu; };
    return MakeBmp(s);
}

// Picture 1: 16 x 16 grey columns, column i at index 17 i (the last one white).
inline std::string GreyColumns()
{
    BmpSpec s;
    s.bits = 8;
    s.width = s.height = 16;
    s.palette = GreyPalette(256);
    s.pixel = [](int x, int) { return uint32_t(17 * x); };
    return MakeBmp(s);
}

inline std::string Checker(int bits, int width, int height)
{
    BmpSpec s;
    s.bits = bits;
    s.width = width;
    s.height = height;
    s.palette = GreyPalette(1 << bits);
    s.pixel = [](int x, int y) { return uint32_t((x / 2 + y / 2) % 2); };
    return MakeBmp(s);
}

inline void DrawFirstPage(PdfContent& c)
{
    c.PdfFont(1, 75);
    c.PdfBeginText();
    c.PdfText(100, -200, kTitle);
    c.PdfFont(0, 40);
    c.PdfText(100, -300, kAccents);
    c.PdfText(1100, -300, kSigns);
    c.PdfFont(0, 30);
    c.PdfText(100, -350, kEscapes);
    c.PdfEndText();
    c.PdfMoveTo(100, -400);
    c.PdfLineTo(2000, -400);
    c.PdfStroke();
    c.PdfStrokeColor(0, 0, 0);
    c.PdfFillColor(255, 0, 0);
    c.PdfRect(200, -500, 800, -800);
    c.PdfFillColor(0, 128, 0);
    c.PdfRect(1000, -500, 1400, -800);
    c.PdfBeginClip();
    c.PdfMoveTo(1500, -500);
    c.PdfLineTo(1900, -500);
    c.PdfLineTo(1900, -800);
    c.PdfLineTo(1500, -800);
    c.PdfLineTo(1500, -500);
    c.PdfStroke();
    c.PdfClip();
    c.PdfFillColor(0, 0, 255);
    c.PdfRect(1400, -400, 2000, -900);
    c.PdfEndClip();
    c.PdfFillColor(0, 0, 0);
}

inline void DrawSecondPage(PdfContent& c)
{
    c.PdfFont(0, 40);
    c.PdfBeginText();
    c.PdfText(100, -200, "P\xE1gina 2");
    c.PdfWrapText(100, -300, 1000, -1000, kParagraph);
    c.PdfEndText();
}

inline SampleReport Document()
{
    SampleReport r;
    r.pictures = {{TwoBands(), 0}, {GreyColumns(), 1}, {Checker(4, 10, 10), 1}, {Checker(1, 100, 20), 0},
                  {"not a picture", 1}};
    r.pages.push_back({{{0, 200, 1200, 800, 400},
                        {1, 1200, 1200, 400, 400},
                        {2, 1200, 1700, 200, 200},
                        {3, 200, 1700, 500, 100},
                        {4, 1500, 1700, 100, 100}},
                       DrawFirstPage});
    r.pages.push_back({{{0, 1500, 200, 400, 200}}, DrawSecondPage});
    return r;
}

}  // namespace sample
