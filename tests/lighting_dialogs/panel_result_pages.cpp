// The project panel's result pages over result files: a real calculation's
// results painted on every result tab, and missing, short or another room's
// files leaving the pages empty.
#include <QDir>
#include <QFile>

#include "lighting/calculation.h"
#include "lighting/dialogs/isolux_drawing.h"
#include "lighting/result_files.h"
#include "platform/file.h"
#include "tests/lighting/test_calc_fixtures.h"
#include "tests/panel/panel_fixture.h"

namespace {

COLORREF PixelOf(const QImage& image, int x, int y)
{
    // Qt keeps red in the high colour byte and COLORREF in the low one, so the channels are
    // repacked to compare with RGB(). Alpha is dropped.
    const QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// Pixels inside the rectangle that are not white.
int Ink(const QImage& image, const RECT& r)
{
    // The right and bottom edges are excluded, as usual for a RECT; the rectangle must lie within
    // the image.
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) n += PixelOf(image, x, y) != RGB(255, 255, 255);
    return n;
}

// An 8 x 6 m room lit by two luminaires, with a 12-point grid, two routes of 15
// points and two control points.
CRoom LitRoom(const char* name)
{
    // The outline is closed by repeating its first corner.
    CRoom room = MakeRoom({{0, 0}, {0, 6}, {8, 6}, {8, 0}, {0, 0}});
    room.m_name = name;
    room.m_gridPoints = 12;
    room.m_routePoints = 15;
    room.m_maintenance = 0.8;
    room.m_models.push_back(IsotropicModel("ISO", 200000));
    room.m_placements.push_back(Placement(2, 3, 2.5, 1));
    room.m_placements.push_back(Placement(6.5, 2, 2.5, 1));
    // Counts the placements, so it has to follow the last one added.
    room.CountLuminairesPerModel();
    EvacuationRoute along = Route("Salida", {{0.5, 3, 0}, {7.5, 3, 0}});
    along.requiredIlluminance = 1;
    room.m_routes.push_back(along);
    room.m_routes.push_back(Route("Escalera", {{1, 0.5, 0}, {1, 5.5, 0}, {7, 5.5, 0}}));
    // Directly under the luminaire placed at (2, 3).
    ControlPoint below = Control("Cuadro", {2, 3, 0}, {0, 0, 1});
    below.requiredIlluminance = 5;
    room.m_controlPoints.push_back(below);
    // 0.1 m from two walls and about 4.1 m across the floor from the nearer luminaire, at (6.5,
    // 2).
    ControlPoint far = Control("Extintor", {7.9, 5.9, 0}, {0, 0, 1});
    far.requiredIlluminance = 500;
    room.m_controlPoints.push_back(far);
    return room;
}

// Reaches the pages as a user does, by clicking tabs, and judges them by the painted pixels.
class ResultPanel : public PanelTest {
protected:
    // The page area under the page tabs, inside its frame.
    RECT PageArea() const
    {
        // Two pixels are trimmed on each side so that the frame does not count as ink; an empty
        // page must give exactly 0.
        RECT r = panel.Layout().pageAreaRect;
        return RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    }
    // Clicks page tab `index` and paints.
    QImage ShowPage(size_t index)
    {
        // Tabs start one pixel after the right scroll button. For index 2 the widths of tabs 0 and
        // 1 are added, then 5 pixels to land inside the tab. This holds while the row starts at
        // tab 0.
        int x = panel.Layout().pageRightButtonRect.right + 1;
        for (size_t i = 0; i < index; ++i) x += panel.PageTabs().widths[i];
        pv::test::Click(&panel, CPoint(x + 5, panel.Layout().pageTabFrameRect.top + 5));
        // A fatal ASSERT cannot be used here because the function returns a value.
        EXPECT_EQ(panel.PageTabs().current, int(index));
        return Picture();
    }
    void Save(const QImage& image, const std::string& name)
    {
        const std::string dir = std::string(PV_BINARY_DIR) + "/pictures/result_panel";
        QDir().mkpath(QString::fromStdString(dir));
        image.save(QString::fromStdString(dir + "/" + name + ".png"));
    }
    // Asks the panel itself for the folder, so test files land where the panel looks for them.
    std::string FolderOf(const CRoom& room) { return pv::ResolvePath(panel.ResultsFolderOf(room)); }
};

TEST_F(ResultPanel, CalculatedRoomShowsEveryResultPage)
{
    calc_test::RecordingCalcHost host;
    CalcRoomsJob job;
    job.rooms = {LitRoom("Aula")};
    job.programFolder = project.m_baseFolder;
    job.projectName = "OBRA.PRO";
    job.threads = 2;
    job.host = &host;
    // The outcome is read from the host right after this call, so the job has to be finished when
    // it returns.
    RunCalcRooms(job);
    ASSERT_EQ(host.done.size(), 1u);
    ASSERT_TRUE(host.done[0].written);

    // A second room built alike, not the calculated one: the figures on its pages can reach the
    // panel only through the files.
    CRoom room = LitRoom("Aula");
    room.m_results = 1;
    Show({room});
    // Kind 6 appears twice, once per route. The loops below pair tab positions with names, so
    // another order would mislabel the pictures.
    ASSERT_EQ(panel.PageKinds(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 6, 7}));
    const char* names[] = {"", "", "", "values", "isolux", "grey_map", "route_1", "route_2", "control_points"};
    for (size_t page = 3; page < panel.PageKinds().size(); ++page) {
        const QImage image = ShowPage(page);
        Save(image, names[page]);
        EXPECT_GT(Ink(image, PageArea()), 500) << names[page];
    }

    // The isolux page: the panel's plot, made again from the files, lies where
    // the page drew it, each curve in its level's colour.
    CCalcResults read;
    // Reads through the panel's own folder and room, so both sides start from the same files.
    read.m_folder = panel.ResultsFolderOf(panel.Rooms()[0]);
    read.m_room = &panel.Rooms()[0];
    ASSERT_EQ(read.ReadResultFile(0, CCalcResults::kindGrid), 1);
    const RECT box = panel.Layout().drawingBox;
    CIsoluxPlot plot;
    // The plot borrows this array; `read` must stay alive and unread again until Compute is done.
    plot.m_values = read.m_values.data();
    plot.m_columns = read.m_columns;
    plot.m_rows = read.m_rows;
    plot.m_originX = box.left;
    // The plot is a square as wide as the box and standing on its bottom edge: a box 400 wide with
    // its bottom at 450 would give a top of 50.
    plot.m_originY = box.bottom - (box.right - box.left);
    plot.m_plotSize = box.right - box.left;
    plot.m_extentX = read.m_extentX;
    plot.m_extentY = read.m_extentY;
    plot.Compute();
    // Must be set before the page is painted again, and stays off for the language pictures below.
    project.m_isoluxNumbers = 0;  // no value labels over the curves
    const QImage isolux = ShowPage(4);
    int checked = 0;
    for (const CIsoluxPlot::Polyline& curve : plot.m_curves) {
        // The top level rings the brightest node, right under a luminaire's symbol.
        if (curve.points.size() < 3 || curve.levelIndex == 9) continue;
        // With at least three points, a third of the way is never an end of the curve: 3 points
        // give index 1, 9 give index 3.
        const CPoint& p = curve.points[curve.points.size() / 3];
        bool found = false;
        // One pixel of slack each way allows for rounding in the line drawing.
        for (int dy = -1; dy <= 1 && !found; ++dy)
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found = PixelOf(isolux, p.x + dx, p.y + dy) == IsoluxLevelColour(curve.levelIndex);
        EXPECT_TRUE(found) << "level " << curve.levelIndex << " at " << p.x << "," << p.y;
        ++checked;
    }
    // Keeps the test from passing when no curve was left to check.
    EXPECT_GE(checked, 5);

    // The pages with the installation's Spanish and English texts, to look at.
    for (const char* language : {"Nucleo", "Nucleo1"}) {
        KPWidioma = CString(PV_PROGRAM_DIR "/Nucleo/") + language;
        // The language path is set first, so the refreshed panel picks up the new texts.
        panel.Refresh(0);
        for (size_t page = 3; page < panel.PageKinds().size(); ++page) {
            const QImage image = ShowPage(page);
            // The suffix keeps these pictures from overwriting the first set.
            Save(image, std::string(names[page]) + "_" + language);
            EXPECT_GT(Ink(image, PageArea()), 500) << names[page] << " " << language;
        }
    }
}

// Result files of a small room written directly: a 3 x 3 grid, one route, one control point.
RoomResultFiles SmallResults()
{
    RoomResultFiles r;
    // Three points a side need 9 values and 9 flags. They are stored column by column, so 1, 2, 3
    // form the first column.
    r.gridPoints = 3;
    r.routePoints = 4;
    r.gridValues = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    r.gridFlags.assign(9, 0);
    // One inner list per route, each as long as routePoints; the flags have the same shape.
    r.routeValues = {{1, 5, 5, 1}};
    r.routeFlags = {{0, 0, 0, 0}};
    r.controlValues = {3};
    r.controlFlags = {0};
    return r;
}

// Its single route and control point must match the counts in SmallResults.
CRoom SmallRoom(const char* name)
{
    CRoom room = SquareRoom(6);
    room.m_name = name;
    room.m_routes.push_back(Route("R", {{1, 1, 0}, {5, 5, 0}}));
    room.m_controlPoints.push_back(Control("P", {3, 3, 0}, {0, 0, 1}));
    room.m_results = 1;
    return room;
}

bool WriteMarker(const char* path)
{
    CFile f;
    // Handed to RoomResultFiles::Write as a callback; true only if opening, writing and closing
    // all succeed.
    return f.Open(path, CFile::modeCreate | CFile::modeWrite) && f.Write("ROOM", 4) && f.Close();
}

void Shorten(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    // One byte less is the smallest cut a reader has to notice. A failure here leaves only this
    // helper, not the calling test.
    ASSERT_TRUE(f.resize(f.size() - 1)) << path;
}

TEST_F(ResultPanel, MissingOrShortFilesLeaveTheirPagesEmpty)
{
    // Tab positions, which equal the page kinds because the room has just one route.
    enum { values = 3, isolux, grey, route, points };
    struct Case {
        const char* name;
        std::vector<const char*> removed, shortened;
        std::vector<int> emptyPages;  // the others are drawn
    };
    // Losing puntos.dat empties all five pages, since the other files cannot be read without its
    // counts. A grid file or its flags (F prefix) takes three pages along, a route or control
    // point file just its own.
    const Case cases[] = {
        {"intact", {}, {}, {}},
        {"no point counts", {"puntos.dat"}, {}, {values, isolux, grey, route, points}},
        {"short counts", {}, {"puntos.dat"}, {values, isolux, grey, route, points}},
        {"short grid", {}, {"recinto.dat"}, {values, isolux, grey}},
        {"no grid flags", {"Frecinto.dat"}, {}, {values, isolux, grey}},
        {"short route", {}, {"R00000.dat"}, {route}},
        {"short route flags", {}, {"FR00000.dat"}, {route}},
        {"no control points", {"info.dat"}, {}, {points}},
        {"short control flags", {}, {"Finfo.dat"}, {points}},
    };
    for (const Case& c : cases) {
        CRoom room = SmallRoom("Sala");
        Show({room});
        const std::string folder = FolderOf(panel.Rooms()[0]);
        // Clears what the previous case left, so each case starts from a full set and only its own
        // damage counts.
        QDir(QString::fromStdString(folder)).removeRecursively();
        ASSERT_TRUE(SmallResults().Write(folder.c_str(), WriteMarker));
        for (const char* f : c.removed) QFile::remove(QString::fromStdString(folder + "/" + f));
        for (const char* f : c.shortened) Shorten(folder + "/" + f);
        for (int page = values; page <= points; ++page) {
            const bool empty = std::find(c.emptyPages.begin(), c.emptyPages.end(), page) != c.emptyPages.end();
            // The files were changed after Show, so the page has to read them when it is opened.
            const int ink = Ink(ShowPage(size_t(page)), PageArea());
            if (empty) EXPECT_EQ(ink, 0) << c.name << ", page " << page;
            else EXPECT_GT(ink, 100) << c.name << ", page " << page;
        }
    }
}

// A room whose files are gone never shows the room shown before it.
TEST_F(ResultPanel, AnotherRoomsResultsAreNeverShown)
{
    Show({SmallRoom("Sala"), SmallRoom("Pasillo")});
    // Only the first room gets files; the second is marked as having results but has none on disk.
    ASSERT_TRUE(SmallResults().Write(FolderOf(panel.Rooms()[0]).c_str(), WriteMarker));
    // Returning to the first room for each page loads its values again just before the second room
    // is shown, so any left in the reader would appear as ink.
    for (int page = 3; page <= 7; ++page) {
        ClickRoomTab(0);
        EXPECT_GT(Ink(ShowPage(size_t(page)), PageArea()), 100) << page;
        ClickRoomTab(1);
        EXPECT_EQ(Ink(ShowPage(size_t(page)), PageArea()), 0) << page;
    }
}

}  // namespace
