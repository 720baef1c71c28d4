// Report pages of a fixture room written by the PDF writer: every word where the
// printed page of the same code puts it, the page numbers, and pictures that
// cannot be had replaced in a file that stays valid.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "reports/pdf_report/report_pdf.h"
#include "tests/report_pages/report_fixture.h"
#include "tests/report_pages/report_rooms.h"
#include "tests/test_files.h"
#include "tests/test_rooms.h"

namespace {

// 20 m wide and 10 m deep, with a model of 60 luminaires (two listing sheets), a
// model whose photo is missing, a route and 25 control points (two sheets).
CRoom FixtureRoom()
{
    CRoom room = ReportRoom({{"M1", 60, 12.5}, {"M2", 3, 1250.0}}, 1, 25, 1);
    MakeRectangular(room, 20, 10);
    room.m_floorArea = 200.0;
    room.m_name = "Sal\xf3n norte";
    room.m_description = "Planta de pruebas";
    room.m_models[1].FOTO = "NOHAY.bmp";
    for (size_t k = 0; k < room.m_controlPoints.size(); ++k) {
        room.m_controlPoints[k].name.Format("Punto %d", int(k) + 1);
        room.m_controlPoints[k].position = Point3D(1.0 + 0.7 * double(k), 5.0, 0.0);
    }
    room.m_routes[0].name = "Salida";
    return room;
}

class PdfReportPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.rooms = {FixtureRoom()};
        f.project.m_description = "Edificio de oficinas";
        f.project.m_designer = "Ana Ru\xedz";
        doc = f.Document();
        pdf = dir.File("report.pdf");
        ReportPdf report(doc);
        ASSERT_EQ(PdfWriter(report, nullptr).WritePdf(pdf.c_str()), pdfWritten);
        images = report.ImageCount();
    }

    TempDir dir;
    ReportFixture f;
    ReportDocument doc;
    std::string pdf;
    int images = 0;
};

TEST_F(PdfReportPages, WordsStandWhereThePrintedPageHasThem)
{
    const ToolRun check = RunTool("qpdf --check '" + pdf + "'");
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_EQ(RunTool("pdftotext '" + pdf + "' /dev/null").err, "");
    const std::string printed = dir.File("printed.pdf");
    PrintPdf(doc, printed);
    const std::vector<PdfWord> ours = PdfWords(pdf), theirs = PdfWords(printed);
    ASSERT_FALSE(theirs.empty());
    const int pages = f.pagination.PageCount();
    for (int p = 1; p <= pages; ++p) {
        const ReportPage page = DecodePageCode(f.pagination.pageList[size_t(p)]);
        // Centred and right-aligned texts are measured apart from the printer's;
        // the listing rows are in a font of their own.
        const bool aligned = page.kind == pageRoomBudget || page.kind == pageGlobalBudget;
        const int near = aligned ? 40 : 15;
        int compared = 0;
        for (const PdfWord& w : theirs) {
            if (w.page != p || w.text.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") ==
                                   std::string::npos)
                continue;
            // The viewer's substitute font tops its glyphs apart from the printer's:
            // more so the larger the text.
            int best = 1 << 30, bestY = 0;
            for (const PdfWord& o : ours)
                if (o.page == p && o.text == w.text && std::abs(o.x - w.x) + std::abs(o.y - w.y) < best) {
                    best = std::abs(o.x - w.x) + std::abs(o.y - w.y);
                    bestY = std::abs(o.y - w.y);
                }
            EXPECT_LE(best - bestY, near) << "page " << p << " code " << page.kind << " word " << w.text << " at "
                                          << w.x << ", " << w.y;
            EXPECT_LE(bestY, 25) << "page " << p << " word " << w.text;
            ++compared;
        }
        EXPECT_GT(compared, 5) << "page " << p;
        // The page number of every page but the cover.
        const std::string number = std::to_string(p) + "/" + std::to_string(pages);
        const PdfWord* at = FindWord(ours, p, number);
        if (page.kind == pageCover) {
            EXPECT_EQ(at, nullptr);
        } else {
            ASSERT_NE(at, nullptr) << number;
            EXPECT_NEAR(at->x, 960, 15) << number;
            EXPECT_NEAR(at->y, -2750, 15) << number;
        }
    }
}

TEST_F(PdfReportPages, PicturesThatCannotBeHadAreReplaced)
{
    // Both photos are missing and the room has no result files: one-pixel
    // placeholders stand in for the photos and the grey map.
    const auto rows = TableRows(RunTool("pdfimages -list '" + pdf + "'").out);
    std::map<std::string, int> sizes;
    int listed = 0;
    for (size_t i = 2; i < rows.size(); ++i)
        if (rows[i].size() > 4) {
            ++listed;
            if (std::stoi(rows[i][0]) > 1) ++sizes[rows[i][3] + "x" + rows[i][4]];
        }
    EXPECT_EQ(images, 3 + 2 + 1);
    EXPECT_EQ(sizes["1x1"], 3) << "two photos and the grey map";
    EXPECT_EQ(listed, 2 + 3 * (f.pagination.PageCount() - 1) + 3);
    EXPECT_EQ(RunTool("pdftoppm -r 10 '" + pdf + "' '" + dir.File("p") + "'").err, "");
}

}  // namespace
