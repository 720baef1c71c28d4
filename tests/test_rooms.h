// Rooms, meshes and luminaires that the model, lighting and panel tests build.
#pragma once

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "model/room.h"

// A room with the given closed outline (x, y pairs, first point repeated last),
// height and derived geometry rebuilt.
inline CRoom MakeRoom(const std::vector<std::pair<double, double>>& outline, double height = 3.0)
{
    CRoom room;
    room.m_outline.clear();
    for (const auto& [x, y] : outline) {
        room.m_outline.insert(room.m_outline.end(), {x, y, 0.0, height});
    }
    room.m_wallCount = int(outline.size()) - 1;
    room.m_wallColours.assign(size_t(3 * (room.m_wallCount + 3)), 128);
    room.m_height = height;
    room.m_floorArea = room.ComputeFloorArea();
    room.FitCamera();
    return room;
}

inline CRoom SquareRoom(double side, double height = 3.0)
{
    return MakeRoom({{0, 0}, {0, side}, {side, side}, {side, 0}, {0, 0}}, height);
}

inline RoomPanel Panel(double ax, double ay, double bx, double by, double height)
{
    RoomPanel p;
    p.corner[0] = Point3D(ax, ay, 0.0);
    p.corner[1] = Point3D(bx, by, height);
    return p;
}

inline MeshTriangle Triangle(const Point3D& a, const Point3D& b, const Point3D& c)
{
    MeshTriangle t;
    t.vertex[0] = a;
    t.vertex[1] = b;
    t.vertex[2] = c;
    // The unit normal, as the room gives its loaded meshes.
    const Point3D u = b - a, v = c - a;
    const Point3D n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    t.normal = n.Scale(1 / length, 1 / length, 1 / length);
    return t;
}

// The twelve triangles of the box [x0, x1] x [y0, y1] x [z0, z1].
inline ObjectMesh BoxMesh(double x0, double x1, double y0, double y1, double z0, double z1)
{
    const Point3D p[8] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                          {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int faces[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {2, 3, 7, 6}, {1, 2, 6, 5}, {3, 0, 4, 7}};
    ObjectMesh mesh;
    for (const auto& f : faces) {
        mesh.triangles.push_back(Triangle(p[f[0]], p[f[1]], p[f[2]]));
        mesh.triangles.push_back(Triangle(p[f[0]], p[f[2]], p[f[3]]));
    }
    return mesh;
}

// A model reading the isotropic EULUMDAT fixture: 1 cd/klm in every direction.
inline LuminaireModel IsotropicModel(const char* name, double flux, int dimx = 100, int dimy = 100)
{
    LuminaireModel m;
    m.MODELO = name;
    m.FLUJO = flux;
    m.fluxPercentage = 100;
    m.photometrySource = 1;
    m.POLAR = PV_FIXTURE_DIR "/photometry/1-2-1.ldt";
    m.DIMX = dimx;
    m.DIMY = dimy;
    return m;
}

inline LuminairePlacement Placement(double x, double y, double z, int model)
{
    LuminairePlacement p;
    p.position = Point3D(x, y, z);
    p.modelNumber = model;
    return p;
}

inline ControlPoint Control(const char* name, Point3D at, Point3D normal)
{
    ControlPoint c;
    c.name = name;
    c.position = at;
    c.normal = normal;
    return c;
}

inline EvacuationRoute Route(const char* name, std::initializer_list<Point3D> vertices)
{
    EvacuationRoute r;
    r.name = name;
    r.vertices = vertices;
    r.pointCount = int(r.vertices.size());
    return r;
}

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
