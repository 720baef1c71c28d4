// The value plan on the screen and on a metric page: the same room outline at the
// same pixels, the largest value in red and the smallest in blue.
#include <gtest/gtest.h>

#include "result_pages_fixture.h"

using namespace pages_test;

namespace {

class ValuesPage : public ::testing::TestWithParam<int> {};

TEST_P(ValuesPage, OutlineAndExtremeValuesStandInTheBox)
{
    const int direction = GetParam();
    CRoom room = SquareRoom(10);
    const int n = 5;
    const std::string name = direction == 1 ? "values_screen" : "values_page";
    ReadPages read(name, room, GridResults(n, GridValues(room, n, [](double x, double y) { return x + 2 * y; })),
                   direction);
    ASSERT_EQ(read.pages.ReadResultFile(0, CCalcResults::kindGrid), 1);
    Surface surface(direction);
    read.pages.DrawValues(surface.dc(), 0, 50, surface.Y(450), 400, 400);
    surface.Save(name);
    const QImage& image = surface.Image();
    for (const QPoint corner : {QPoint(50, 450), QPoint(50, 50), QPoint(450, 50), QPoint(450, 450)})
        EXPECT_TRUE(ColourNear(image, corner.x(), corner.y(), RGB(0, 0, 0))) << corner.x() << "," << corner.y();
    // The smallest value stands by the corner at the smallest x and y, the largest
    // by the opposite one.
    const QRect smallest = ColourBounds(image, RGB(0, 0, 255), QRect(50, 50, 400, 400));
    const QRect largest = ColourBounds(image, RGB(255, 0, 0), QRect(50, 50, 400, 400));
    ASSERT_FALSE(smallest.isEmpty());
    ASSERT_FALSE(largest.isEmpty());
    EXPECT_LT(smallest.left(), 150);
    EXPECT_GT(smallest.bottom(), 350);
    EXPECT_GT(largest.left(), 350);
    EXPECT_LT(largest.top(), 150);
}

INSTANTIATE_TEST_SUITE_P(Pages, ValuesPage, ::testing::Values(1, -1),
                         [](const auto& info) { return info.param == 1 ? "screen" : "page"; });

// A set whose arrays do not match its counts (the reader failed after setting
// them) is never drawn.
TEST(ValuesPage, SetThatWasNotReadDrawsNothing)
{
    CRoom room = SquareRoom(10);
    ReadPages read("values_unread", room, GridResults(1, {1}), 1);
    read.pages.m_columns = 40;
    read.pages.m_rows = 40;
    Surface surface(1);
    read.pages.DrawValues(surface.dc(), 0, 50, 450, 400, 400);
    read.pages.DrawIsolux(surface.dc(), 0, 50, 450, 400, 400);
    read.pages.DrawGreyMap(surface.dc(), 0, 50, 450, 400, 400);
    EXPECT_TRUE(ColourBounds(surface.Image(), RGB(0, 0, 0)).isEmpty());
}

}  // namespace
