// The grey-level map: levels from the values, the picture for other writers,
// and the map drawn over the plan only inside the room's outline.
#include <gtest/gtest.h>

#include "result_pages_fixture.h"

using namespace pages_test;

namespace {

constexpr int kMap = CCalcResultPages::kGreyMapSide;

struct LevelCase {
    const char* name;
    std::vector<double> values;  // a 2 x 2 grid in file order
    std::vector<BYTE> flags;
    int first, last;  // the grey of the first and of the last stored pixel
};

TEST(GreyMap, LevelsRunFromBlackAtTheMinimumToWhiteAtTheMaximum)
{
    const LevelCase cases[] = {
        {"ramp", {0, 0, 30, 30}, {0, 0, 0, 0}, 0, 255},
        // Equal values: the maximum lies just above them, so all is black.
        {"flat", {7, 7, 7, 7}, {0, 0, 0, 0}, 0, 0},
        // Nothing reached: the values hold a huge marker far above the range; it is
        // limited before it becomes a level, so the map is white, not undefined.
        {"nothing reached", {1, 2, 3, 4}, {1, 1, 1, 1}, 255, 255},
        // An infinite value read from a file stays inside the levels as well.
        {"infinite", {0, 0, 1e308 * 10, 1e308 * 10}, {0, 0, 0, 0}, 0, 0},
    };
    for (const LevelCase& c : cases) {
        CRoom room = SquareRoom(4);
        ReadPages read(std::string("grey_levels_") + c.name, room, GridResults(2, c.values, c.flags), 1);
        ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindGrid), 1) << c.name;
        const std::vector<BYTE> image = read.pages.GreyMapImage();
        ASSERT_EQ(image.size(), size_t(kMap) * kMap) << c.name;
        EXPECT_EQ(image.front(), c.first) << c.name;
        EXPECT_EQ(image.back(), c.last) << c.name;
    }
}

// a (x min, y min) = 10, b (x min, y max) = 20, c (x max, y min) = 30, d = 40.
TEST(GreyMap, PictureRowsRunFromTheSmallestYUp)
{
    CRoom room = SquareRoom(4);
    ReadPages read("grey_dib", room, GridResults(2, {10, 20, 30, 40}), 1);
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindGrid), 1);
    std::vector<BYTE> bits(size_t(kMap) * kMap, 7);
    Surface reference(1);
    read.pages.RenderGreyMapDib(reference.dc(), 0, bits.data());
    auto at = [&](int row, int column) { return int(bits[size_t(row) * kMap + size_t(column)]); };
    // Inside the half at the largest x the map is constant across x: (30 - 10) / 30.
    EXPECT_NEAR(at(100, 300), 170, 2);
    EXPECT_NEAR(at(100, 400), 170, 2);
    // Towards x min the map darkens to a; towards y max it brightens to d.
    EXPECT_LT(at(100, 20), 20);
    EXPECT_GT(at(480, 300), 240);
    EXPECT_EQ(read.pages.m_verticalDirection, 1);
}

// An L-shaped room: the map stops at the outline.
class GreyMapPage : public ::testing::TestWithParam<int> {};

TEST_P(GreyMapPage, MapFillsTheOutlineOnly)
{
    const int direction = GetParam();
    CRoom room = MakeRoom({{0, 0}, {0, 10}, {5, 10}, {5, 5}, {10, 5}, {10, 0}, {0, 0}});
    const int n = 10;
    ReadPages read(direction == 1 ? "grey_l_screen" : "grey_l_page", room,
                   GridResults(n, GridValues(room, n, [](double x, double y) { return x + y; })), direction);
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindGrid), 1);
    Surface surface(direction);
    read.pages.DrawGreyMap(surface.dc(), 0, 50, surface.Y(450), 400, 400);
    surface.Save(direction == 1 ? "grey_map_screen" : "grey_map_page");
    const QImage& image = surface.Image();
    auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
    // Dark near the corner at the smallest x and y, brighter further in.
    EXPECT_LT(grey(60, 440), 40);
    EXPECT_GT(grey(440, 260), grey(260, 260));
    EXPECT_GT(grey(240, 60), grey(240, 260));
    // The missing quarter (x and y above 5 m) stays white.
    EXPECT_EQ(Pixel(image, 350, 150), RGB(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Pages, GreyMapPage, ::testing::Values(1, -1),
                         [](const auto& info) { return info.param == 1 ? "screen" : "page"; });

}  // namespace
