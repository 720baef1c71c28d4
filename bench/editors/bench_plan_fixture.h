// What the plan editors' benchmarks share: the offscreen application with the
// program's resources, and a linked drawing of 20,000 entities.
#pragma once

#include <QApplication>

#include <clocale>

#include "model/project.h"
#include "platform/testhooks.h"
#include "resources/resources.h"

// 19,000 lines and 1,000 arcs in millimetres on one shown layer, flattened into metres.
inline void LinkLargeDrawing(CProject& project)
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

inline void EnsurePlanBenchApp()
{
    static int argc = 1;
    static char name[] = "plan_bench";
    static char* argv[] = {name, nullptr};
    if (QCoreApplication::instance()) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    pv::RegisterProgramResources();
    pv::test::SetScripting(true);
}

