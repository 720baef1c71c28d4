// Every result page of the busy benchmark room (a 100 x 100 grid, four routes,
// twenty control points), each read from its files and drawn on a 500 x 500
// screen image as the project panel draws it; the page on a metric page besides.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <clocale>
#include <cmath>

#include "lighting/dialogs/calc_result_pages.h"
#include "lighting/result_files.h"
#include "model/project.h"
#include "platform/dc.h"
#include "platform/file.h"
#include "tests/lighting/test_calc_fixtures.h"
#include "tests/lighting/test_calc_scene.h"

using namespace calc_test;

namespace {

// Smooth values: a sum of inverse-square bumps under each luminaire.
double Lux(const CRoom& room, double x, double y)
{
    double v = 0.0;
    for (const LuminairePlacement& p : room.m_placements) {
        const double dx = x - p.position.x, dy = y - p.position.y;
        // Right under a luminaire this gives 400 / 6 = 66.7, and 2 m to the side 400 / (4 + 6) =
        // 40. The 6 keeps the divisor above zero.
        v += 400.0 / (dx * dx + dy * dy + 6.0);
    }
    return v;
}

// Builds the room, fills grid, route and control-point values from Lux instead of a lighting
// calculation, and writes them as result files that the pages then read back. The pages hold
// pointers to this object's own room and project, so it must stay where it was constructed.
struct BenchResults {
    BenchResults()
    {
        // QApplication keeps references to argc and argv for its whole life, so they are static.
        static int argc = 1;
        static char name[] = "result_pages_bench";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
        // Set after the application exists, because constructing it can change the locale and with
        // it the decimal sign.
        std::setlocale(LC_NUMERIC, "C");
        room = BusyRoom(SceneSize());
        RoomResultFiles files;
        files.gridPoints = room.m_gridPoints;
        files.routePoints = room.m_routePoints;
        const int n = room.m_gridPoints;
        for (int j = 0; j < n; ++j)
            for (int k = 0; k < n; ++k) {
                // Samples lie at cell centres: with n = 100, j = 0 is at 0.005 of the width and j
                // = 99 at 0.995. The x index is the outer loop, so values are stored column by
                // column along y.
                files.gridValues.push_back(Lux(room, room.m_minX + (room.m_maxX - room.m_minX) * (2 * j + 1) / (2.0 * n),
                                               room.m_minY + (room.m_maxY - room.m_minY) * (2 * k + 1) / (2.0 * n)));
                files.gridFlags.push_back(0);
            }
        for (EvacuationRoute& route : room.m_routes) {
            // Resample fills route.resampled, which the next loop reads; values and flags get one
            // entry per route, in route order.
            route.Resample(room.m_routePoints);
            std::vector<double> values;
            for (const Point3D& p : route.resampled) values.push_back(Lux(room, p.x, p.y));
            files.routeValues.push_back(values);
            files.routeFlags.emplace_back(values.size(), 0);
        }
        for (const ControlPoint& cp : room.m_controlPoints) {
            files.controlValues.push_back(Lux(room, cp.position.x, cp.position.y));
            files.controlFlags.push_back(0);
        }
        const std::string folder = FreshFolder("bench_result_pages");
        files.Write(folder.c_str(), [](const char* path) {
            CFile f;
            return f.Open(path, CFile::modeCreate | CFile::modeWrite) && f.Close();
        });
        pages.m_folder = folder.c_str();
        pages.m_room = &room;
        pages.m_project = &project;
    }
    CRoom room;
    CProject project;
    CCalcResultPages pages;
};

BenchResults& Results()
{
    // Built on the first call, before the caller's timed loop, and shared by both benchmarks. Each
    // of them sets m_verticalDirection itself because the other may have changed it.
    static BenchResults results;
    return results;
}

// Page 0 values, 1 isolux, 2 grey map, 3 the four routes, 4 the control points;
// -1 all of them.
void DrawPages(CCalcResultPages& pages, CDC* dc, int only, int top, int routeTop, int routeHeight)
{
    auto wanted = [&](int page) { return only < 0 || only == page; };
    // One read of the grid file serves pages 0, 1 and 2, and it is skipped when none of them is
    // wanted. If the read fails, those pages are not drawn.
    if ((wanted(0) || wanted(1) || wanted(2)) && pages.ReadResultFile(0, CCalcResults::kindGrid)) {
        if (wanted(0)) pages.DrawValues(dc, 0, 50, top, 400, 400);
        if (wanted(1)) pages.DrawIsolux(dc, 0, 50, top, 400, 400);
        if (wanted(2)) pages.DrawGreyMap(dc, 0, 50, top, 400, 400);
    }
    // The loop condition tests the page as well, so no route file is read unless page 3 is wanted.
    // Each route is read just before its profile is drawn.
    for (int r = 0; wanted(3) && r < int(pages.m_room->m_routes.size()); ++r)
        if (pages.ReadResultFile(r, CCalcResults::kindRoute))
            pages.DrawRouteProfile(dc, 12, r, 50, routeTop, 400, routeHeight);
    if (wanted(4) && pages.ReadResultFile(0, CCalcResults::kindControlPoints))
        pages.DrawControlPointList(dc, 0, 50, 50, 400, 400);
}

// The benchmark argument picks the page, so single pages can be compared with the run of all of
// them, for which -1 is passed.
void BM_AllResultPagesOnScreen(benchmark::State& state)
{
    BenchResults& results = Results();
    results.pages.m_verticalDirection = 1;
    QImage image(500, 500, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        // Plans are placed from y = 450 and routes from y = 50, both 400 high, in pixels.
        DrawPages(results.pages, &dc, int(state.range(0)), 450, 50, 400);
        dc.DetachImage();
    }
}

void BM_AllResultPagesOnMetricPage(benchmark::State& state)
{
    BenchResults& results = Results();
    results.pages.m_verticalDirection = -1;
    QImage image(500, 500, QImage::Format_RGB32);
    // 10000 dots per metre are 10 per millimetre, so one MM_LOMETRIC unit of 0.1 mm is one pixel
    // and the drawing has the same size as on the screen.
    image.setDotsPerMeterX(10000);
    image.setDotsPerMeterY(10000);
    for (auto _ : state) {
        image.fill(Qt::white);
        CDC dc;
        dc.AttachDevice(&image);
        dc.SetMapMode(MM_LOMETRIC);
        // In MM_LOMETRIC y grows upward from the top of the page, so the vertical positions and
        // the route height are the screen's with the sign reversed. All pages are drawn over one
        // another on the one image.
        DrawPages(results.pages, &dc, -1, -450, -50, -400);
        dc.DetachImage();
    }
}

}  // namespace

// The range -1 to 4 makes six runs: all pages together, then each page alone.
BENCHMARK(BM_AllResultPagesOnScreen)->DenseRange(-1, 4)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_AllResultPagesOnMetricPage)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK_MAIN();
