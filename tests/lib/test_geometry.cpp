// Point in rectangle, line intersection, segment clipping and rounding.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "lib/KPWDLL.h"

namespace {

// Runs the geometry and rounding helpers over tables of inputs with worked results, each failure
// naming its case. The cases fix the conventions callers depend on: rectangle edges count as
// inside, clipped points are truncated, and rounding gives the same digits under any locale tried.
// Output arguments start at values no case expects, so a point left unwritten can be told from one
// computed.
TEST(PtInRect, EdgesAreInside)
{
    RECT r{10, 20, 30, 40};
    struct Case {
        int x, y, inside;
    } cases[] = {
        {20, 30, 1}, {10, 30, 1}, {30, 30, 1}, {20, 20, 1}, {20, 40, 1}, {10, 20, 1}, {30, 40, 1},
        {9, 30, 0},  {31, 30, 0}, {20, 19, 0}, {20, 41, 0}, {31, 41, 0}, {9, 19, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KPWPtInRect(c.x, c.y, &r), c.inside) << c.x << ", " << c.y;
}

TEST(Interseccion, Cases)
{
    // Result 1 means the crossing lies on both segments, 2 that the lines meet outside at least
    // one. For "within one segment only", y = x meets x + y = 5 at (2.5, 2.5), on the first
    // segment but short of the second, which starts at x = 5.
    struct Case {
        const char* what;
        float s[8];
        int result;
        float px, py;  // checked when result is 1 or 2 with a usable point
    } cases[] = {
        {"crossing diagonals", {0, 0, 2, 2, 0, 2, 2, 0}, 1, 1, 1},
        {"beyond both segments", {0, 0, 1, 1, 3, 0, 0, 3}, 2, 1.5f, 1.5f},
        {"first segment vertical", {1, -1, 1, 4, 0, 0, 4, 4}, 1, 1, 1},
        {"second segment vertical", {0, 0, 4, 2, 2, 5, 2, -5}, 1, 2, 1},
        {"vertical, beyond its end", {1, 2, 1, 4, 0, 0, 4, 4}, 2, 1, 1},
        {"meeting at a common end", {0, 0, 1, 1, 1, 1, 2, 0}, 1, 1, 1},
        {"segments given right to left", {2, 2, 0, 0, 2, 0, 0, 2}, 1, 1, 1},
        {"horizontal and sloped", {0, 3, 10, 3, -2, 0, 4, 6}, 1, 1, 3},
        {"within one segment only", {0, 0, 4, 4, 5, 0, 6, -1}, 2, 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        float px = -99, py = -99;
        const float* s = c.s;
        EXPECT_EQ(KPWInterseccion(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &px, &py), c.result) << c.what;
        EXPECT_FLOAT_EQ(px, c.px) << c.what;
        EXPECT_FLOAT_EQ(py, c.py) << c.what;
    }
}

// Two verticals give 0 and leave the outputs alone, while two lines of slope 1 give 2. A result of
// 2 alone therefore does not promise a usable point.
TEST(Interseccion, NoPointForVerticalOrParallelLines)
{
    float px = -99, py = -99;
    EXPECT_EQ(KPWInterseccion(0, 0, 0, 5, 3, 1, 3, 7, &px, &py), 0);
    EXPECT_EQ(px, -99);
    EXPECT_EQ(py, -99);
    EXPECT_EQ(KPWInterseccion(0, 0, 1, 1, 0, 1, 1, 2, &px, &py), 2);
}

// Only a segment wholly inside gives 1; a clipped or missed one gives 0, so callers tell those two
// apart by whether the points were written. In "points truncated" the line reaches x = 0 at y =
// 3.57 and x = 10 at y = 6.43, giving 3 and 6.
TEST(LineaVisible, Cases)
{
    RECT r{0, 0, 10, 10};
    const POINT unset{-77, -77};
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        int result;
        POINT a, b;
    } cases[] = {
        {"wholly inside", 2, 2, 8, 5, 1, {2, 2}, {8, 5}},
        {"both ends on edges", 0, 5, 10, 5, 1, {0, 5}, {10, 5}},
        {"inside to outside", 5, 5, 15, 5, 0, {5, 5}, {10, 5}},
        {"outside to inside", 15, 5, 5, 5, 0, {5, 5}, {10, 5}},
        {"crossing, left edge first", -5, 5, 15, 5, 0, {0, 5}, {10, 5}},
        {"crossing, points truncated", -2, 3, 12, 7, 0, {0, 3}, {10, 6}},
        {"crossing top and bottom", 4, -5, 6, 15, 0, {4, 0}, {5, 10}},
        {"through two corners", -5, -5, 15, 15, 0, {0, 0}, {10, 10}},
        {"along the left edge", 0, -5, 0, 15, 0, {0, 0}, {0, 10}},
        {"wholly outside", 20, 20, 30, 25, 0, unset, unset},
        {"missing the rectangle", -5, 8, 8, 22, 0, unset, unset},
    };
    for (const Case& c : cases) {
        POINT a = unset, b = unset;
        EXPECT_EQ(KPWLineaVisible(c.x1, c.y1, c.x2, c.y2, &a, &b, &r), c.result) << c.what;
        EXPECT_EQ(a.x, c.a.x) << c.what;
        EXPECT_EQ(a.y, c.a.y) << c.what;
        EXPECT_EQ(b.x, c.b.x) << c.what;
        EXPECT_EQ(b.y, c.b.y) << c.what;
    }
}

TEST(LineaVisible, TruncatesTowardZero)
{
    // The crossing with the right edge lies at (0, -3.5).
    RECT r{-10, -10, 0, 0};
    POINT a{}, b{};
    // Rounding down would give -4 here; the table above has no negative crossing that could tell
    // the two apart.
    EXPECT_EQ(KPWLineaVisible(-5, -5, 5, -2, &a, &b, &r), 0);
    EXPECT_EQ(a.x, -5);
    EXPECT_EQ(a.y, -5);
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, -3);
}

struct RedCase {
    double x;
    int n;
    double expected;
};
// Results are compared exactly, so each must be the very double its decimal literal denotes, not
// merely a close one.
const RedCase kRedCases[] = {
    {2.345, 2, 2.35},  // stored a little above the half
    {2.675, 2, 2.67},  // stored a little below the half
    {3.14159, 3, 3.142},
    {-1.66, 1, -1.7},
    {2.7, 0, 3.0},
    {-2.7, 0, -3.0},
    {0.0000001, 2, 0.0},
    {123456.789, 1, 123456.8},
    {1234567.891, 2, 1234567.89},
    {5.0, 3, 5.0},
};

void ExpectRedCases()
{
    for (const RedCase& c : kRedCases)
        EXPECT_EQ(KPWRed(c.x, c.n), c.expected) << c.x << " to " << c.n;
    // The f suffixes matter: a double 2.3 does not equal 2.3f, so these need a float result.
    EXPECT_EQ(KPWRed(2.345f, 1), 2.3f);
    EXPECT_EQ(KPWRed(-0.66f, 1), -0.7f);
    EXPECT_EQ(KPWRed(7.5f, 0), 8.0f);
}

TEST(Red, RoundsToDecimals)
{
    ExpectRedCases();
}

TEST(Red, SameUnderADecimalCommaLocale)
{
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "es_ES.UTF-8"))
        GTEST_SKIP() << "no es_ES.UTF-8 locale";
    ExpectRedCases();
    // The locale belongs to the whole process and would otherwise leak into later tests.
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
