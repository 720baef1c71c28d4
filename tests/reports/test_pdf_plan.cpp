// The plan drawing of the PDF pages: viewport, luminaires, doors, drawing arcs,
// axes and grid values, read back from the content and from the rendered page.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "lighting/calc_results.h"
#include "model/dxf_geometry.h"
#include "reports/pdf_content.h"
#include "reports/pdf_plan.h"
#include "tests/reports/content_paths.h"
#include "tests/reports/ppm_image.h"
#include "tests/reports/sample_report.h"
#include "tests/reports/tool_run.h"
#include "tests/test_rooms.h"
#include "tests/zkr/zkr_test_util.h"

namespace {

// Draws plans of small box-shaped rooms into PDF content and reads them back as path points,
// placed texts and raw bytes, or as rendered pixels. A typical test builds a room, gives the plan
// a viewport, calls a drawing method and compares the outcome with page coordinates worked out by
// hand. The usual viewport has its left edge at 300, its bottom at -2100 and a side of 1500, so a
// 10 m room gets 150 units per metre. The last test sends a whole plan through the PDF writer and
// outside tools instead.
CRoom BoxRoom(double x0, double y0, double x1, double y1)
{
    // The outline is closed by repeating its first corner and runs clockwise with y upward: (0,0),
    // (0,10), (10,10), (10,0), (0,0) for a 10 m square.
    CRoom room = MakeRoom({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}});
    room.DiscretizeOutline(8);
    room.FitCamera();
    return room;
}

struct Box {
    int left, bottom, right, top;
};

// Starts from an inside-out box, so the first point sets all four sides. An empty list returns
// that box unchanged, with left greater than right, which is why the callers assert the number of
// points first.
Box Bounds(const std::vector<PathPoint>& points)
{
    Box b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    for (const PathPoint& p : points) {
        b.left = std::min(b.left, p.x);
        b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y);
        b.top = std::max(b.top, p.y);
    }
    return b;
}

// The longer side of the room sets the scale: 20 m by 10 m gives 1500 / 20 = 75 units per metre.
// The drawing is then 750 high and hangs from the top of the square, so its bottom is -600 - 750 =
// -1350 instead of -2100. A deep room keeps to the left edge and ends at 300 + 750 = 1050.
TEST(PdfPlan, ViewportFitsTheRoomIntoTheSquare)
{
    struct Case {
        const char* what;
        double x0, y0, x1, y1;
        int zoom;
        double zx, zy, zside;
        double scale;
        int bottom;
        CPoint low, high;  // pages of the room's lower and upper corners
    } cases[] = {
        {"square", 0, 0, 10, 10, 0, 0, 0, 0, 150, -2100, {300, -2100}, {1800, -600}},
        {"wide, raised", 0, 0, 20, 10, 0, 0, 0, 0, 75, -1350, {300, -1350}, {1800, -600}},
        {"deep", 0, 0, 10, 20, 0, 0, 0, 0, 75, -2100, {300, -2100}, {1050, -600}},
        {"moved", -5, 2, 5, 12, 0, 0, 0, 0, 150, -2100, {300, -2100}, {1800, -600}},
        {"zoom window", 0, 0, 10, 10, 1, 2, 2, 4, 150, -2100, {-450, -2850}, {3300, 900}},
    };
    for (const Case& c : cases) {
        CRoom room = BoxRoom(c.x0, c.y0, c.x1, c.y1);
        // With a zoom window the mapping uses the window's side while Scale() is still expected to
        // give the whole room's 150. A window at (2,2) of side 4 maps at 1500 / 4 = 375 units per
        // metre, so the room corner (0,0) lands at 300 - 2 * 375 = -450 and -2100 - 2 * 375 =
        // -2850, outside the square.
        room.m_zoom = c.zoom;
        room.m_zoomOriginX = c.zx;
        room.m_zoomOriginY = c.zy;
        room.m_zoomSide = c.zside;
        PdfContent content;
        PdfPlanDrawing plan(content, room, true);
        plan.SetRoomViewport(300, -2100, 1500);
        ASSERT_TRUE(plan.CanDraw()) << c.what;
        EXPECT_DOUBLE_EQ(plan.Scale(), c.scale) << c.what;
        EXPECT_EQ(plan.Bottom(), c.bottom) << c.what;
        EXPECT_EQ(plan.PdfPlanToPage(c.x0, c.y0), c.low) << c.what;
        EXPECT_EQ(plan.PdfPlanToPage(c.x1, c.y1), c.high) << c.what;
        // The report pages draw the room whole whatever its zoom flag.
        PdfPlanDrawing whole(content, room);
        // Built without the third argument, the plan ignores the zoom fields set above, so the
        // lower corner is back at the viewport's left edge and the fitted bottom.
        whole.SetRoomViewport(300, -2100, 1500);
        EXPECT_EQ(whole.PdfPlanToPage(c.x0, c.y0), CPoint(300, c.bottom)) << c.what;
    }
}

// A room without a usable extent must leave CanDraw() false, and the drawing methods must then be
// harmless to call: they add no path and no number that is not finite.
TEST(PdfPlan, NothingIsDrawnWithoutAMapping)
{
    struct Case {
        const char* what;
        double x1, y1;
        int zoom;
        double zside;
    } cases[] = {
        {"empty room box", 0, 0, 0, 0},
        {"infinite extent", HUGE_VAL, 10, 0, 0},
        {"zero zoom window", 10, 10, 1, 0},
    };
    for (const Case& c : cases) {
        CRoom room = BoxRoom(0, 0, 10, 10);
        // The bounds are overwritten after BoxRoom has prepared a valid room, so only the extent
        // is bad. With the lower corner at the origin, a maximum of 0 makes the box empty.
        room.m_maxX = c.x1;
        room.m_maxY = c.y1;
        room.m_zoom = c.zoom;
        room.m_zoomSide = c.zside;
        room.m_models = {IsotropicModel("A", 100)};
        LuminairePlacement p;
        p.modelNumber = 1;
        room.m_placements = {p};
        room.m_doors = {RoomDoor{}};
        PdfContent content;
        content.StartPage();
        content.PdfFont(0, 30);
        // Taken after the page start and font choice, so the search below looks only at what the
        // plan adds.
        const std::string before = content.Bytes();
        PdfPlanDrawing plan(content, room, true);
        plan.SetRoomViewport(300, -2100, 1500);
        EXPECT_FALSE(plan.CanDraw()) << c.what;
        plan.PdfDrawOutline();
        plan.PdfDrawAxes("X", "Y");
        plan.DrawFurniture();
        const double values[4] = {1, 2, 3, 4};
        plan.PdfDrawValueLabels(values, 2, 2, nullptr, 4, 1);
        // A path opens with the m operator, so its absence after the earlier bytes shows that no
        // line was begun.
        EXPECT_EQ(content.Bytes().find(" m\r\n", before.size()), std::string::npos) << c.what;
        EXPECT_FALSE(HasNonFinite(content.Bytes())) << c.what;
    }
}

// The luminaire sits at (5,5), which is page point (1050,-1350). Dimensions are in millimetres:
// 1000 by 500 at 150 units per metre gives half sides of 75 and 37.5, hence 975 to 1125 across. A
// second dimension of 0 means a round one with the first as diameter: 600 gives a radius of 45,
// drawn as 16 chords and so 17 points.
TEST(PdfPlan, LuminaireOutlines)
{
    struct Case {
        const char* what;
        int dimx, dimy;
        double turn;  // degrees about z
        int order;
        size_t points;
        Box box;
    } cases[] = {
        {"rectangle", 1000, 500, 0, 0, 5, {975, -1387, 1125, -1312}},
        {"turned a quarter", 1000, 500, 90, 0, 5, {1012, -1425, 1087, -1275}},
        {"turned in another order", 1000, 500, 90, 5, 5, {1012, -1425, 1087, -1275}},
        {"round", 600, 0, 0, 0, 17, {1005, -1395, 1095, -1305}},
    };
    for (const Case& c : cases) {
        CRoom room = BoxRoom(0, 0, 10, 10);
        room.m_models = {IsotropicModel("A", 100, c.dimx, c.dimy)};
        LuminairePlacement p;
        p.modelNumber = 1;
        p.position = Point3D(5, 5, 2.5);
        p.angles = Point3D(0, 0, c.turn);
        // The turn is about z alone, so another rotation order has to give the same outline.
        p.rotationOrder = c.order;
        PdfContent content;
        content.StartPage();
        PdfPlanDrawing plan(content, room);
        plan.SetRoomViewport(300, -2100, 1500);
        plan.PdfDrawLuminaire(p);
        const std::vector<PathPoint> points = PathPoints(content.Bytes());
        ASSERT_EQ(points.size(), c.points) << c.what;
        EXPECT_EQ(points.front().op, 'm') << c.what;
        const Box b = Bounds(points);
        // One unit of tolerance absorbs the rounding of halves such as -1387.5 to whole page
        // units.
        EXPECT_NEAR(b.left, c.box.left, 1) << c.what;
        EXPECT_NEAR(b.bottom, c.box.bottom, 1) << c.what;
        EXPECT_NEAR(b.right, c.box.right, 1) << c.what;
        EXPECT_NEAR(b.top, c.box.top, 1) << c.what;
        // The outline returns to its first point by an explicit last point, which is why a
        // rectangle counts 5 points.
        EXPECT_EQ(points.front().x, points.back().x) << c.what;
        EXPECT_EQ(points.front().y, points.back().y) << c.what;
        // Model numbers count from 1 and the room holds one model, so number 2 refers to none and
        // must add no bytes at all.
        p.modelNumber = 2;
        const size_t length = content.Bytes().size();
        plan.PdfDrawLuminaire(p);
        EXPECT_EQ(content.Bytes().size(), length) << c.what << ": a placement of no model";
    }
}

// Ticks fall on whole metres, at least one apart. A tenth of 25 m is 2.5 and gives steps of 2,
// while a tenth of 5 m is 0.5 and still gives steps of 1. Labels stay inside the room, so 0.3 to
// 9.7 runs from 1 to 9.
TEST(PdfPlan, AxesTickEveryTenthOfTheRoom)
{
    struct Case {
        double x0, x1;
        std::vector<std::string> labels;
    } cases[] = {
        {0.3, 9.7, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
        {0, 25, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20", "22", "24"}},
        {-2.5, 2.5, {"-2", "-1", "0", "1", "2"}},
    };
    for (const Case& c : cases) {
        CRoom room = BoxRoom(c.x0, c.x0, c.x1, c.x1);
        PdfContent content;
        content.StartPage();
        content.PdfFont(0, 30);
        PdfPlanDrawing plan(content, room);
        plan.SetRoomViewport(300, -2100, 1500);
        plan.PdfDrawAxes("X", "Y");
        // The room spans the same range in x and y, so the same labels are expected twice. The
        // order is that of the content: the X caption, the x labels, the y labels, the Y caption.
        std::vector<std::string> expected = {"X"};
        expected.insert(expected.end(), c.labels.begin(), c.labels.end());
        expected.insert(expected.end(), c.labels.begin(), c.labels.end());
        expected.push_back("Y");
        std::vector<std::string> shown;
        for (const PlacedText& t : PlacedTexts(content.Bytes())) shown.push_back(t.text);
        EXPECT_EQ(shown, expected) << c.x0;
    }
}

// Labels of a 3 x 1 grid in a 30 m room: formats, the minimum in blue, the
// maximum in red; hidden points show nothing.
TEST(PdfPlan, GridValuesWithTheirColours)
{
    CRoom room = BoxRoom(0, 0, 30, 10);
    PdfContent content;
    content.StartPage();
    content.PdfFont(0, 30);
    PdfPlanDrawing plan(content, room);
    plan.SetRoomViewport(300, -2100, 1500);
    // Five columns share 30 m at 50 units per metre, so a cell is 300 wide and the first centres
    // are at 450, 750 and 1050. The last two stay blank for different reasons: one value is
    // negative, the other is marked in the excluded array. Values below 10 keep one decimal; from
    // 10 on there is none.
    const double values[5] = {9.4, 10.0, 12.4, -1, 7};
    const BYTE excluded[5] = {0, 0, 0, 0, 1};
    // The maximum is passed before the minimum; swapping them would swap red and blue.
    plan.PdfDrawValueLabels(values, 5, 1, excluded, 12.4, 9.4);
    const std::string& bytes = content.Bytes();
    struct Expected {
        const char* text;
        const char* colour;
        int x;
    } expected[] = {{"9.4", "0.00 0.00 1.00 rg", 450}, {"10", "0.00 0.00 0.00 rg", 750}, {"12", "1.00 0.00 0.00 rg", 1050}};
    const std::vector<PlacedText> texts = PlacedTexts(bytes);
    ASSERT_EQ(texts.size(), 3u);
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_NEAR(texts[i].x, expected[i].x, 1) << i;
        const size_t at = bytes.find("(" + std::string(expected[i].text) + ") Tj");
        // The colour in force is the last fill operator before the text. Its three numbers take 14
        // characters and " rg" three more, hence the 17 read from 14 places back.
        const size_t colour = bytes.rfind(" rg", at);
        ASSERT_NE(colour, std::string::npos);
        EXPECT_EQ(bytes.substr(colour - 14, 17), expected[i].colour) << i;
    }
    // Crowded columns are thinned so labels do not overlap.
    PdfContent crowded;
    crowded.StartPage();
    crowded.PdfFont(0, 30);
    CRoom narrow = BoxRoom(0, 0, 1, 1);
    PdfPlanDrawing small(crowded, narrow);
    small.SetRoomViewport(300, -2100, 150);
    // Forty columns over 150 units leave 3.75 units each, far too little for a label in a font of
    // size 30.
    std::vector<double> many(40, 5.0);
    small.PdfDrawValueLabels(many.data(), 40, 1, nullptr, 5, 5);
    const size_t shown = PlacedTexts(crowded.Bytes()).size();
    EXPECT_GT(shown, 0u);
    EXPECT_LT(shown, 10u);
}

// The same two end points give different arcs depending on the direction: from 0 to 90 degrees the
// path is either the quarter or the remaining three quarters. The angles 350 and 10 check that a
// sweep through zero is neither reversed nor taken the long way round.
TEST(PdfPlan, DrawingArcsRunTheirWay)
{
    struct Case {
        const char* what;
        double start, end;  // degrees
        int direction;      // -1 counter-clockwise from start to end
        double minX, maxX;  // of the path, metres from the centre
    } cases[] = {
        {"quarter, counter-clockwise", 0, 90, -1, 0, 1},
        {"three quarters, clockwise", 0, 90, 1, -1, 1},
        {"across zero, counter-clockwise", 350, 10, -1, 0.98, 1},
        {"across zero, clockwise", 350, 10, 1, -1, 1},
    };
    for (const Case& c : cases) {
        CRoom room = BoxRoom(0, 0, 10, 10);
        DxfGeometry drawing;
        const double a = c.start * M_PI / 180, b = c.end * M_PI / 180;
        drawing.points = {Point3D(5 + std::cos(a), 5 + std::sin(a), 0), Point3D(5 + std::cos(b), 5 + std::sin(b), 0)};
        DxfSegment arc;
        // The segment refers to its ends by their index in the drawing's points; the centre is
        // given as a point of its own.
        arc.start = 0;
        arc.end = 1;
        arc.centre = Point3D(5, 5, 0);
        arc.direction = c.direction;
        arc.straight = 0;
        drawing.segments = {arc};
        PdfContent content;
        content.StartPage();
        PdfPlanDrawing plan(content, room);
        plan.SetRoomViewport(0, -2000, 1000);  // 100 units per metre, centre at (500, -1500)
        plan.PdfDrawDxfUnderlay(drawing);
        const std::vector<PathPoint> points = PathPoints(content.Bytes());
        ASSERT_EQ(points.size(), 21u) << c.what;
        const Box box = Bounds(points);
        EXPECT_NEAR(box.left, 500 + 100 * c.minX, 2) << c.what;
        // Two units are 2 cm here. The clockwise sweep from 350 to 10 gets no further right than
        // cos 10 = 0.985, which is 1.5 units short of the 1 in the table.
        EXPECT_NEAR(box.right, 500 + 100 * c.maxX, 2) << c.what;
    }
}

// Without an output name pdftoppm writes the picture to standard output, so it arrives in run.out.
// The run is handed back as well so that the caller can check the error stream.
std::string Render(const std::string& pdf, int dpi, ToolRun& run)
{
    run = RunTool("pdftoppm -r " + std::to_string(dpi) + " " + pdf);
    return run.out;
}

// Looks at the pixel and its eight neighbours, so a thin line still counts when rounding or
// smoothing moves it by one pixel. Dark means a channel sum below 600 out of 765.
bool Dark(const Ppm& page, int x, int y)
{
    for (int dx = -1; dx <= 1; dx++)
        for (int dy = -1; dy <= 1; dy++) {
            const Rgb c = page.At(x + dx, y + dy);
            if (c.r + c.g + c.b < 600) return true;
        }
    return false;
}

// A values page's plan written into a one-page file and read back by
// independent tools: structure, texts and pixels of the outline, the door's
// swing inside its square and nothing of its circle outside.
TEST(PdfPlan, RenderedPlanLandsWhereExpected)
{
    CRoom room = BoxRoom(0, 0, 10, 10);
    RoomDoor door;
    // The door turns about (0,4) with a radius of 1 m, between (0,5) on the wall and (1,4) inside
    // the room.
    door.hinge = Point3D(0, 4, 0);
    door.swingA = Point3D(0, 5, 0);
    door.swingB = Point3D(1, 4, 0);
    door.width = 1;
    room.m_doors = {door};
    CCalcResults results;
    results.m_columns = 2;
    results.m_rows = 2;
    results.m_values = {1.5, 2.5, 3.5, 14.5};
    results.m_flags = {0, 0, 0, 0};
    results.m_maximum = 14.5;
    results.m_minimum = 1.5;
    SampleReport report;
    // The drawing function runs inside WritePdf and holds the room and results by reference, so
    // both must outlive that call.
    report.pages.push_back({{}, [&](PdfContent& c) {
                                c.PdfFont(0, 30);
                                PdfPlanDrawing plan(c, room);
                                plan.PdfDrawValuesPlan(0, 300, -2100, 1500, results);
                            }});
    TempDir dir;
    const std::string pdf = dir.File("plan.pdf");
    ASSERT_EQ(PdfWriter(report, nullptr).WritePdf(pdf.c_str()), pdfWritten);
    // Leaves a copy in the working directory, replacing that of an earlier run, so the page can
    // still be looked at afterwards.
    std::filesystem::copy_file(pdf, "pdf_plan.pdf", std::filesystem::copy_options::overwrite_existing);
    const ToolRun check = RunTool("qpdf --check " + pdf);
    EXPECT_EQ(check.status, 0) << check.out << check.err;
    const ToolRun text = RunTool("pdftotext " + pdf + " -");
    EXPECT_EQ(text.err, "");
    for (const char* shown : {"X", "Y", "1.5", "2.5", "3.5", "14", "5"})
        EXPECT_NE(text.out.find(shown), std::string::npos) << shown;
    ToolRun render;
    const Ppm page(Render(pdf, 72, render));
    EXPECT_EQ(render.err, "");
    ASSERT_EQ(page.Width(), 595);
    // 72 dpi: one pixel is 3.5278 page units.
    auto px = [](double unitsX) { return int(unitsX / 3.5278); };
    auto py = [](double unitsY) { return int(-unitsY / 3.5278); };
    EXPECT_TRUE(Dark(page, px(300), py(-1350))) << "left wall";
    EXPECT_TRUE(Dark(page, px(1800), py(-1800))) << "right wall";
    EXPECT_TRUE(Dark(page, px(1050), py(-600))) << "far wall";
    EXPECT_FALSE(Dark(page, px(1300), py(-1800))) << "inside";
    // The middle of the swing lies at 45 degrees, 0.7071 m right of the hinge and 0.7071 m above
    // it, at a height of 4.7071 m. The two probes after it mirror that point below the hinge and
    // to the left of the wall.
    EXPECT_TRUE(Dark(page, px(300 + 0.7071 * 150), py(-2100 + 4.7071 * 150))) << "the swing";
    EXPECT_FALSE(Dark(page, px(300 + 0.7071 * 150), py(-2100 + 3.2929 * 150))) << "the circle below the door";
    EXPECT_FALSE(Dark(page, px(300 - 0.7071 * 150), py(-2100 + 4.7071 * 150))) << "the circle outside the room";
}

}  // namespace
