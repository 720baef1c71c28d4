// Screen scaling arithmetic: factors from screen metrics and the scaled rectangles.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "lib/kpw_scaling.h"
#include "platform/dc.h"
#include "tests/platform/test_dc_support.h"

namespace {

// Measures a screen of the given metrics as a dialog's client DC would.
void MeasureScreen(int width, int height, int dpi)
{
    // The metrics override must be set before MeasureDevice, because the factors come from it and
    // not from the 4 x 4 image, which just gives the DC a surface. Clearing it afterwards keeps it
    // from outlasting this call; the measured factors stay in the globals.
    pv::SetScreenMetricsForTests({width, height, dpi, dpi});
    QImage surface(4, 4, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&surface);
    kpw::MeasureDevice(&dc);
    pv::ClearScreenMetricsForTests();
}

bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class KpwScaling : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestApp(); }
    // The factors are globals that the tests overwrite. Measuring 800 x 600 at 96 dpi puts all
    // four back to 1.0, so that no test inherits another's scale.
    void TearDown() override { MeasureScreen(800, 600, 96); }
};

TEST_F(KpwScaling, ScreenMetricsGiveTheFactorsAndScaledControls)
{
    // Expected factors are width / 800, height / 600 and 96 / dpi: 1024 / 800 = 1.28, 1080 / 600 =
    // 1.8, 96 / 120 = 0.8.
    struct Case {
        int width, height, dpi;
        double fx, fy, mx;
        RECT control, scaled;
    } cases[] = {
        {800, 600, 96, 1.0, 1.0, 1.0, {10, 10, 110, 30}, {10, 10, 110, 30}},
        {1024, 768, 96, 1.28, 1.28, 1.0, {10, 10, 110, 30}, {12, 12, 140, 38}},
        // 120 dpi: first x 0.8 (8, 8, 88, 24), then the factors 1.
        {800, 600, 120, 1.0, 1.0, 0.8, {10, 10, 110, 30}, {8, 8, 88, 24}},
        // 1024 x 768 at 120 dpi: (8, 8, 88, 24) x 1.28, each step truncating.
        {1024, 768, 120, 1.28, 1.28, 0.8, {10, 10, 110, 30}, {10, 10, 112, 30}},
        {1920, 1080, 96, 2.4, 1.8, 1.0, {10, 10, 110, 30}, {24, 18, 264, 54}},
        // Negative coordinates truncate toward zero: -2 x 1.28 = -2.56 -> -2.
        {1024, 768, 96, 1.28, 1.28, 1.0, {-2, -3, 5, 7}, {-2, -3, 6, 8}},
    };
    for (const Case& c : cases) {
        MeasureScreen(c.width, c.height, c.dpi);
        EXPECT_DOUBLE_EQ(KPWfactorX, c.fx) << c.width;
        EXPECT_DOUBLE_EQ(KPWfactorY, c.fy) << c.height;
        EXPECT_DOUBLE_EQ(multipliX, c.mx) << c.dpi;
        EXPECT_DOUBLE_EQ(multipliY, c.mx) << c.dpi;
        RECT r = c.control;
        // The dpi multiplier is applied before the screen factor, with a truncation after each:
        // 110 x 0.8 = 88, then 88 x 1.28 = 112.64 -> 112.
        kpw::ScaleControlRect(&r);
        EXPECT_TRUE(Same(r, c.scaled)) << c.width << "x" << c.height << "@" << c.dpi << ": " << r.left << ","
                                       << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST_F(KpwScaling, RectanglesAndPointsTruncateTowardZero)
{
    // Set directly, without measuring a screen; the two differ so that a mix-up of the axes shows.
    KPWfactorX = 1.3;
    KPWfactorY = 0.5;
    POINT p = KPWRedimPunto(-2, 5);
    EXPECT_EQ(p.x, -2);  // -2.6
    EXPECT_EQ(p.y, 2);   // 2.5
    // -7 x 1.3 = -9.1 -> -9 and -3 x 0.5 = -1.5 -> -1; rounding down would give -10 and -2.
    RECT r{-7, -3, 9, 11};
    KPWRedimRectangulo(&r);
    EXPECT_TRUE(Same(r, RECT{-9, -1, 11, 5}));
}

TEST_F(KpwScaling, SquareRectanglesCentreOnTheLongerAxis)
{
    // The longer side shrinks to the shorter one and is centred after scaling. In the last case
    // (12, 12, 140, 38) is 128 wide and 26 high, so left is 12 + (128 - 26) / 2 = 63 and right is
    // 63 + 26 = 89.
    struct Case { double factor; RECT in, out; } cases[] = {
        {1.0, {0, 0, 100, 50}, {25, 0, 75, 50}},
        {1.0, {0, 0, 101, 50}, {25, 0, 75, 50}},   // odd difference: (101 - 50) / 2 = 25
        {1.0, {0, 0, 50, 101}, {0, 25, 50, 75}},
        {1.0, {10, 10, 40, 40}, {10, 10, 40, 40}},
        {1.28, {10, 10, 110, 30}, {63, 12, 89, 38}},  // scaled to (12, 12, 140, 38) first
    };
    for (const Case& c : cases) {
        KPWfactorX = KPWfactorY = c.factor;
        RECT r = c.in;
        KPWRedimRectanguloC(&r);
        EXPECT_TRUE(Same(r, c.out)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST_F(KpwScaling, SquareFromCornerAndSizeCountsTheLastPixel)
{
    // A size counts both end pixels, so width 101 from 0 ends at 100. The square (25, 0, 75, 50)
    // then goes back to a size of 50 + 1 = 51.
    struct Case { POINT corner; SIZE size; POINT outCorner; SIZE outSize; } cases[] = {
        {{0, 0}, {101, 51}, {25, 0}, {51, 51}},   // rectangle (0, 0, 100, 50)
        {{10, 20}, {40, 80}, {10, 40}, {40, 40}}, // rectangle (10, 20, 49, 99): w 39, h 79
        {{0, 0}, {10, 10}, {0, 0}, {10, 10}},
    };
    KPWfactorX = KPWfactorY = 1.0;
    for (const Case& c : cases) {
        POINT corner = c.corner;
        SIZE size = c.size;
        KPWRedimRectanguloC(&corner, &size);
        EXPECT_EQ(corner.x, c.outCorner.x);
        EXPECT_EQ(corner.y, c.outCorner.y);
        EXPECT_EQ(size.cx, c.outSize.cx);
        EXPECT_EQ(size.cy, c.outSize.cy);
    }
}

}  // namespace
