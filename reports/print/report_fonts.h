// The four fonts of a report page, heights in page units (cell height).
#pragma once

#include "platform/gdi.h"

struct ReportFonts {
    ReportFonts();

    CFont light;   // values and table contents
    CFont small;   // header lines, page number, plan axes and result drawings
    CFont bold;    // labels and page titles
    CFont title;   // the cover's title
};
