/*
 * Turns a grid of values into level curves, stored as polylines in device coordinates. The plot
 * object copies the values, spaces the levels and sets the scale; the tracer then hands back coded
 * points, which the plot converts and appends to the current curve. To find a curve the tracer
 * looks for a crossed edge along a spiral, follows it from cell to cell and begins a new spiral
 * where it ended. One bit per edge and level records what was traced, which keeps a curve from
 * being found twice and makes the search end.
 */
#include "lighting/isolux.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <new>

// A start outside the grid moves to the nearest node; max(n, 1) keeps the clamp's bounds in order
// for an empty grid.
IsoluxSpiral::IsoluxSpiral(int n, int m, int startI, int startJ)
    : m_n(n), m_m(m), m_i(std::clamp(startI, 1, std::max(n, 1))), m_j(std::clamp(startJ, 1, std::max(m, 1))),
      m_minI(m_i), m_maxI(m_i), m_minJ(m_j), m_maxJ(m_j)
{
}

// From (2,2) on a 3 x 3 grid the nodes are (2,2), (3,2), (3,3), (2,3), (1,3), (1,2), (1,1), (2,1),
// (3,1); then four blocked turns end the walk.
bool IsoluxSpiral::Next(int& i, int& j)
{
    if (m_n < 1 || m_m < 1) return false;
    if (!m_started) {
        m_started = true;
        i = m_i;
        j = m_j;
        return true;
    }
    static const int kStepI[4] = {1, 0, -1, 0};
    static const int kStepJ[4] = {0, 1, 0, -1};
    while (m_blocked < 4) {
        const int ni = m_i + kStepI[m_direction], nj = m_j + kStepJ[m_direction];
        if (ni < 1 || ni > m_n || nj < 1 || nj > m_m) {
            ++m_blocked;
            m_direction = (m_direction + 1) % 4;
            // Jumps over nodes already returned, so that the next step either leaves the covered
            // rectangle or is blocked as well.
            switch (m_direction) {
            case 0: m_i = m_maxI; break;
            case 1: m_j = m_maxJ; break;
            case 2: m_i = m_minI; break;
            default: m_j = m_minJ; break;
            }
            continue;
        }
        m_i = ni;
        m_j = nj;
        if (ni < m_minI || ni > m_maxI || nj < m_minJ || nj > m_maxJ) {
            m_minI = std::min(m_minI, ni);
            m_maxI = std::max(m_maxI, ni);
            m_minJ = std::min(m_minJ, nj);
            m_maxJ = std::max(m_maxJ, nj);
            m_direction = (m_direction + 1) % 4;
            m_blocked = 0;
        }
        i = m_i;
        j = m_j;
        return true;
    }
    return false;
}

namespace {

constexpr double kUndefinedAbove = 1e10;

struct Edge {
    int i, j, l;  // from node (i, j) along the first (l = 1) or second (l = 2) index
};

class ContourTracer {
public:
    ContourTracer(const std::vector<std::vector<double>>& grid, int n, int m, const std::vector<double>& levels,
                  const ContourCallback& callback)
        : m_grid(grid), m_n(n), m_m(m), m_levels(levels), m_callback(callback)
    {
    }

    bool Run()
    {
        // Two edge directions per node and level: a 4 x 3 grid with 2 levels takes 48 bits.
        const size_t bits = 2 * size_t(m_n) * size_t(m_m) * m_levels.size();
        try {
            m_visited.assign(bits / 8 + 1, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_callback(1.0, 1.0, 6);
        int startI = 1, startJ = 1;
        // Pass 1 takes the curves that begin at a border, pass 2 the closed ones that are left; an
        // open curve first met in its middle would be followed to one end alone. The inner loop
        // ends because a curve found marks at least one new edge.
        for (int pass = 1; pass <= 2; ++pass)
            while (SearchFrom(pass, startI, startJ)) {
            }
        m_callback(1.0, 1.0, 9);
        return true;
    }

private:
    double Z(int i, int j) const { return m_grid[size_t(i - 1)][size_t(j - 1)]; }
    bool Defined(int i, int j) const { return !(Z(i, j) > kUndefinedAbove); }
    // One undefined corner removes the cell, so a curve ends at a hole as it does at the grid's
    // border. The index tests come first because Z checks no bounds.
    bool CellExists(int ci, int cj) const
    {
        return ci >= 1 && cj >= 1 && ci < m_n && cj < m_m && Defined(ci, cj) && Defined(ci + 1, cj) &&
               Defined(ci, cj + 1) && Defined(ci + 1, cj + 1);
    }
    static int OtherI(const Edge& e) { return e.l == 1 ? e.i + 1 : e.i; }
    static int OtherJ(const Edge& e) { return e.l == 1 ? e.j : e.j + 1; }
    size_t Bit(const Edge& e, int level) const
    {
        // On a 4 x 3 grid, edge (2, 3) with l = 2 at level 2 gives 2 * (4 * (3 * 1 + 2) + 1) + 1 =
        // 43: byte 5, mask 0x10.
        return 2 * (size_t(m_n) * (size_t(m_m) * size_t(level - 1) + size_t(e.j - 1)) + size_t(e.i - 1)) +
               size_t(e.l - 1);
    }
    bool Visited(const Edge& e, int level) const
    {
        const size_t b = Bit(e, level);
        return m_visited[b / 8] & (0x80 >> (b % 8));
    }
    void Visit(const Edge& e, int level)
    {
        const size_t b = Bit(e, level);
        m_visited[b / 8] = uint8_t(m_visited[b / 8] | (0x80 >> (b % 8)));
    }
    // A node exactly on the level counts as above it. A flat edge is therefore not crossed, so
    // Fraction has a non-zero divisor on a crossed edge, and the crossed edges of a cell number 0,
    // 2 or 4, which Follow relies on.
    bool Crossed(const Edge& e, double level) const
    {
        const double z1 = Z(e.i, e.j), z2 = Z(OtherI(e), OtherJ(e));
        return std::min(z1, z2) < level && level <= std::max(z1, z2);
    }
    double Fraction(const Edge& e, double level) const
    {
        const double z1 = Z(e.i, e.j);
        return (level - z1) / (Z(OtherI(e), OtherJ(e)) - z1);
    }
    void Report(const Edge& e, int level, int kind)
    {
        // With 2 at node (4, 2), 6 at (5, 2) and level 3, f is 0.25 and the point is (4.25, 2).
        const double f = Fraction(e, m_levels[size_t(level - 1)]);
        const double x = e.l == 1 ? e.i + f : e.i, y = e.l == 1 ? e.j : e.j + f;
        m_callback(x, y, 10 * (level - 1) + kind);
    }
    // The cell on the low-index and on the high-index side of an edge.
    static void SideCells(const Edge& e, int& lowI, int& lowJ, int& highI, int& highJ)
    {
        highI = e.i;
        highJ = e.j;
        lowI = e.l == 1 ? e.i : e.i - 1;
        lowJ = e.l == 1 ? e.j - 1 : e.j;
    }
    // Edge k (1 bottom, 2 left, 3 top, 4 right) of cell (ci, cj).
    static Edge CellEdge(int ci, int cj, int k)
    {
        switch (k) {
        case 1: return {ci, cj, 1};
        case 2: return {ci, cj, 2};
        case 3: return {ci, cj + 1, 1};
        default: return {ci + 1, cj, 2};
        }
    }

    // One spiral from the start node; true when a curve was traced (the start
    // node then is the node of its last edge and the search begins anew).
    bool SearchFrom(int pass, int& startI, int& startJ)
    {
        IsoluxSpiral spiral(m_n, m_m, startI, startJ);
        int i, j;
        while (spiral.Next(i, j)) {
            if (!Defined(i, j)) continue;
            for (int l = 1; l <= 2; ++l) {
                const Edge e{i, j, l};
                if (OtherI(e) > m_n || OtherJ(e) > m_m || !Defined(OtherI(e), OtherJ(e))) continue;
                int lowI, lowJ, highI, highJ;
                SideCells(e, lowI, lowJ, highI, highJ);
                const bool low = CellExists(lowI, lowJ), high = CellExists(highI, highJ);
                if (!low && !high) continue;
                if ((pass == 1) != (!low || !high)) continue;
                for (int c = 1; c <= int(m_levels.size()); ++c) {
                    if (Visited(e, c) || !Crossed(e, m_levels[size_t(c - 1)])) continue;
                    // Marking the start edge lets Follow recognise a closed curve when it comes
                    // back to it.
                    Visit(e, c);
                    Report(e, c, pass == 1 ? 2 : 3);
                    // The edge is the top or right side of its low cell and the bottom or left
                    // side of its high cell, hence the entry numbers.
                    const Edge last = low ? Follow(lowI, lowJ, l == 1 ? 3 : 4, c) : Follow(highI, highJ, l == 1 ? 1 : 2, c);
                    startI = last.i;
                    startJ = last.j;
                    return true;
                }
            }
        }
        return false;
    }

    // Follows a curve of level c from cell (ci, cj), entered through its edge
    // `entry`, to its end; returns its last edge.
    Edge Follow(int ci, int cj, int entry, int c)
    {
        const double level = m_levels[size_t(c - 1)];
        for (;;) {
            int exit = 0, crossings = 0;
            for (int k = 1; k <= 4; ++k)
                if (k != entry && Crossed(CellEdge(ci, cj, k), level)) {
                    exit = k;
                    ++crossings;
                }
            // The entry is crossed, so one or three other edges are. Three make a saddle: if the
            // crossing lies further left on the top than on the bottom, 5 - entry joins left with
            // top and bottom with right; otherwise 3 - entry joins bottom with left and top with
            // right, where entry 3 gives 0, taken as 4. The pairs hold in both directions, so a
            // second curve through the cell pairs the edges the same way.
            if (crossings != 1) {
                const bool turn = Fraction(CellEdge(ci, cj, 3), level) < Fraction(CellEdge(ci, cj, 1), level);
                exit = turn ? 5 - entry : 3 - entry;
                if (exit <= 0) exit += 4;
            }
            const Edge e = CellEdge(ci, cj, exit);
            if (Visited(e, c)) {
                Report(e, c, 5);
                return e;
            }
            Visit(e, c);
            static const int kNextI[5] = {0, 0, -1, 0, 1}, kNextJ[5] = {0, -1, 0, 1, 0};
            // Leaving through an edge means entering the neighbour through the opposite one: out
            // by 1 (bottom), in by 3 (top). Index 0 is unused.
            static const int kEntryOf[5] = {0, 3, 4, 1, 2};
            const int ni = ci + kNextI[exit], nj = cj + kNextJ[exit];
            if (!CellExists(ni, nj)) {
                Report(e, c, 4);
                return e;
            }
            Report(e, c, 1);
            ci = ni;
            cj = nj;
            entry = kEntryOf[exit];
        }
    }

    const std::vector<std::vector<double>>& m_grid;
    const int m_n, m_m;
    const std::vector<double>& m_levels;
    const ContourCallback& m_callback;
    std::vector<uint8_t> m_visited;
};

// Truncates towards zero, held inside the range of int so that a sign change stays exact.
int TruncateToInt(double v)
{
    if (std::isnan(v)) return 0;
    return int(std::clamp(std::trunc(v), double(-INT_MAX), double(INT_MAX)));
}

}  // namespace

bool TraceContourGrid(const std::vector<std::vector<double>>& grid, int n, int m,
                      const std::vector<double>& levels, const ContourCallback& callback)
{
    if (n < 1 || m < 1 || grid.size() < size_t(n)) return false;
    for (int i = 0; i < n; ++i)
        if (grid[size_t(i)].size() < size_t(m)) return false;
    return ContourTracer(grid, n, m, levels, callback).Run();
}

void CIsoluxPlot::FitToSize()
{
    // Extents 10 x 5 and plot size 100 give a ratio of 0.1 and move m_originY by 100 - 5 / 0.1 =
    // 50.
    m_ratio = std::max(m_extentX, m_extentY) / m_plotSize;
    if (m_extentX > m_extentY) m_originY = m_originY + m_plotSize - m_extentY / m_ratio;
}

int CIsoluxPlot::TraceContours(const std::vector<std::vector<double>>& grid, int n, int m,
                               const std::vector<double>& levels, int levelCount)
{
    FitToSize();
    std::vector<double> used(levels.begin(), levels.begin() + std::clamp<long>(levelCount, 0, long(levels.size())));
    return TraceContourGrid(grid, n, m, used, [this](double x, double y, int code) { AddContourPoint(x, y, code); })
               ? 1
               : 0;
}

void CIsoluxPlot::AddContourPoint(double x, double y, int code)
{
    const int kind = code % 10;
    if (kind == 6 || kind == 9) return;
    if (kind == 2 || kind == 3) {
        m_currentLevel = code / 10;
        // Cuts the list to the curves so far plus the new one, which drops the empty places
        // Compute set up: at index -1 the size becomes 1.
        m_curves.resize(size_t(m_currentCurve + 2));
        ++m_currentCurve;
        Polyline& curve = m_curves[size_t(m_currentCurve)];
        curve = Polyline();
        curve.levelValue = m_currentLevel < int(m_levels.size()) ? m_levels[size_t(m_currentLevel)] : 0.0;
        curve.levelIndex = m_currentLevel;
    }
    if (m_currentCurve < 0) return;
    // With 11 columns, extent 10 and ratio 0.1, x = 4.25 gives 3.25 * 10 / (10 * 0.1) = 32.5,
    // which becomes 32 at origin 0. One column would make the divisor 0, but such a grid has no
    // cell and so no curve.
    const int px = TruncateToInt((x - 1) * m_extentX / ((m_columns - 1) * m_ratio) + m_originX);
    const int py = TruncateToInt((y - 1) * m_extentY / ((m_rows - 1) * m_ratio) + m_originY) * m_ySign;
    m_curves[size_t(m_currentCurve)].points.push_back(CPoint(px, py));
}

void CIsoluxPlot::Compute()
{
    const int n = m_columns, m = m_rows, levelCount = std::max(m_levelCount, 0);
    m_curves.assign(size_t(levelCount), Polyline());
    m_currentCurve = -1;
    // min_element and max_element are dereferenced below and need at least one value.
    if (n < 1 || m < 1 || !m_values) return;
    m_grid.assign(size_t(n), std::vector<double>(size_t(m)));
    for (int j = 0; j < n; ++j)
        std::copy_n(m_values + size_t(j) * size_t(m), size_t(m), m_grid[size_t(j)].begin());
    m_minimum = *std::min_element(m_values, m_values + size_t(n) * size_t(m));
    m_maximum = *std::max_element(m_values, m_values + size_t(n) * size_t(m));
    // Values from 100 to 550 with 10 levels give a step of 50; a single level sits at the minimum.
    m_levelStep = levelCount > 1 ? (m_maximum - m_minimum) / (levelCount - 1) : 0.0;
    m_levels.resize(size_t(levelCount));
    for (int j = 0; j < levelCount; ++j) m_levels[size_t(j)] = m_minimum + j * m_levelStep;
    TraceContours(m_grid, n, m, m_levels, levelCount);
    m_grid = {};
    m_levels = {};
}
