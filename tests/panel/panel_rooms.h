// Rooms the panel tests draw and compare.
#pragma once

#include "model/room.h"

// An L-shaped room 12 m x 8 m: its east wall from (10, 0) to (10, 4) is an arc
// through (12, 2); a door in the south wall, a panel, an object, two luminaires
// (a rectangle turned by 90 degrees and a round one), a route and a control point.
inline CRoom LShapedRoom()
{
    CRoom room;
    room.m_name = "L";
    const double outline[7][3] = {{0, 0, 0}, {10, 0, 0}, {10, 4, 1}, {5, 4, 0}, {5, 8, 0}, {0, 8, 0}, {0, 0, 0}};
    room.m_outline.clear();
    for (const auto& v : outline) room.m_outline.insert(room.m_outline.end(), {v[0], v[1], v[2], 3.0});
    room.m_arcs = {10, 2, 12, 2};
    room.m_wallCount = 6;
    room.m_wallColours.assign(3 * 6 + 9, 128);
    room.ComputeFloorArea();
    room.FitCamera();

    RoomDoor door;
    door.hinge = Point3D(2, 0, 0);
    door.swingA = Point3D(2.9, 0, 0);
    door.swingB = Point3D(2, 0.9, 0);
    door.width = 0.9;
    room.m_doors.push_back(door);

    RoomPanel panel;
    panel.corner[0] = Point3D(1, 2, 0);
    panel.corner[1] = Point3D(3, 2, 2);
    panel.colour = RGB(0, 0, 200);
    room.m_panels.push_back(panel);

    RoomObject object;
    object.name = "box";
    object.position = Point3D(2, 5.5, 0);
    object.size = Point3D(2, 1, 1);
    object.angle = 90;
    object.footprint = {{-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0},
                        {0.5, 0.5, 0},   {-0.5, 0.5, 0}, {-0.5, 0.5, 0}, {-0.5, -0.5, 0}};
    room.m_objects.push_back(object);

    LuminaireModel rect;
    rect.MODELO = "RECT";
    rect.DIMX = 1000;
    rect.DIMY = 500;
    rect.FLUJO = 100;
    rect.fluxPercentage = 100;
    LuminaireModel round = rect;
    round.MODELO = "ROUND";
    round.DIMY = 0;
    room.m_models = {rect, round};
    LuminairePlacement a;
    a.position = Point3D(5, 2, 2.5);
    a.angles = Point3D(0, 0, 90);
    a.modelNumber = 1;
    a.rotationOrder = 4;
    LuminairePlacement b;
    b.position = Point3D(8, 2, 2.5);
    b.modelNumber = 2;
    room.m_placements = {a, b};
    room.CountLuminairesPerModel();

    EvacuationRoute route;
    route.name = "Salida";
    route.vertices = {{1, 7, 0}, {4, 7, 0}, {4, 5, 0}};
    route.pointCount = 3;
    route.requiredIlluminance = 1;
    room.m_routes.push_back(route);

    ControlPoint cp;
    cp.position = Point3D(7, 3, 0);
    cp.normal = Point3D(0, 0, 1);
    cp.name = "P1";
    cp.requiredIlluminance = 5;
    room.m_controlPoints.push_back(cp);
    return room;
}
