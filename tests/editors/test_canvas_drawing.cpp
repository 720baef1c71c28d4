// What the canvas draws: the grid only from 5 pixels a step, lines clipped to the
// window, arcs the short or long way, luminaires and the DXF drawing.
#include <gtest/gtest.h>

#include <QImage>

#include "editors/plan_canvas.h"
#include "model/dxf_geometry.h"
#include "model/records.h"
#include "platform/dc.h"
#include "tests/shell/shell_test_app.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

// A canvas without rulers whose plot is 0..400 x 0..400 for the world 0..10 m.
struct Drawing : ::testing::Test {
    Drawing() : canvas(0, 0, 100, 100, 10, 10, 0, 0, 'n'), image(420, 420, QImage::Format_RGB32)
    {
        EnsureShellTestApp();
        canvas.m_plotRect = RECT{0, 0, 400, 400};
        image.fill(kWhite);
        dc.AttachImage(&image);
        dc.SelectObject(&pen);
    }
    ~Drawing() override { dc.DetachImage(); }
    bool Inked(int x, int y) const { return image.pixel(x, y) != kWhite; }
    int InkedCount() const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += Inked(x, y);
        return n;
    }

    CPlanCanvas canvas;
    QImage image;
    CDC dc;
    CPen pen{PS_SOLID, 1, RGB(0, 0, 0)};
};

TEST_F(Drawing, GridCrossesOnlyFromFivePixelsAStep)
{
    canvas.m_background = RGB(255, 255, 255);
    struct Case {
        double step;  // 40 pixels a metre
        bool drawn;
    } cases[] = {{0.1, false}, {0.125, true}, {1, true}};
    for (const Case& c : cases) {
        image.fill(kWhite);
        canvas.m_gridStep = c.step;
        canvas.DrawBackground(&dc);
        // A grid point inside the plot, away from its frame.
        POINT p = canvas.WorldToScreen(5, 5);
        EXPECT_EQ(Inked(p.x + 1, p.y), c.drawn) << c.step;
        EXPECT_EQ(image.pixel(p.x + 1, p.y) & 0xFFFFFF, c.drawn ? 0x9696B4u : 0xFFFFFFu) << c.step;
        EXPECT_TRUE(Inked(0, 200));  // the frame
    }
}

TEST_F(Drawing, LinesAreClippedToTheWorldWindow)
{
    canvas.SetZoom(100, 5, 5);
    canvas.DrawLine(&dc, Point3D(5, 5, 0), Point3D(1e9, 5, 0));
    EXPECT_TRUE(Inked(399, 200));   // reaches the window's right edge
    EXPECT_FALSE(Inked(405, 200));  // and stops there
    image.fill(kWhite);
    canvas.DrawLine(&dc, Point3D(-1, -100, 0), Point3D(-0.5, 100, 0));  // long, wholly left of the window
    EXPECT_EQ(InkedCount(), 0);
    canvas.DrawLine(&dc, Point3D(3, -1e12, 0), Point3D(3, 1e12, 0));  // vertical across the whole window
    for (int y : {1, 200, 399}) EXPECT_TRUE(Inked(120, y)) << y;
}

TEST_F(Drawing, ArcsRunOnTheSideOfTheirThroughPoint)
{
    // A quarter from (9, 5) to (5, 9) about (5, 5): through (7.8, 7.8) the short way,
    // through (1, 5) the long way round.
    canvas.DrawArc(&dc, 5, 5, 7.8, 7.8, 5, 9, 9, 5);
    POINT shortMid = canvas.WorldToScreen(5 + 4 * 0.7071, 5 + 4 * 0.7071), far = canvas.WorldToScreen(1, 5);
    EXPECT_TRUE(Inked(shortMid.x, shortMid.y) || Inked(shortMid.x + 1, shortMid.y) || Inked(shortMid.x, shortMid.y + 1));
    EXPECT_FALSE(Inked(far.x, far.y));
    image.fill(kWhite);
    canvas.DrawArc(&dc, 5, 5, 1, 5, 5, 9, 9, 5);
    EXPECT_TRUE(Inked(far.x, far.y) || Inked(far.x + 1, far.y) || Inked(far.x - 1, far.y));
    EXPECT_FALSE(Inked(shortMid.x, shortMid.y));
}

TEST_F(Drawing, LuminairesDoorsAndTheDxfDrawing)
{
    LuminairePlacement l;
    l.position = Point3D(5, 5, 2.5);
    canvas.DrawLuminaire(&dc, l, 1, 0.5);  // axis-aligned rectangle 2 x 1 m
    EXPECT_TRUE(Inked(200, canvas.WorldToScreen(5, 5.5).y));
    EXPECT_TRUE(Inked(canvas.WorldToScreen(6, 5).x, 200));
    image.fill(kWhite);
    canvas.DrawLuminaire(&dc, l, 1, 0);  // octagon: no corner at (6, 6)
    POINT corner = canvas.WorldToScreen(6, 5.5);
    EXPECT_FALSE(Inked(corner.x, corner.y));
    EXPECT_TRUE(Inked(canvas.WorldToScreen(6, 5).x, 200));

    image.fill(kWhite);
    DxfGeometry g;
    g.points = {Point3D(1, 1, 0), Point3D(9, 1, 0), Point3D(5, 5, 0)};
    g.segments = {DxfSegment{0, 1, Point3D(), 0, 1}, DxfSegment{7, 1, Point3D(), 0, 1}};  // the second names no point
    canvas.DrawDxfUnderlay(&dc, g);
    EXPECT_TRUE(Inked(200, canvas.WorldToScreen(5, 1).y));
    EXPECT_FALSE(Inked(200, 200));
}

}  // namespace
