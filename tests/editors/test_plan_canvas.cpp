// The canvas's mapping, zoom, snapping, clipping and rulers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "editors/line_clip.h"
#include "editors/plan_canvas.h"
#include "editors/ruler.h"

namespace {

// 16 m over 1024 pixels both ways: 64 pixels per metre, exact in binary.

struct Exact : ::testing::Test {
    // The constructor has already laid out a plot of its own inside the 100 by 100 window.
    // Overwriting it afterwards gives 1024 / 16 = 64 pixels per metre, a power of two, so the
    // halves in the cases below are true halves and not rounded ones.
    Exact() { canvas.m_plotRect = RECT{0, 0, 1024, 1024}; }
    CPlanCanvas canvas{0, 0, 100, 100, 16, 16, 0, 0, 'n'};
};

// Both ends of a range count: 0 to 579 is 580 pixels wide.
TEST(PlanCanvas, LayoutLeavesEightPerCentForTheRulers)
{
    // Fractions are cut, not rounded: 580 * 0.08 = 46.4 gives 46, but 535 * 0.08 = 42.8 gives 42
    // as well, and 580 * 0.075 = 43.5 gives 43.
    CPlanCanvas c(0, 0, 579, 534, 10, 9, 0, 0, 's');
    // W = 580, H = 535: 8 % is 46 and 42 pixels, the rulers 7.5 % (43 and 40).
    EXPECT_EQ(c.m_plotRect.left, 46);
    EXPECT_EQ(c.m_plotRect.top, 0);
    EXPECT_EQ(c.m_plotRect.right, 579);
    EXPECT_EQ(c.m_plotRect.bottom, 534 - 42);
    // The rulers are dereferenced from here on, so a missing one has to end the test instead of
    // crashing it.
    ASSERT_TRUE(c.m_vRuler && c.m_hRuler);
    EXPECT_EQ(c.m_vRuler->m_rect.right, 43);
    EXPECT_EQ(c.m_vRuler->m_rect.bottom, 534 - 42);
    EXPECT_EQ(c.m_hRuler->m_rect.top, 534 - 40);
    EXPECT_EQ(c.m_hRuler->m_rect.left, 46);
    EXPECT_EQ(c.m_vRuler->m_max, 9);
    EXPECT_EQ(c.m_hRuler->m_max, 10);
    // The last argument decides whether rulers are built. Without them the plot still starts at
    // 46, so the margin does not depend on their presence.
    CPlanCanvas bare(0, 0, 579, 534, 10, 9, 0, 0, 'x');
    EXPECT_FALSE(bare.m_vRuler || bare.m_hRuler);
    EXPECT_EQ(bare.m_plotRect.left, 46);
}

TEST_F(Exact, WorldToScreenRoundsEachHalfDownAndClampsFarPoints)
{
    // Screen y grows downwards, so y pixel = 1024 - 64 * y: the point (1, 2) lands on (64, 896).
    // The flip also turns the sign of far points, which is why y = -1e12 ends at +2^27. The clamp
    // matters because converting a double beyond the range of int is undefined behaviour; a NaN x
    // comes out as 0.
    struct Case {
        double x, y;
        int px, py;
    } cases[] = {
        {0, 0, 0, 1024},
        {16, 16, 1024, 0},
        {1, 2, 64, 1024 - 128},
        {2.5 / 64, 0, 2, 1024},        // 2.5 pixels: down to 2
        {-2.5 / 64, 0, -3, 1024},      // -2.5: down to -3
        {2.51 / 64, 0, 3, 1024},
        {1e12, -1e12, 1 << 27, 1 << 27},  // far points stay in range
        {-1e300, 1e300, -(1 << 27), -(1 << 27)},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0, 1024},
    };
    for (const Case& c : cases) {
        POINT p = canvas.WorldToScreen(c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.x << "," << c.y;
        EXPECT_EQ(p.y, c.py) << c.x << "," << c.y;
    }
    // The way back: 64 / 64 = 1 and (1024 - 896) / 64 = 2. A screen point has no height, so z is
    // 0.
    Point3D w = canvas.ScreenToWorld(64, 1024 - 128);
    EXPECT_DOUBLE_EQ(w.x, 1);
    EXPECT_DOUBLE_EQ(w.y, 2);
    EXPECT_EQ(w.z, 0);
}

TEST_F(Exact, ZoomSpansComeFromTheInitialWindow)
{
    // The new span is the initial 16 m times 100 / percent, centred on the given point: 400 % at
    // (1, 15) gives 4 m, so x runs from -1 to 3 and y from 13 to 17. The window may reach past the
    // initial one. All cases share one canvas, so their order counts: a zoom relative to the
    // current window would fail the second 200 %.
    struct Case {
        double percent, cx, cy;
        double xMin, xMax, yMin, yMax;
    } cases[] = {
        {100, 8, 8, 0, 16, 0, 16},
        {200, 4, 4, 0, 8, 0, 8},
        {200, 4, 4, 0, 8, 0, 8},  // twice: the current window does not matter
        {50, 8, 8, -8, 24, -8, 24},
        {400, 1, 15, -1, 3, 13, 17},
    };
    for (const Case& c : cases) {
        canvas.SetZoom(c.percent, c.cx, c.cy);
        EXPECT_EQ(canvas.m_zoomPercent, c.percent);
        EXPECT_DOUBLE_EQ(canvas.m_xMin, c.xMin) << c.percent;
        EXPECT_DOUBLE_EQ(canvas.m_xMax, c.xMax) << c.percent;
        EXPECT_DOUBLE_EQ(canvas.m_yMin, c.yMin) << c.percent;
        EXPECT_DOUBLE_EQ(canvas.m_yMax, c.yMax) << c.percent;
    }
}

TEST(PlanCanvas, SetWorldBoxResetsTheZoomAndLeavesTheRulersUntilTheNextZoom)
{
    CPlanCanvas c(0, 0, 579, 534, 10, 10, 0, 0, 's');
    c.SetZoom(200, 5, 5);
    // The arguments run x maximum, x minimum, y maximum, y minimum, unlike the constructor, which
    // takes the two maxima first.
    c.SetWorldBox(20, -20, 30, -30);
    EXPECT_EQ(c.m_zoomPercent, 100);
    EXPECT_EQ(c.m_xMax0, 20);
    EXPECT_EQ(c.m_yMin, -30);
    // The 200 % zoom about 5 left a span of 10 / 2 = 5 m, hence 2.5 to 7.5.
    EXPECT_EQ(c.m_hRuler->m_max, 7.5);  // still the window of the 200 % zoom
    // The centre has to be 0, 0 for the 100 % window to match the new box, which is symmetric
    // about the origin.
    c.SetZoom(100, 0, 0);
    EXPECT_EQ(c.m_hRuler->m_max, 20);
    EXPECT_EQ(c.m_vRuler->m_min, -30);
}

TEST_F(Exact, ScreenToGridSnapsEachAxisToTheNearestLineHalvesAwayFromZero)
{
    // The box is again 16 m wide and high, so the scale stays 64 pixels per metre and world 0
    // falls on pixel 512.
    canvas.SetWorldBox(8, -8, 8, -8);  // the plot's middle pixel is world 0
    // The coordinate is divided by the step, rounded and multiplied back: with step 2, 3 / 2 = 1.5
    // goes to 2 and gives 4, while 2.75 / 2 = 1.375 goes to 1 and gives 2. The value 0.484375 is
    // 31 / 64, the last whole pixel before the half.
    struct Case {
        double step, x, y;     // world point under the pixel
        double gx, gy;
    } cases[] = {
        {1, 0.5, -0.5, 1, -1},
        {1, 0.484375, -0.484375, 0, 0},  // just under a half
        {1, 2.25, -3.75, 2, -4},
        {0.5, 0.75, 0.25, 1, 0.5},
        {2, 3, -3, 4, -4},
        {2, 2.75, 0.25, 2, 0},
    };
    for (const Case& c : cases) {
        canvas.m_gridStep = c.step;
        // The case coordinates are multiples of 1 / 64, so the cast to int drops no fraction.
        int px = int(512 + c.x * 64), py = int(512 - c.y * 64);
        Point3D w = canvas.ScreenToWorld(px, py);
        // The pixel must map back to the intended world point first; otherwise a wrong snap could
        // not be told from a wrong mapping.
        ASSERT_DOUBLE_EQ(w.x, c.x);
        Point3D g = canvas.ScreenToGrid(px, py);
        EXPECT_DOUBLE_EQ(g.x, c.gx) << c.step << " " << c.x;
        EXPECT_DOUBLE_EQ(g.y, c.gy) << c.step << " " << c.y;
    }
}

TEST(LineClip, KeepsThePartInsideTheClosedWindow)
{
    const WorldWindow w{0, 10, 0, 10};
    // Expected ends keep the direction from a to b. Through the top, y gains 5 of its 5.5, so x
    // ends at 5 + 5 / 5.5. The corner case overlaps the window in x and in y separately, yet at x
    // = 0 the line is already at y = 10.5. Vertical and horizontal lines have no extent along one
    // axis, so no crossing can be found by dividing by it.
    struct Case {
        const char* what;
        Point3D a, b;
        bool drawn;
        Point3D from, to;
    } cases[] = {
        {"inside", {1, 1, 0}, {9, 2, 0}, true, {1, 1, 0}, {9, 2, 0}},
        {"out to the right ends on the edge", {5, 5, 0}, {1e6, 5, 0}, true, {5, 5, 0}, {10, 5, 0}},
        {"out through the top", {5, 5, 0}, {6, 10.5, 0}, true, {5, 5, 0}, {5 + 5.0 / 5.5, 10, 0}},
        {"both left of the window", {-5, -100, 0}, {-1, 100, 0}, false, {}, {}},
        {"vertical on the left edge", {0, -100, 0}, {0, 100, 0}, true, {0, 0, 0}, {0, 10, 0}},
        {"vertical across", {3, -50, 0}, {3, 50, 0}, true, {3, 0, 0}, {3, 10, 0}},
        {"horizontal across", {-50, 4, 0}, {50, 4, 0}, true, {0, 4, 0}, {10, 4, 0}},
        {"diagonal through", {-5, -5, 0}, {15, 15, 0}, true, {0, 0, 0}, {10, 10, 0}},
        {"misses a corner", {-1, 9, 0}, {1, 12, 0}, false, {}, {}},
        {"not finite", {1, 1, 0}, {std::numeric_limits<double>::infinity(), 1, 0}, false, {}, {}},
    };
    for (const Case& c : cases) {
        auto part = ClipToWindow(c.a, c.b, w);
        ASSERT_EQ(part.has_value(), c.drawn) << c.what;
        // Rejected segments have no ends to compare; their from and to are placeholders.
        if (!part) continue;
        EXPECT_NEAR(part->first.x, c.from.x, 1e-12) << c.what;
        EXPECT_NEAR(part->first.y, c.from.y, 1e-12) << c.what;
        EXPECT_NEAR(part->second.x, c.to.x, 1e-12) << c.what;
        EXPECT_NEAR(part->second.y, c.to.y, 1e-12) << c.what;
    }
}

TEST(PlanCanvas, RotationsUseTheirOwnRadianFactors)
{
    Point3D p = CPlanCanvas::RotateXY(Point3D(1, 0, 5), 90);
    // The factor times 90 is 1.570796, a little less than pi / 2, so x is about 3.3e-7 and not 0.
    // The tight tolerance pins that factor: an exact pi would fail.
    EXPECT_NEAR(p.x, std::cos(90 * 0.01745328888888889), 1e-15);
    EXPECT_NEAR(p.y, 1, 1e-9);
    // The input height of 5 is dropped, not carried along.
    EXPECT_EQ(p.z, 0);
    // Order 4 ("312"): z first, then x.
    Point3D q = CPlanCanvas::RotatePoint(1, 0, 0, 90, 0, 90, 4);
    EXPECT_NEAR(q.x, 0, 1e-6);
    EXPECT_NEAR(q.y, 0, 1e-6);
    EXPECT_NEAR(q.z, 1, 1e-6);
    Point3D r = CPlanCanvas::RotatePoint(1, 0, 0, 90, 0, 90, 0);  // x first: (1,0,0) stays, then z
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
}

TEST(Ruler, LabelStepAndFirstTick)
{
    // The cases follow span / labels: below 1 gives 1, below 2 gives 2, and from there the next
    // multiple of 5 strictly above. So 99 / 20 = 4.95 gives 5, but 100 / 20 = 5 gives 10, and 1e9
    // / 20 = 5e7 gives 5e7 + 5. Zero labels must not divide and gives 1.
    struct Step {
        double span;
        int labels;
        double step;
    } steps[] = {{15, 20, 1}, {100, 20, 10}, {39, 20, 2}, {41, 20, 5}, {99, 20, 5}, {120, 20, 10},
                 {1e9, 20, 5e7 + 5}, {10, 0, 1}};
    for (const Step& s : steps) EXPECT_EQ(RulerLabelStep(s.span, s.labels), s.step) << s.span << " " << s.labels;
    // The first tick is never above the minimum here. A positive minimum lying on a tick starts
    // one step lower, 3 giving 2, while 0 and -3 start on themselves.
    struct First {
        double min, step, first;
    } firsts[] = {{2.5, 1, 2}, {3, 1, 2}, {-2.5, 1, -3}, {-3, 1, -3}, {0, 5, 0}, {12, 5, 10}, {-12, 5, -15}};
    for (const First& f : firsts) EXPECT_EQ(RulerFirstTick(f.min, f.step), f.first) << f.min;
}

TEST(Ruler, TicksStandAtTheirPixelsAndEveryFourthIsLabelled)
{
    // CRuler takes top, left, bottom, right, not the canvas's left, top, right, bottom. Ten metres
    // for 20 labels give a label step of 1, divided into quarters of 10 pixels.
    CRuler h(100, 0, 130, 400, 'h', 0, 10);  // 40 pixels per metre
    std::vector<RulerTick> ticks = h.Ticks(20);
    // Quarters from 0 to 9.75 make 40 ticks; the one at the maximum, 10, is left out.
    ASSERT_EQ(ticks.size(), 40u);
    EXPECT_EQ(ticks[0].pixel, 0);
    EXPECT_EQ(ticks[1].pixel, 10);
    // Kind 0 is a labelled tick, 1 a quarter and 2 the half between labels.
    EXPECT_EQ(ticks[1].kind, 1);
    EXPECT_EQ(ticks[2].kind, 2);
    EXPECT_EQ(ticks[4].pixel, 40);
    EXPECT_EQ(ticks[4].kind, 0);
    EXPECT_EQ(ticks.back().value, 9.75);
    // Pixels count up from the bottom at 40 per metre: value 2 lies at 400 - (2 - 2.5) * 40 = 420
    // and value 3 at 380.
    CRuler v(0, 0, 400, 30, 'v', 2.5, 12.5);
    std::vector<RulerTick> vt = v.Ticks(20);
    EXPECT_EQ(vt[0].value, 2);   // below the strip, cut off by the clip
    EXPECT_EQ(vt[0].pixel, 420);
    EXPECT_EQ(vt[4].value, 3);
    EXPECT_EQ(vt[4].pixel, 380);
}

TEST(Ruler, HitTestFindsTheArrowTenths)
{
    // Both strips are 100 pixels long, so an arrow takes 10. The near arrow includes its tenth
    // pixel (10 hits, 11 misses), while the far edge of the strip is outside (99 hits, 100
    // misses). The horizontal ruler starts at x = 50, which shifts the same limits to 60 and 149.
    CRuler v(0, 0, 100, 30, 'v', 0, 1);
    CRuler h(200, 50, 230, 150, 'h', 0, 1);
    struct Case {
        const CRuler* r;
        int x, y;
        RulerZone zone;
    } cases[] = {
        {&v, 5, 0, kRulerUp},    {&v, 5, 10, kRulerUp},   {&v, 5, 11, kRulerNone}, {&v, 5, 90, kRulerDown},
        {&v, 5, 99, kRulerDown}, {&v, 5, 100, kRulerNone}, {&v, 30, 5, kRulerNone}, {&h, 50, 210, kRulerLeft},
        {&h, 60, 210, kRulerLeft}, {&h, 61, 210, kRulerNone}, {&h, 149, 229, kRulerRight}, {&h, 150, 210, kRulerNone},
    };
    for (const Case& c : cases) EXPECT_EQ(c.r->HitTest(c.x, c.y), c.zone) << c.x << "," << c.y;
}

}  // namespace
