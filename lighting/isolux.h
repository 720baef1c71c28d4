// Isolux curves of a rectangular value grid: equally spaced levels between the
// grid's minimum and maximum, traced as polylines in device coordinates.
#pragma once

#include <functional>
#include <vector>

#include "platform/types.h"

// Visits the nodes of an n x m grid (1-based) along a rectangular spiral from a
// start node: the covered rectangle grows by one node at a time while the
// direction turns through +i, +j, -i, -j; where the border blocks a direction
// the walk turns and goes on from the covered rectangle's bound in the new
// direction, and it ends after four blocked turns without growth.
class IsoluxSpiral {
public:
    IsoluxSpiral(int n, int m, int startI, int startJ);
    // The next node, the start node first; false when the spiral has ended.
    bool Next(int& i, int& j);

private:
    int m_n, m_m;
    int m_i, m_j;
    int m_minI, m_maxI, m_minJ, m_maxJ;
    int m_direction = 0;
    int m_blocked = 0;
    bool m_started = false;
};

// Callback of the tracer: a point in 1-based fractional grid coordinates (x along
// the first index) and a code 10 x level index + k: k = 2 a curve starts on a
// boundary edge, 3 inside, 1 it continues, 4 it ends on a boundary edge, 5 it
// closed on itself; 6 (the pen position) and 9 (the end) carry no curve.
using ContourCallback = std::function<void(double x, double y, int code)>;

// Traces every curve of every level through the grid z(i, j) = grid[i - 1][j - 1]
// (i = 1..n, j = 1..m); values above 1e10 mark undefined nodes. False, with no
// curve, when the visited-edge bitmap cannot be allocated.
bool TraceContourGrid(const std::vector<std::vector<double>>& grid, int n, int m,
                      const std::vector<double>& levels, const ContourCallback& callback);

class CIsoluxPlot {
public:
    struct Polyline {
        std::vector<CPoint> points;
        double levelValue = 0.0;
        int levelIndex = 0;
    };

    // Levels and curves of the grid the caller described.
    void Compute();
    // 1 when traced, 0 when the bitmap cannot be allocated.
    int TraceContours(const std::vector<std::vector<double>>& grid, int n, int m,
                      const std::vector<double>& levels, int levelCount);
    void AddContourPoint(double x, double y, int code);
    // Ratio of model units per device unit; a grid wider than deep is moved so
    // that its far edge in y lies at origin y + plot size.
    void FitToSize();

    std::vector<double> m_levels;   // during Compute only
    double m_levelStep = 0.0;
    int m_rows = 0;                 // m: values along the second index (y)
    int m_columns = 0;              // n: values along the first index (x)
    int m_levelCount = 10;
    std::vector<std::vector<double>> m_grid;  // during Compute only
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    double m_ratio = 1.0;
    double m_originX = 0.0;
    double m_originY = 0.0;
    double m_extentX = 0.0;
    double m_extentY = 0.0;
    int m_currentLevel = 0;
    int m_ySign = 1;
    int m_currentCurve = -1;
    double m_plotSize = 0.0;
    const double* m_values = nullptr;  // n x m; column j, row k at j x m + k
    std::vector<Polyline> m_curves;
};
