// Text, fonts and the metric mapping mode on screen surfaces and pages.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "platform/dc.h"
#include "tests/platform/test_dc_support.h"

namespace {

// An A4 page image at the given dots per inch.
QImage A4Page(int dpi)
{
    // A4 is 210 x 297 mm and an inch is 25.4 mm, so 100 dpi gives 827 x 1169 pixels and 300 dpi
    // gives 2480 x 3508.
    QImage page = WhiteImage(int(std::lround(210 / 25.4 * dpi)), int(std::lround(297 / 25.4 * dpi)));
    // QImage keeps its resolution in whole dots per metre: 100 dpi is stored as 3937, which
    // converts back to 99.9998, so code that reads the dpi has to round it, not cut it.
    page.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    page.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    return page;
}

// The sign of height is passed on as it is: positive asks for a cell height, negative for an em
// height. The escapement is in tenths of a degree, counter-clockwise.
CFont Arial(int height, int escapement = 0, int weight = FW_NORMAL)
{
    CFont f;
    f.CreateFont(height, 0, escapement, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                 DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS, "Arial");
    return f;
}

class DcText : public ::testing::Test {
protected:
    // Qt needs its application object before fonts can be resolved, so it has to exist before a
    // test body runs.
    void SetUp() override { EnsureTestApp(); }
};

TEST_F(DcText, FaceNamesOfTheOriginalFontsResolveToLiberationSans)
{
    for (const char* face : {"Arial", "MS Sans Serif", "arial"}) {
        LOGFONT lf;
        lf.lfHeight = -12;
        // The names are much shorter than the field, so strncpy pads the rest with zeros and the
        // face name is terminated.
        std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
        QFont font = pv::QFontFromLogFont(lf, 1.0);
        // QFontInfo gives the family that was really matched, while QFont::family would only
        // repeat the requested name.
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans")) << face;
    }
}

TEST_F(DcText, FontHeightSignSelectsCellOrEmHeight)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    // The negative heights allow one pixel of rounding: an em of 20 gives a cell of about 22.3, so
    // 22 and 23 both pass.
    struct Case { int height; int minCell, maxCell; } cases[] = {
        {15, 15, 15},   // positive: the cell height itself
        {40, 40, 40},
        {-10, 11, 12},  // negative: the em; the cell is about 1.117 times more
        {-20, 22, 23},
    };
    for (const Case& c : cases) {
        CFont font = Arial(c.height);
        dc.SelectObject(&font);
        CSize ext = dc.GetTextExtent("Hg");
        EXPECT_GE(ext.cy, c.minCell) << c.height;
        EXPECT_LE(ext.cy, c.maxCell) << c.height;
    }
}

TEST_F(DcText, TextExtentIsTheSumOfAdvancesInLogicalUnits)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CFont font = Arial(15);
    dc.SelectObject(&font);
    CSize one = dc.GetTextExtent("M");
    CSize four = dc.GetTextExtent("MMMM");
    EXPECT_GT(one.cx, 5);
    EXPECT_LT(one.cx, 15);
    // Exact equality needs whole advances: if a glyph were 12.4 wide, rounding each one would give
    // 48 for four, but rounding only their sum would give 50.
    EXPECT_EQ(four.cx, 4 * one.cx);
    EXPECT_EQ(four.cy, one.cy);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);
    SIZE s;
    dc.GetTextExtentPoint32("MMMM", 4, &s);
    EXPECT_EQ(s.cx, four.cx);

    // On a page in tenths of a millimetre a 40-unit font measures 40 units high
    // whatever the page's resolution.
    for (int dpi : {100, 300}) {
        QImage page = A4Page(dpi);
        CDC p;
        ASSERT_TRUE(p.AttachDevice(&page));
        p.SetMapMode(MM_LOMETRIC);
        CFont f = Arial(40);
        p.SelectObject(&f);
        CSize e = p.GetTextExtent("Room");
        // At 100 dpi one pixel is 2.54 units. The 40-unit cell is 15.75 pixels, and 16 whole
        // pixels measure 40.6, so the tolerance covers pixel rounding.
        EXPECT_NEAR(e.cy, 40, 2) << dpi;
        EXPECT_GT(e.cx, 60) << dpi;
        EXPECT_LT(e.cx, 140) << dpi;
    }
}

TEST_F(DcText, LometricPageRunsDownToMinus2970WithUprightText)
{
    QImage page = A4Page(100);
    CDC dc;
    ASSERT_TRUE(dc.AttachDevice(&page));
    dc.SetMapMode(MM_LOMETRIC);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), page.width());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 100);

    // In MM_LOMETRIC a unit is 0.1 mm and y grows upwards, so points down the sheet have negative
    // y.
    POINT corners[] = {{0, 0}, {0, -2970}, {2100, -2970}, {1050, -1485}};
    dc.LPtoDP(corners, 4);
    EXPECT_EQ(corners[0].x, 0);
    EXPECT_EQ(corners[0].y, 0);
    EXPECT_EQ(corners[1].y, page.height());  // the bottom of the sheet
    EXPECT_EQ(corners[2].x, page.width());
    EXPECT_EQ(corners[3].y, 585);  // 1485 tenths at 100 dpi = 584.6 px, rounded
    POINT back{100, 100};
    dc.DPtoLP(&back);
    // 100 pixels at 100 dpi are one inch, or 254 tenths of a millimetre; y changes sign on the way
    // back.
    EXPECT_EQ(back.x, 254);
    EXPECT_EQ(back.y, -254);

    // A rule at the bottom of the sheet lands on the last pixel rows.
    CBrush black(kBlack);
    // The top edge is the larger y here. The strip is 2 mm high, nearly 8 pixels, so the row 10
    // pixels above the sheet's end stays white.
    RECT bottom{0, -2950, 2100, -2970};
    dc.FillRect(&bottom, &black);

    // A big "T" with its cell's top-left at (500, -500): the ink lies below and right
    // of that point, and the bar is at the top (upright text).
    CFont font = Arial(300, 0, FW_BOLD);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(500, -500, "T");
    dc.DetachImage();

    EXPECT_EQ(PixelAt(page, page.width() / 2, page.height() - 1), kBlack);
    EXPECT_EQ(PixelAt(page, page.width() / 2, page.height() - 10), kWhite);
    // The crop leaves out the black rule, which would otherwise stretch the box. It starts at (0,
    // 0), so the box still has page coordinates.
    QRect ink = InkBounds(page.copy(0, 0, page.width(), page.height() - 10));
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.top(), 197);  // 500 tenths of a millimetre at 100 dpi = 197 px
    EXPECT_GE(ink.left(), 197);
    EXPECT_LT(ink.bottom(), 197 + 119);  // within the 30 mm cell
    auto inkInRow = [&](int y) {
        int n = 0;
        for (int x = ink.left(); x <= ink.right(); ++x)
            n += PixelAt(page, x, y) != kWhite;
        return n;
    };
    // Three rows in from the top lies the wide bar, three rows up from the bottom only the stem.
    // Upside-down text would reverse the two counts.
    EXPECT_GT(inkInRow(ink.top() + 3), 3 * inkInRow(ink.bottom() - 3));
}

TEST_F(DcText, OpaqueTextFillsItsCellTransparentTextDoesNot)
{
    struct Case { int mode; bool cellFilled; } cases[] = {{OPAQUE, true}, {TRANSPARENT, false}};
    for (const Case& c : cases) {
        QImage img = WhiteImage(60, 30);
        CDC dc;
        ASSERT_TRUE(dc.AttachImage(&img));
        CFont font = Arial(20);
        dc.SelectObject(&font);
        dc.SetBkColor(kBlue);
        dc.SetBkMode(c.mode);
        // An "i" leaves the corners of its cell free of ink, so those pixels show the background
        // mode alone.
        dc.TextOut(5, 5, "i");
        CSize ext = dc.GetTextExtent("i");
        dc.DetachImage();
        // Comparing two booleans lets one line serve both modes: blue is required for OPAQUE and
        // ruled out for TRANSPARENT.
        EXPECT_EQ(PixelAt(img, 5, 5) == kBlue, c.cellFilled);
        EXPECT_EQ(PixelAt(img, 5 + ext.cx - 1, 5 + ext.cy - 1) == kBlue, c.cellFilled);
        EXPECT_EQ(PixelAt(img, 5 + ext.cx + 1, 5), kWhite);
    }
}

TEST_F(DcText, EscapementTurnsTextCounterClockwise)
{
    QImage img = WhiteImage(100, 100);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&img));
    CFont font = Arial(-12, 900);
    dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    // The point is the cell's top-left corner before turning. After a quarter turn the run climbs
    // from y = 80 and the glyph tops face left, so the cell spreads right from x = 50.
    dc.TextOut(50, 80, "WWWW");
    dc.DetachImage();
    QRect ink = InkBounds(img);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GT(ink.height(), 2 * ink.width());  // the run goes up the page
    EXPECT_LE(ink.bottom(), 80);
    EXPECT_GE(ink.left(), 50);  // the cell lies right of the run
}

TEST_F(DcText, DrawTextBreaksWordsClipsAndStripsPrefixes)
{
    QImage img = WhiteImage(200, 200);
    CDC dc;
    ASSERT_TRUE(dc.AttachImage(&img));
    CFont font = Arial(15);
    dc.SelectObject(&font);
    int line = dc.GetTextExtent("Hg").cy;
    CSize word = dc.GetTextExtent("alpha");

    // Only 4 units are left beside "alpha", so no second word fits and each of the three takes its
    // own line.
    RECT narrow{10, 10, 10 + word.cx + 4, 200};
    EXPECT_EQ(dc.DrawText("alpha beta gamma", &narrow, DT_WORDBREAK), 3 * line);
    RECT wide{10, 100, 190, 200};
    EXPECT_EQ(dc.DrawText("alpha beta gamma", &wide, DT_WORDBREAK), line);
    // The pair "\r\n" counts as one break, giving two lines and not three.
    EXPECT_EQ(dc.DrawText("one\r\ntwo", &wide, 0), 2 * line);

    // Text beyond the rectangle is cut.
    RECT low{10, 180, 190, 185};
    dc.DrawText("clipped", &low, 0);
    dc.DetachImage();
    EXPECT_TRUE(InkBounds(img.copy(0, 186, 200, 14)).isEmpty());
    EXPECT_FALSE(InkBounds(img.copy(0, 180, 200, 5)).isEmpty());

    // "&&" prints one ampersand unless prefixes are off.
    QImage a = WhiteImage(100, 30), b = WhiteImage(100, 30);
    // Without flags the first ampersand acts as a prefix for the second and one is drawn;
    // DT_NOPREFIX draws both, so its ink is wider.
    for (auto [target, flags] : {std::pair{&a, 0u}, std::pair{&b, DT_NOPREFIX}}) {
        CDC d;
        d.AttachImage(target);
        d.SelectObject(&font);
        RECT r{0, 0, 100, 30};
        d.DrawText("&&", &r, flags);
    }
    EXPECT_LT(InkBounds(a).width(), InkBounds(b).width());
}

TEST_F(DcText, MulDivRoundsHalfAwayFromZero)
{
    // 70 * 96 / 720 is 9.33 and gives 9, while 3 * -1 / 2 is -1.5 and gives -2. The error value -1
    // is also a proper result, as for -1 * 1 / 2, so a caller cannot tell them apart by value.
    struct Case { int a, b, c, result; } cases[] = {
        {150, 96, 720, 20}, {70, 96, 720, 9}, {1, 1, 2, 1}, {-1, 1, 2, -1}, {3, -1, 2, -2},
        {5, 1, 0, -1},                     // no divisor
        {2000000000, 3, 2, -1},            // a result beyond int
        {2000000000, 3, 4, 1500000000},    // the product itself may be beyond int
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST_F(DcText, PointFontsUseTheScreenDotsPerInch)
{
    // The size is in tenths of a point, so the em is tenths * dpi / 720, stored negative: 150 at
    // 120 dpi gives -25.
    struct Case { int dpi, tenths, height; } cases[] = {
        {96, 150, -20},
        {96, 70, -9},
        {120, 150, -25},
    };
    for (const Case& c : cases) {
        pv::SetScreenMetricsForTests({800, 600, c.dpi, c.dpi});
        CFont f;
        ASSERT_TRUE(f.CreatePointFont(c.tenths, "Arial"));
        LOGFONT lf;
        ASSERT_TRUE(f.GetLogFont(&lf));
        EXPECT_EQ(lf.lfHeight, c.height) << c.dpi << " " << c.tenths;
        EXPECT_STREQ(lf.lfFaceName, "Arial");
    }
    pv::ClearScreenMetricsForTests();
}

TEST_F(DcText, ScreenSurfacesReportTheScreenPagesTheirDevice)
{
    pv::SetScreenMetricsForTests({1024, 768, 120, 120});
    QImage img = WhiteImage(10, 10);
    CDC screen;
    screen.AttachImage(&img);
    // The size reported is the screen's, not that of the 10 x 10 image being drawn on.
    EXPECT_EQ(screen.GetDeviceCaps(HORZRES), 1024);
    EXPECT_EQ(screen.GetDeviceCaps(VERTRES), 768);
    EXPECT_EQ(screen.GetDeviceCaps(LOGPIXELSX), 120);
    CDC memory;
    memory.CreateCompatibleDC(&screen);
    EXPECT_EQ(memory.GetDeviceCaps(LOGPIXELSY), 120);
    SIZE s{96, 48};
    // HIMETRIC units are 0.01 mm, so a length is pixels * 2540 / dpi: 48 * 2540 / 120 = 1016.
    memory.DPtoHIMETRIC(&s);
    EXPECT_EQ(s.cx, 2032);  // 96 px at 120 dpi = 20.32 mm
    EXPECT_EQ(s.cy, 1016);
    // The override reaches surfaces created elsewhere, so it is removed before the page is
    // measured by its own resolution.
    pv::ClearScreenMetricsForTests();

    QImage page = A4Page(300);
    CDC printer;
    printer.AttachDevice(&page);
    EXPECT_EQ(printer.GetDeviceCaps(HORZRES), 2480);
    EXPECT_EQ(printer.GetDeviceCaps(VERTRES), 3508);
    EXPECT_EQ(printer.GetDeviceCaps(LOGPIXELSX), 300);
}

}  // namespace
