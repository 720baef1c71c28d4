/*
 * Checks how a colour packs into one integer and how rectangles measure, test points, normalise
 * and inflate.
 */
#include <gtest/gtest.h>

#include "platform/types.h"

TEST(Types, ColoursPackRedFirst)
{
    COLORREF c = RGB(10, 200, 255);
    // 200 is 0xC8 and 10 is 0x0A, so red takes the lowest byte and blue the third.
    EXPECT_EQ(c, 0x00FFC80Au);
    EXPECT_EQ(GetRValue(c), 10);
    EXPECT_EQ(GetGValue(c), 200);
    EXPECT_EQ(GetBValue(c), 255);
}

TEST(Types, RectanglesExcludeTheirRightAndBottomEdges)
{
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(110, 30)));
    EXPECT_FALSE(r.PtInRect(CPoint(50, 70)));
    CRect n(5, 5, 1, 1);
    EXPECT_TRUE(n.IsRectEmpty());
    n.NormalizeRect();
    EXPECT_EQ(n, CRect(1, 1, 5, 5));
    r.InflateRect(1, 2);
    EXPECT_EQ(r, CRect(9, 18, 111, 72));
}
