// The isolux page: curves where the values cross each level, in the level's
// colour, the same on the screen and on a metric page.
#include <gtest/gtest.h>

#include "lighting/dialogs/isolux_drawing.h"
#include "result_pages_fixture.h"

using namespace pages_test;

namespace {

struct RampCase {
    const char* name;
    double width, depth;  // the room, from (0, 0)
    bool alongX;          // the values grow with x (vertical curves) or with y
};

// One surface, one room shape: a grid of N x N values growing 10 lx a metre.
class IsoluxRamp : public ::testing::TestWithParam<std::tuple<RampCase, int>> {};

TEST_P(IsoluxRamp, EachLevelIsDrawnWhereTheValuesReachIt)
{
    const auto [c, direction] = GetParam();
    const int n = 11;
    CRoom room = MakeRoom({{0, 0}, {0, c.depth}, {c.width, c.depth}, {c.width, 0}, {0, 0}});
    auto ramp = [&](double x, double y) { return 10 * (c.alongX ? x : y); };
    ReadPages read(std::string("isolux_") + c.name + (direction == 1 ? "_screen" : "_page"), room,
                   GridResults(n, GridValues(room, n, ramp)), direction);
    ASSERT_TRUE(read.written);
    read.project.m_isoluxNumbers = 0;
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindGrid), 1);
    Surface surface(direction);
    read.pages.DrawIsolux(surface.dc(), 0, 50, surface.Y(450), 400, 400);
    surface.Save(std::string("isolux_") + c.name + (direction == 1 ? "_screen" : "_page"));
    const QImage& image = surface.Image();

    // The plot spans the room's longer side over 400 pixels from (50, 450) up;
    // grid node j (0-based) of the ramp's direction lies j / (n - 1) of the way.
    const double extent = c.alongX ? c.width : c.depth, longer = std::max(c.width, c.depth);
    const double span = 400 * extent / longer;
    const double step = 10 * extent / n;  // the values' growth from node to node
    // On a page a room wider than deep stands at the top of the box, as its plan.
    const int bottom = 450 - (direction == -1 ? int(400 - 400 * c.depth / longer) : 0);
    const double minimum = 10 * extent / (2.0 * n), maximum = minimum + (n - 1) * step;
    int previous = -1;
    for (int level = 1; level <= 8; ++level) {
        const double value = minimum + level * (maximum - minimum) / 9;
        const double node = (value - minimum) / step;
        const int at = int(node * span / (n - 1));
        // Across the middle of the room, where no other line is drawn.
        const int x = c.alongX ? 50 + at : 50 + int(0.5 * 400 * c.width / longer);
        const int y = c.alongX ? bottom - int(0.5 * 400 * c.depth / longer) : bottom - at;
        EXPECT_TRUE(ColourNear(image, x, y, IsoluxLevelColour(level))) << "level " << level << " at " << x << "," << y;
        if (previous >= 0) {
            // Half way to the previous curve there is no curve at all.
            const int mid = (previous + at) / 2;
            const int mx = c.alongX ? 50 + mid : x, my = c.alongX ? y : bottom - mid;
            EXPECT_EQ(Pixel(image, mx, my), RGB(255, 255, 255)) << "between levels at " << mx << "," << my;
        }
        previous = at;
    }
}

const RampCase kRamps[] = {
    {"square_x", 10, 10, true},
    {"square_y", 10, 10, false},
    {"wide_y", 10, 5, false},  // the plot moves down to the box's bottom edge
    {"deep_x", 5, 10, true},
};

INSTANTIATE_TEST_SUITE_P(Pages, IsoluxRamp, ::testing::Combine(::testing::ValuesIn(kRamps), ::testing::Values(1, -1)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == 1 ? "_screen" : "_page");
                         });

// A flat grid has no curve; the legend still shows its ten equal values.
TEST(IsoluxPage, FlatGridDrawsNoCurve)
{
    CRoom room = SquareRoom(10);
    ReadPages read("isolux_flat", room, GridResults(4, std::vector<double>(16, 5.0)), 1);
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindGrid), 1);
    Surface surface(1);
    read.pages.DrawIsolux(surface.dc(), 0, 50, 450, 400, 400);
    const QImage& image = surface.Image();
    const QRect plot(52, 52, 396, 396);
    for (int level = 1; level < 10; ++level)
        EXPECT_TRUE(ColourBounds(image, IsoluxLevelColour(level), plot).isEmpty()) << level;
    // The legend's swatches stand above the box: one of each colour.
    for (int level = 0; level < 10; ++level)
        EXPECT_FALSE(ColourBounds(image, IsoluxLevelColour(level), QRect(50, 0, 400, 40)).isEmpty()) << level;
}

TEST(IsoluxLegend, ValuesAndSwatchesFollowTheLevels)
{
    CIsoluxPlot plot;
    plot.m_minimum = 2;
    plot.m_maximum = 20;
    plot.m_levelCount = 10;
    plot.m_ySign = 1;
    EXPECT_EQ(IsoluxLevelText(8.0), CString("8.0"));
    EXPECT_EQ(IsoluxLevelText(10.0), CString("10"));
    EXPECT_EQ(IsoluxLevelText(9.96), CString("10.0"));
    Surface surface(1);
    DrawIsoluxLegend(surface.dc(), plot, 0, 100, 500, 20);
    const QImage& image = surface.Image();
    // Swatch i is a 20-pixel square 50 pixels after the previous one.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Pixel(image, 50 * i + 10, 110), IsoluxLevelColour(i)) << i;
    EXPECT_EQ(IsoluxLevelColour(10), IsoluxLevelColour(0));
}

}  // namespace
