// The polar intensity diagram: its geometry step by step, and the drawing of real
// photometry files on a screen image and on a page whose y axis points up.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "dialog_test_app.h"
#include "lighting/dialogs/polar_layout.h"
#include "lighting/photometry.h"
#include "platform/dc.h"

using namespace luminaire_test;

namespace {

// A normalised object of n planes at 360 / n degrees with one value everywhere.
CPhotometry EvenPlanes(int n, double value = 100.0, double firstAngle = 0.0)
{
    // The angles run from 0 to 180 in 5 degree steps, both ends included, hence 180 / 5 + 1 = 37
    // values per plane. The counts and steps have to agree, because nothing recomputes them here.
    CPhotometry ph;
    ph.m_planeCount = n;
    ph.m_cStep = 360.0 / n;
    ph.m_gammaCount = 37;
    ph.m_firstGamma = 0.0;
    ph.m_lastGamma = 180.0;
    ph.m_gammaStep = 5.0;
    ph.m_lampFlux = 2000.0;
    for (int i = 0; i < n; ++i) {
        ph.m_cAngles.push_back(firstAngle + i * ph.m_cStep);
        // The opposite plane lies half a turn on: with 8 planes, plane 1 at 45 degrees pairs with
        // plane 5 at 225. An odd count has no exact partner, and the integer division takes the
        // nearest lower index, so of 3 planes plane 0 gets plane 1.
        ph.m_opposite.push_back((i + n / 2) % n);
    }
    // One flat array holds all planes, 37 values for each, so its size must stay n * m_gammaCount.
    ph.m_intensity.assign(size_t(n * ph.m_gammaCount), value);
    return ph;
}

TEST(PolarLayout, RingStepAndCountFollowTheLargestValue)
{
    // The outermost ring lies beyond the largest value: 9 x 150 = 1350 for 1000 and 8 x 55 = 440
    // for 300. Zero and negative maxima give neither step nor rings.
    const struct {
        double largest, step;
        int count;
    } cases[] = {{1000, 150, 9}, {45, 8.5, 8}, {12.5, 2, 9}, {3, 0.5, 9}, {300, 55, 8}, {0, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        const PolarRings rings = PolarRingsFor(c.largest);
        EXPECT_DOUBLE_EQ(rings.step, c.step) << c.largest;
        EXPECT_EQ(rings.count, c.count) << c.largest;
    }
    // Values that are not finite are treated like 0: no rings, so a caller has nothing to loop
    // over.
    EXPECT_EQ(PolarRingsFor(std::nan("")).count, 0);
    EXPECT_EQ(PolarRingsFor(INFINITY).count, 0);
}

TEST(PolarLayout, InnerFrameOfTheScreenSquareAndOfThePrintedPage)
{
    // The last argument is a percentage of the side, split between both edges: 200 x 15 / 100 / 2
    // = 15 units here, 800 x 15 / 100 / 2 = 60 on the page below. The far edges lie one unit
    // further in, 200 - 15 - 1 = 184.
    const PolarFrame screen = MakePolarFrame(0, 0, 200, 200, 15);
    EXPECT_EQ(screen.U, 15);
    EXPECT_EQ(screen.X, 15);
    EXPECT_EQ(screen.V, 184);
    EXPECT_EQ(screen.W, 184);
    EXPECT_EQ(screen.Z, 85);
    EXPECT_EQ(screen.Y, 85);

    // The top is greater than the bottom here, so the vertical margin is subtracted from the top
    // and the vertical half size becomes negative, -340, while the horizontal one stays positive.
    const PolarFrame page = MakePolarFrame(200, -1040, 1000, -1840, 15);
    EXPECT_EQ(page.U, 260);
    EXPECT_EQ(page.V, 939);
    EXPECT_EQ(page.X, -1099);
    EXPECT_EQ(page.W, -1780);
    EXPECT_EQ(page.Z, 340);
    EXPECT_EQ(page.Y, -340);

    PolarExtent e;
    e.largest = 300;
    // The height of 300 exceeds the width of 250, so the vertical extent decides the common scale,
    // 85 / 300 on the screen.
    e.minX = -250, e.maxX = 250, e.minY = -300, e.maxY = 300;
    PolarPlacement p;
    ASSERT_TRUE(PlacePolar(screen, e, 0, p));
    // The centre is half of the sum of both edges plus one: (0 + 200 + 1) / 2 = 100.5, and on the
    // page (-1040 - 1840 + 1) / 2 = -1439.5.
    EXPECT_DOUBLE_EQ(p.cx, 100.5);
    EXPECT_DOUBLE_EQ(p.cy, 100.5);
    EXPECT_DOUBLE_EQ(p.scaleX, 85.0 / 300.0);
    EXPECT_DOUBLE_EQ(p.scaleY, 85.0 / 300.0);
    ASSERT_TRUE(PlacePolar(page, e, 0, p));
    EXPECT_DOUBLE_EQ(p.cx, 600.5);
    EXPECT_DOUBLE_EQ(p.cy, -1439.5);
    EXPECT_DOUBLE_EQ(p.scaleX, 340.0 / 300.0) << "C0 stays on the right";
    EXPECT_DOUBLE_EQ(p.scaleY, -340.0 / 300.0) << "gamma 0 towards the page's bottom";
    // Now 400 across exceeds 300 down, so the horizontal extent sets the size of both scales. The
    // vertical one must still keep its negative sign.
    e.maxX = 400, e.minX = -400;
    ASSERT_TRUE(PlacePolar(page, e, 0, p));
    EXPECT_DOUBLE_EQ(p.scaleY, -340.0 / 400.0) << "also when the width decides the scale";
    e.maxX = 250, e.minX = -250;
    ASSERT_TRUE(PlacePolar(screen, e, 7, p)) << "an unknown layout is the centred one";
    EXPECT_DOUBLE_EQ(p.cx, 100.5);
    EXPECT_FALSE(PlacePolar(screen, PolarExtent{}, 0, p)) << "nothing to draw has no scale";
}

TEST(PolarLayout, PlanePairsAndTheirPens)
{
    // The result has one entry per plane of the first half turn, since a curve covers a plane and
    // its opposite: 24 planes give 12 entries, 3 planes give one. An entry of -1 leaves the pair
    // undrawn. Pens 0 to 3 stand for 0, 90, 45 and 135 degrees; planes starting at 10 degrees
    // match none of these and get pens from 2 upwards.
    const struct {
        const char* what;
        CPhotometry ph;
        std::vector<int> pens;
    } cases[] = {
        {"one rotational pair", EvenPlanes(2), {0}},
        {"eight planes of 45 degrees", EvenPlanes(8), {0, 2, 1, 3}},
        {"twenty-four planes: 0, 45, 90 and 135 only",
         EvenPlanes(24),
         {0, -1, -1, 2, -1, -1, 1, -1, -1, 3, -1, -1}},
        {"no plane near 0 or 90", EvenPlanes(8, 100.0, 10.0), {2, 3, 4, 5}},
        {"odd plane count", EvenPlanes(3), {0}},
        {"no planes", CPhotometry{}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ChoosePolarPens(c.ph), c.pens) << c.what;
}

TEST(PolarLayout, AbsoluteUnitsScaleTheValuesByTheLampFlux)
{
    const CPhotometry ph = EvenPlanes(2, 150.0);
    const std::vector<int> pens = ChoosePolarPens(ph);
    const PolarExtent relative = MeasurePolarExtent(ph, pens, 1.0, 1.0);
    // The factor is the flux in thousands of lumens: 2000 x 0.001 = 2, which turns 150 into 300.
    const PolarExtent absolute = MeasurePolarExtent(ph, pens, ph.m_lampFlux * 0.001, 1.0);
    EXPECT_DOUBLE_EQ(relative.largest, 150.0);
    EXPECT_DOUBLE_EQ(absolute.largest, 300.0);
    EXPECT_NEAR(relative.minX, -150.0, 1e-9) << "the opposite plane is drawn on the left";
    EXPECT_NEAR(relative.maxY, 150.0, 1e-9);
}

// The diagram of a photometry drawn into a white square image.
QImage DrawOnScreen(const CPhotometry& ph, int side = 300)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    dc.AttachImage(&image);
    // The right and bottom edges are the last pixel, side - 1, and not the side itself. Tests that
    // rebuild the frame with MakePolarFrame must use the same edges and the same 15.
    ph.DrawPolarDiagram(&dc, 0, 0, side - 1, side - 1, 1, 0.2 * ph.m_gammaStep, 70, 1, 2, 0, RGB(255, 255, 255), 15, 1);
    return image;
}

bool IsPenColour(QRgb pixel, COLORREF pen)
{
    // A COLORREF keeps red in its lowest byte and blue in its third, the reverse of QRgb, so the
    // channels are taken apart before they are compared.
    const QColor c(pixel);
    const int r = int(pen & 0xFF), g = int((pen >> 8) & 0xFF), b = int((pen >> 16) & 0xFF);
    // The tolerance of 60 per channel lets in pixels slightly blended with the background.
    return std::abs(c.red() - r) < 60 && std::abs(c.green() - g) < 60 && std::abs(c.blue() - b) < 60;
}

bool SameColour(QRgb a, QRgb b)
{
    const QColor ca(a), cb(b);
    return std::abs(ca.red() - cb.red()) < 60 && std::abs(ca.green() - cb.green()) < 60 &&
           std::abs(ca.blue() - cb.blue()) < 60;
}

// Curve pixels (strong colours) down to lastRow, and how many of them have no pixel of
// their colour next to their mirror image about the vertical line x = axis.
struct MirrorCount {
    int pixels = 0;
    int unmatched = 0;
};

MirrorCount CountMirror(const QImage& image, int axis, int lastRow)
{
    MirrorCount m;
    for (int y = 0; y <= lastRow; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Black frames, grey tones and the white background have little or no saturation, so
            // they are not counted.
            if (QColor(pixel).saturation() <= 120) continue;
            ++m.pixels;
            bool found = false;
            // One column of slack on either side absorbs the rounding of the two halves of a
            // curve. With axis 150, column 100 is looked for in columns 199 to 201.
            for (int dx = -1; dx <= 1 && !found; ++dx) {
                const int mx = 2 * axis - x + dx;
                // The bounds test comes first, so no pixel outside the image is read; a pixel
                // whose mirror falls outside counts as unmatched.
                found = mx >= 0 && mx < image.width() && SameColour(image.pixel(mx, y), pixel);
            }
            if (!found) ++m.unmatched;
        }
    }
    return m;
}

TEST(PolarDiagram, EachPhotometryFixtureIsDrawnWithItsCurves)
{
    const char* files[] = {"0-0-0.ldt", "1-1-0.ldt",  "1-2-1.ldt",         "1-3-2.ldt",        "1-4-0.ldt",
                           "wiki-batwing.ldt", "projector.ldt", "road_luminaire.ldt", "floor_uplight.ldt",
                           "4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt"};
    EnsureApp();
    for (const char* file : files) {
        CPhotometry ph;
        // Just a file that cannot be opened fails here. Other read results pass, and the plane
        // count below shows whether data arrived.
        ASSERT_NE(ph.ReadEulumdat(PhotometryFixture(file).c_str()), CPhotometry::eulumdatCannotOpen) << file;
        ASSERT_GT(ph.m_planeCount, 0) << file;
        const QImage image = DrawOnScreen(ph);
        SaveShot(image, std::string("polar_") + file);
        // The same rectangle and margin as in DrawOnScreen with its default side of 300. Coloured
        // pixels from this row down are not counted as curve, which keeps the legend out.
        const int innerBottom = MakePolarFrame(0, 0, 299, 299, 15).W;
        int curve = 0, black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c(image.pixel(x, y));
                if (y < innerBottom) curve += c.saturation() > 120;
                black += c.lightness() < 60;
            }
        EXPECT_GT(curve, 200) << file << ": the curves inside the frame";
        EXPECT_GT(black, 300) << file << ": frames, rings, spokes and labels";
    }
}

TEST(PolarDiagram, ASymmetricDistributionGivesAMirrorSymmetricCurve)
{
    EnsureApp();
    const struct {
        const char* file;
        bool symmetric;
    } cases[] = {
        {"wiki-batwing.ldt", true},
        {"1-1-0.ldt", true},
        {"1-4-0.ldt", true},
        {"4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt", false},
    };
    for (const auto& c : cases) {
        CPhotometry ph;
        ph.ReadEulumdat(PhotometryFixture(c.file).c_str());
        // An odd side gives the image a middle column, 150, to mirror about.
        const QImage image = DrawOnScreen(ph, 301);
        // The centre of (0, 0)-(300, 300) is 150.5: x and 301 - x - 1 are mirror pixels.
        // Above the legend, which lies below the inner frame.
        const MirrorCount m = CountMirror(image, 150, MakePolarFrame(0, 0, 300, 300, 15).W);
        // With more than 100 pixels the integer division m.pixels / 50 gives at least 2, so a
        // symmetric curve may have one stray pixel.
        ASSERT_GT(m.pixels, 100) << c.file;
        // The limits lie well apart, under 2 % unmatched for a symmetric curve and over 10 % for
        // an asymmetric one.
        if (c.symmetric) EXPECT_LT(m.unmatched, m.pixels / 50) << c.file;
        else EXPECT_GT(m.unmatched, m.pixels / 10) << c.file;
    }
}

// Pixels of a pen's colour more than 8 rows above and below the row `centre` and
// less than `reach` rows from it (the legend lies further away).
std::pair<int, int> PixelsAboveAndBelow(const QImage& image, COLORREF pen, int centre, int reach)
{
    int above = 0, below = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (std::abs(y - centre) > 8 && std::abs(y - centre) < reach && IsPenColour(image.pixel(x, y), pen))
                (y < centre ? above : below) += 1;
    return {above, below};
}

TEST(PolarDiagram, DownwardLightIsDrawnBelowTheCentreOnScreenAndOnAYUpPage)
{
    EnsureApp();
    CPhotometry ph;
    ph.ReadEulumdat(PhotometryFixture("1-1-0.ldt").c_str());
    const QImage screen = DrawOnScreen(ph);
    // 0xFF0000 is blue when read as a COLORREF. The centre row is (0 + 299 + 1) / 2 = 150.
    const auto [screenAbove, screenBelow] = PixelsAboveAndBelow(screen, 0xFF0000, 150, 125);
    EXPECT_GT(screenBelow, 4 * screenAbove) << "gamma 0 points down";

    // A page of 12 x 20 cm at 100 dots per inch, in tenths of a millimetre with y up.
    QImage page(472, 787, QImage::Format_RGB32);
    // 3937 dots per metre are 100 per inch. The metric mapping mode needs this resolution to turn
    // tenths of a millimetre into pixels: 800 units are 80 mm, about 315 pixels.
    page.setDotsPerMeterX(3937);
    page.setDotsPerMeterY(3937);
    page.fill(Qt::white);
    CDC dc;
    dc.AttachDevice(&page);
    dc.SetMapMode(MM_LOMETRIC);
    ph.DrawPolarDiagram(&dc, 200, -1040, 1000, -1840, 1, 0.2 * ph.m_gammaStep, 150, 2, 1, 0, RGB(255, 255, 255), 15, -1);
    SaveShot(page, "polar_page_1-1-0");
    // The middle of the logical rectangle, (200 + 1000) / 2 and (-1040 - 1840) / 2, is converted
    // to device pixels, because the counting works on image rows, which grow downwards whatever
    // the mapping mode is.
    POINT centre{600, -1440};
    dc.LPtoDP(&centre);
    const auto [pageAbove, pageBelow] = PixelsAboveAndBelow(page, 0xFF0000, centre.y, 130);
    EXPECT_GT(pageBelow, 4 * pageAbove) << "the page's y axis points up";
}

TEST(PolarDiagram, AnObjectWithoutDataDrawsOnlyTheFrames)
{
    EnsureApp();
    const QImage image = DrawOnScreen(CPhotometry{});
    int coloured = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            // The threshold is lower than the 120 used for curves elsewhere, so faint traces of
            // colour are caught too.
            coloured += c.saturation() > 80;
            dark += c.lightness() < 60;
        }
    EXPECT_EQ(coloured, 0) << "no curve";
    EXPECT_GT(dark, 0) << "the frames and the unit label";
}

}  // namespace
