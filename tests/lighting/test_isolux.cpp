/*
 * Tests the contour tracer at three depths: the order in which grid nodes are visited, the raw
 * stream of traced points, and the plot that scales curves to device units. Trace records the
 * callback's calls, and Curves cuts that stream into polylines by the last digit of each code.
 * CrossingsEdgeByEdge finds the expected points without following any curve, so a sorted
 * comparison shows crossings that were missed or followed twice. Grid coordinates in the calls are
 * 1-based, while the test vectors are indexed from 0.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "lighting/isolux.h"

namespace {

struct Call {
    double x, y;
    int code;
};

// The grid needs at least one column vector, because m is read from grid[0]. The calls keep their
// order, which Curves depends on.
std::vector<Call> Trace(const std::vector<std::vector<double>>& grid, const std::vector<double>& levels)
{
    std::vector<Call> calls;
    const int n = int(grid.size()), m = int(grid[0].size());
    EXPECT_TRUE(TraceContourGrid(grid, n, m, levels, [&](double x, double y, int code) { calls.push_back({x, y, code}); }));
    return calls;
}

// Curves as point lists with their codes, the pen and end calls left out.
std::vector<std::vector<Call>> Curves(const std::vector<Call>& calls)
{
    std::vector<std::vector<Call>> curves;
    for (const Call& c : calls) {
        // The last digit tells the kind of call and the rest is the level index: 32 starts an open
        // curve of level 3, and 35 closes a closed one.
        const int kind = c.code % 10;
        if (kind == 6 || kind == 9) continue;
        if (kind == 2 || kind == 3) curves.emplace_back();
        // A start code must come before the first point, since back() on an empty list is
        // undefined.
        curves.back().push_back(c);
    }
    return curves;
}

std::vector<double> Levels(double min, double max, int count)
{
    std::vector<double> l;
    // Both ends are included, so count must be at least 2 to avoid dividing by zero. Levels(0, 9,
    // 10) gives 0, 1, ... 9.
    for (int j = 0; j < count; ++j) l.push_back(min + j * (max - min) / (count - 1));
    return l;
}

bool Undefined(double z) { return z > 1e10; }

// Every crossing of the grid found edge by edge: (level index, x, y) of each
// edge with a cell beside it whose ends lie on both sides of a level.
std::vector<std::tuple<int, double, double>> CrossingsEdgeByEdge(const std::vector<std::vector<double>>& z,
                                                                 const std::vector<double>& levels)
{
    const int n = int(z.size()), m = int(z[0].size());
    // The lower bounds are tested too, because callers pass i - 1 and j - 1 at the border. One
    // undefined corner removes the whole cell.
    auto cell = [&](int i, int j) {  // 0-based lower corner
        return i >= 0 && j >= 0 && i + 1 < n && j + 1 < m && !Undefined(z[i][j]) && !Undefined(z[i + 1][j]) &&
               !Undefined(z[i][j + 1]) && !Undefined(z[i + 1][j + 1]);
    };
    std::vector<std::tuple<int, double, double>> out;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            for (int dir = 0; dir < 2; ++dir) {
                // Each edge is reached from its lower end only, towards i + 1 or j + 1, so it is
                // listed at most once per level.
                const int i2 = i + (dir == 0), j2 = j + (dir == 1);
                if (i2 >= n || j2 >= m || Undefined(z[i][j]) || Undefined(z[i2][j2])) continue;
                if (dir == 0 ? !(cell(i, j - 1) || cell(i, j)) : !(cell(i - 1, j) || cell(i, j))) continue;
                for (size_t c = 0; c < levels.size(); ++c) {
                    const double a = z[i][j], b = z[i2][j2], l = levels[c];
                    // The range is open below and closed above: an edge from 0 to 9 is crossed by
                    // level 9 but not by level 0. A flat edge can never pass, which keeps b - a
                    // below from being zero.
                    if (!(std::min(a, b) < l && l <= std::max(a, b))) continue;
                    const double f = (l - a) / (b - a);
                    // The fraction moves one coordinate only. For an i edge from 0 to 9 at i = 0,
                    // j = 1, level 3 gives f = 1/3 and the point (1.333, 2).
                    out.emplace_back(int(c), i + 1 + (dir == 0 ? f : 0), j + 1 + (dir == 1 ? f : 0));
                }
            }
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace

TEST(IsoluxSpiral, VisitsEveryNodeOnceInSpiralOrder)
{
    struct Case {
        int n, m, i, j;
        std::vector<std::pair<int, int>> order;
    };
    // The cases cover a start in a corner, a start inside a narrow grid, a single node and a
    // single line walked backwards. Ring positions outside the grid are passed over: from (2, 2)
    // in the 6 x 3 grid, the second ring yields just (4, 1), (4, 2) and (4, 3).
    const Case cases[] = {
        {5, 5, 1, 1, {{1, 1}, {2, 1}, {2, 2}, {1, 2}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {4, 1}, {4, 2}, {4, 3}, {4, 4},
                      {3, 4}, {2, 4}, {1, 4}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}, {4, 5}, {3, 5}, {2, 5}, {1, 5}}},
        {6, 3, 2, 2, {{2, 2}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {4, 3},
                      {5, 1}, {5, 2}, {5, 3}, {6, 1}, {6, 2}, {6, 3}}},
        {1, 1, 1, 1, {{1, 1}}},
        {3, 1, 3, 1, {{3, 1}, {2, 1}, {1, 1}}},
    };
    for (const Case& c : cases) {
        IsoluxSpiral spiral(c.n, c.m, c.i, c.j);
        std::vector<std::pair<int, int>> order;
        int i, j;
        while (spiral.Next(i, j)) order.emplace_back(i, j);
        EXPECT_EQ(order, c.order) << c.n << " x " << c.m;
    }
}

TEST(IsoluxTrace, OneHighCornerGivesOpenCurves)
{
    const std::vector<std::vector<double>> z = {{0, 0}, {0, 9}};  // z(2, 2) = 9
    const std::vector<double> levels = Levels(0, 9, 10);
    const std::vector<Call> calls = Trace(z, levels);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls.front().code, 6);
    EXPECT_EQ(calls.back().code, 9);
    const auto curves = Curves(calls);
    ASSERT_EQ(curves.size(), 9u);  // level 0 is no crossing: nothing lies below the minimum
    for (size_t k = 0; k < curves.size(); ++k) {
        // Curves are expected in rising level order, and with level 0 absent the curve at position
        // 0 belongs to level 1.
        const int level = int(k) + 1;
        ASSERT_EQ(curves[k].size(), 2u);
        EXPECT_EQ(curves[k][0].code, 10 * level + 2);
        EXPECT_EQ(curves[k][1].code, 10 * level + 4);
        // Level 3 cuts both edges at the high corner a third of the way up, at (1.333, 2) and (2,
        // 1.333).
        const double f = 1 + levels[size_t(level)] / 9;
        std::vector<std::pair<double, double>> points = {{curves[k][0].x, curves[k][0].y}, {curves[k][1].x, curves[k][1].y}};
        // Either end may be traced first, so the points are sorted before they are compared.
        std::sort(points.begin(), points.end());
        EXPECT_DOUBLE_EQ(points[0].first, f);
        EXPECT_DOUBLE_EQ(points[0].second, 2);
        EXPECT_DOUBLE_EQ(points[1].first, 2);
        EXPECT_DOUBLE_EQ(points[1].second, f);
    }
}

TEST(IsoluxTrace, CentralPeakGivesClosedCurves)
{
    std::vector<std::vector<double>> z(5, std::vector<double>(5, 0.0));
    z[2][2] = 10;
    const auto curves = Curves(Trace(z, Levels(0, 10, 10)));
    ASSERT_EQ(curves.size(), 9u);
    for (const auto& curve : curves) {
        // The four edges at the peak give four points, and the closing call repeats the first.
        ASSERT_EQ(curve.size(), 5u);
        const int level = curve[0].code / 10;
        EXPECT_EQ(curve[0].code % 10, 3);
        for (size_t p = 1; p < 4; ++p) EXPECT_EQ(curve[p].code, 10 * level + 1);
        EXPECT_EQ(curve[4].code, 10 * level + 5);
        EXPECT_EQ(curve[4].x, curve[0].x);
        EXPECT_EQ(curve[4].y, curve[0].y);
        // Level l crosses each edge at the peak at 1 - l / 10 from the peak.
        for (const Call& c : curve) EXPECT_NEAR(std::fabs(c.x - 3) + std::fabs(c.y - 3), 1 - level / 9.0, 1e-12);
    }
    // The top level equals the maximum: its curve runs through the peak node itself.
    EXPECT_DOUBLE_EQ(curves.back()[0].x + curves.back()[0].y, 6);
}

TEST(IsoluxTrace, ConstantGridHasNoCurve)
{
    const std::vector<std::vector<double>> z(4, std::vector<double>(3, 5.0));
    const std::vector<Call> calls = Trace(z, std::vector<double>(10, 5.0));
    // Only the curves have to be absent; pen and end calls may still be in the stream.
    EXPECT_TRUE(Curves(calls).empty());
}

TEST(IsoluxTrace, EveryCrossingIsFollowedOnce)
{
    struct Case {
        const char* what;
        std::vector<std::vector<double>> z;
    };
    std::vector<std::vector<double>> bumps(9, std::vector<double>(7));
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 7; ++j)
            bumps[size_t(i)][size_t(j)] = 50 * std::exp(-((i - 2) * (i - 2) + (j - 4) * (j - 4)) / 4.0) +
                                          30 * std::exp(-((i - 6) * (i - 6) + (j - 2) * (j - 2)) / 3.0) + i * 0.7;
    std::vector<std::vector<double>> holes = bumps;
    // The inner hole takes away the four cells around it, and the corner hole below takes away
    // one, so curves must also end inside the grid.
    holes[4][3] = 2e10;
    holes[0][6] = 2e10;
    // All four edges of each cell are crossed here, so the crossings could be joined in two ways.
    // Comparing points alone accepts either.
    std::vector<std::vector<double>> saddle = {{0, 10, 0}, {10, 0, 10}, {0, 10, 0}};
    const Case cases[] = {{"two bumps", bumps}, {"undefined nodes", holes}, {"saddles", saddle}};
    for (const Case& c : cases) {
        // Undefined nodes stay out of the range; a 2e10 among them would put nearly all levels far
        // above the real values.
        double lo = 1e300, hi = -1e300;
        for (const auto& col : c.z)
            for (double v : col)
                if (!Undefined(v)) lo = std::min(lo, v), hi = std::max(hi, v);
        const std::vector<double> levels = Levels(lo, hi, 10);
        std::vector<std::tuple<int, double, double>> traced;
        for (const auto& curve : Curves(Trace(c.z, levels))) {
            ASSERT_GE(curve.size(), 2u) << c.what;
            const int kind = curve.back().code % 10;
            EXPECT_TRUE(kind == 4 || kind == 5) << c.what;
            for (size_t p = 0; p < curve.size(); ++p) {
                EXPECT_EQ(curve[p].code / 10, curve[0].code / 10) << c.what;
                if (p > 0 && p + 1 < curve.size()) {
                    EXPECT_EQ(curve[p].code % 10, 1) << c.what;
                }
                // The closing point repeats the start and would count that crossing twice.
                if (curve[p].code % 10 != 5) traced.emplace_back(curve[p].code / 10, curve[p].x, curve[p].y);
            }
        }
        std::sort(traced.begin(), traced.end());
        // Coordinates are compared exactly, so the tracer must interpolate with the same rounding
        // as the edge search. Equal entries are kept, which makes a repeated crossing visible.
        EXPECT_EQ(traced, CrossingsEdgeByEdge(c.z, levels)) << c.what;
    }
}

TEST(IsoluxPlot, LevelsCurvesAndDeviceMapping)
{
    // Values 2 to 20 over a 4 x 3 grid (column j, row k at j x 3 + k).
    std::vector<double> values(12);
    for (int j = 0; j < 4; ++j)
        for (int k = 0; k < 3; ++k) values[size_t(j * 3 + k)] = 2 + 6 * j;
    CIsoluxPlot plot;
    // The plot gets a raw pointer into values, so the vector must not be resized or destroyed
    // before Compute has run.
    plot.m_values = values.data();
    plot.m_columns = 4;
    plot.m_rows = 3;
    plot.m_levelCount = 10;
    plot.m_extentX = 20;
    plot.m_extentY = 10;
    plot.m_plotSize = 400;
    plot.m_originX = 10;
    plot.m_originY = 30;
    plot.m_ySign = -1;
    plot.Compute();
    EXPECT_EQ(plot.m_minimum, 2);
    EXPECT_EQ(plot.m_maximum, 20);
    // Ten levels from 2 to 20 leave nine steps: 18 / 9 = 2.
    EXPECT_EQ(plot.m_levelStep, 2);
    EXPECT_EQ(plot.m_ratio, 0.05);
    EXPECT_EQ(plot.m_originY, 230);  // moved by 400 - 10 / 0.05
    EXPECT_TRUE(plot.m_levels.empty());
    EXPECT_TRUE(plot.m_grid.empty());
    // Levels 4 .. 20 each cross the grid once, as a straight line across the columns.
    ASSERT_EQ(plot.m_curves.size(), 9u);
    for (const CIsoluxPlot::Polyline& curve : plot.m_curves) {
        const int level = curve.levelIndex;
        EXPECT_EQ(curve.levelValue, 2 + 2 * level);
        ASSERT_EQ(curve.points.size(), 3u);
        const double x = 1 + (curve.levelValue - 2) / 6;  // grid column of the crossing
        for (const CPoint& p : curve.points) {
            // Level 8 lies at grid column 2, which gives 20 / 0.15 + 10 = 143.3, cut to 143.
            EXPECT_EQ(p.x, int((x - 1) * 20 / (3 * 0.05) + 10));
            // The three rows are 10 / (2 x 0.05) = 100 units apart, starting from the moved origin
            // 230, and m_ySign makes them negative.
            EXPECT_TRUE(p.y == -230 || p.y == -330 || p.y == -430) << p.y;
        }
    }
    // Level 8 (index 3) then level 20 (index 9).
    EXPECT_EQ(plot.m_curves[2].levelIndex, 3);
    EXPECT_EQ(plot.m_curves.back().levelIndex, 9);
}

TEST(IsoluxPlot, NoCurveKeepsTheEmptyRecordsAndHugePointsAreClamped)
{
    std::vector<double> values(9, 3.0);
    CIsoluxPlot plot;
    plot.m_values = values.data();
    plot.m_columns = 3;
    plot.m_rows = 3;
    plot.m_extentX = plot.m_extentY = 1;
    plot.m_plotSize = 100;
    plot.Compute();
    ASSERT_EQ(plot.m_curves.size(), 10u);
    for (const auto& curve : plot.m_curves) EXPECT_TRUE(curve.points.empty());

    // The tiny ratio scales the point to about 1e300, far beyond int, where a plain conversion
    // would be undefined.
    plot.m_ratio = 1e-300;
    plot.m_ySign = -1;
    // Code 3 starts a closed curve of level 0, and this first start replaces the ten empty records
    // instead of adding to them.
    plot.AddContourPoint(3, 3, 2);
    ASSERT_EQ(plot.m_curves.size(), 1u);
    ASSERT_EQ(plot.m_curves[0].points.size(), 1u);
    EXPECT_EQ(plot.m_curves[0].points[0].x, INT_MAX);
    EXPECT_EQ(plot.m_curves[0].points[0].y, -INT_MAX);
}
