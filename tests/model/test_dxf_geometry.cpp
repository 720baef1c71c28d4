/*
 * Checks how DxfGeometry turns a drawing engine's lines, arcs, polylines and block inserts into
 * flat points in metres and segments that refer to them by index. The first tests fill the engine
 * by hand and compare each entity with worked results. Another checks the centre of a bulge arc by
 * its geometry alone, and the last reads a complete drawing from a file in three units.
 */
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "model/dxf_geometry.h"
#include "tests/zkr/zkr_test_util.h"
#include "zkr/zkr.h"

namespace {

constexpr double kEps = 1e-9;
constexpr double kPi = std::numbers::pi;

// An engine holding entities on layer 0 (shown) and 1 (hidden).
CZKR Engine(int units = 0)
{
    CZKR e;
    e.m_units = units;
    e.m_layerNames = {"SHOWN", "HIDDEN"};
    // The flags run parallel to the names, and an entity refers to its layer by index. The default
    // units of 0 leave coordinates unscaled.
    e.m_layerFlags = {1, 0};
    return e;
}

// Takes one bulge per vertex, belonging to the stretch that starts there. The last one therefore
// matters only for a closed polyline, where it shapes the stretch back to the first vertex.
CDXF_POLYLINE Polyline(std::vector<CP3D> v, std::vector<double> bulges, int closed, int layer = 0)
{
    CDXF_POLYLINE p;
    p.vertices = std::move(v);
    p.bulges = std::move(bulges);
    p.closed = closed;
    p.layer = layer;
    return p;
}

// The start and end are indexes into the points. For arcs, where straight is 0, a direction of -1
// is counterclockwise and 1 clockwise.
struct Seg {
    int start, end, straight, direction;
    double cx, cy;
};

struct Flattening {
    const char* name;
    CZKR engine;
    std::vector<Point3D> points;
    std::vector<Seg> segments;  // centre and direction checked for arcs only
};

class DxfFlattening : public ::testing::TestWithParam<Flattening> {};

TEST_P(DxfFlattening, GivesThePointsAndSegments)
{
    const Flattening& f = GetParam();
    DxfGeometry g;
    g.points.emplace_back(9, 9, 9);  // emptied first
    g.Build(f.engine);
    ASSERT_EQ(g.points.size(), f.points.size());
    for (size_t i = 0; i < f.points.size(); ++i) {
        EXPECT_NEAR(g.points[i].x, f.points[i].x, kEps) << "point " << i;
        EXPECT_NEAR(g.points[i].y, f.points[i].y, kEps) << "point " << i;
        EXPECT_EQ(g.points[i].z, 0.0);
    }
    ASSERT_EQ(g.segments.size(), f.segments.size());
    for (size_t i = 0; i < f.segments.size(); ++i) {
        const DxfSegment& s = g.segments[i];
        const Seg& e = f.segments[i];
        EXPECT_EQ(s.start, e.start) << "segment " << i;
        EXPECT_EQ(s.end, e.end) << "segment " << i;
        EXPECT_EQ(s.straight, e.straight) << "segment " << i;
        if (!e.straight) {
            EXPECT_EQ(s.direction, e.direction) << "segment " << i;
            EXPECT_NEAR(s.centre.x, e.cx, kEps) << "segment " << i;
            EXPECT_NEAR(s.centre.y, e.cy, kEps) << "segment " << i;
        }
    }
    // A second flattening gives the same arrays.
    DxfGeometry again = g;
    // The copy still holds the first result, so a Build that appended instead of replacing would
    // double the counts.
    again.Build(f.engine);
    EXPECT_EQ(again.points.size(), g.points.size());
    EXPECT_EQ(again.segments.size(), g.segments.size());
}

std::vector<Flattening> Flattenings()
{
    std::vector<Flattening> t;
    // The engine is taken by value, so a block can add a row, change the same engine and add the
    // next without touching the earlier one.
    auto add = [&](const char* name, CZKR e, std::vector<Point3D> p, std::vector<Seg> s) {
        t.push_back({name, std::move(e), std::move(p), std::move(s)});
    };
    {
        CZKR e = Engine(1);
        // Units 1 divides by 100: x from 100 to 300 becomes 1 to 3.
        e.m_lines.push_back({CP3D(100, 200, 0), CP3D(300, 200, 0), 0});
        add("lineInCentimetres", e, {{1, 2, 0}, {3, 2, 0}}, {{0, 1, 1, 0, 0, 0}});
    }
    for (auto [name, units, factor] : {std::tuple{"feetExactly", 3, 0.3048}, std::tuple{"inchesExactly", 4, 0.0254},
                                       std::tuple{"millimetres", 2, 0.001}}) {
        CZKR e = Engine(units);
        e.m_lines.push_back({CP3D(1, 2, 0), CP3D(10, 0, 0), 0});
        add(name, e, {{factor, 2 * factor, 0}, {10 * factor, 0, 0}}, {{0, 1, 1, 0, 0, 0}});
    }
    {
        CZKR e = Engine();
        // Angles are in radians. Radius 1 from 0 to a quarter turn runs from (1,0) to (0,1), and
        // only these two ends become points.
        e.m_arcs.push_back({CP3D(0, 0, 0), 1.0, 0.0, kPi / 2, 0});
        add("quarterArc", e, {{1, 0, 0}, {0, 1, 0}}, {{0, 1, 0, -1, 0, 0}});
    }
    {
        CZKR e = Engine();
        // Each stretch adds its own two points, so the corner (2,0) appears twice: three vertices
        // give four points and two segments.
        e.m_polylines.push_back(Polyline({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {0, 0, 0}, 0));
        add("openPolyline", e, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}}, {{0, 1, 1, 0, 0, 0}, {2, 3, 1, 0, 0, 0}});
        // Closing adds a third segment from point 3 back to point 0 and no new points.
        e.m_polylines[0].closed = 1;
        add("closedPolyline", e, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}},
            {{0, 1, 1, 0, 0, 0}, {2, 3, 1, 0, 0, 0}, {3, 0, 1, 0, 0, 0}});
        // Closing stretch (2,2) -> (0,0) with bulge -1: a clockwise half circle about (1,1).
        e.m_polylines[0].bulges[2] = -1.0;
        add("closingArc", e, {{0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}},
            {{0, 1, 1, 0, 0, 0}, {2, 3, 1, 0, 0, 0}, {3, 0, 0, 1, 1, 1}});
    }
    // Bulge stretches from (0,0) to (2,0): the exact centre, on the side the sign gives.
    for (auto [name, b, cy] : {std::tuple{"bulgeHalfCircle", 1.0, 0.0}, std::tuple{"bulgeHalfCircleClockwise", -1.0, 0.0},
                               std::tuple{"bulgeMinorArc", 0.5, 0.75}, std::tuple{"bulgeMinorArcClockwise", -0.5, -0.75},
                               std::tuple{"bulgeMajorArc", 2.0, -0.75}, std::tuple{"bulgeMajorArcClockwise", -2.0, 0.75}}) {
        CZKR e = Engine();
        e.m_polylines.push_back(Polyline({{0, 0, 0}, {2, 0, 0}}, {b, 0}, 0));
        // The centre lies L(1 - b²) / (4b) to the left of the chord. With L = 2, bulge 0.5 gives
        // 1.5 / 2 = 0.75 and bulge 2 gives -6 / 8 = -0.75; a half circle gives 0, the middle of
        // the chord.
        add(name, e, {{0, 0, 0}, {2, 0, 0}}, {{0, 1, 0, b > 0 ? -1 : 1, 1.0, cy}});
    }
    {
        // Nothing in this engine may produce output: entities on hidden or missing layers, a
        // polyline with a single vertex, a block line with no usable insert, and an insert whose
        // block 3 does not exist.
        CZKR e = Engine();
        e.m_lines.push_back({CP3D(0, 0, 0), CP3D(1, 0, 0), 1});
        e.m_lines.push_back({CP3D(0, 0, 0), CP3D(1, 0, 0), 7});   // no such layer
        e.m_lines.push_back({CP3D(0, 0, 0), CP3D(1, 0, 0), -1});  // no such layer
        e.m_arcs.push_back({CP3D(0, 0, 0), 1.0, 0.0, 1.0, 1});
        e.m_polylines.push_back(Polyline({{0, 0, 0}, {2, 0, 0}}, {0, 0}, 1, 1));
        e.m_polylines.push_back(Polyline({{5, 5, 0}}, {0}, 1, 0));  // one vertex: nothing
        e.m_blocks.resize(1);
        e.m_blocks[0].m_lines.push_back({CP3D(0, 0, 0), CP3D(1, 0, 0), 0});
        CDXF_INSERT hiddenInsert;
        hiddenInsert.block = 0;
        hiddenInsert.layer = 1;
        e.m_inserts.push_back(hiddenInsert);
        CDXF_INSERT unknownBlock;
        unknownBlock.block = 3;
        e.m_inserts.push_back(unknownBlock);
        add("hiddenLayersAndDegenerateEntities", e, {}, {});
    }
    {
        // An insert places its block's lines: base point removed, scaled, turned, moved.
        CZKR e = Engine();
        e.m_blocks.resize(1);
        e.m_blocks[0].m_base = CP3D(1, 0, 0);
        e.m_blocks[0].m_lines.push_back({CP3D(1, 0, 0), CP3D(2, 0, 0), 0});
        e.m_blocks[0].m_lines.push_back({CP3D(1, 0, 0), CP3D(1, 1, 0), 1});  // its own layer is hidden
        // The order of the steps matters. Block point (2,0) less the base (1,0) is (1,0), scaled
        // by 2 it is (2,0), the quarter turn makes it (0,2), and the move ends at (10,12).
        CDXF_INSERT insert;
        insert.block = 0;
        insert.point = CP3D(10, 10, 0);
        insert.sx = 2;
        insert.sy = 3;
        insert.angle = kPi / 2;
        e.m_inserts.push_back(insert);
        // Reuses the same insert, so the scale of 2 still applies: without a turn the line runs
        // from (0,0) to (2,0).
        insert.point = CP3D(0, 0, 0);
        insert.angle = 0;
        e.m_inserts.push_back(insert);
        add("insertsPlaceTheirBlock", e, {{10, 10, 0}, {10, 12, 0}, {0, 0, 0}, {2, 0, 0}},
            {{0, 1, 1, 0, 0, 0}, {2, 3, 1, 0, 0, 0}});
    }
    return t;
}

// The row names become test names, so they must be unique and contain only letters and digits.
INSTANTIATE_TEST_SUITE_P(Entities, DxfFlattening, ::testing::ValuesIn(Flattenings()),
                         [](const auto& info) { return std::string(info.param.name); });

// For any chord and bulge the centre is equidistant from both ends with the
// radius of the bulge, and the arc's middle lies on the side the sign gives.
TEST(DxfBulgeCentre, MatchesTheArcOfTheBulge)
{
    // One chord along x, one oblique and one straight down, so an error in either component or its
    // sign shows up.
    const Point3D chords[][2] = {{{0, 0, 0}, {2, 0, 0}}, {{1, 1, 0}, {-2, 3, 0}}, {{5, -1, 0}, {5, -4, 0}}};
    for (const auto& c : chords) {
        // Sizes below 1 are minor arcs, 1 is a half circle and sizes above 1 are major arcs, where
        // the centre changes to the other side of the chord.
        for (double b : {0.05, 0.3, 1.0, 1.7, 6.0, -0.05, -0.3, -1.0, -1.7, -6.0}) {
            const Point3D& p1 = c[0];
            const Point3D& p2 = c[1];
            const double dx = p2.x - p1.x, dy = p2.y - p1.y, L = std::hypot(dx, dy);
            // Worked example: a chord of 2 with bulge 0.5 gives 2 × 1.25 / 2 = 1.25. The absolute
            // value keeps the radius positive for clockwise arcs.
            const double r = L * (1 + b * b) / (4 * std::fabs(b));
            const Point3D centre = DxfGeometry::BulgeCentre(p1, p2, b);
            EXPECT_NEAR(std::hypot(centre.x - p1.x, centre.y - p1.y), r, 1e-9) << b;
            EXPECT_NEAR(std::hypot(centre.x - p2.x, centre.y - p2.y), r, 1e-9) << b;
            // The arc's middle: the sagitta b L / 2 to the right of p1 -> p2.
            const Point3D mid((p1.x + p2.x) / 2 + b * dy / 2, (p1.y + p2.y) / 2 - b * dx / 2, 0);
            // Two circles of this radius pass through both ends, one on each side of the chord.
            // Only the distance to the arc's middle tells which of them was chosen.
            EXPECT_NEAR(std::hypot(centre.x - mid.x, centre.y - mid.y), r, 1e-9) << b;
        }
    }
}

// These are the unit codes of the DXF header: 6 is metres, 2 feet and 1 inches. They differ from
// the engine's m_units, where 3 is feet and 4 inches.
struct UnitsCase {
    int insunits;
    double factor;
};

class DxfFromFile : public ::testing::TestWithParam<UnitsCase> {};

// A drawing written by an independent writer, read and flattened: the exact
// geometry in metres, hidden layers left out, the insert's transform applied.
TEST_P(DxfFromFile, FlattensToTheExactGeometry)
{
    TempDir dir;
    const std::string file = dir.File("plan.dxf");
    std::string out;
    // The script receives the file, the format version and the unit code. Its output is shown if
    // it fails, and without the drawing there is nothing to go on with.
    ASSERT_TRUE(RunPython("make_drawing.py", file + " R2000 " + std::to_string(GetParam().insunits), out)) << out;
    CZKR engine;
    ASSERT_EQ(engine.LeeDXF(file.c_str()), 0);
    DxfGeometry g;
    g.Build(engine);
    const double k = GetParam().factor;
    const double c = std::cos(kPi / 2), s = std::sin(kPi / 2);
    // CHAIR (base (1,0)) at (10,10), scale (2,3), 90 degrees: block point (x,y) -> (10,10) + R (2(x-1), 3y).
    auto chair = [&](double x, double y) {
        // Block point (2,0) gives u = 2 and v = 0 and lands at (10,12); (2,1) gives u = 2 and v =
        // 3 and lands at (7,12), both before scaling by k.
        const double u = 2 * (x - 1), v = 3 * y;
        return Point3D(k * (10 + u * c - v * s), k * (10 + u * s + v * c), 0);
    };
    const std::vector<Point3D> expected = {
        {100 * k, 200 * k, 0}, {300 * k, 200 * k, 0},                 // WALLS line
        {15 * k, 20 * k, 0}, {10 * k, 25 * k, 0},                     // arc about (10,20), r 5, 0-90
        {0, 0, 0}, {2 * k, 0, 0}, {2 * k, 0, 0}, {2 * k, 2 * k, 0},   // polyline stretches
        chair(1, 0), chair(2, 0),                                     // CHAIR's own line
        chair(2, 0), chair(2, 1),                                     // INNER at (2,0) inside CHAIR
    };
    // Checked before the loop, which indexes g.points by the expected positions.
    ASSERT_EQ(g.points.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(g.points[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(g.points[i].y, expected[i].y, 1e-9) << i;
    }
    // Twelve points would pair up into six segments; the seventh is the polyline's closing
    // stretch, which reuses points already there.
    ASSERT_EQ(g.segments.size(), 7u);
    EXPECT_EQ(g.segments[1].straight, 0);
    EXPECT_NEAR(g.segments[1].centre.x, 10 * k, 1e-9);
    // Bulge 1 from (0,0) to (2,0): centre (1,0); bulge -0.5 closing (2,2) -> (0,0).
    EXPECT_EQ(g.segments[2].straight, 0);
    EXPECT_EQ(g.segments[2].direction, -1);
    EXPECT_NEAR(g.segments[2].centre.x, 1 * k, 1e-9);
    EXPECT_NEAR(g.segments[2].centre.y, 0, 1e-9);
    EXPECT_EQ(g.segments[3].straight, 1);
    EXPECT_EQ(g.segments[4].straight, 0);
    EXPECT_EQ(g.segments[4].direction, 1);
    // The line takes points 0 and 1 and the arc 2 and 3, so the polyline owns 4 to 7 and closes
    // from its last point to its first.
    EXPECT_EQ(g.segments[4].start, 7);
    EXPECT_EQ(g.segments[4].end, 4);
    EXPECT_NEAR(g.segments[4].centre.x, 0.25 * k, 1e-9);  // radius 1.25 sqrt 2 / 2 from both ends
    // The chord's middle (1,1) moved by (-0.75, 0.75) gives (0.25, 1.75). From there both ends,
    // (2,2) and (0,0), are √(1.75² + 0.25²), about 1.768, away before scaling.
    EXPECT_NEAR(g.segments[4].centre.y, 1.75 * k, 1e-9);
}

// The same drawing is read under each unit code, so only the factor applied to the coordinates
// changes between the runs.
INSTANTIATE_TEST_SUITE_P(Units, DxfFromFile,
                         ::testing::Values(UnitsCase{6, 1.0}, UnitsCase{2, 0.3048}, UnitsCase{1, 0.0254}),
                         [](const auto& info) { return "insunits" + std::to_string(info.param.insunits); });

}  // namespace
