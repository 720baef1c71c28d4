// Drawing one page of the printed report on a page device context in MM_LOMETRIC:
// units of 0.1 mm, origin at the sheet's top-left corner, y negative downwards
// (an A4 sheet spans x 0..2100, y 0..-2970).
#pragma once

#include <vector>

#include "platform/cstring.h"
#include "reports/print/report_pagination.h"

class CDC;
class CProject;
class CRoom;

// What every page reads; nothing of it is changed by drawing.
struct ReportDocument {
    const CProject* project = nullptr;       // properties, linked drawing, base folder
    const std::vector<CRoom>* rooms = nullptr;
    CString projectName;                     // names the result folders
    const int* options = nullptr;            // the kReportOptions switches
    const std::vector<int>* pageList = nullptr;
    const LuminaireSummary* summary = nullptr;
};

// Page pageNumber (1-based) of code `code`: the frame, then the body of its kind.
// Code -1 draws nothing; a kind that matches no page draws only the frame.
void DrawReportPage(CDC* dc, const ReportDocument& doc, int code, int pageNumber);

// The firm's contact lines of every page's header, at (50, -150 - 35 i).
extern const char* const kReportFirmLines[5];

// The page number line ("3/12"), or empty when the page carries none.
CString PageNumberText(const ReportDocument& doc, int code, int pageNumber);
