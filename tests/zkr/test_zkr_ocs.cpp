/*
 * Checks that entities drawn on tilted or inverted planes land where an outside DXF library puts
 * them. For each case make_ocs_drawing.py writes a drawing, LeeDXF reads it, Dump() turns the
 * engine's lists into text in metres, and check_world.py compares that text with the drawing
 * itself. The expected arc and polyline counts also fix which form the engine chose for each arc.
 * Separate tests cover bulges too small to curve and binary drawings, which must be refused.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "tests/zkr/zkr_test_util.h"
#include "zkr/zkr.h"

namespace {

// The engine's lists in metres, as check_world.py reads them.
std::string Dump(const CZKR& engine)
{
    // Lengths are multiplied by this factor on output; angles, bulges and the closed flag have no
    // unit and are written as they are.
    const double s = engine.UnitFactor();
    std::ostringstream out;
    // Seventeen significant digits bring a double back exactly, so the text adds no error to the
    // comparison.
    out.precision(17);
    auto point = [&](const CP3D& p) { out << ' ' << s * p.x << ' ' << s * p.y << ' ' << s * p.z; };
    for (const CDXF_POINT& p : engine.m_points) {
        out << "point";
        point(p.p);
        out << '\n';
    }
    auto lines = [&](const char* kind, const std::vector<CDXF_LINE>& list) {
        for (const CDXF_LINE& line : list) {
            out << kind;
            point(line.p1);
            point(line.p2);
            out << '\n';
        }
    };
    lines("line", engine.m_lines);
    for (const CDXF_ARC& arc : engine.m_arcs) {
        out << "arc";
        point(arc.centre);
        out << ' ' << s * arc.radius << ' ' << arc.start << ' ' << arc.end << '\n';
    }
    for (const CDXF_POLYLINE& polyline : engine.m_polylines) {
        out << "polyline " << polyline.closed << '\n';
        for (size_t i = 0; i < polyline.vertices.size(); ++i) {
            out << "vertex";
            point(polyline.vertices[i]);
            out << ' ' << polyline.bulges[i] << '\n';
        }
    }
    // The drawing's own inserts go into a scratch block, because expansion works on a block. It
    // turns the references into plain lines in place, and the engine's lists stay untouched.
    CDXF_DEFBLOCK placed;
    placed.m_inserts = engine.m_inserts;
    engine.ExpandeBLOCK(placed);
    lines("placed", placed.m_lines);
    out << "extent " << s * engine.m_minX << ' ' << s * engine.m_minY << ' ' << s * engine.m_maxX << ' '
        << s * engine.m_maxY << '\n';
    return out.str();
}

// One drawing to make and what reading it must give: insunits is the unit code put in the file,
// selector the value expected in m_units.
struct Case {
    const char* name;
    const char* version;
    int insunits;
    CP3D extrusion;
    int selector;
    size_t arcs;       // arcs kept as arcs of the plan
    size_t polylines;  // the polyline, and the arcs kept as their points
};

class ZkrWorld : public ::testing::TestWithParam<Case> {};

// Arcs, bulged polylines and nested inserts of one extrusion read back where
// ezdxf places them in the world, in metres, extent included.
TEST_P(ZkrWorld, EntitiesAgreeWithAnIndependentReader)
{
    const Case& c = GetParam();
    TempDir dir;
    const std::string drawing = dir.File("drawing.dxf"), dump = dir.File("dump.txt");
    char args[256];
    // The numbers are printed with 17 digits so that the script works with the same extrusion as
    // the case states.
    std::snprintf(args, sizeof args, "%s %s %d %.17g %.17g %.17g", drawing.c_str(), c.version, c.insunits,
                  c.extrusion.x, c.extrusion.y, c.extrusion.z);
    std::string out;
    ASSERT_TRUE(RunPython("make_ocs_drawing.py", args, out)) << out;

    CZKR engine;
    ASSERT_EQ(engine.LeeDXF(drawing.c_str()), 0);
    EXPECT_EQ(engine.m_units, c.selector);
    EXPECT_EQ(engine.m_arcs.size(), c.arcs);
    // An arc whose plane is not parallel to the drawing's cannot stay an arc in plan. The two arcs
    // then join the one polyline as point lists, which turns 2 arcs and 1 polyline into 0 and 3.
    EXPECT_EQ(engine.m_polylines.size(), c.polylines);
    EXPECT_EQ(engine.m_inserts.size(), 2u);
    WriteAll(dump, Dump(engine));
    ASSERT_TRUE(RunPython("check_world.py", drawing + " " + dump, out)) << out;
    EXPECT_EQ(out, "ok\n");
}

// Straight up or down keeps the arcs, while even the slight lean of tilted_near_z must convert
// them. The extrusion of down_r12 has length 2, so only its direction may count. Unit codes 6 and
// 0 both give selector 0, 2 gives 3 and 1 gives 4.
INSTANTIATE_TEST_SUITE_P(
    Extrusions, ZkrWorld,
    ::testing::Values(Case{"up", "R2000", 6, CP3D(0, 0, 1), 0, 2, 1},
                      Case{"down", "R2000", 6, CP3D(0, 0, -1), 0, 2, 1},
                      Case{"tilted", "R2000", 6, CP3D(0.021, 0.324, 0.946), 0, 0, 3},
                      Case{"tilted_near_z", "R2000", 6, CP3D(0.01, -0.005, 1), 0, 0, 3},
                      Case{"tilted_below", "R2000", 6, CP3D(-0.3, 0.2, -0.9), 0, 0, 3},
                      Case{"upright", "R2000", 6, CP3D(0.6, -0.8, 0), 0, 0, 3},
                      Case{"up_r12", "R12", 0, CP3D(0, 0, 1), 0, 2, 1},
                      Case{"down_r12", "R12", 0, CP3D(0, 0, -2), 0, 2, 1},
                      Case{"tilted_r12", "R12", 0, CP3D(0.021, 0.324, 0.946), 0, 0, 3},
                      Case{"tilted_feet", "R2000", 2, CP3D(0.021, 0.324, 0.946), 3, 0, 3},
                      Case{"down_inches", "R2000", 1, CP3D(0, 0, -1), 4, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Stretches of a vanishing bulge, one in the plan and one tilted: the extent
// stays at their chords and the tilted one gains no points.
TEST(ZkrWorld, NearlyStraightStretchesStayAtTheirChords)
{
    TempDir dir;
    const std::string drawing = dir.File("straight.dxf");
    // A bulge of 1e-18 on a chord of 1000 means a radius of about 1000 / (4 * 1e-18) = 2.5e20.
    // Neighbouring doubles of that size are 32768 apart, so an extent taken from centre and radius
    // would be far off the chord.
    WriteAll(drawing, "0\nSECTION\n2\nENTITIES\n"
                      "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n42\n1e-18\n10\n1000\n20\n0\n"
                      "0\nLWPOLYLINE\n8\n0\n90\n2\n70\n0\n10\n0\n20\n0\n42\n-1e-18\n10\n1000\n20\n0\n"
                      "210\n0.6\n220\n0\n230\n0.8\n"
                      "0\nENDSEC\n0\nEOF\n");
    CZKR engine;
    ASSERT_EQ(engine.LeeDXF(drawing.c_str()), 0);
    ASSERT_EQ(engine.m_polylines.size(), 2u);
    // (1000, 0) of the tilted plane is (0, 1000, 0) of the world.
    ASSERT_EQ(engine.m_polylines[1].vertices.size(), 2u);
    // The plane's x axis is the world's Z crossed with the extrusion: (0, 0, 1) x (0.6, 0, 0.8) =
    // (0, 0.6, 0), that is (0, 1, 0) at unit length.
    EXPECT_NEAR(engine.m_polylines[1].vertices[1].x, 0, 1e-9);
    EXPECT_NEAR(engine.m_polylines[1].vertices[1].y, 1000, 1e-9);
    EXPECT_NEAR(engine.m_minX, 0, 1e-6);
    EXPECT_NEAR(engine.m_minY, 0, 1e-6);
    // The first polyline runs along x and the second along y, so each gives one of the two maxima.
    EXPECT_NEAR(engine.m_maxX, 1000, 1e-6);
    EXPECT_NEAR(engine.m_maxY, 1000, 1e-6);
}

// A binary drawing is refused as unreadable and recognised as binary; the
// same drawing as text is read.
TEST(ZkrBinary, BinaryDrawingIsRefusedAsUnreadable)
{
    TempDir dir;
    for (const bool binary : {false, true}) {
        const std::string drawing = dir.File(binary ? "binary.dxf" : "text.dxf");
        std::string out;
        ASSERT_TRUE(RunPython("make_ocs_drawing.py", drawing + " R2000 6 0 0 1" + (binary ? " bin" : ""), out)) << out;
        CZKR engine;
        // A line left from before shows whether a refused read also clears the list.
        engine.m_lines.push_back({});
        EXPECT_EQ(engine.LeeDXF(drawing.c_str()), binary ? 1 : 0) << drawing;
        EXPECT_EQ(DxfIsBinary(drawing.c_str()), binary) << drawing;
        EXPECT_EQ(engine.m_lines.empty(), binary) << drawing;
    }
    // A file that cannot be opened does not count as binary.
    EXPECT_FALSE(DxfIsBinary(dir.File("missing.dxf").c_str()));
}

}  // namespace
