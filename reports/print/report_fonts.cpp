/*
 * Creates the page fonts in Arial; a positive height asks for the cell height, internal leading
 * included.
 */
#include "reports/print/report_fonts.h"

namespace {

void Make(CFont& font, int height, int weight)
{
    font.CreateFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_MODERN, "Arial");
}

}  // namespace

ReportFonts::ReportFonts()
{
    Make(light, 40, 300);
    Make(small, 30, 300);
    Make(bold, 40, 650);
    Make(title, 75, 900);
}
