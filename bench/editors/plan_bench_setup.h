// What the plan editors' benchmarks share: the application, a large room with routes
// and control points, and a linked drawing of 20,000 entities.
#pragma once

#include <QApplication>

#include <clocale>
#include <cmath>

#include "model/project.h"
#include "model/room.h"
#include "platform/testhooks.h"
#include "resources/resources.h"

namespace plan_bench {

// A round room of 200 outline vertices, 20 routes of 50 points and 100 control points.
inline CRoom LargeRoom()
{
    CRoom room;
    room.m_outline.clear();
    for (int i = 0; i <= 200; ++i) {
        double a = 6.283184 * (i % 200) / 200;
        room.m_outline.insert(room.m_outline.end(), {25 + 20 * std::cos(a), 25 + 20 * std::sin(a), 0.0, 3.0});
    }
    room.m_wallCount = 200;
    room.DiscretizeOutline(20);
    for (int r = 0; r < 20; ++r) {
        EvacuationRoute route;
        for (int k = 0; k < 50; ++k) route.vertices.push_back(Point3D(10 + 0.6 * k, 10 + r + 0.3 * (k % 3), 0));
        route.pointCount = 50;
        room.m_routes.push_back(route);
    }
    for (int i = 0; i < 100; ++i) {
        ControlPoint p;
        p.position = Point3D(12 + (i % 10) * 2.5, 12 + (i / 10) * 2.5, 0);
        room.m_controlPoints.push_back(p);
    }
    return room;
}

// 19,000 lines and 1,000 arcs in millimetres on one shown layer, flattened into metres.
inline void LinkDrawing(CProject& project)
{
    CZKR& engine = project.m_zkr;
    engine.m_path = "plan.dxf";
    engine.m_units = 2;
    engine.m_layerNames = {"0"};
    engine.m_layerFlags = {1};
    for (int i = 0; i < 19000; ++i) {
        double x = (i % 190) * 260.0, y = (i / 190) * 500.0;
        engine.m_lines.push_back(CDXF_LINE{CP3D(x, y, 0), CP3D(x + 240, y + 180, 0), 0});
    }
    for (int i = 0; i < 1000; ++i)
        engine.m_arcs.push_back(CDXF_ARC{CP3D((i % 40) * 1200.0, (i / 40) * 2000.0, 0), 400, 0, 3.0, 0});
    project.BuildDxfGeometry();
}

inline void EnsureApp()
{
    static int argc = 1;
    static char name[] = "editors_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    pv::RegisterProgramResources();
    pv::test::SetScripting(true);
}

}  // namespace plan_bench
