// The plan renderer on a screen image (y down) and on a metric page (y up).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "model/dxf_geometry.h"
#include "platform/dc.h"
#include "roomview/plan_renderer.h"
#include "tests/test_rooms.h"
#include "tests/shell/shell_test_app.h"

namespace {

// Draws plans into in-memory images through a device context, then reads the pixels back and looks
// for exact colours. Elements get pens of different colours, so the colour found at a point tells
// which drawing call left ink there. The drawing tests share one path: make a white image, attach
// it to a CDC, give the renderer its room and then its viewport, draw, detach, and measure with
// Pixel, Near, ColourBounds or InkRuns. The mapping test needs no image and compares coordinates
// alone. Expected pixels follow from the box side divided by the plan's larger extent.
constexpr COLORREF kOutline = RGB(0, 0, 0);
constexpr COLORREF kDoor = RGB(0, 128, 0);
constexpr COLORREF kPanel = RGB(255, 0, 255);
constexpr COLORREF kObject = RGB(255, 128, 0);
constexpr COLORREF kLuminaire = RGB(255, 0, 0);
constexpr COLORREF kRoute = RGB(0, 0, 255);
constexpr COLORREF kControl = RGB(128, 0, 128);
constexpr COLORREF kNumbers = RGB(100, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

COLORREF Pixel(const QImage& image, int x, int y)
{
    // Points off the image read as white, the paper colour, so Near can probe around a point at
    // the border without clipping first.
    if (!image.rect().contains(x, y)) return kWhite;
    QRgb c = image.pixel(x, y);
    return RGB(qRed(c), qGreen(c), qBlue(c));
}

// The colour appears within `radius` pixels of (x, y).
bool Near(const QImage& image, int x, int y, COLORREF colour, int radius = 1)
{
    // Radius 1 searches a 3 x 3 square and radius 3 one of 7 x 7. The match is exact, so ink
    // blended with the background would not count.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (Pixel(image, x + dx, y + dy) == colour) return true;
    return false;
}

// Unites one-pixel rectangles. Without a match the result stays a null rectangle, whose isEmpty()
// is true; otherwise right() and bottom() are the last inked column and row themselves, not one
// past them.
QRect ColourBounds(const QImage& image, COLORREF colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Pixel(image, x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

QImage WhiteImage(int size, bool page)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (page) {
        // 254 dpi: one tenth of a millimetre is one pixel.
        image.setDotsPerMeterX(10000);
        image.setDotsPerMeterY(10000);
    }
    return image;
}

// Draws every element of the room, each with its own pen, as the panel's plan page
// does in its order.
void DrawAll(CDC& dc, CPlanRenderer& r, CRoom& room)
{
    // The old pen goes back before the local pen is destroyed, so the context does not keep a pen
    // that no longer exists. Later calls paint over earlier ones where they cross.
    auto with = [&](COLORREF colour, const std::function<void()>& draw) {
        CPen pen(PS_SOLID, 0, colour);
        CPen* old = dc.SelectObject(&pen);
        draw();
        dc.SelectObject(old);
    };
    with(kOutline, [&] { r.DrawOutline(&dc); });
    with(kObject, [&] { r.DrawObjects(&dc); });
    with(kPanel, [&] { r.DrawPanels(&dc); });
    with(kLuminaire, [&] {
        for (const LuminairePlacement& p : room.m_placements) r.DrawLuminaire(&dc, p);
    });
    with(kOutline, [&] {
        // Digits take the text colour, not the pen's, which lets the test find wall numbers apart
        // from the black walls.
        dc.SetTextColor(kNumbers);
        r.DrawWallNumbers(&dc);
    });
    with(kRoute, [&] {
        for (const EvacuationRoute& route : room.m_routes) r.DrawRoute(&dc, route);
    });
    with(kControl, [&] {
        for (const ControlPoint& cp : room.m_controlPoints) r.DrawControlPoint(&dc, cp);
    });
    with(kDoor, [&] {
        for (const RoomDoor& door : room.m_doors) r.DrawDoor(&dc, door);
    });
}

// One probe: with `present` false, this colour must be missing from the 3 x 3 pixels around the
// point, though ink of another colour may be there.
struct Expect {
    const char* what;
    double x, y;  // plan metres
    COLORREF colour;
    bool present;
};

// Points of the L-shaped room and what must (or must not) be drawn there.
const Expect kExpected[] = {
    {"south wall", 7, 0, kOutline, true},
    {"west wall", 0, 6, kOutline, true},
    {"inner wall", 5, 5, kOutline, true},
    {"arc wall at its far point", 12, 2, kOutline, true},
    {"straight chord where the arc is not", 11, 0.5, kOutline, false},
    {"door leaf", 2, 0.3, kDoor, true},
    {"door swing at 45 degrees", 2.6364, 0.6364, kDoor, true},
    {"door ellipse clipped outside the swing", 1.3636, 0.6364, kDoor, false},
    {"panel", 2, 2, kPanel, true},
    {"object turned by 90 degrees", 2.5, 5.5, kObject, true},
    {"object where it would stand unturned", 3, 5.5, kObject, false},
    {"rectangular luminaire turned", 5.25, 2, kLuminaire, true},
    {"rectangular luminaire unturned edge", 5.5, 2, kLuminaire, false},
    {"round luminaire top", 8, 2.5, kLuminaire, true},
    {"round luminaire centre", 8, 2, kLuminaire, false},
    {"route", 2.5, 7, kRoute, true},
    {"route second leg", 4, 6, kRoute, true},
    {"control point", 7, 3, kControl, true},
};

// How one target is set up and where the plan lands on it. `ySign` is 1 where device y grows
// downwards and -1 where it grows upwards; `row0` is the pixel row of plan y = 0.
struct Surface {
    const char* name;
    bool page;
    int ySign;
    // Pixel of a plan point: 30 pixels per metre from (20, 380) on the screen; the
    // page draws the same plan 120 pixels higher (the box's free height).
    int row0;
};

// The 12 m x 8 m plan in a box of 360 gets 360 / 12 = 30 pixels per metre and is 240 high, leaving
// 120 free. On the page the origin moves from -380 to -260, which is row 260.
const Surface kSurfaces[] = {{"screen", false, 1, 380}, {"page", true, -1, 260}};

TEST(PlanRenderer, LShapedRoomOnScreenAndOnAPage)
{
    EnsureShellTestApp();
    for (const Surface& s : kSurfaces) {
        CRoom room = LShapedRoom();
        QImage image = WhiteImage(400, s.page);
        CDC dc;
        if (s.page) {
            ASSERT_TRUE(dc.AttachDevice(&image));
            // One logical unit is 0.1 mm with y upwards. At the resolution WhiteImage sets for a
            // page that is one pixel, so logical y = -380 is pixel row 380.
            dc.SetMapMode(MM_LOMETRIC);
        } else {
            ASSERT_TRUE(dc.AttachImage(&image));
        }
        CPlanRenderer r;
        r.room = &room;
        r.SetViewport(PlanViewport({20, s.page ? -380 : 380, 360}, s.ySign,
                                   {room.m_minX, room.m_minY, room.m_maxX, room.m_maxY}));
        EXPECT_NEAR(r.Viewport().Scale(), 30, 1e-9);
        DrawAll(dc, r, room);
        dc.DetachImage();
        image.save(QString("plan_%1.png").arg(s.name));
        for (const Expect& e : kExpected) {
            // The door swing point (2.6364, 0.6364) gives x = int(99.09) = 99 and, on the screen,
            // y = int(360.9) = 360. The cast drops the fraction, which the one-pixel radius of
            // Near absorbs.
            int x = int(20 + 30 * e.x), y = int(s.row0 - 30 * e.y);
            EXPECT_EQ(Near(image, x, y, e.colour), e.present) << s.name << ": " << e.what << " at " << x << "," << y;
        }
        // The outline spans the room's extent: 12 m x 8 m at 30 pixels per metre.
        QRect outline = ColourBounds(image, kOutline);
        // Twelve metres at 30 pixels run from column 20 to 380, and eight metres from row0 up to
        // row0 - 240: rows 140 to 380 on the screen, 20 to 260 on the page.
        EXPECT_NEAR(outline.left(), 20, 1) << s.name;
        EXPECT_NEAR(outline.right(), 380, 1) << s.name;
        EXPECT_NEAR(outline.top(), s.row0 - 240, 1) << s.name;
        EXPECT_NEAR(outline.bottom(), s.row0, 1) << s.name;
        // Wall numbers: the first at the south wall's middle, the arc's at its far point.
        if (!s.page) {
            // Column 170 is plan x = 5 and row 380 is y = 0, so this 14 x 16 patch starts just
            // right of and below that point. The arc's patch is placed likewise by (12, 2), which
            // is pixel (380, 320).
            QRect first = ColourBounds(image.copy(170, 381, 14, 16), kNumbers);
            EXPECT_FALSE(first.isEmpty()) << "number of wall 1";
            QRect arc = ColourBounds(image.copy(382, 321, 14, 16), kNumbers);
            EXPECT_FALSE(arc.isEmpty()) << "number of the arc wall";
        }
    }
}

TEST(PlanRenderer, ViewportAndZoomWindowMapping)
{
    CRoom room;  // 10 m x 10 m from (0, 0)
    room.ComputeFloorArea();
    room.FitCamera();
    room.m_maxY = 5;  // a room 10 m wide and 5 m deep
    // One plan point and the device point it must map to. With zoom on, a window of side 2 in a
    // box of 400 gives 200 pixels per metre: (4, 3) lands at x = 10 + 2 * 200 = 410 and y = 410 -
    // 2 * 200 = 10.
    struct Case {
        int ySign, zoom;
        double x, y;
        int px, py;
    } cases[] = {
        {1, 0, 0, 0, 10, 410},  {1, 0, 10, 5, 410, 210},  // 40 per metre, y up the screen
        {-1, 0, 0, 0, 10, 610}, {-1, 0, 10, 5, 410, 810},  // the origin moves by 200
        {1, 1, 2, 1, 10, 410},  {1, 1, 4, 3, 410, 10},     // zoom window (2, 1) side 2 fills the box
        {-1, 1, 2, 1, 10, 610}, {-1, 1, 4, 3, 410, 1010},  // from the moved origin
    };
    for (const Case& c : cases) {
        // The window fields are filled in for unzoomed cases too; the expected points with zoom 0
        // show that they must then have no effect.
        room.m_zoom = c.zoom;
        room.m_zoomOriginX = 2;
        room.m_zoomOriginY = 1;
        room.m_zoomSide = 2;
        CPlanRenderer r;
        r.room = &room;
        r.SetViewport(PlanViewport({10, 410, 400}, c.ySign, {0, 0, 10, 5}));
        // 400 / 10 = 40 holds in the zoomed cases as well: the viewport's scale describes the
        // whole plan, and the zoom enters only in the mapping.
        EXPECT_DOUBLE_EQ(r.Viewport().Scale(), 40);
        POINT p;
        r.WorldToScreen(&p, c.x, c.y);
        EXPECT_EQ(p.x, c.px) << c.ySign << " zoom " << c.zoom << " (" << c.x << "," << c.y << ")";
        EXPECT_EQ(p.y, c.py) << c.ySign << " zoom " << c.zoom << " (" << c.x << "," << c.y << ")";
        // A click on the drawing maps back through the same window.
        std::optional<WorldPoint> back = r.Mapping().ToWorld(c.px, c.py);
        // Mapping back can yield no point, so the test stops here before the optional is
        // dereferenced.
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, c.x, 1e-9) << c.ySign << " zoom " << c.zoom;
        EXPECT_NEAR(back->y, c.y, 1e-9) << c.ySign << " zoom " << c.zoom;
    }
}

// Each case spoils a good room, or the extent handed to the viewport, in one way. Passing means
// that drawing returns normally and leaves no outline, luminaire or door ink.
TEST(PlanRenderer, DegenerateRoomsDrawNothing)
{
    EnsureShellTestApp();
    const double nan = std::nan("");
    struct Case {
        const char* what;
        // The array holds minX, minY, maxX, maxY and is passed by reference with its size, so a
        // case can change the viewport's extent without touching the room.
        std::function<void(CRoom&, double (&)[4])> spoil;
    } cases[] = {
        {"zero extent", [](CRoom& room, double (&e)[4]) {
             room.m_outline.assign({3, 3, 0, 3, 3, 3, 0, 3, 3, 3, 0, 3, 3, 3, 0, 3, 3, 3, 0, 3});
             room.ComputeFloorArea();
             room.FitCamera();
             // Both sides of the extent become 0, so a scale of box side over extent would divide
             // by zero.
             e[0] = e[2] = e[1] = e[3] = 3;
         }},
        {"not finite", [&](CRoom&, double (&e)[4]) { e[2] = nan; }},
        {"infinite extent", [](CRoom&, double (&e)[4]) { e[2] = HUGE_VAL; }},
        {"zoom window of side 0", [](CRoom& room, double (&)[4]) {
             // The extent stays good here; what fails is the division by the zoom window's side.
             room.m_zoom = 1;
             room.m_zoomSide = 0;
         }},
        {"no outline", [](CRoom& room, double (&)[4]) {
             room.m_outline.clear();
             room.m_flatOutline.clear();
             room.m_flatCount = 0;
             // The count still says 6 while the outline arrays are empty, so a loop that relied on
             // it alone would read past their end.
             room.m_wallCount = 6;
             room.m_arcs.clear();
             room.m_doors.clear();
             room.m_panels.clear();
             room.m_objects.clear();
             room.m_placements.clear();
             room.m_routes.clear();
             room.m_controlPoints.clear();
         }},
    };
    for (const Case& c : cases) {
        CRoom room = LShapedRoom();
        double e[4] = {room.m_minX, room.m_minY, room.m_maxX, room.m_maxY};
        c.spoil(room, e);
        QImage image = WhiteImage(200, false);
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&image));
        CPlanRenderer r;
        r.room = &room;
        r.SetViewport(PlanViewport({10, 190, 180}, 1, {e[0], e[1], e[2], e[3]}));
        DrawAll(dc, r, room);
        // The axes take the route colour, which the check below does not look for: with a good
        // extent they may be drawn even though the room has no outline.
        CPen axesPen(PS_SOLID, 0, kRoute);
        dc.SelectObject(&axesPen);
        r.DrawAxes(&dc, "X", "Y");
        dc.DetachImage();
        EXPECT_TRUE(ColourBounds(image, kOutline).isEmpty() && ColourBounds(image, kLuminaire).isEmpty() &&
                    ColourBounds(image, kDoor).isEmpty())
            << c.what;
    }
}

// Columns of a row that hold ink of the colour, as runs of neighbouring pixels.
int InkRuns(const QImage& image, int y, COLORREF colour)
{
    int runs = 0;
    bool in = false;
    for (int x = 0; x < image.width(); ++x) {
        bool ink = Pixel(image, x, y) == colour;
        // Adds 1 only where ink starts after a blank pixel or at the left edge, so a tick two
        // pixels wide still counts once.
        runs += ink && !in;
        in = ink;
    }
    return runs;
}

TEST(PlanRenderer, AxisTicksEveryMetreOrEveryTenth)
{
    EnsureShellTestApp();
    // The extent's width decides the step. 60 m gives steps of 6 and 11 ticks, as both ends count;
    // a tenth of 3 m would be 0.3, so the step is held at 1 and 0, 1, 2, 3 make 4 ticks.
    struct Case {
        double xMin, xMax, yMax;
        int ticks;
    } cases[] = {
        {0.5, 12.3, 4, 12},  // 1 .. 12
        {0, 60, 10, 11},     // step 6: 0, 6, ..., 60
        {0, 3, 3, 4},        // at least a step of 1
    };
    for (const Case& c : cases) {
        CRoom room;
        room.m_minX = c.xMin;
        room.m_maxX = c.xMax;
        room.m_minY = 0;
        room.m_maxY = c.yMax;
        QImage image = WhiteImage(700, false);
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&image));
        CPlanRenderer r;
        r.room = &room;
        r.SetViewport(PlanViewport({40, 500, 600}, 1, {c.xMin, 0, c.xMax, c.yMax}));
        CPen pen(PS_SOLID, 0, kRoute);
        dc.SelectObject(&pen);
        r.DrawAxes(&dc, "X", "Y");
        dc.DetachImage();
        // Ticks run from 0.025 to 0.05 of the drawn height below the box.
        int y = 500 + int(0.04 * r.Viewport().DrawnHeight());
        // For 0 .. 60 the scale is 10 pixels per metre and the drawn height 100, so row 504 is
        // read, between tick ends at 502.5 and 505.
        EXPECT_EQ(InkRuns(image, y, kRoute), c.ticks) << c.xMin << " .. " << c.xMax;
    }
}

TEST(PlanRenderer, DxfArcRunsThroughTwentyEqualChords)
{
    EnsureShellTestApp();
    CRoom room;
    room.m_minX = room.m_minY = 0;
    room.m_maxX = room.m_maxY = 10;
    DxfGeometry drawing;
    // A half circle of radius 4 about (5, 5) from (9, 5) clockwise to (1, 5): down through (5, 1).
    drawing.points = {{9, 5, 0}, {1, 5, 0}};
    // `start` and `end` are indices into `drawing.points`. With `straight` at 0 the segment is an
    // arc, and `direction` settles which of the two half circles joins the same end points.
    DxfSegment arc;
    arc.start = 0;
    arc.end = 1;
    arc.centre = Point3D(5, 5, 0);
    arc.direction = 1;
    arc.straight = 0;
    drawing.segments = {arc};
    QImage image = WhiteImage(220, false);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&image));
    CPlanRenderer r;
    r.room = &room;
    r.SetViewport(PlanViewport({10, 210, 200}, 1, {0, 0, 10, 10}));
    // No pen is selected before this call; the checks below look for black ink, the value of
    // kOutline.
    r.DrawDxfUnderlay(&dc, drawing);
    dc.DetachImage();
    // 20 pixels per metre: (5, 1) at (110, 190); the upper half stays empty.
    EXPECT_TRUE(Near(image, 110, 190, kOutline));
    // (110, 30) is plan point (5, 9), the far point of the other half circle. An arc run the wrong
    // way round would pass there, and the wider radius makes a near miss count too.
    EXPECT_FALSE(Near(image, 110, 30, kOutline, 3));
    QRect ink = ColourBounds(image, kOutline);
    EXPECT_NEAR(ink.top(), 110, 1);
    EXPECT_NEAR(ink.bottom(), 190, 1);
}

TEST(PlanRenderer, ValueLabelsColoursAndThinning)
{
    EnsureShellTestApp();
    CRoom room;
    room.m_minX = room.m_minY = 0;
    room.m_maxX = 10;
    room.m_maxY = 10;
    // One row of labels at a given density. A `dotsExpected` of 0 does not mean no dots: it
    // selects the thinning check, which wants at least one dot but fewer than half the columns.
    struct Case {
        const char* what;
        int columns;
        int boxSize;
        int dotsExpected;  // dots of labelled points along the first row
    } cases[] = {
        {"sparse grid labels every column", 4, 400, 4},
        {"dense grid labels every k-th column", 40, 200, 0},
        {"one column", 1, 200, 1},
    };
    for (const Case& c : cases) {
        std::vector<double> values(size_t(c.columns), 5.0);
        values[0] = 1.0;                      // the minimum: blue
        if (c.columns > 1) values[size_t(c.columns) - 1] = 20;  // the maximum: red
        QImage image = WhiteImage(c.boxSize + 40, false);
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&image));
        CPlanRenderer r;
        r.room = &room;
        r.SetViewport(PlanViewport({20, c.boxSize + 20, c.boxSize}, 1, {0, 0, 10, 10}));
        CPen pen(PS_SOLID, 0, kDoor);
        dc.SelectObject(&pen);
        // The 20 and the 1 are the maximum and minimum that pick the label colours. With one
        // column the 20 does not occur among the values, so red is not looked for there.
        r.DrawValueLabels(&dc, values.data(), c.columns, 1, nullptr, 20, 1);
        // The labels change the text colour, so it must be back at black for whatever is drawn
        // next.
        EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0)) << c.what;
        dc.DetachImage();
        int row = c.boxSize + 20 - c.boxSize / 2;  // the one row's centre
        int dots = 0;
        // Column centres lie at odd multiples of half a column: four columns in 400 pixels give x
        // = 70, 170, 270 and 370. The exact pixel is read, without Near's tolerance. Dots show in
        // the pen's colour, apart from the labels.
        for (int col = 0; col < c.columns; ++col)
            dots += Pixel(image, int(20 + c.boxSize * (2 * col + 1) / (2.0 * c.columns)), row) == kDoor;
        if (c.dotsExpected > 0) {
            EXPECT_EQ(dots, c.dotsExpected) << c.what;
        } else {
            EXPECT_LT(dots, c.columns / 2) << c.what;
        }
        EXPECT_GT(dots, 0) << c.what;
        EXPECT_FALSE(ColourBounds(image, RGB(0, 0, 255)).isEmpty()) << c.what << ": minimum in blue";
        // Red is demanded only if each column has its label; thinning may leave out the last
        // column, which holds the maximum.
        if (c.dotsExpected == c.columns && c.columns > 1) {
            EXPECT_FALSE(ColourBounds(image, RGB(255, 0, 0)).isEmpty()) << c.what << ": maximum in red";
        }
    }
}

}  // namespace
