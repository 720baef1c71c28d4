// The result and photometry charts of the PDF pages: route profile, isolux
// curves with their legend and the polar diagram, read back from the content
// and from the rendered page.
#include <algorithm>
#include <clocale>
#include <cmath>
#include <filesystem>

#include <gtest/gtest.h>

#include "lighting/calc_results.h"
#include "lighting/isolux.h"
#include "lighting/photometry.h"
#include "reports/pdf_charts.h"
#include "reports/pdf_content.h"
#include "reports/pdf_plan.h"
#include "tests/reports/content_paths.h"
#include "tests/reports/ppm_image.h"
#include "tests/reports/sample_report.h"
#include "tests/reports/tool_run.h"
#include "tests/test_rooms.h"
#include "tests/zkr/zkr_test_util.h"

namespace {

// Stand-out captions instead of real words, so that a check such as "T275: 0.50" shows which
// caption was put beside which number.
const PdfProfileTexts kTexts{"T274", "T275", "T276", "T287"};

CRoom TenMetreRoom()
{
    CRoom room = SquareRoom(10);
    room.DiscretizeOutline(8);
    room.FitCamera();
    return room;
}

EvacuationRoute Route(std::vector<Point3D> vertices, double target)
{
    EvacuationRoute route;
    route.name = "Ruta 1";
    route.vertices = std::move(vertices);
    // Counted from the route's own vector, because the parameter has been moved from by now.
    route.pointCount = int(route.vertices.size());
    route.requiredIlluminance = target;
    return route;
}

// Results for the points of a route, in order. Flags left out count as 0; a flag of 1 excludes its
// point, as the guard cases below use it.
CCalcResults Values(std::vector<double> values, std::vector<BYTE> flags = {})
{
    CCalcResults results;
    // Has to come before the values are moved away, since it takes its length from them. It also
    // cuts a flag list that is too long.
    flags.resize(values.size(), 0);
    results.m_values = std::move(values);
    results.m_flags = std::move(flags);
    return results;
}

// Looks for a text by its exact wording, with one page unit of tolerance in x and in y for
// positions read back from the written numbers.
bool HasText(const std::vector<PlacedText>& texts, const std::string& text, int x, int y)
{
    return std::any_of(texts.begin(), texts.end(), [&](const PlacedText& t) {
        return t.text == text && std::abs(t.x - x) <= 1 && std::abs(t.y - y) <= 1;
    });
}

// The report page's profile of a route of 25 points with a peak of 3.2 lx.
TEST(PdfCharts, RouteProfileOfTheReportPage)
{
    CRoom room = TenMetreRoom();
    room.m_routes = {Route({{0.5, 5, 0}, {9.5, 5, 0}}, 1.0)};
    // These 25 values fix the figures expected below: the sum is 23 + 3.2 + 0.5 = 26.7, the mean
    // 26.7 / 25 = 1.068, shown as 1.07, and the ratio of peak to minimum 3.2 / 0.5 = 6.40.
    std::vector<double> values(25, 1.0);
    values[3] = 3.2;
    values[7] = 0.5;
    const CCalcResults results = Values(values);
    PdfContent content;
    content.StartPage();
    content.PdfFont(0, 30);
    PdfPlanDrawing plan(content, room);
    PdfDrawRouteProfile(plan, 40, 0, 300, -475, 1300, -1300, results, kTexts);
    EXPECT_TRUE(room.m_routes[0].resampled.empty()) << "the room's route is left as it was";

    const std::vector<PathPoint> path = PathPoints(content.Bytes());
    ASSERT_GE(path.size(), 3u);
    // The first three path points are the axes: down from the top of the scale to the origin at
    // (430, -1255), then right to x = 1470. That leaves 1040 units for the route and 520 for the
    // illuminance.
    EXPECT_EQ(path[0].x, 430);
    EXPECT_EQ(path[0].y, -735);
    EXPECT_EQ(path[1].x, 430);
    EXPECT_EQ(path[1].y, -1255);
    EXPECT_EQ(path[2].x, 1470);
    EXPECT_EQ(path[2].y, -1255);
    // One tick per point below the baseline: 7 long at every second point, else 4.
    int ticks = 0;
    // Two path points make one tick, starting after the three of the axes. The limit of 25 keeps
    // whatever is drawn later from being taken for ticks, and the count is checked afterwards in
    // case the path ends early.
    for (size_t k = 3; k + 1 < path.size() && ticks < 25; k += 2, ticks++) {
        const int i = ticks + 1;
        // Whole-number division over 24 gaps between 25 points: point 2 lies at 430 + 1040 / 24 =
        // 473 and point 25 exactly at 1470.
        EXPECT_EQ(path[k].x, 430 + ((i - 1) * 1040) / 24) << i;
        EXPECT_EQ(path[k].y, -1255) << i;
        EXPECT_EQ(path[k + 1].y, i % 2 == 0 ? -1262 : -1259) << i;
    }
    EXPECT_EQ(ticks, 25);

    const std::vector<PlacedText> texts = PlacedTexts(content.Bytes());
    // The distance labels share their height with the caption "D:", which is left out of the
    // count.
    const int labelled = int(std::count_if(texts.begin(), texts.end(), [](const PlacedText& t) {
        return t.y == -1262 && t.text != "D:";
    }));
    EXPECT_EQ(labelled, 13) << "points 2, 4, ..., 24 and 25";
    PdfContent measure;
    measure.PdfFont(0, 30);
    // The label is centred under its point, so its left edge is half its width before 1470. The
    // width is measured with the same font and size as the page uses. The length itself is 9.5 -
    // 0.5 = 9.00.
    const int half = int(0.5 * measure.PdfTextExtent("9.00").cx);
    EXPECT_TRUE(HasText(texts, "9.00", 1470 - half, -1262)) << "the route's length under its last point";
    const char* scale[] = {" 0.0", " 1.0", " 2.0", " 3.0", " 4.0"};
    // The scale goes up to the whole number above the peak of 3.2, so 4 lx span the 520 units and
    // one lux takes 130. The 15 puts the label's top half a text height above its line.
    for (int k = 0; k < 5; k++) EXPECT_TRUE(HasText(texts, scale[k], 365, -1255 + 130 * k + 15)) << k;
    EXPECT_TRUE(HasText(texts, "D:", 365, -1262));
    EXPECT_TRUE(HasText(texts, "X:", 365, -1302));
    EXPECT_TRUE(HasText(texts, "Y:", 365, -1342));
    EXPECT_TRUE(HasText(texts, "Ruta 1", 430, -605));
    EXPECT_TRUE(HasText(texts, "LUX", 430, -670));
    EXPECT_TRUE(HasText(texts, "T274: 3.20", 690, -1515));
    EXPECT_TRUE(HasText(texts, "T275: 0.50", 690, -1575));
    EXPECT_TRUE(HasText(texts, "T276: 1.07", 690, -1635));
    EXPECT_TRUE(HasText(texts, "T274/T275 : 6.40", 690, -1695));
    EXPECT_TRUE(HasText(texts, "T287 = 1.0 Lux. ", 690, -1455));
}

// Routes and results that do not fit: no division by zero, nothing that is not a number.
TEST(PdfCharts, RouteProfileGuards)
{
    struct Case {
        const char* what;
        std::vector<Point3D> vertices;
        std::vector<double> values;
        std::vector<BYTE> flags;
        // The text expected for the smallest value, or nullptr where the case just has to finish
        // with finite numbers.
        const char* minimum;
    } cases[] = {
        {"no results", {{1, 1, 0}, {9, 1, 0}}, {}, {}, "T275: 0.00"},
        {"one point", {{1, 1, 0}, {9, 1, 0}}, {2.0}, {}, "T275: 2.00"},
        {"route without vertices", {}, {2.0, 3.0}, {}, "T275: 0.00"},
        {"more values than points", {{1, 1, 0}}, {1, 2, 3, 4}, {}, nullptr},
        {"every point excluded", {{1, 1, 0}, {9, 1, 0}}, {2, 3, 4}, {1, 1, 1}, "T275: 0.00"},
    };
    for (const Case& c : cases) {
        CRoom room = TenMetreRoom();
        room.m_routes = {Route(c.vertices, 1.0)};
        PdfContent content;
        content.StartPage();
        content.PdfFont(0, 30);
        PdfPlanDrawing plan(content, room);
        PdfDrawRouteProfile(plan, 40, 0, 300, -475, 1300, -1300, Values(c.values, c.flags), kTexts);
        // The room has a single route, so passing 1 here asks for one that does not exist; this
        // too must end without a crash or a bad number.
        PdfDrawRouteProfile(plan, 40, 1, 300, -475, 1300, -1300, Values(c.values, c.flags), kTexts);
        EXPECT_FALSE(HasNonFinite(content.Bytes())) << c.what;
        // Both calls wrote into the same content at the same place, so the texts of either can
        // satisfy the check below.
        const std::vector<PlacedText> texts = PlacedTexts(content.Bytes());
        if (c.minimum) {
            EXPECT_TRUE(HasText(texts, c.minimum, 690, -1575)) << c.what;
        }
    }
}

TEST(PdfCharts, IsoluxLegendOfTheIsoluxPage)
{
    CIsoluxPlot plot;
    plot.m_levelCount = 10;
    plot.m_minimum = 1;
    plot.m_levelStep = 0.5;
    PdfContent content;
    content.StartPage();
    content.PdfFont(0, 30);
    // The top works out as -2200 + 1560 = -640 and the height as -45, the same proportions of the
    // plan's width that the rendered page further down shows. Ten levels share 1500 units, so the
    // squares follow each other every 150, and each value starts 2 units right of its 45 wide
    // square.
    PdfDrawIsoluxLegend(content, 300, int(-2200 + 1.04 * 1500), 1500, int(-0.03 * 1500), plot);
    const std::vector<PlacedRect> rects = PlacedRects(content.Bytes());
    const std::vector<PlacedText> texts = PlacedTexts(content.Bytes());
    // Both counts are asserted because the loop below indexes the two lists without further
    // checks.
    ASSERT_EQ(rects.size(), 10u);
    ASSERT_EQ(texts.size(), 10u);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(rects[size_t(i)].left, 300 + 150 * i) << i;
        EXPECT_EQ(rects[size_t(i)].right, 345 + 150 * i) << i;
        EXPECT_EQ(rects[size_t(i)].top, -640) << i;
        EXPECT_EQ(rects[size_t(i)].bottom, -685) << i;
        EXPECT_EQ(texts[size_t(i)].text, std::string(PdfValueLabel(1 + 0.5 * i))) << i;
        EXPECT_EQ(texts[size_t(i)].x, 347 + 150 * i) << i;
    }
    int grey[3], last[3];
    ASSERT_TRUE(PdfIsoluxColour(0, grey));
    ASSERT_TRUE(PdfIsoluxColour(9, last));
    EXPECT_EQ(grey[0], 128);
    // Levels run from 0 to 9; the first number past the end is refused by the return value.
    EXPECT_FALSE(PdfIsoluxColour(10, last));
    // Colour set by the legend remains in force for whatever is drawn next, so callers that want
    // black have to set it again.
    EXPECT_NE(content.Bytes().rfind("0.50 0.00 0.00 rg"), std::string::npos) << "the last level's colour stays";
}

// A photometry of equal intensity everywhere, planes per half at equal C steps.
CPhotometry Uniform(int perHalf, double intensity)
{
    CPhotometry p;
    p.m_planeCount = 2 * perHalf;
    p.m_gammaCount = 19;
    p.m_firstGamma = 0;
    p.m_lastGamma = 180;
    p.m_gammaStep = 10;
    p.m_lampFlux = 1000;
    for (int i = 0; i < p.m_planeCount; i++) {
        p.m_cAngles.push_back(i * 180.0 / perHalf);
        // With 4 planes per half, plane 1 at 45 degrees is paired with plane 5 at 225, and plane 5
        // wraps round to plane 1.
        p.m_opposite.push_back((i + perHalf) % p.m_planeCount);
    }
    // One value per plane and gamma angle; the 19 angles are 0 to 180 in steps of 10, so 2 planes
    // per half need 4 * 19 = 76 values.
    p.m_intensity.assign(size_t(p.m_planeCount * p.m_gammaCount), intensity);
    return p;
}

struct Polar {
    std::string bytes;
    std::vector<std::string> rings;    // ring labels: plain numbers
    std::vector<std::string> legend;   // plane labels "C-C"
};

// Draws the diagram alone on a page and sorts its texts by their form. The dash is tested first,
// so a plane label such as "0-180" goes to the legend; what is left counts as a ring label if it
// has nothing but digits and points, and texts with letters, such as the unit, are dropped.
Polar DrawPolar(const CPhotometry& p, int unitMode = 1)
{
    PdfContent content;
    content.StartPage();
    content.PdfFont(0, 20);
    // For the photometries made by Uniform the step comes to 10 * 0.2 = 2, the number the other
    // diagrams in these tests pass directly.
    PdfDrawPolarDiagram(content, p, 200, -1040, 1000, -1840, unitMode, p.m_gammaStep * 0.2, 0xFFFFFF, 15, -1);
    Polar polar{content.Bytes(), {}, {}};
    for (const PlacedText& t : PlacedTexts(content.Bytes())) {
        if (t.text.find('-') != std::string::npos) polar.legend.push_back(t.text);
        else if (t.text.find_first_not_of("0123456789.") == std::string::npos) polar.rings.push_back(t.text);
    }
    return polar;
}

// Checks the ring values, the plane labels and the two rectangles for flat photometries, where the
// greatest intensity is known beforehand. At 500 the rings go in steps of 50 up to 650, at 300 in
// steps of 55 up to 440, so the outer ring lies beyond the curve in both. With 24 planes per half
// the legend still names just the four pairs 45 degrees apart.
TEST(PdfCharts, PolarRingsPlanesAndFrame)
{
    struct Case {
        const char* what;
        int perHalf;
        double intensity;
        std::vector<std::string> rings;
        std::vector<std::string> legend;
    } cases[] = {
        {"500 cd/klm", 1, 500, {"50", "100", "150", "200", "250", "300", "350", "400", "450", "500", "550", "600", "650"},
         {"0-180"}},
        {"300 cd/klm", 2, 300, {"55", "110", "165", "220", "275", "330", "385", "440"}, {"0-180", "90-270"}},
        {"four planes a half, below 1 cd/klm", 4, 2, {"0.5", "1", "2", "2", "2", "3", "4"}, {"0-180", "45-225", "90-270", "135-315"}},
        {"24 planes a half", 24, 300, {"55", "110", "165", "220", "275", "330", "385", "440"},
         {"0-180", "45-225", "90-270", "135-315"}},
    };
    for (const Case& c : cases) {
        const Polar polar = DrawPolar(Uniform(c.perHalf, c.intensity));
        EXPECT_EQ(polar.rings, c.rings) << c.what;
        EXPECT_EQ(polar.legend, c.legend) << c.what;
        EXPECT_FALSE(HasNonFinite(polar.bytes)) << c.what;
        const std::vector<PlacedRect> rects = PlacedRects(polar.bytes);
        ASSERT_GE(rects.size(), 2u) << c.what;
        // The first rectangle is the frame. It reads back as 1001 and -1839 where 1000 and -1840
        // were passed, so these values cannot be replaced by the arguments.
        EXPECT_EQ(rects[0].left, 200);
        EXPECT_EQ(rects[0].top, -1040);
        EXPECT_EQ(rects[0].right, 1001);
        EXPECT_EQ(rects[0].bottom, -1839);
        EXPECT_EQ(rects[1].left, 259) << "plot rectangle 260 .. 939";
        EXPECT_EQ(rects[1].top, -1100) << "plot rectangle -1099 .. -1780";
        EXPECT_EQ(rects[1].right, 941);
        EXPECT_EQ(rects[1].bottom, -1778);
    }
    // The rings are centred at (600.5, -1439.5): the first spoke starts straight
    // below or above the centre.
    const std::vector<PathPoint> path = PathPoints(DrawPolar(Uniform(1, 500)).bytes);
    // Searches for the whole part of the centre's 600.5; the height of the point found is not
    // compared.
    const auto spoke = std::find_if(path.begin(), path.end(), [](const PathPoint& p) { return p.x == 600; });
    ASSERT_NE(spoke, path.end());
}

// Three ways to have nothing to plot: no planes at all, a lamp flux of 0 that turns every candela
// value into 0, and intensities that are 0 themselves. A ring step taken from a maximum of 0 must
// not lead to a division by it; the frame, the plot rectangle and the unit still appear.
TEST(PdfCharts, PolarWithoutIntensitiesDrawsItsFrameOnly)
{
    struct Case {
        const char* what;
        CPhotometry photometry;
        int unitMode;
        const char* unit;
    } cases[] = {
        {"cleared object", CPhotometry(), 1, "Cd/Klm"},
        {"candela of no flux", [] {
             CPhotometry p = Uniform(2, 300);
             p.m_lampFlux = 0;
             return p;
         }(), 0, "Cd."},
        {"dark everywhere", Uniform(2, 0), 1, "Cd/Klm"},
    };
    for (const Case& c : cases) {
        const Polar polar = DrawPolar(c.photometry, c.unitMode);
        EXPECT_TRUE(polar.rings.empty()) << c.what;
        EXPECT_FALSE(HasNonFinite(polar.bytes)) << c.what;
        EXPECT_EQ(PlacedRects(polar.bytes).size(), 2u) << c.what;
        EXPECT_NE(polar.bytes.find("(" + std::string(c.unit) + ") Tj"), std::string::npos) << c.what;
    }
}

// The isolux page's drawing and a model sheet's diagram in a one-page file,
// read back by independent tools.
TEST(PdfCharts, RenderedIsoluxAndPolarPage)
{
    CRoom room = TenMetreRoom();
    CCalcResults results;
    results.m_columns = 10;
    results.m_rows = 10;
    results.m_extentX = 10;
    results.m_extentY = 10;
    for (int j = 0; j < 10; j++)
        for (int k = 0; k < 10; k++) results.m_values.push_back(1 + j + 0.5 * k);
    results.m_flags.assign(100, 0);
    const CPhotometry photometry = Uniform(2, 500);
    std::string content;
    SampleReport report;
    // The page is drawn from inside WritePdf, not here. The lambda holds references, so room,
    // results, photometry and content must outlive that call, and content is empty until it has
    // run.
    report.pages.push_back({{}, [&](PdfContent& c) {
                                c.PdfFont(0, 30);
                                PdfPlanDrawing plan(c, room);
                                PdfDrawIsoluxPlan(plan, 300, -2200, 1000, results, 1);
                                // Text is painted in the fill colour, and the isolux legend can
                                // leave that at the colour of its last level.
                                c.PdfFillColor(0, 0, 0);
                                c.PdfFont(0, 20);
                                PdfDrawPolarDiagram(c, photometry, 1300, -1040, 2000, -1740, 1, 2, 0xFFFFFF, 15, -1);
                                content = c.Bytes();
                            }});
    TempDir dir;
    const std::string pdf = dir.File("charts.pdf");
    ASSERT_EQ(PdfWriter(report, nullptr).WritePdf(pdf.c_str()), pdfWritten);
    // Puts a copy in the working directory for looking at. Without the overwrite option a copy
    // left by an earlier run would make this throw.
    std::filesystem::copy_file(pdf, "pdf_charts.pdf", std::filesystem::copy_options::overwrite_existing);
    const ToolRun check = RunTool("qpdf --check " + pdf);
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    // The dash sends the extracted text to standard output, where the test picks it up.
    const ToolRun text = RunTool("pdftotext " + pdf + " -");
    EXPECT_EQ(text.err, "");
    for (const char* shown : {"Cd/Klm", "0-180", "90-270", "1.0", "10", "X", "Y"})
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown;
    EXPECT_FALSE(HasNonFinite(content));
    // Each level's curve in its colour, the numbers on the curves in black.
    for (int level : {3, 6, 8}) {
        int rgb[3];
        ASSERT_TRUE(PdfIsoluxColour(level, rgb));
        CString colour;
        colour.Format("%s %s %s RG", (const char*)PdfNumber(rgb[0] / 255.0), (const char*)PdfNumber(rgb[1] / 255.0),
                      (const char*)PdfNumber(rgb[2] / 255.0));
        EXPECT_NE(content.find(colour.str()), std::string::npos) << level;
    }
    // At 72 dots per inch one pixel is one point, so an A4 page is 595 pixels wide. With no output
    // name the picture comes on standard output.
    const ToolRun render = RunTool("pdftoppm -r 72 " + pdf);
    EXPECT_EQ(render.err, "");
    const Ppm page(render.out);
    ASSERT_EQ(page.Width(), 595);
    // The first legend square (grey) above the plan, at (300 .. 330, -1160 .. -1190).
    const Rgb square = page.At(int(315 / 3.5278), int(1175 / 3.5278));
    EXPECT_EQ(square.r, 128);
    EXPECT_EQ(square.g, 128);
    EXPECT_EQ(square.b, 128);
}

// Every chart and plan under a comma-decimal locale gives the same bytes.
TEST(PdfCharts, SameBytesUnderACommaLocale)
{
    CRoom room = TenMetreRoom();
    room.m_routes = {Route({{0.5, 5, 0}, {9.5, 5, 0}}, 1.5)};
    // One set of results serves all drawings: as a grid of 3 x 2 for the plans and as six points
    // along the route for the profile.
    CCalcResults results = Values({1.25, 2.5, 3.75, 5.5, 0.75, 2.25});
    results.m_columns = 3;
    results.m_rows = 2;
    results.m_extentX = 10;
    results.m_extentY = 10;
    results.m_maximum = 5.5;
    results.m_minimum = 0.75;
    const CPhotometry photometry = Uniform(2, 333.3);
    // Starts from fresh content on every call, so the two results can differ through the locale
    // alone.
    auto draw = [&] {
        PdfContent c;
        c.StartPage();
        c.PdfFont(0, 30);
        PdfPlanDrawing plan(c, room);
        plan.PdfDrawValuesPlan(0, 300, -2100, 1500, results);
        PdfDrawIsoluxPlan(plan, 300, -2200, 1500, results, 1);
        PdfDrawRouteProfile(plan, 40, 0, 300, -475, 1300, -1300, results, kTexts);
        c.PdfFont(0, 20);
        PdfDrawPolarDiagram(c, photometry, 200, -1040, 1000, -1840, 1, 2, 0xFFFFFF, 15, -1);
        return c.Bytes();
    };
    const std::string plain = draw();
    // Copied into a string, because a later setlocale may overwrite the text behind the returned
    // pointer.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "es_ES.UTF-8"), nullptr) << "the Spanish locale is made by scripts/setup";
    const std::string comma = draw();
    // Put back before the comparisons, so that a failing check does not leave the comma locale to
    // the tests that follow.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(comma, plain);
    // Equal bytes would also result if both runs used a comma; this makes sure of the point.
    EXPECT_NE(plain.find("(T274: 5.50) Tj"), std::string::npos);
}

}  // namespace
