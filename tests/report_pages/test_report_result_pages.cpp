// Result pages and model sheets of a small room whose result files the test writes.
#include <gtest/gtest.h>

#include <filesystem>

#include "lighting/result_files.h"
#include "platform/file.h"
#include "tests/report_pages/report_fixture.h"
#include "tests/report_pages/report_rooms.h"
#include "tests/test_files.h"
#include "tests/test_rooms.h"

namespace {

// Fixture with one room of 2 placements, 1 route and 25 control points. Tests may change the room
// or its files first, then call Printed() or f.Document(), and only then look up pages with
// PageOf().
class ResultPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set first, as the result folder is derived from it; the files then land in the temporary
        // directory.
        f.project.m_baseFolder = dir.Path().c_str();
        CRoom room = ReportRoom({{"M1", 2}}, 1, 25, 1);
        CRoom shape = SquareRoom(10);
        // Only the shape is taken from the square room. The outline must be in place before it is
        // divided and the camera is fitted to it.
        room.m_outline = shape.m_outline;
        room.m_wallCount = shape.m_wallCount;
        room.m_wallColours = shape.m_wallColours;
        room.DiscretizeOutline(10);
        room.FitCamera();
        room.m_name = "Aula";
        // Must agree with the result files: 4 points a side make the 16 grid values that
        // WriteResults stores.
        room.m_gridPoints = 4;
        room.m_routePoints = 4;
        room.m_routes[0].name = "Salida";
        room.m_routes[0].vertices = {Point3D(1, 1, 0), Point3D(9, 1, 0)};
        room.m_routes[0].pointCount = 2;
        for (int k = 0; k < 25; ++k) {
            ControlPoint& p = room.m_controlPoints[size_t(k)];
            // The points stand in a row from x = 0.3 to 0.3 + 0.35 * 24 = 8.7, within the square
            // of side 10.
            p.position = Point3D(0.3 + 0.35 * k, 5, 0);
            // Only point 23 gets a long name. It falls on the second sheet, so the first sheet
            // keeps a narrow name column to compare with.
            p.name.Format(k == 22 ? "Cuadro de mandos general %d" : "P%d", k + 1);
            p.requiredIlluminance = 5;
        }
        f.rooms = {room};
        // Comes last because the folder is built from the name of the room in f.rooms.
        WriteResults(1.0);
    }
    // The room's result files with grid values from `lowest` up.
    void WriteResults(double lowest)
    {
        RoomResultFiles files;
        files.gridPoints = 4;
        files.routePoints = 4;
        // The values run from lowest to lowest + 15, so 1 gives a maximum of 16 and a ratio of
        // 16.0.
        for (int i = 0; i < 16; ++i) files.gridValues.push_back(lowest + i);
        files.gridFlags.assign(16, 0);
        files.routeValues = {{1, 2, 3, 4}};
        files.routeFlags = {{0, 0, 0, 0}};
        // Each point has its own value, 0.5 for point 1 and 20.5 for point 21, so a value printed
        // on the wrong sheet shows up.
        for (int k = 0; k < 25; ++k) files.controlValues.push_back(k + 0.5);
        files.controlFlags.assign(25, 0);
        ASSERT_TRUE(files.Write(Folder(), [](const char*) { return true; }));
    }
    CString Folder() const
    {
        return RoomResultFolder(f.project.m_baseFolder, "Calculos", f.project.m_name, f.rooms[0].m_name);
    }
    std::vector<PdfWord> Printed()
    {
        // Kept in the member, so a test can draw the same document as an image after reading its
        // words.
        doc = f.Document();
        PrintPdf(doc, dir.File("pages.pdf"));
        return PdfWords(dir.File("pages.pdf"));
    }
    int PageOf(int code) const
    {
        const std::vector<int>& list = f.pagination.pageList;
        for (size_t p = 1; p < list.size(); ++p)
            if (list[p] == code) return int(p);
        ADD_FAILURE() << "no page " << code;
        // Page 1 lets the caller carry on with a valid page; the failure is already recorded.
        return 1;
    }

    // Members are destroyed in reverse order, so the directory outlives the fixture and the
    // document declared after it.
    TempDir dir;
    ReportFixture f;
    ReportDocument doc;
};

TEST_F(ResultPages, ControlPointsTwentyASheetWithTheValueColumnAfterTheWidestName)
{
    const auto words = Printed();
    const int first = PageOf(pageControlPoints), second = PageOf(pageControlPoints + 1);
    const PdfWord* p1 = FindWord(words, first, "P1");
    ASSERT_NE(p1, nullptr);
    EXPECT_NEAR(p1->y, -450, 12);
    // Rows are 50 units apart from -450 down, so the twentieth is at -450 - 950 = -1400.
    EXPECT_NEAR(FindWord(words, first, "P20")->y, -450 - 19 * 50, 12);
    EXPECT_EQ(FindWord(words, first, "P21"), nullptr);
    // The second sheet starts again at the top row, which puts P25, its fifth point, at -650.
    EXPECT_NEAR(FindWord(words, second, "P21")->y, -450, 12);
    EXPECT_NEAR(FindWord(words, second, "P25")->y, -450 - 4 * 50, 12);
    // "(Objetivo=5.0 lx)  0.5 lx." of point 1; the second sheet's column moves right.
    const PdfWord* v1 = FindWord(words, first, "(Objetivo=5.0");
    const PdfWord* v21 = FindWord(words, second, "(Objetivo=5.0");
    ASSERT_TRUE(v1 && v21);
    // The column stands after the widest name of its own sheet, and the long name of point 23
    // pushes it to the right here only.
    EXPECT_GT(v21->x, v1->x + 300);
    EXPECT_NE(PageText(words, second).find("20.5 lx."), std::string::npos);
}

TEST_F(ResultPages, StatisticsShowTheRatioOnlyAboveAZeroMinimum)
{
    // The escapes are the UTF-8 bytes of the accented a and i. A minimum of 0 allows no division,
    // so a dash stands in place of the ratio.
    const struct {
        double lowest;
        const char* ends;
    } cases[] = {{1.0, "M\xc3\xa1x./M\xc3\xadn. = 16.0"}, {0.0, "M\xc3\xa1x./M\xc3\xadn. = -"}};
    for (const auto& c : cases) {
        WriteResults(c.lowest);
        const auto words = Printed();
        for (int kind : {pageValues, pageIsolux, pageGreyMap}) {
            const std::string text = PageText(words, PageOf(kind));
            EXPECT_NE(text.find(c.ends), std::string::npos) << kind << ": " << text;
            EXPECT_NE(text.find("Objetivo= 0.5 lx.)"), std::string::npos) << kind;
        }
    }
}

TEST_F(ResultPages, MissingResultFilesLeaveTheFrameAlone)
{
    // The room still counts as calculated, so its result pages stay in the list and are printed
    // without data.
    std::filesystem::remove_all(pv::ResolvePath(Folder()));
    const auto words = Printed();
    for (int kind : {pageValues, pageIsolux, pageGreyMap, pageRoute, pageControlPoints}) {
        const int page = PageOf(kind);
        // The y coordinate falls down the page, so a word above -300 belongs to the header; the
        // line at -2750 is the one other text allowed.
        for (const PdfWord& w : words)
            if (w.page == page && w.y != -2750) EXPECT_GT(w.y, -300) << kind << ": " << w.text << " below the header";
    }
}

TEST_F(ResultPages, ValuesPageUsesTheZoomWindowOnlyWhenAskedAndKeepsTheRoomsFlag)
{
    f.options[optValuesArea] = 0;
    doc = f.Document();
    const int values = PageOf(pageValues);
    const QImage whole = DrawPageImage(doc, values);
    // A reference into the fixture: the document drawn below follows later changes to the room and
    // the switches without being built again.
    CRoom& room = f.rooms[0];
    room.m_zoom = 1;
    room.m_zoomOriginX = 0;
    room.m_zoomOriginY = 0;
    room.m_zoomSide = 5;
    EXPECT_EQ(DrawPageImage(doc, values), whole) << "the whole room while the switch says so";
    // Now the room's zoom and the switch are both on, and only together do they change the page.
    f.options[optValuesArea] = 1;
    const QImage zoomed = DrawPageImage(doc, values);
    zoomed.save("report_values_zoomed.png");
    EXPECT_NE(zoomed, whole);
    // Both pictures are drawn with the zoom switch on and differ only in the room's flag. The
    // lambda sets the flag back to 1, so it does not matter which argument is evaluated first.
    EXPECT_EQ(DrawPageImage(doc, PageOf(pageIsolux)), [&] {
        room.m_zoom = 0;
        QImage plain = DrawPageImage(doc, PageOf(pageIsolux));
        room.m_zoom = 1;
        return plain;
    }()) << "other pages show the whole room";
    // Nothing of the zoomed plan outside its clip.
    for (int y = -650; y > -2200; y -= 25) EXPECT_EQ(PagePixel(zoomed, 1860, y), 0xFFFFFFu) << y;
    // Drawing a page for the whole room must leave the room's own zoom flag as it found it.
    EXPECT_EQ(room.m_zoom, 1);
}

TEST_F(ResultPages, ModelSheetWithoutReadablePhotometryDrawsTheDiagramFrame)
{
    LuminaireModel& m = f.rooms[0].m_models[0];
    m.PRECIO = 12.5;
    m.DIMX = 300;
    m.DIMY = 120;
    // A dimension of zero is still printed, as the text expected below shows.
    m.DIMZ = 0;
    m.photometrySource = 1;
    // Neither file exists, so the sheet has to manage without curve and picture.
    m.POLAR = "missing.ldt";
    m.FOTO = "missing.bmp";
    const auto words = Printed();
    const std::string text = PageText(words, PageOf(pageModelSheet));
    EXPECT_NE(text.find("12.50 euros"), std::string::npos);
    EXPECT_NE(text.find("300 mm. X 120 mm. X 0 mm."), std::string::npos);
    const QImage sheet = DrawPageImage(doc, PageOf(pageModelSheet));
    sheet.save("report_sheet_without_photometry.png");
    // The middles of the four sides of a square of side 800 centred on (600, -1440).
    for (const POINT p : {POINT{200, -1440}, POINT{1000, -1440}, POINT{600, -1040}, POINT{600, -1840}}) {
        int dark = 0;
        // The samples run along a diagonal, which crosses upright and level lines alike, so the
        // same loop serves all four sides.
        for (int d = -6; d <= 6; d += 2) dark += qGray(PagePixel(sheet, p.x + d, p.y + d)) < 128;
        EXPECT_GT(dark, 0) << "the diagram's frame at " << p.x << ", " << p.y;
    }
}

}  // namespace
