// The report of the calculated example project written by the view's PDF command,
// checked with outside tools and against the same pages printed through Qt's PDF
// printer.
#include <QImage>
#include <QPrinter>
#include <clocale>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "lib/KPWDLL.h"
#include "platform/file.h"
#include "platform/print.h"
#include "platform/testhooks.h"
#include "reports/bmp_reader.h"
#include "reports/dialogs/pdf_export_dlg.h"
#include "reports/pdf_report/report_pdf.h"
#include "resources/command_ids.h"
#include "resources/resource_ids.h"
#include "roomview/plan_viewport.h"
#include "tests/report_pages/program_report.h"
#include "tests/report_pages/report_fixture.h"

namespace {

using report_test::ExampleProjectTest;

// Opened in binary so that two reports can be compared byte for byte. A file that cannot be opened
// gives an empty string, so the tests assert pdfWritten before they compare contents.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Drives the running program's own PDF and print commands, so both files come from the same view
// and the same project. StartOnExample has to run before either helper, since the commands go to
// the started program.
class PdfReportTest : public ExampleProjectTest {
protected:
    // The view's PDF command answered with path; the dialog's result.
    int ExportPdf(const std::string& path)
    {
        // Stays -2 if the dialog never opens, so a caller that expects pdfWritten fails instead of
        // passing on an export that did not run.
        int result = -2;
        // The file name and the dialog's answer are queued before the command is sent, because the
        // command asks for both while it runs. The handler writes to the local result by
        // reference, so it has to run before this method returns.
        pv::test::QueueFileDialogReply(path.c_str());
        pv::test::OnNextDialog(IDD_PDF_EXPORT, [&](CDialog& d) {
            // The test fires the dialog's timer itself instead of waiting for it. The result is
            // read right after that, while the dialog object still exists, and only then does OK
            // close it.
            pv::test::FireTimer(&d, 1);
            result = static_cast<CPdfExportDlg&>(d).m_result;
            pv::test::PressButton(&d, IDOK);
        });
        Command(ID_PDF_EXPORT);
        return result;
    }

    void PrintWithQt(const std::string& path)
    {
        // The print command is given no path, so the application's printer is pointed at a PDF
        // file before the command is sent.
        QPrinter& printer = pv::ApplicationPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(path));
        Command(ID_FILE_PRINT_DIRECT);
    }
};

// Draws one page at 100 dpi through pdftoppm and loads it. With -singlefile the tool adds no page
// digits of its own, so page 7 with prefix "ours" is read back from "ours7.png". A non-zero status
// or any text on stderr gives a null image, which the callers test for.
QImage Rendered(const std::string& pdf, int page, const std::string& prefix)
{
    const std::string n = std::to_string(page);
    const ToolRun run =
        RunTool("pdftoppm -r 100 -png -singlefile -f " + n + " -l " + n + " '" + pdf + "' '" + prefix + n + "'");
    if (run.status != 0 || !run.err.empty()) return QImage();
    return QImage(QString::fromStdString(prefix + n + ".png"));
}

// Tells words from plain figures: "12,5" has no letter, "Sala" has. Bytes from 0x80 up count as
// letters because accented ones come as UTF-8 sequences, and unsigned char keeps the argument of
// isalpha in its valid range.
bool HasLetter(const std::string& word)
{
    for (unsigned char c : word)
        if (std::isalpha(c) || c >= 0x80) return true;
    return false;
}

// pdfimages -list rows per page: width, height, colour, bits.
std::map<int, std::vector<std::vector<std::string>>> ImagesByPage(const std::string& pdf)
{
    std::map<int, std::vector<std::vector<std::string>>> pages;
    const auto rows = TableRows(RunTool("pdfimages -list '" + pdf + "'").out);
    // The first two rows are the table's heading and its rule. Rows stay in the order the tool
    // lists them, which the test relies on when it takes row 3 as the photo or the grey map.
    // Column 6, the component count, is passed over.
    for (size_t i = 2; i < rows.size(); ++i)
        if (rows[i].size() > 7) pages[std::stoi(rows[i][0])].push_back({rows[i][3], rows[i][4], rows[i][5], rows[i][7]});
    return pages;
}

// The 1-based page of the first code equal to code, 0 for none.
int FirstPageOf(const std::vector<int>& list, int code)
{
    // Entry 0 stands for no page, so the search starts at 1. The whole code is compared, not just
    // its decoded kind.
    for (size_t p = 1; p < list.size(); ++p)
        if (list[p] == code) return int(p);
    return 0;
}

// A page code carries a room as well as a kind; dropping the room lets the same sort of page in
// different rooms count as one.
int Kind(int code)
{
    return DecodePageCode(code).kind;
}

// Writes the example project twice, once as PDF and once through the print command, then compares
// the two from the coarse to the fine: kinds of page, file validity, words, pictures, fonts, and
// at last single pixels of two pages.
TEST_F(PdfReportTest, ExampleProjectPassesTheOutsideChecksAndMatchesItsPrint)
{
    StartOnExample();
    // Has to come before the export: without results the grey map would be a one-pixel placeholder
    // and the 496 x 496 check below would fail.
    CalculateAll();
    const std::string pdf = std::string(folder.File("report.pdf"));
    const std::string printed = std::string(folder.File("printed.pdf"));
    ASSERT_EQ(ExportPdf(pdf), pdfWritten);
    // QFile::copy does not overwrite, so the copy of an earlier run is removed first.
    QFile::remove("pdf_report_example.pdf");
    QFile::copy(QString::fromStdString(pdf), "pdf_report_example.pdf");  // to look at
    PrintWithQt(printed);
    const std::vector<int> list = view->m_pageList;
    const auto& rooms = view->m_panel.Rooms();
    ASSERT_GT(list.size(), 20u);

    // Every kind of page is in the example's report.
    std::set<int> kinds;
    for (size_t p = 1; p < list.size(); ++p) {
        const int k = Kind(list[p]);
        // Some kinds are ranges with an index added: 100 values for model sheets, 1000 each for
        // routes and control points, and no upper end for listings. Each range is folded to its
        // first value, so pageModelSheet + 2 counts as pageModelSheet.
        kinds.insert(k >= pageListing ? pageListing : k >= pageModelSheet && k < pageModelSheet + 100 ? pageModelSheet
                                                   : k >= pageRoute && k < pageRoute + 1000          ? pageRoute
                                                   : k >= pageControlPoints && k < pageControlPoints + 1000
                                                       ? pageControlPoints
                                                       : k);
    }
    // Sets are compared whole, so an unexpected kind fails the test just as a missing one does.
    EXPECT_EQ(kinds, (std::set<int>{pageGlobalBudget, pageCover, pageRoomData, pageRoomBudget, pageModelSheet,
                                    pageValues, pageIsolux, pageRoute, pageControlPoints, pageGreyMap, pageListing}));

    // Three readers go over the file: qpdf for its structure, pdftotext for its text and pdftoppm
    // for drawing every page. The last two can complain about a damaged file and still exit with
    // 0, so their stderr must be empty too.
    const ToolRun check = RunTool("qpdf --check '" + pdf + "'");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    const ToolRun text = RunTool("pdftotext '" + pdf + "' -");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
    const ToolRun render = RunTool("pdftoppm -r 20 '" + pdf + "' '" + std::string(folder.File("all")) + "'");
    EXPECT_EQ(render.status, 0);
    EXPECT_EQ(render.err, "");

    // Each page shows the words of the printed page of the same code.
    const std::vector<PdfWord> ours = PdfWords(pdf), theirs = PdfWords(printed);
    ASSERT_FALSE(theirs.empty());
    for (int p = 1; p < int(list.size()); ++p) {
        // A set is enough because only the presence of a word counts here, not its place or how
        // often it occurs. Words without a letter are left out of the comparison.
        std::set<std::string> mine;
        for (const PdfWord& w : ours)
            if (w.page == p) mine.insert(w.text);
        std::string missing;
        for (const PdfWord& w : theirs)
            if (w.page == p && HasLetter(w.text) && !mine.count(w.text)) missing += w.text + " ";
        EXPECT_EQ(missing, "") << "page " << p << " code " << list[size_t(p)];
        EXPECT_TRUE(mine.count("Iluminación")) << "the firm's line with its 1252 letter, page " << p;
    }

    // Pictures: two on the cover, the strip on every other page, the model's photo
    // at its size on each model sheet, the grey map on each grey-level page.
    const auto images = ImagesByPage(pdf);
    for (int p = 1; p < int(list.size()); ++p) {
        const ReportPage page = DecodePageCode(list[size_t(p)]);
        const auto it = images.find(p);
        ASSERT_NE(it, images.end()) << p;
        const auto& rows = it->second;
        if (page.kind == pageCover) {
            EXPECT_EQ(rows.size(), 2u);
        } else if (page.kind >= pageModelSheet && page.kind < pageModelSheet + 100) {
            // Rows 0 to 2 are the strip's pictures, so the photo is row 3.
            ASSERT_EQ(rows.size(), 4u) << p;
            // The offset within the range is the model's index in its room: pageModelSheet + 2
            // shows m_models[2].
            const LuminaireModel& m = rooms[size_t(page.room)].m_models[size_t(page.kind - pageModelSheet)];
            DibPicture photo;
            // Written with backslashes as the program does; ResolvePath turns it into the real
            // name on disk before the file is read.
            const CString path = CString(folder.Path()) + "\\Tessaro\\Fotos\\" + m.FOTO;
            ASSERT_EQ(ReadBmpFile(pv::ResolvePath(path).c_str(), photo), BmpResult::ok) << m.FOTO;
            EXPECT_EQ(rows[3][0], std::to_string(photo.width)) << m.FOTO;
            EXPECT_EQ(rows[3][1], std::to_string(photo.height)) << m.FOTO;
        } else if (page.kind == pageGreyMap) {
            ASSERT_EQ(rows.size(), 4u) << p;
            // One byte per pixel with a palette; a placeholder would be listed as 1 x 1.
            EXPECT_EQ(rows[3], (std::vector<std::string>{"496", "496", "index", "8"}));
        } else {
            EXPECT_EQ(rows.size(), 3u) << p;
        }
    }

    // Exactly two font names may appear, both TrueType with WinAnsi encoding. A subset prefix in
    // front of a name would also fail the comparison.
    const ToolRun fonts = RunTool("pdffonts '" + pdf + "'");
    const auto fontRows = TableRows(fonts.out);
    std::set<std::string> names;
    for (size_t i = 2; i < fontRows.size(); ++i)
        if (fontRows[i].size() >= 3) {
            names.insert(fontRows[i][0]);
            EXPECT_EQ(fontRows[i][1], "TrueType");
            EXPECT_EQ(fontRows[i][2], "WinAnsi");
        }
    EXPECT_EQ(names, (std::set<std::string>{"Arial", "Arial,Bold"}));

    // The room data page next to its print: logo, plan outline corner, blank paper.
    const std::string oursPrefix = std::string(folder.File("ours")), printPrefix = std::string(folder.File("print"));
    const QImage mine = Rendered(pdf, FirstPageOf(list, pageRoomData), oursPrefix),
                 print = Rendered(printed, FirstPageOf(list, pageRoomData), printPrefix);
    ASSERT_FALSE(mine.isNull());
    ASSERT_FALSE(print.isNull());
    mine.save("pdf_report_room_data.png");
    const CRoom& first = rooms[0];
    // Computes where the world point 0, 0 falls on the room data page. The box has to agree with
    // the one the page is drawn in, otherwise the outline is looked for in the wrong place.
    const POINT corner = PlanViewport(DeviceBox{400, -2650, 1400}, -1,
                                      WorldBox{first.m_minX, first.m_minY, first.m_maxX, first.m_maxY})
                             .ToDevice(0, 0);
    // Counts dark points in a 5 x 5 grid with steps of 3 page units, 25 samples reaching 6 units
    // to each side, so a thin line is found even if rounding moves it slightly.
    auto darkAround = [](const QImage& image, int x, int y) {
        int dark = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) dark += qGray(PagePixel(image, x + dx * 3, y + dy * 3)) < 128;
        return dark;
    };
    // The print is checked first: if it fails too, the coordinates in this test are off and not
    // just the PDF.
    EXPECT_GT(darkAround(print, corner.x, corner.y), 3);
    EXPECT_GT(darkAround(mine, corner.x, corner.y), 3) << "the outline's corner at " << corner.x << ", " << corner.y;
    EXPECT_LT(qGray(PagePixel(print, 130, -75)), 200) << "the printed logo";
    EXPECT_LT(qGray(PagePixel(mine, 130, -75)), 200) << "the logo";
    // 60 units away in both directions is well clear of the 6 units searched around the corner.
    EXPECT_EQ(PagePixel(mine, corner.x - 60, corner.y + 60), 0xFFFFFFu) << "outside the plan";
    EXPECT_EQ(PagePixel(print, corner.x - 60, corner.y + 60), 0xFFFFFFu);

    // The grey map of the first room upright under its plan: at sample points of the
    // room the PDF's grey follows the printed one.
    const QImage greyMine = Rendered(pdf, FirstPageOf(list, pageGreyMap), oursPrefix),
                 greyPrint = Rendered(printed, FirstPageOf(list, pageGreyMap), printPrefix);
    ASSERT_FALSE(greyMine.isNull());
    ASSERT_FALSE(greyPrint.isNull());
    // The plan has another place and size on this page than on the room data page, so it needs a
    // viewport of its own.
    const PlanViewport plan(DeviceBox{300, -2100, 1500}, -1,
                            WorldBox{first.m_minX, first.m_minY, first.m_maxX, first.m_maxY});
    int samples = 0, far = 0;
    // Samples lie half a unit inside the bounds, one unit apart: bounds of 0 to 10 by 0 to 8 would
    // give 10 x 8 = 80 points.
    for (double x = first.m_minX + 0.5; x < first.m_maxX; x += 1.0)
        for (double y = first.m_minY + 0.5; y < first.m_maxY; y += 1.0) {
            const POINT at = plan.ToDevice(x, y);
            // These two greys hide the outer path and word list of the same names inside the loop.
            const int printed = qGray(PagePixel(greyPrint, at.x, at.y)), ours = qGray(PagePixel(greyMine, at.x, at.y));
            if (printed == 255) continue;  // outside the outline
            ++samples;
            far += std::abs(printed - ours) > 40;
        }
    // Guards the ratio below against too few points. With 80 samples, 80 / 10 = 8, so at most 7
    // may differ by more than 40 grey levels.
    EXPECT_GT(samples, 50);
    EXPECT_LT(far, samples / 10) << far << " of " << samples << " sample points differ";
}

// The grey map is rendered for the whole room whatever the room's zoom window, the
// room keeps its flag, and a comma-decimal locale changes no byte.
TEST_F(PdfReportTest, ZoomWindowAndLocaleChangeNoByte)
{
    StartOnExample();
    CalculateAll();
    // With this option on, the values page follows the zoom window, as the end of this test shows,
    // so it is off for the byte comparisons.
    view->m_reportOptions[optValuesArea] = 0;
    const std::string plain = std::string(folder.File("plain.pdf"));
    ASSERT_EQ(ExportPdf(plain), pdfWritten);
    // A reference into the panel's own rooms, so the zoom set here is what the next exports see.
    CRoom& room = view->m_panel.Rooms()[0];
    room.m_zoom = 1;
    room.m_zoomOriginX = room.m_minX + 1;
    room.m_zoomOriginY = room.m_minY + 1;
    room.m_zoomSide = 2;
    const std::string zoomed = std::string(folder.File("zoomed.pdf"));
    ASSERT_EQ(ExportPdf(zoomed), pdfWritten);
    EXPECT_EQ(view->m_panel.Rooms()[0].m_zoom, 1);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole PDFs. Equality also
    // demands that nothing in the file depends on when it was written.
    EXPECT_TRUE(ReadBytes(plain) == ReadBytes(zoomed)) << "the zoom window reached the report";

    // Copied into a string because the next setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "the Spanish locale is made by scripts/setup";
    const std::string comma = std::string(folder.File("comma.pdf"));
    // The result is kept and the locale put back before the assertion, which could otherwise leave
    // the test with the Spanish locale still set for later ones.
    const int result = ExportPdf(comma);
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_EQ(result, pdfWritten);
    EXPECT_TRUE(ReadBytes(plain) == ReadBytes(comma)) << "the locale reached the file";

    // Asked for, the values page alone goes through the zoom window.
    view->m_reportOptions[optValuesArea] = 1;
    const std::string values = std::string(folder.File("values.pdf"));
    ASSERT_EQ(ExportPdf(values), pdfWritten);
    EXPECT_EQ(RunTool("qpdf --check '" + values + "'").status, 0);
    const int page = FirstPageOf(view->m_pageList, pageValues);
    auto pageText = [&](const std::string& path, int p) {
        return RunTool("pdftotext -f " + std::to_string(p) + " -l " + std::to_string(p) + " '" + path + "' -").out;
    };
    // The room is still zoomed from above, so only the option differs between the two files. The
    // pages on either side must keep their text.
    EXPECT_NE(pageText(values, page), pageText(plain, page));
    for (int other : {page - 1, page + 1}) EXPECT_EQ(pageText(values, other), pageText(plain, other)) << other;
}

// A report without pages asks for no file and opens no dialog.
TEST_F(PdfReportTest, NoPageNoFile)
{
    StartOnExample();
    // With every option at 0 no page is chosen for the report.
    std::fill(view->m_reportOptions, view->m_reportOptions + kReportOptionCount, 0);
    pv::test::ClearMessageBoxes();
    pv::test::ClearDialogLog();
    const std::string pdf = std::string(folder.File("none.pdf"));
    // This reply is queued in order not to be used: taking it back successfully at the end proves
    // that the command never asked for a file name, and leaves none behind for the next test.
    pv::test::QueueFileDialogReply(pdf.c_str());
    Command(ID_PDF_EXPORT);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, KPWT(455));
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
    CString unused;
    EXPECT_TRUE(pv::test::TakeFileDialogReply(unused)) << "the file was asked for";
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

}  // namespace
