// Pixels drawn by the device context on images: shapes, lines, state, clipping.
#include <gtest/gtest.h>

#include <QPainterPath>

#include "platform/dc.h"
#include "tests/platform/test_dc_support.h"

namespace {

// The image is declared before the DC, so it outlives the DC that draws on it even if a test stops
// early.
class DcDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        image = WhiteImage(40, 40);
        ASSERT_TRUE(dc.AttachImage(&image));
    }
    // Ends drawing so the image can be read as it stands.
    QImage Done()
    {
        dc.DetachImage();
        return image;
    }
    QImage image;
    CDC dc;
};

TEST_F(DcDrawing, RectangleFillsWithBrushAndOutlinesInsideRightAndBottomExcluded)
{
    CPen pen(PS_SOLID, 1, kBlue);
    CBrush brush(kRed);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    // The box covers columns 2 to 7 and rows 3 to 6. The one-pixel outline takes its outer ring,
    // leaving columns 3 to 6 and rows 4 to 5 for the brush.
    dc.Rectangle(2, 3, 8, 7);
    QImage out = Done();
    struct Case { int x, y; COLORREF colour; } cases[] = {
        {2, 3, kBlue}, {7, 3, kBlue}, {2, 6, kBlue}, {7, 6, kBlue},  // corners inside the box
        {4, 3, kBlue}, {7, 5, kBlue},                                  // edges
        {3, 4, kRed},  {6, 5, kRed},                                   // interior
        {8, 4, kWhite}, {4, 7, kWhite}, {1, 4, kWhite}, {4, 2, kWhite}, // outside
    };
    for (const Case& c : cases)
        EXPECT_EQ(PixelAt(out, c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(DcDrawing, OneUnitRectangleIsOnePixelOfThePenAfterAWideArc)
{
    CPen wide(PS_SOLID, 5, kGreen);
    dc.SelectObject(&wide);
    // The arc stays far from the rectangle checked below; it is here so that any pen width left
    // over from it would show up as extra pixels there.
    dc.Arc(2, 2, 12, 12, 0, 0, 0, 0);
    CPen pen(PS_SOLID, 1, kBlue);
    dc.SelectObject(&pen);
    dc.Rectangle(25, 25, 26, 26);
    QImage out = Done();
    EXPECT_EQ(PixelAt(out, 25, 25), kBlue);
    for (auto [x, y] : {std::pair{24, 25}, {26, 25}, {25, 24}, {25, 26}, {26, 26}})
        EXPECT_EQ(PixelAt(out, x, y), kWhite) << x << "," << y;
}

TEST_F(DcDrawing, LineToLeavesOutItsEndPixel)
{
    // The expected count is the longer of the horizontal and vertical distances: from (30, 30) to
    // (20, 25) that is 10. A line of no length draws nothing.
    struct Case { int x0, y0, x1, y1; int pixels; } cases[] = {
        {5, 5, 6, 6, 1},    // the one-pixel dot
        {0, 10, 10, 10, 10},
        {20, 0, 20, 7, 7},
        {3, 3, 3, 3, 0},
        {30, 30, 20, 25, 10},
    };
    for (const Case& c : cases) {
        // Each case gets its own image, so black pixels from an earlier line are not counted.
        QImage img = WhiteImage(40, 40);
        CDC d;
        ASSERT_TRUE(d.AttachImage(&img));
        d.MoveTo(c.x0, c.y0);
        d.LineTo(c.x1, c.y1);
        d.DetachImage();
        int count = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                count += PixelAt(img, x, y) == kBlack;
        EXPECT_EQ(count, c.pixels) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
        // For the empty line start and end are the same pixel, which cannot be both black and
        // white.
        if (c.pixels > 0) {
            EXPECT_EQ(PixelAt(img, c.x0, c.y0), kBlack);
            EXPECT_EQ(PixelAt(img, c.x1, c.y1), kWhite);
        }
    }
}

TEST_F(DcDrawing, DashedPenLeavesGapsSolidPenDoesNot)
{
    CPen dash(PS_DASH, 1, kBlack);
    dc.SelectObject(&dash);
    dc.MoveTo(0, 5);
    dc.LineTo(40, 5);
    CPen solid(PS_SOLID, 1, kBlack);
    dc.SelectObject(&solid);
    dc.MoveTo(0, 10);
    dc.LineTo(40, 10);
    QImage out = Done();
    int dashGaps = 0, solidGaps = 0;
    for (int x = 0; x < 40; ++x) {
        dashGaps += PixelAt(out, x, 5) == kWhite;
        solidGaps += PixelAt(out, x, 10) == kWhite;
    }
    // Only bounds are checked, not the exact dash pattern: there must be gaps, but they must cover
    // less than half of the 40 pixels.
    EXPECT_GT(dashGaps, 0);
    EXPECT_LT(dashGaps, 20);
    EXPECT_EQ(solidGaps, 0);
}

TEST_F(DcDrawing, WidePenCoversMoreThanOnePixelAcross)
{
    CPen wide(PS_SOLID, 4, kBlack);
    dc.SelectObject(&wide);
    dc.MoveTo(5, 20);
    dc.LineTo(35, 20);
    QImage out = Done();
    // Thickness is counted down one column in the middle of the line, away from its ends, with one
    // pixel of tolerance either way.
    int thickness = 0;
    for (int y = 10; y < 30; ++y)
        thickness += PixelAt(out, 20, y) == kBlack;
    EXPECT_GE(thickness, 3);
    EXPECT_LE(thickness, 5);
}

TEST_F(DcDrawing, PenWidthsAreLogicalUnits)
{
    // A unit in MM_LOMETRIC is a tenth of a millimetre. At 100 dpi one unit is about 0.39 pixels,
    // which is raised to one.
    struct Case { int mapMode, dpi, width, pixels; } cases[] = {
        {MM_TEXT, 96, 0, 1},
        {MM_TEXT, 96, 1, 1},
        {MM_LOMETRIC, 254, 10, 10},  // 1 mm at 10 pixels per millimetre
        {MM_LOMETRIC, 100, 1, 1},    // thinner than a pixel still draws one
    };
    for (const Case& c : cases) {
        QImage page = WhiteImage(60, 60);
        // Images store resolution in dots per metre, so 254 dpi becomes 10000.
        page.setDotsPerMeterX(int(std::lround(c.dpi / 0.0254)));
        page.setDotsPerMeterY(int(std::lround(c.dpi / 0.0254)));
        CDC d;
        ASSERT_TRUE(d.AttachDevice(&page));
        d.SetMapMode(c.mapMode);
        CPen pen(PS_SOLID, c.width, kBlack);
        d.SelectObject(&pen);
        POINT from{5, 30}, to{55, 30};
        // The ends are chosen in pixels and converted back to logical units, so the line lies on
        // row 30 in either mapping mode and column 30 always crosses it.
        d.DPtoLP(&from);
        d.DPtoLP(&to);
        d.MoveTo(from.x, from.y);
        d.LineTo(to.x, to.y);
        d.DetachImage();
        int thickness = 0;
        for (int y = 0; y < 60; ++y)
            thickness += PixelAt(page, 30, y) == kBlack;
        EXPECT_EQ(thickness, c.pixels) << c.mapMode << " " << c.dpi << " " << c.width;
    }
}

TEST_F(DcDrawing, SelectObjectReturnsThePreviousObject)
{
    CPen red(PS_SOLID, 1, kRed), blue(PS_SOLID, 1, kBlue);
    // Keep this pointer: it is the only way the test can get the default pen back.
    CPen* stock = dc.SelectObject(&red);
    ASSERT_NE(stock, nullptr);
    EXPECT_EQ(dc.SelectObject(&blue), &red);
    EXPECT_EQ(dc.SelectObject(stock), &blue);
    // The stock pen draws black again.
    dc.MoveTo(0, 0);
    dc.LineTo(5, 0);
    CBrush brush(kRed);
    CBrush* stockBrush = dc.SelectObject(&brush);
    EXPECT_EQ(dc.SelectObject(stockBrush), &brush);
    // The red brush has been swapped out again, so the interior must come out white.
    dc.Rectangle(10, 10, 14, 14);
    CPen notCreated;
    // A pen that was never created is refused with null.
    EXPECT_EQ(dc.SelectObject(&notCreated), nullptr);
    QImage out = Done();
    EXPECT_EQ(PixelAt(out, 2, 0), kBlack);
    EXPECT_EQ(PixelAt(out, 11, 11), kWhite);  // the default brush is white
}

TEST_F(DcDrawing, RestoreDCBringsBackEverySavedSetting)
{
    CPen red(PS_SOLID, 1, kRed);
    CBrush blue(kBlue);
    int level = dc.SaveDC();
    EXPECT_EQ(level, 1);
    dc.SelectObject(&red);
    dc.SelectObject(&blue);
    dc.SetTextColor(kRed);
    dc.SetBkColor(kBlue);
    dc.SetBkMode(TRANSPARENT);
    dc.SetMapMode(MM_LOMETRIC);
    // The vertical axis points up in this mapping mode, so the box below the origin needs a
    // negative bottom. It leaves a clip of a tenth of a millimetre, which would hide the rectangle
    // drawn later.
    dc.IntersectClipRect(0, 0, 1, -1);
    EXPECT_EQ(dc.SaveDC(), 2);
    // Returning to level 1 discards the levels saved after it as well, so -1, the latest save, has
    // nothing left to restore.
    EXPECT_TRUE(dc.RestoreDC(level));
    EXPECT_FALSE(dc.RestoreDC(-1));  // level 2 went with level 1
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_EQ(dc.GetBkColor(), kWhite);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    dc.Rectangle(20, 20, 30, 30);  // would be clipped away without the restore
    QImage out = Done();
    EXPECT_EQ(PixelAt(out, 20, 20), kBlack);
    EXPECT_EQ(PixelAt(out, 25, 25), kWhite);
}

TEST_F(DcDrawing, ClipRectanglesIntersectAndAClipRegionReplaces)
{
    CBrush red(kRed);
    dc.IntersectClipRect(5, 5, 30, 30);
    // The overlap of both boxes is columns 10 to 29 and rows 5 to 19, which is the 20 x 15 area
    // expected below.
    dc.IntersectClipRect(10, 0, 40, 20);
    RECT all{0, 0, 40, 40};
    dc.FillRect(&all, &red);
    // A deep copy is needed, as the later fills go to the same image.
    QImage first = image.copy();
    CRgn region;
    region.CreateRectRgn(0, 0, 3, 3);
    // The region lies wholly outside the earlier clip, so blue at (1, 1) proves it replaced that
    // clip instead of narrowing it.
    dc.SelectClipRgn(&region);
    CBrush blue(kBlue);
    dc.FillRect(&all, &blue);
    // A null region removes clipping, so the far corner can be drawn again.
    dc.SelectClipRgn(nullptr);
    dc.SetPixel(39, 39, kBlack);
    QImage out = Done();
    EXPECT_EQ(InkBounds(first), QRect(10, 5, 20, 15));
    EXPECT_EQ(PixelAt(out, 1, 1), kBlue);
    EXPECT_EQ(PixelAt(out, 12, 12), kRed);
    EXPECT_EQ(PixelAt(out, 4, 4), kWhite);
    EXPECT_EQ(PixelAt(out, 39, 39), kBlack);
}

TEST_F(DcDrawing, ClipPathAndCombinesWithTheClipCopyReplacesIt)
{
    // Records a closed triangle as the current path; CloseFigure supplies the third side.
    auto triangle = [&](int x0, int y0, int x1, int y1, int x2, int y2) {
        dc.BeginPath();
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
        dc.LineTo(x2, y2);
        dc.CloseFigure();
        dc.EndPath();
    };
    CBrush red(kRed);
    RECT all{0, 0, 40, 40};
    dc.IntersectClipRect(0, 0, 20, 40);
    triangle(0, 0, 40, 0, 0, 40);  // upper-left half
    // What remains is the part with x below 20 and x + y below 40: (25, 5) fails the first test
    // and (15, 30) the second.
    EXPECT_TRUE(dc.SelectClipPath(RGN_AND));
    dc.FillRect(&all, &red);
    QImage andImage = image.copy();
    // The path has to be recorded again, because selecting it as a clip uses it up.
    triangle(0, 0, 40, 0, 0, 40);
    // With the old clip replaced, (25, 5) becomes paintable, while (30, 30) is still outside the
    // triangle.
    EXPECT_TRUE(dc.SelectClipPath(RGN_COPY));
    CBrush blue(kBlue);
    dc.FillRect(&all, &blue);
    EXPECT_FALSE(dc.SelectClipPath(RGN_AND));  // the path was used up
    QImage out = Done();
    EXPECT_EQ(PixelAt(andImage, 5, 5), kRed);
    EXPECT_EQ(PixelAt(andImage, 25, 5), kWhite);   // outside the rectangle
    EXPECT_EQ(PixelAt(andImage, 15, 30), kWhite);  // outside the triangle
    EXPECT_EQ(PixelAt(out, 25, 5), kBlue);
    EXPECT_EQ(PixelAt(out, 30, 30), kWhite);
}

TEST_F(DcDrawing, PathLinesDrawNothingUntilFilled)
{
    CBrush red(kRed);
    dc.SelectObject(&red);
    dc.BeginPath();
    dc.MoveTo(10, 10);
    dc.LineTo(30, 10);
    dc.LineTo(30, 30);
    dc.LineTo(10, 30);
    dc.CloseFigure();
    dc.EndPath();
    // Taken before the fill, so that an empty picture here shows the lines were recorded and not
    // drawn.
    QImage before = image.copy();
    EXPECT_TRUE(dc.FillPath());
    // Filling consumes the path, so a second call fails.
    EXPECT_FALSE(dc.FillPath());
    QImage out = Done();
    EXPECT_TRUE(InkBounds(before).isEmpty());
    // The fill adds no outline and leaves out the right and bottom edges: 10 to 30 gives 20 pixels
    // each way.
    EXPECT_EQ(InkBounds(out), QRect(10, 10, 20, 20));
    EXPECT_EQ(PixelAt(out, 20, 20), kRed);
}

TEST_F(DcDrawing, ArcWithEqualRadialPointsIsTheWholeEllipse)
{
    // Both radial points are (0, 0). The box from 10 to 31 excludes its far edges, hence 21
    // pixels.
    dc.Arc(10, 10, 31, 31, 0, 0, 0, 0);
    QImage out = Done();
    EXPECT_EQ(InkBounds(out), QRect(10, 10, 21, 21));
    EXPECT_EQ(PixelAt(out, 20, 20), kWhite);
}

TEST_F(DcDrawing, ArcRunsCounterClockwiseFromStartToEnd)
{
    // From the right (3 o'clock) to the top (12 o'clock): the upper-right quarter only.
    dc.Arc(10, 10, 31, 31, 40, 20, 20, 0);
    QImage out = Done();
    QRect ink = InkBounds(out);
    EXPECT_GE(ink.left(), 19);
    EXPECT_LE(ink.bottom(), 21);
}

TEST_F(DcDrawing, FrameRectDrawsOnlyTheBorder)
{
    CBrush black(kBlack);
    RECT r{5, 5, 15, 12};
    // The frame lies inside the rectangle, so its last column is 14 and its last row 11.
    dc.FrameRect(&r, &black);
    QImage out = Done();
    EXPECT_EQ(InkBounds(out), QRect(5, 5, 10, 7));
    EXPECT_EQ(PixelAt(out, 14, 11), kBlack);
    EXPECT_EQ(PixelAt(out, 10, 8), kWhite);
}

TEST_F(DcDrawing, SetPixelAndGetPixel)
{
    EXPECT_EQ(dc.SetPixel(3, 4, kRed), kRed);
    EXPECT_EQ(dc.GetPixel(3, 4), kRed);
    EXPECT_EQ(dc.GetPixel(4, 4), kWhite);
    // Reading outside the image gives CLR_INVALID; column 40 is the first one past the right edge.
    EXPECT_EQ(dc.GetPixel(-1, 0), CLR_INVALID);
    EXPECT_EQ(dc.GetPixel(40, 0), CLR_INVALID);
}

}  // namespace
