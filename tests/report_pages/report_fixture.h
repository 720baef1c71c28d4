// Report pages drawn for tests: on A4 images, or into a PDF file through Qt's PDF
// printer and read back with pdftotext.
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <cmath>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "lib/KPWDLL.h"
#include "model/project.h"
#include "model/room.h"
#include "platform/dc.h"
#include "reports/print/report_page.h"
#include "tests/platform/wnd_test_app.h"
#include "tests/reports/tool_run.h"

// A project, its rooms and switches, paginated.
struct ReportFixture {
    CProject project;
    std::vector<CRoom> rooms;
    std::vector<int> options = std::vector<int>(14, 1);
    ReportPagination pagination;

    ReportFixture()
    {
        EnsureTestApp();
        KPWidioma = PV_PROGRAM_DIR "/Nucleo/Nucleo";
        project.m_baseFolder = PV_PROGRAM_DIR;
        project.m_name = "OBRA.PRO";
    }
    ~ReportFixture() { KPWidioma.Empty(); }

    ReportDocument Document()
    {
        pagination = PaginateRooms(rooms, options.data());
        ReportDocument doc;
        doc.project = &project;
        doc.rooms = &rooms;
        doc.projectName = project.m_name;
        doc.options = options.data();
        doc.pageList = &pagination.pageList;
        doc.summary = &pagination.summary;
        return doc;
    }
};

// The A4 sheet at dpi with page `page` (1-based) of the document drawn on it.
inline QImage DrawPageImage(const ReportDocument& doc, int page, int dpi = 100)
{
    QImage image(int(std::lround(210 / 25.4 * dpi)), int(std::lround(297 / 25.4 * dpi)), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    CDC dc;
    dc.AttachDevice(&image);
    dc.SetMapMode(MM_LOMETRIC);
    DrawReportPage(&dc, doc, (*doc.pageList)[size_t(page)], page);
    dc.DetachImage();
    return image;
}

// The pixel of page point (x, y) in tenths of a millimetre.
inline QRgb PagePixel(const QImage& image, int x, int y, int dpi = 100)
{
    return image.pixel(int(x / 254.0 * dpi), int(-y / 254.0 * dpi)) & 0xFFFFFF;
}

// Every page of the list through Qt's PDF printer, the whole sheet as the page.
inline void PrintPdf(const ReportDocument& doc, const std::string& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(0, 0, 0, 0));
    CDC dc;
    dc.AttachDevice(&printer);
    dc.SetMapMode(MM_LOMETRIC);
    const std::vector<int>& list = *doc.pageList;
    for (int p = 1; p < int(list.size()); ++p) {
        if (p > 1) printer.newPage();
        DrawReportPage(&dc, doc, list[size_t(p)], p);
    }
    dc.DetachImage();
}

// A word of a PDF page and its box's top-left corner in page units.
struct PdfWord {
    int page = 0;  // 1-based
    std::string text;  // UTF-8
    int x = 0;
    int y = 0;  // negative downwards
};

inline std::string Unescaped(std::string s)
{
    const std::pair<const char*, const char*> entities[] = {{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) s.replace(at, strlen(from), to);
    return s;
}

inline std::vector<PdfWord> PdfWords(const std::string& path)
{
    const ToolRun run = RunTool("pdftotext -bbox '" + path + "' -");
    std::vector<PdfWord> words;
    const std::regex tag(R"re(<page |<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="[0-9.]+" yMax="[0-9.]+">([^<]*)</word>)re");
    int page = 0;
    for (auto it = std::sregex_iterator(run.out.begin(), run.out.end(), tag); it != std::sregex_iterator(); ++it) {
        if ((*it)[0].str() == "<page ") {
            ++page;
            continue;
        }
        const double pt = 254.0 / 72.0;
        words.push_back({page, Unescaped((*it)[3].str()), int(std::lround(std::stod((*it)[1]) * pt)),
                         -int(std::lround(std::stod((*it)[2]) * pt))});
    }
    return words;
}

// The words of one page joined by blanks, in reading order.
inline std::string PageText(const std::vector<PdfWord>& words, int page)
{
    std::string text;
    for (const PdfWord& w : words)
        if (w.page == page) text += w.text + " ";
    return text;
}

// The first word of the page equal to text, or null.
inline const PdfWord* FindWord(const std::vector<PdfWord>& words, int page, const std::string& text, int from = 0)
{
    for (size_t i = size_t(from); i < words.size(); ++i)
        if (words[i].page == page && words[i].text == text) return &words[i];
    return nullptr;
}
