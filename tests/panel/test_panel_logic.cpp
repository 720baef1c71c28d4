// The panel's rectangles, tab strips and pages, worked out without a window.
#include <gtest/gtest.h>

#include <functional>

#include "roomview/plan_viewport.h"
#include "shell/project_panel_layout.h"
#include "shell/project_panel_pages.h"
#include "shell/project_panel_tabs.h"
#include "shell/project_panel_zoom_band.h"
#include "tests/test_rooms.h"

namespace {

// Checks the panel's geometry and page logic with plain numbers: the rectangles computed from
// window size and font height, the tab strip's visible range, hits and scrolling, the kinds of
// page a room offers, and the zoom band from dragged pixels to a window in metres. The expected
// values depend on one another, as the tab strip starts where the layout's buttons end and the
// band is measured in the drawing box.
struct Rect {
    int l, t, r, b;
};

// Compares edge by edge, so a failure names both the rectangle and the side that is off.
void ExpectRect(const RECT& got, Rect want, const char* what)
{
    EXPECT_EQ(got.left, want.l) << what;
    EXPECT_EQ(got.top, want.t) << what;
    EXPECT_EQ(got.right, want.r) << what;
    EXPECT_EQ(got.bottom, want.b) << what;
}

TEST(PanelLayout, RectanglesOfTheViewsPanelAndOfATallOne)
{
    // The view's panel: 525 x 525 pixels with font height 15 (strips 18 high).
    PanelLayout l = ComputePanelLayout(RECT{0, 0, 525, 525}, 15);
    ExpectRect(l.pageFrameRect, {0, 18, 525, 525}, "page frame");
    ExpectRect(l.roomLeftButtonRect, {0, 0, 18, 18}, "room <");
    ExpectRect(l.roomRightButtonRect, {19, 0, 37, 18}, "room >");
    // The page buttons repeat the room buttons moved by one pixel right and 19 down, which puts
    // them just inside the page frame that starts at 18.
    ExpectRect(l.pageLeftButtonRect, {1, 19, 19, 37}, "page <");
    ExpectRect(l.pageRightButtonRect, {20, 19, 38, 37}, "page >");
    ExpectRect(l.pageAreaRect, {1, 37, 524, 524}, "page area");
    ExpectRect(l.pageTabFrameRect, {1, 19, 524, 524}, "page tab frame");
    // The tab frame is 523 wide and 505 high. The square takes the shorter side, and half of the
    // spare 18 pixels goes to the left: 1 + 9 = 10 and 10 + 505 = 515.
    ExpectRect(l.frameSquare, {10, 19, 515, 524}, "frame square");
    // Worked out from the page area in the same way, but one pixel smaller on each side: 487 - 2 =
    // 485, centred at 1 + (523 - 485) / 2 = 20.
    ExpectRect(l.viewSquare, {20, 38, 505, 523}, "view square");
    ExpectRect(l.drawingBox, {68, 62, 480, 474}, "drawing box");
    // Taller than wide: the squares move down instead.
    PanelLayout tall = ComputePanelLayout(RECT{0, 0, 300, 500}, 10);
    // Font height 10 gives strips 12 high, so the tab frame runs from 13 to 499. Its 486 rows
    // leave 188 spare beside a square of 298, and 13 + 94 = 107.
    ExpectRect(tall.frameSquare, {1, 107, 299, 405}, "tall frame square");
    ExpectRect(tall.viewSquare, {2, 114, 298, 410}, "tall view square");
}

// A strip of the given widths from x = 38 to 300, first and last visible as given.
TabStrip Strip(std::vector<int> widths, int first, int last = -1)
{
    TabStrip strip;
    strip.widths = std::move(widths);
    // Keeps one name per width, even though the names stay empty.
    strip.names.resize(strip.widths.size());
    strip.first = first;
    strip.last = last;
    strip.left = 38;
    strip.right = 300;
    return strip;
}

TEST(PanelTabs, VisibleRangeHitsAndScrolling)
{
    // Tabs from x = 38 in a strip ending at 300.
    const std::vector<int> w = {100, 100, 100, 50};
    // From the first tab the edges are at 38, 138, 238, 338 and 388. The third tab ends at 338,
    // past 300, so showing it drops one tab from the left. A hit at 360 falls within the fourth
    // tab, yet gives -1 because that tab lies after the last visible one.
    struct Case {
        const char* what;
        std::function<int()> result;
        int expected;
    } cases[] = {
        {"last visible: the third starts at 238 < 300", [&] { return Strip(w, 0).LastVisible(); }, 2},
        {"last visible from the second", [&] { return Strip(w, 1).LastVisible(); }, 3},
        {"empty strip", [&] { return Strip({}, -1).LastVisible(); }, -1},
        {"hit inside the first tab", [&] { return Strip(w, 0, 2).TabAt(100); }, 0},
        {"a tab's left edge belongs to the tab before", [&] { return Strip(w, 0, 2).TabAt(138); }, 0},
        {"hit the second", [&] { return Strip(w, 0, 2).TabAt(139); }, 1},
        {"left of the tabs", [&] { return Strip(w, 0, 2).TabAt(20); }, -1},
        {"beyond the last visible", [&] { return Strip(w, 0, 2).TabAt(360); }, -1},
        {"partly visible tab scrolls into the strip", [&] { return Strip(w, 0).FirstShowing(2); }, 1},
        {"a whole tab needs no scroll", [&] { return Strip(w, 0).FirstShowing(1); }, 0},
        {"a tab wider than the strip stays first", [&] { return Strip({500, 500}, 0).FirstShowing(1); }, 1},
        {"> when the rest does not fit", [&] { return Strip(w, 0).FirstAfterRight(); }, 1},
        {"> when the rest fits", [&] { return Strip(w, 2).FirstAfterRight(); }, 2},
        {"> never past the last tab", [&] { return Strip({500, 500}, 1).FirstAfterRight(); }, 1},
        {"< at the first tab", [&] { return Strip(w, 0).FirstAfterLeft(); }, 0},
        {"<", [&] { return Strip(w, 2).FirstAfterLeft(); }, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result(), c.expected) << c.what;
}

TEST(PanelPages, KindsFollowResultsRoutesAndControlPoints)
{
    struct Case {
        // Only the value 1 unlocks the result pages, so this is not a plain zero or non-zero test.
        int results;
        bool routes, points;
        std::vector<int> kinds;
    } cases[] = {
        {0, true, true, {0, 1, 2}},
        {2, true, true, {0, 1, 2}},  // a flag other than 1 has no results
        {1, false, false, {0, 1, 2, 3, 4, 5}},
        {1, true, false, {0, 1, 2, 3, 4, 5, 6, 6}},
        {1, true, true, {0, 1, 2, 3, 4, 5, 6, 6, 7}},
        {1, false, true, {0, 1, 2, 3, 4, 5, 7}},
    };
    for (const Case& c : cases) {
        CRoom room = LShapedRoom();
        room.m_results = c.results;
        // Two routes give kind 6 twice, one page for each route.
        room.m_routes.resize(c.routes ? 2 : 0);
        if (!c.points) room.m_controlPoints.clear();
        EXPECT_EQ(PageKindsOf(room), c.kinds) << c.results << c.routes << c.points;
    }
}

TEST(PanelZoom, BandBecomesAWindowInMetres)
{
    CRoom room;
    room.m_minX = 0;
    room.m_minY = 0;
    room.m_maxX = 10;
    room.m_maxY = 5;
    // A band 40 x 10 pixels, its bottom left at (140, 380), in a box of 400 from (100, 400).
    room.m_zoomBand[0] = 140;
    room.m_zoomBand[1] = 380;
    room.m_zoomBand[2] = 40;
    room.m_zoomBand[3] = 10;
    room.m_zoom = 1;
    // The box shows 10 m on 400 pixels, so 40 pixels are a metre. The origin is (140 - 100) / 40 =
    // 1 and (400 - 380) / 40 = 0.5, the second one counted upwards from the bottom. The side comes
    // from the longer edge of the band, 40 / 40 = 1.
    SetZoomWindowOf(room, PlanViewport({100, 400, 400}, 1, {0, 0, 10, 5}));
    EXPECT_DOUBLE_EQ(room.m_zoomSide, 1.0);
    EXPECT_DOUBLE_EQ(room.m_zoomOriginX, 1.0);
    EXPECT_DOUBLE_EQ(room.m_zoomOriginY, 0.5);
    // Without the flag nothing is taken; a room without extent has no window.
    CRoom off = room;
    off.m_zoom = 0;
    // A value the calculation would not produce, so an overwritten side shows up.
    off.m_zoomSide = 7;
    SetZoomWindowOf(off, PlanViewport({100, 400, 400}, 1, {0, 0, 10, 5}));
    EXPECT_EQ(off.m_zoomSide, 7);
    CRoom flat = room;
    // With equal minimum and maximum there is no scale to convert with, so the zoom flag is
    // switched off.
    SetZoomWindowOf(flat, PlanViewport({100, 400, 400}, 1, {3, 3, 3, 3}));
    EXPECT_EQ(flat.m_zoom, 0);
}

TEST(PanelZoom, BandFromAnyCornerAndNoneWithoutArea)
{
    struct Case {
        const char* what;
        POINT end;
        std::optional<ZoomBandBox> band;  // left, bottom, width, height
    } cases[] = {
        {"up and right", {140, 80}, ZoomBandBox{100, 100, 40, 20}},
        {"down and left", {60, 130}, ZoomBandBox{60, 130, 40, 30}},
        {"along the anchor's row", {140, 100}, std::nullopt},
        {"along the anchor's column", {100, 150}, std::nullopt},
    };
    for (const Case& c : cases) {
        ZoomBand band;
        band.Start({100, 100});
        EXPECT_TRUE(band.Active()) << c.what;
        // The bottom is the larger y. Dragging from (100, 100) to (60, 130) gives left 60, bottom
        // 130, width 40 and height 30. Finish ends the band even when it has no area.
        EXPECT_EQ(band.Finish(c.end), c.band) << c.what;
        EXPECT_FALSE(band.Active()) << c.what;
    }
    ZoomBand idle;
    EXPECT_FALSE(idle.MoveTo({5, 5})) << "no band, nothing to repaint";
    EXPECT_FALSE(idle.Finish({50, 50})) << "no band, no window";
    // The area to repaint covers the band drawn last and the new one.
    ZoomBand band;
    band.Start({10, 10});
    band.MoveTo({20, 20});
    std::optional<RECT> area = band.MoveTo({15, 30});
    ASSERT_TRUE(area);
    // The old band reaches (20, 20) and the new one (15, 30), so together they reach (20, 30). One
    // pixel is added because a RECT leaves out its right and bottom edges.
    ExpectRect(*area, {10, 10, 21, 31}, "repainted area");
}

}  // namespace
