// Rooms with luminaire models, placements, routes and control points for the
// report tests.
#pragma once

#include <vector>

#include "model/room.h"
#include "tests/test_rooms.h"

struct ModelSpec {
    const char* name;
    int placed;        // placements with this model's number
    double price = 10.0;
};

inline CRoom ReportRoom(const std::vector<ModelSpec>& models, int routes, int points, int results, int print = 1)
{
    CRoom room;
    for (const ModelSpec& m : models) {
        LuminaireModel model;
        model.MODELO = m.name;
        model.PRECIO = m.price;
        model.placedCount = m.placed;
        model.DIMX = 300;
        model.DIMY = 120;
        model.POTENCIA = 8.0;
        room.m_models.push_back(model);
    }
    // The models' placements interleaved, as a layout editor leaves them.
    for (int i = 0;; ++i) {
        bool any = false;
        for (size_t k = 0; k < models.size(); ++k)
            if (i < models[k].placed) {
                LuminairePlacement p;
                p.modelNumber = int(k) + 1;
                p.position = Point3D(0.5 + i % 19, 1.0 + int(k) + 0.3 * (i / 19), 2.5);
                room.m_placements.push_back(p);
                any = true;
            }
        if (!any) break;
    }
    room.m_routes.resize(size_t(routes));
    room.m_controlPoints.resize(size_t(points));
    room.m_results = results;
    room.m_print = print;
    return room;
}

inline std::vector<int> AllOptions(int value = 1)
{
    return std::vector<int>(14, value);
}

// The room's outline made a width x depth rectangle from (0, 0), with its camera fitted.
inline void MakeRectangular(CRoom& room, double width, double depth)
{
    CRoom shape = MakeRoom({{0, 0}, {0, depth}, {width, depth}, {width, 0}, {0, 0}});
    room.m_outline = shape.m_outline;
    room.m_wallCount = shape.m_wallCount;
    room.m_wallColours = shape.m_wallColours;
    room.DiscretizeOutline(10);
    room.FitCamera();
}
