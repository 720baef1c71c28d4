// The sample document checked by independent tools: structure, text, fonts,
// images and the rendered page.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "tests/reports/ppm_image.h"
#include "tests/reports/sample_document.h"
#include "tests/reports/tool_run.h"
#include "tests/zkr/zkr_test_util.h"

namespace {

// Writes the sample document once for the whole suite and lets outside PDF tools read it back. The
// suite set-up makes the temporary folder, writes the file and keeps the writer's result; SetUp
// then stops a test before its body if that write failed. The tests only read the shared file, so
// their order does not matter. Each runs a tool through RunTool and compares its printed text,
// table or rendered pixels with what the sample is expected to contain.
class SampleDocument : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The folder has to exist before Pdf() is called, because the path is taken from it.
        s_dir = std::make_unique<TempDir>();
        SampleReport report = sample::Document();
        s_written = PdfWriter(report, nullptr).WritePdf(Pdf().c_str());
    }
    static void TearDownTestSuite() { s_dir.reset(); }
    void SetUp() override { ASSERT_EQ(s_written, pdfWritten); }
    static std::string Pdf() { return s_dir->File("sample.pdf"); }
    static std::string Folder() { return s_dir->Path(); }

    static inline std::unique_ptr<TempDir> s_dir;
    // Starts as a failure value, so a set-up that does not reach the write makes the tests fail
    // instead of reading a file that is not there.
    static inline PdfResult s_written = pdfNoPage;
};

TEST_F(SampleDocument, PassesTheStructureCheck)
{
    const ToolRun check = RunTool("qpdf --check " + Pdf());
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("No syntax or stream encoding errors found"), std::string::npos) << check.out;
}

TEST_F(SampleDocument, InformationAndPagesAreRead)
{
    const ToolRun info = RunTool("pdfinfo -enc UTF-8 " + Pdf());
    EXPECT_EQ(info.status, 0);
    // An empty error stream is required besides the exit status, because a tool can complain about
    // a damaged file and still end with 0.
    EXPECT_EQ(info.err, "");
    EXPECT_NE(info.out.find("Title:           Cálculo luminotéctnico\n"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("Pages:           2\n"), std::string::npos);
    EXPECT_NE(info.out.find("Page size:       595 x 842 pts (A4)"), std::string::npos);
}

TEST_F(SampleDocument, TextsAreFoundWithTheirLetters)
{
    const ToolRun text = RunTool("pdftotext -enc UTF-8 " + Pdf() + " -");
    EXPECT_EQ(text.status, 0);
    EXPECT_EQ(text.err, "");
    // The sample constants are compared as UTF-8, the encoding asked of the tool. "Página 2" shows
    // that the text of the second page is reached too.
    for (const char* expected : {sample::kTitle, sample::kAccentsUtf8, sample::kSignsUtf8, sample::kEscapes,
                                 "Página 2", "equipos de extinción; la iluminancia mínima sobre el"})
        EXPECT_NE(text.out.find(expected), std::string::npos) << expected << "\n" << text.out;
}

// The measure the page code centres and aligns with matches the width a reader
// gives the shown word, once the widening is taken off.
TEST_F(SampleDocument, MeasuredWidthMatchesTheShownWord)
{
    const ToolRun boxes = RunTool("pdftotext -f 1 -l 1 -bbox " + Pdf() + " -");
    ASSERT_EQ(boxes.status, 0);
    // The closing bracket and end tag around the word make it match as a whole word. The search
    // back from there finds the opening tag that carries its box.
    const size_t word = boxes.out.find(">Iluminación</word>");
    ASSERT_NE(word, std::string::npos) << boxes.out;
    const size_t tag = boxes.out.rfind("<word", word);
    // Reads an attribute of that tag: it looks for the name from the tag onward, skips the name
    // and the two characters =" and lets atof stop at the closing quote.
    const auto attribute = [&](const char* name) {
        return std::atof(boxes.out.c_str() + boxes.out.find(name, tag) + std::strlen(name) + 2);
    };
    PdfContent content;
    content.PdfFont(0, 40);
    // The text goes in as single-byte Latin letters, not UTF-8. Dividing by 1.075 removes the
    // widening, and kPdfScale turns page units into the points that the tool reports.
    const double measured = content.PdfTextExtent("Iluminaci\xF3n").cx / 1.075 * kPdfScale;
    EXPECT_NEAR(attribute("xMax") - attribute("xMin"), measured, 0.5);
    EXPECT_NEAR(attribute("xMin"), 100 * kPdfScale, 0.5);
}

TEST_F(SampleDocument, ListsTheRegularAndBoldFonts)
{
    const ToolRun fonts = RunTool("pdffonts " + Pdf());
    EXPECT_EQ(fonts.status, 0);
    EXPECT_EQ(fonts.err, "");
    // The first two rows are the table's heading and its line of dashes, so two fonts make four
    // rows. The three "no" columns say that the font is not embedded, not a subset and has no
    // Unicode map; the last two give the object number and generation.
    const auto rows = TableRows(fonts.out);
    const std::vector<std::vector<std::string>> expected = {
        {"Arial", "TrueType", "WinAnsi", "no", "no", "no", "7", "0"},
        {"Arial,Bold", "TrueType", "WinAnsi", "no", "no", "no", "8", "0"}};
    ASSERT_EQ(rows.size(), 4u) << fonts.out;
    EXPECT_EQ(std::vector(rows.begin() + 2, rows.end()), expected);
}

// Each picture at its size, colour space and depth; the picture that cannot
// be read is the white pixel.
TEST_F(SampleDocument, ListsEveryPlacedImage)
{
    const ToolRun images = RunTool("pdfimages -list " + Pdf());
    EXPECT_EQ(images.status, 0);
    EXPECT_EQ(images.err, "");
    std::vector<std::vector<std::string>> listed;
    // The size is tested first because the line of dashes is a single word and has no third
    // column. The heading drops out because its third word is "type".
    for (const auto& row : TableRows(images.out))
        if (row.size() > 10 && row[2] == "image")  // page, width, height, colour, bits, object
            listed.push_back({row[0], row[3], row[4], row[5], row[7], row[10]});
    // Images take every second object from 9 on. The first picture is listed for both pages with
    // object 9, so it is stored once and shared.
    const std::vector<std::vector<std::string>> expected = {
        {"1", "40", "20", "rgb", "8", "9"},   {"1", "16", "16", "index", "8", "11"},
        {"1", "10", "10", "index", "4", "13"}, {"1", "100", "20", "gray", "1", "15"},
        {"1", "1", "1", "rgb", "8", "17"},     {"2", "40", "20", "rgb", "8", "9"}};
    EXPECT_EQ(listed, expected) << images.out;
}

struct PixelCase {
    const char* what;
    int x, y;   // page units, y downward negative
    Rgb colour;
};

TEST_F(SampleDocument, RendersTheDrawingAtItsPlace)
{
    const ToolRun render =
        RunTool("pdftoppm -r 72 -f 1 -l 1 -singlefile " + Pdf() + " " + Folder() + "/page");
    EXPECT_EQ(render.status, 0);
    EXPECT_EQ(render.err, "");
    const Ppm page(ReadAll(Folder() + "/page.ppm"));
    ASSERT_EQ(page.Width(), 595);
    ASSERT_EQ(page.Height(), 842);
    // The white probes matter as much as the coloured ones: they lie just outside the clip, or
    // where a white part of a picture or the placeholder must leave no mark.
    const PixelCase cases[] = {
        {"red rectangle", 500, -650, {255, 0, 0}},
        {"green rectangle", 1200, -650, {0, 128, 0}},
        {"blue inside the clip", 1700, -650, {0, 0, 255}},
        {"white left of the clip", 1450, -450, {255, 255, 255}},
        {"white below the clip", 1950, -850, {255, 255, 255}},
        {"upper band of the picture", 600, -1300, {255, 0, 255}},
        {"lower band of the picture", 600, -1500, {0, 0, 255}},
        {"first grey column", 1212, -1400, {0, 0, 0}},
        {"middle grey column", 1412, -1400, {136, 136, 136}},
        {"white column left out", 1587, -1400, {255, 255, 255}},
        {"placeholder left out", 1550, -1750, {255, 255, 255}},
        {"under the rule", 1000, -425, {255, 255, 255}},
    };
    for (const PixelCase& c : cases) {
        // At 72 dpi a pixel is one point, so kPdfScale gives pixels directly: x 500 becomes column
        // 141.
        const Rgb got = page.At(int(c.x * kPdfScale), int(-c.y * kPdfScale));
        EXPECT_NEAR(got.r, c.colour.r, 8) << c.what;
        EXPECT_NEAR(got.g, c.colour.g, 8) << c.what;
        EXPECT_NEAR(got.b, c.colour.b, 8) << c.what;
    }
    // Takes the darkest red value over five rows, since the thin rule may fall between pixels.
    // Column 283 is x 1000, and y -400 comes to about row 113.
    int rule = 255;
    for (int y = 111; y <= 115; ++y)
        rule = std::min(rule, page.At(283, y).r);
    EXPECT_LT(rule, 128) << "the rule at y -400";
}

}  // namespace
