// A busy L-shaped room for the equality tests and the benchmarks: luminaires of
// three photometries, some of them turned, panels, object meshes, routes and
// control points facing every way.
#pragma once

#include <cmath>
#include <cstdint>

#include "test_calc_fixtures.h"

namespace calc_test {

// With the defaults the notch is x > 18, y > 10, the grid has 100 x 100 points and each cylinder
// 300 triangles.
struct SceneSize {
    double width = 30;   // the L: width x depth, with the notch x > 0.6 width, y > depth / 2
    double depth = 20;
    int grid = 100;
    int luminaires = 100;
    int routes = 4;
    int routePoints = 50;
    int controlPoints = 20;
    int panels = 10;
    int meshes = 50;
    int meshSegments = 75;  // a cylinder of 4 x segments triangles
};

// Deterministic numbers in [0, 1).
class SceneRandom {
public:
    explicit SceneRandom(uint64_t seed) : m_state(seed) {}
    double Next()
    {
        // Unsigned overflow wraps modulo 2^64, which this generator relies on. A given seed always
        // yields the same sequence.
        m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
        // The top 53 bits fit a double exactly, so the quotient stays below 1.
        return double(m_state >> 11) / double(1ull << 53);
    }
    double In(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    uint64_t m_state;
};

// A closed cylinder standing on the floor at (cx, cy).
inline ObjectMesh Cylinder(double cx, double cy, double radius, double height, int segments)
{
    ObjectMesh mesh;
    for (int i = 0; i < segments; ++i) {
        const double a0 = 2 * M_PI * i / segments, a1 = 2 * M_PI * (i + 1) / segments;
        const Point3D b0(cx + radius * std::cos(a0), cy + radius * std::sin(a0), 0);
        const Point3D b1(cx + radius * std::cos(a1), cy + radius * std::sin(a1), 0);
        const Point3D t0(b0.x, b0.y, height), t1(b1.x, b1.y, height);
        // Each segment adds two side triangles, one of the lid and one of the base, all wound
        // counter-clockwise seen from outside; the base therefore takes b1 before b0.
        mesh.triangles.push_back(Triangle(b0, b1, t1));
        mesh.triangles.push_back(Triangle(b0, t1, t0));
        mesh.triangles.push_back(Triangle({cx, cy, height}, t0, t1));
        mesh.triangles.push_back(Triangle({cx, cy, 0}, b1, b0));
    }
    return mesh;
}

inline CRoom BusyRoom(const SceneSize& size, uint64_t seed = 1)
{
    const double W = size.width, D = size.depth, nx = 0.6 * W, ny = 0.5 * D;
    CRoom room = MakeRoom({{0, 0}, {0, D}, {nx, D}, {nx, ny}, {W, ny}, {W, 0}, {0, 0}}, 3.0);
    room.m_gridPoints = size.grid;
    room.m_routePoints = size.routePoints;
    room.m_workPlane = 0.85;
    room.m_maintenance = 0.8;
    // One generator feeds everything below, so an added, removed or moved draw changes all that
    // follows it.
    SceneRandom rng(seed);
    // A point of the L at least `margin` from its walls.
    auto inside = [&](double margin) {
        for (;;) {
            const double x = rng.In(margin, W - margin), y = rng.In(margin, D - margin);
            // Rejects the notch widened by the margin and draws again. For a 15 x 10 room and
            // margin 1 that is x > 8, y > 4. The margin must leave some floor, or the loop never
            // ends.
            if (!(x > nx - margin && y > ny - margin))
                return Point3D(x, y, 0);
        }
    };

    const char* files[3] = {"1-2-1.ldt", "wiki-batwing.ldt", "4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt"};
    for (int m = 0; m < 3; ++m) {
        LuminaireModel model = IsotropicModel(files[m], 150 + 100 * m, 200, 120);
        // Replaces the isotropic photometry with a fixture file; the model keeps its flux of 150,
        // 250 or 350 lm.
        model.POLAR = CString(PV_FIXTURE_DIR "/photometry/") + files[m];
        model.fluxPercentage = m == 1 ? 80 : 100;
        room.m_models.push_back(model);
    }
    for (int i = 0; i < size.luminaires; ++i) {
        const Point3D p = inside(0.3);
        LuminairePlacement lum = Placement(p.x, p.y, rng.In(2.4, 2.9), 1 + i % 3);
        // Every fourth luminaire is turned: 1, 5, 9 and so on, with rotation orders 1, 5, 3 in
        // turn.
        if (i % 4 == 1) {
            lum.angles = Point3D(rng.In(-25, 25), rng.In(-25, 25), rng.In(0, 360));
            lum.rotationOrder = i % 6;
        }
        room.m_placements.push_back(lum);
    }
    room.CountLuminairesPerModel();

    for (int i = 0; i < size.panels; ++i) {
        // The margin holds for the panel's start only; its length and angle set the other end.
        const Point3D a = inside(1.0);
        const double angle = rng.In(0, M_PI), length = rng.In(1.5, 4);
        room.m_panels.push_back(
            Panel(a.x, a.y, a.x + length * std::cos(angle), a.y + length * std::sin(angle), rng.In(1.2, 2.2)));
    }
    for (int i = 0; i < size.meshes; ++i) {
        const Point3D c = inside(0.8);
        // Every fifth mesh is a box. Half sides of 0.4 and 0.6 and radii below 0.6 stay within the
        // margin of 0.8, so no mesh touches a wall.
        ObjectMesh mesh = i % 5 == 4 ? BoxMesh(c.x - 0.4, c.x + 0.4, c.y - 0.6, c.y + 0.6, 0, rng.In(0.7, 1.8))
                                     : Cylinder(c.x, c.y, rng.In(0.25, 0.6), rng.In(0.6, 1.6), size.meshSegments);
        mesh.objectIndex = i;
        room.m_objectMeshes.push_back(mesh);
    }
    for (int r = 0; r < size.routes; ++r) {
        const Point3D a = inside(0.5), b = inside(0.5), c = inside(0.5);
        room.m_routes.push_back(Route("route", {{a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0}}));
    }
    // Taken in turn. The fourth and last are not of unit length, which scales their values.
    const Point3D normals[6] = {{0, 0, 1}, {1, 0, 0}, {0, -1, 0}, {0.3, 0.4, 0.5}, {0, 0, -1}, {-1, 1, 0}};
    for (int i = 0; i < size.controlPoints; ++i) {
        const Point3D p = inside(0.2);
        room.m_controlPoints.push_back(Control("cp", {p.x, p.y, rng.In(0, 2)}, normals[i % 6]));
    }
    return room;
}

}  // namespace calc_test
