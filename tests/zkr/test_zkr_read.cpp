/*
 * Tests the DXF reader and the expansion of blocks. ZkrRead has a script write one known drawing
 * in several versions and units, reads it with LeeDXF and compares layers, entities, block
 * references and extent with values worked out by hand. The block tests fill m_blocks directly,
 * without a file, and follow lines through CopyBLOCK and ExpandeBLOCK, cycles and explosive
 * nesting included. The bad input tests start from an engine that already holds data, since a
 * failed read must also clear it.
 */
#include <clocale>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "tests/zkr/zkr_test_util.h"
#include "zkr/zkr.h"

namespace {

// An absolute tolerance in drawing units, or radians for angles; the coordinates compared here are
// at most a few hundred.
constexpr double kEps = 1e-9;

// Gives the index of the first layer with this name, which is also its index in m_layerFlags and
// the number entities carry. Absence gives -1, so callers check the sign before converting to
// size_t, where -1 would become a huge index.
int Layer(const CZKR& engine, const char* name)
{
    for (size_t i = 0; i < engine.m_layerNames.size(); ++i)
        if (engine.m_layerNames[i] == name)
            return int(i);
    return -1;
}

// One form of the same drawing: insunits goes into the file and selector is what m_units must
// become. A null numericLocale leaves the process's locale as it is.
struct Drawing {
    const char* version;
    int insunits;
    int selector;
    bool crlf;
    const char* numericLocale;
};

class ZkrRead : public ::testing::TestWithParam<Drawing> {};

// The drawing of make_drawing.py, read in several versions, line ends and locales.
TEST_P(ZkrRead, ReadsEntitiesLayersUnitsAndBlocks)
{
    const Drawing d = GetParam();
    TempDir dir;
    const std::string file = dir.File("plan.dxf");
    std::string out;
    ASSERT_TRUE(RunPython("make_drawing.py", file + " " + d.version + " " + std::to_string(d.insunits), out)) << out;
    // Puts a carriage return before each newline, so "10\n" becomes "10\r\n". The reader must drop
    // it from names and numbers alike.
    if (d.crlf) {
        std::string text = ReadAll(file), converted;
        for (char c : text) {
            if (c == '\n')
                converted += '\r';
            converted += c;
        }
        WriteAll(file, converted);
    }
    // Copied into a string because the buffer setlocale returns may be overwritten by the next
    // call.
    const std::string oldLocale = std::setlocale(LC_NUMERIC, nullptr);
    // In a locale with a decimal comma the C library's number parsing stops at the point and would
    // read 0.5 as 0. If the locale is not installed, setlocale changes nothing, so the skip leaves
    // nothing to restore.
    if (d.numericLocale && !std::setlocale(LC_NUMERIC, d.numericLocale))
        GTEST_SKIP() << "locale " << d.numericLocale << " missing";

    CZKR engine;
    const int result = engine.LeeDXF(file.c_str());
    // The locale belongs to the whole process, so it is put back before the first ASSERT, which
    // could leave the test early and pass the comma on to later ones.
    std::setlocale(LC_NUMERIC, oldLocale.c_str());
    ASSERT_EQ(result, 0);
    EXPECT_EQ(engine.m_path, CString(file.c_str()));
    EXPECT_EQ(engine.m_units, d.selector);

    const int walls = Layer(engine, "WALLS"), furniture = Layer(engine, "FURNITURE");
    const int hidden = Layer(engine, "HIDDEN"), frozen = Layer(engine, "FROZEN");
    ASSERT_GE(walls, 0);
    ASSERT_GE(furniture, 0);
    ASSERT_GE(hidden, 0);
    ASSERT_GE(frozen, 0);
    EXPECT_GE(Layer(engine, "\xC1REA"), 0);  // 1252 text whatever the file's encoding
    ASSERT_EQ(engine.m_layerFlags.size(), engine.m_layerNames.size());
    // Flag 1 goes with the ordinary layers and 0 with those that are hidden or frozen.
    EXPECT_EQ(engine.m_layerFlags[size_t(walls)], 1);
    EXPECT_EQ(engine.m_layerFlags[size_t(furniture)], 1);
    EXPECT_EQ(engine.m_layerFlags[size_t(hidden)], 0);
    EXPECT_EQ(engine.m_layerFlags[size_t(frozen)], 0);

    ASSERT_EQ(engine.m_lines.size(), 2u);
    EXPECT_NEAR(engine.m_lines[0].p1.x, 100, kEps);
    EXPECT_NEAR(engine.m_lines[0].p1.y, 200, kEps);
    EXPECT_NEAR(engine.m_lines[0].p2.x, 300, kEps);
    EXPECT_EQ(engine.m_lines[0].layer, walls);
    // A line on a layer with flag 0 is still stored; the flag does not filter the read.
    EXPECT_EQ(engine.m_lines[1].layer, hidden);

    ASSERT_EQ(engine.m_arcs.size(), 2u);
    EXPECT_NEAR(engine.m_arcs[0].centre.x, 10, kEps);
    EXPECT_NEAR(engine.m_arcs[0].radius, 5, kEps);
    EXPECT_NEAR(engine.m_arcs[0].start, 0, kEps);
    // The file's 90 degrees are held as radians.
    EXPECT_NEAR(engine.m_arcs[0].end, std::numbers::pi / 2, kEps);

    ASSERT_EQ(engine.m_points.size(), 1u);
    EXPECT_NEAR(engine.m_points[0].p.x, 7, kEps);
    EXPECT_EQ(engine.m_points[0].layer, furniture);

    ASSERT_EQ(engine.m_polylines.size(), 2u);
    const CDXF_POLYLINE& pl = engine.m_polylines[0];
    ASSERT_EQ(pl.vertices.size(), 3u);
    ASSERT_EQ(pl.bulges.size(), 3u);
    EXPECT_EQ(pl.closed, 1);
    EXPECT_NEAR(pl.vertices[2].x, 2, kEps);
    EXPECT_NEAR(pl.vertices[2].y, 2, kEps);
    EXPECT_NEAR(pl.bulges[0], 1.0, kEps);
    EXPECT_NEAR(pl.bulges[1], 0.0, kEps);
    // A closed polyline has as many stretches as vertices: the last bulge belongs to the one from
    // vertex 2 back to vertex 0. Its sign gives the side it curves to.
    EXPECT_NEAR(pl.bulges[2], -0.5, kEps);

    ASSERT_EQ(engine.m_inserts.size(), 2u);
    const CDXF_INSERT& insert = engine.m_inserts[0];
    // An insert refers to its block by index in m_blocks, so a negative value must be ruled out
    // before it is used.
    ASSERT_GE(insert.block, 0);
    const CDXF_DEFBLOCK& chair = engine.m_blocks[size_t(insert.block)];
    EXPECT_EQ(chair.m_name, "CHAIR");
    EXPECT_NEAR(chair.m_base.x, 1, kEps);
    EXPECT_NEAR(insert.sx, 2, kEps);
    EXPECT_NEAR(insert.sy, 3, kEps);
    EXPECT_NEAR(insert.angle, std::numbers::pi / 2, kEps);
    EXPECT_EQ(insert.layer, furniture);
    ASSERT_EQ(chair.m_lines.size(), 1u);
    ASSERT_EQ(chair.m_inserts.size(), 1u);
    ASSERT_GE(chair.m_inserts[0].block, 0);
    // The reference inside CHAIR is an index into the same engine-wide list, not into one of the
    // block's own.
    EXPECT_EQ(engine.m_blocks[size_t(chair.m_inserts[0].block)].m_name, "INNER");

    // Seen from below: the arc about (10, 20) from 0 to 90 degrees runs from
    // (-10, 25) to (-15, 20) in the drawing; x and the bulges are mirrored.
    const int mirrored = Layer(engine, "MIRRORED");
    ASSERT_GE(mirrored, 0);
    EXPECT_EQ(engine.m_layerFlags[size_t(mirrored)], 0);
    const CDXF_ARC& below = engine.m_arcs[1];
    // Mirroring x reverses the sense of the arc. Since arcs run counterclockwise, the image of the
    // old end, (10, 25) to (-10, 25), becomes the start. End points are compared rather than
    // angles, which could differ by a whole turn and still be right.
    EXPECT_NEAR(below.centre.x + below.radius * std::cos(below.start), -10, kEps);
    EXPECT_NEAR(below.centre.y + below.radius * std::sin(below.start), 25, kEps);
    EXPECT_NEAR(below.centre.x + below.radius * std::cos(below.end), -15, kEps);
    EXPECT_NEAR(below.centre.y + below.radius * std::sin(below.end), 20, kEps);
    EXPECT_NEAR(engine.m_polylines[1].vertices[1].x, -2, kEps);
    // The bulge changes sign with x: the same half circle is now run through in the other sense.
    EXPECT_NEAR(engine.m_polylines[1].bulges[0], -1, kEps);
    const CDXF_INSERT& flipped = engine.m_inserts[1];
    // INNER's line (0,0)-(0,1) at (3,4) turned 30 degrees, seen from below.
    const CP3D tip = DxfInsertPoint(flipped, CP3D(), CP3D(0, 1, 0));
    // Turning (0, 1) by 30 degrees gives (-0.5, 0.866), adding (3, 4) gives (2.5, 4.866), and
    // mirroring x last gives (-2.5, 4.866). Mirroring before the turn would give another point.
    EXPECT_NEAR(tip.x, -3 + std::sin(std::numbers::pi / 6), kEps);
    EXPECT_NEAR(tip.y, 4 + std::cos(std::numbers::pi / 6), kEps);

    // Extent over every entity, the placed block lines included; the polylines'
    // stretches of bulge 1 from (0, 0) to (2, 0) and from (0, 0) to (-2, 0) reach down to y = -1.
    EXPECT_NEAR(engine.m_minX, -15, kEps);
    EXPECT_NEAR(engine.m_minY, -1, kEps);
    EXPECT_NEAR(engine.m_maxX, 300, kEps);
    EXPECT_NEAR(engine.m_maxY, 200, kEps);
}

// Unit codes 5, 4, 2 and 1 give selectors 1 to 4, while 6 and 0 both give 0. The last case repeats
// the first under a decimal comma, so any difference between them is due to the locale.
INSTANTIATE_TEST_SUITE_P(Drawings, ZkrRead,
                         ::testing::Values(Drawing{"R2000", 5, 1, false, nullptr},
                                           Drawing{"R2000", 4, 2, false, nullptr},
                                           Drawing{"R2000", 2, 3, false, nullptr},
                                           Drawing{"R2000", 1, 4, false, nullptr},
                                           Drawing{"R2000", 6, 0, true, nullptr},
                                           Drawing{"R2018", 0, 0, false, nullptr},
                                           Drawing{"R12", 0, 0, false, nullptr},
                                           Drawing{"R2000", 5, 1, false, "es_ES.utf8"}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. The suffixes part cases with the same version and units,
                             // such as R2000_units5 and R2000_units5_comma.
                             const Drawing& d = info.param;
                             return std::string(d.version) + "_units" + std::to_string(d.insunits)
                                 + (d.crlf ? "_crlf" : "") + (d.numericLocale ? "_comma" : "");
                         });

// Nested references are placed through every level; a block that names itself stops.
TEST(ZkrBlocks, ExpandPlacesNestedLinesAndCutsCycles)
{
    CZKR engine;
    // Sized once before references to its elements are taken, because growing the vector later
    // could leave them dangling.
    engine.m_blocks.resize(3);
    CDXF_DEFBLOCK& inner = engine.m_blocks[0];
    inner.m_base = CP3D(1, 0, 0);
    inner.m_lines.push_back({CP3D(1, 0, 0), CP3D(2, 0, 0), 0});
    CDXF_DEFBLOCK& outer = engine.m_blocks[1];
    CDXF_INSERT toInner;
    toInner.block = 0;
    // The insertion point is where the block's base (1, 0, 0) lands, so the base is subtracted
    // before scaling and turning.
    toInner.point = CP3D(5, 0, 0);
    toInner.angle = std::numbers::pi / 2;
    toInner.sx = 2;
    outer.m_inserts.push_back(toInner);
    CDXF_DEFBLOCK& selfish = engine.m_blocks[2];
    selfish.m_lines.push_back({CP3D(0, 0, 0), CP3D(1, 1, 0), 0});
    CDXF_INSERT toSelf;
    toSelf.block = 2;
    toSelf.point = CP3D(10, 0, 0);
    selfish.m_inserts.push_back(toSelf);

    CDXF_DEFBLOCK copy;
    engine.CopyBLOCK(copy, engine.m_blocks[1]);
    CDXF_INSERT outerAt;
    outerAt.block = 1;
    outerAt.point = CP3D(0, 100, 0);
    copy.m_inserts.push_back(outerAt);  // outer inside itself: cut after one level
    engine.ExpandeBLOCK(copy);
    // inner line (1,0)-(2,0) -> base removed (0,0)-(1,0) -> x2 -> turned 90 -> +(5,0)
    ASSERT_EQ(copy.m_lines.size(), 2u);
    EXPECT_NEAR(copy.m_lines[0].p1.x, 5, kEps);
    EXPECT_NEAR(copy.m_lines[0].p1.y, 0, kEps);
    EXPECT_NEAR(copy.m_lines[0].p2.x, 5, kEps);
    EXPECT_NEAR(copy.m_lines[0].p2.y, 2, kEps);
    // The second line came through outerAt, which adds 100 to the y of 2 reached by the first.
    EXPECT_NEAR(copy.m_lines[1].p2.y, 102, kEps);
    // Expansion uses up the references: what remains is a block of plain lines.
    EXPECT_TRUE(copy.m_inserts.empty());

    CDXF_DEFBLOCK self;
    engine.CopyBLOCK(self, engine.m_blocks[2]);
    engine.ExpandeBLOCK(self);
    // The block's own line is followed by one copy moved by (10, 0), so (1, 1) becomes (11, 1).
    // The reference met inside that copy names a block already being expanded and is dropped.
    ASSERT_EQ(self.m_lines.size(), 2u);
    EXPECT_NEAR(self.m_lines[1].p2.x, 11, kEps);
}

// Blocks each holding ten references to the next: the expansion stops at its
// bound instead of running through 10^20 references.
TEST(ZkrBlocks, WideNestingEndsWithinItsBound)
{
    CZKR engine;
    // Blocks 0 to 19 hold the references and block 20 the only line, so full expansion would give
    // 10^20 lines without any cycle to cut.
    engine.m_blocks.resize(21);
    for (int b = 0; b < 20; ++b)
        for (int k = 0; k < 10; ++k) {
            CDXF_INSERT next;
            next.block = b + 1;
            next.point = CP3D(k, 0, 0);
            engine.m_blocks[size_t(b)].m_inserts.push_back(next);
        }
    engine.m_blocks[20].m_lines.push_back({CP3D(0, 0, 0), CP3D(1, 0, 0), 0});
    CDXF_DEFBLOCK copy;
    engine.CopyBLOCK(copy, engine.m_blocks[0]);
    engine.ExpandeBLOCK(copy);
    // Only a ceiling is checked; how many lines are kept when the bound is reached is left open.
    EXPECT_LT(copy.m_lines.size(), 2000000u);
}

// A path that must not be read as a drawing, and the code due. With null content nothing is
// written, and the name "folder" makes a directory stand at the path.
struct BadInput {
    const char* name;
    const char* content;  // nullptr: no file at all
    int expected;
};

class ZkrBadInput : public ::testing::TestWithParam<BadInput> {};

// A failed read reports its code and forgets the drawing held before.
TEST_P(ZkrBadInput, FailsAndForgetsTheDrawing)
{
    TempDir dir;
    CZKR engine;
    // Stale data of an earlier drawing, which the failed read has to remove.
    engine.m_lines.push_back({});
    engine.m_layerNames.push_back("OLD");
    engine.m_layerFlags.push_back(1);
    std::string path = dir.File("bad.dxf");
    if (GetParam().content)
        WriteAll(path, GetParam().content);
    else if (std::string(GetParam().name) == "folder")
        std::filesystem::create_directory(path);
    EXPECT_EQ(engine.LeeDXF(path.c_str()), GetParam().expected);
    EXPECT_TRUE(engine.m_lines.empty());
    EXPECT_TRUE(engine.m_layerFlags.empty());
    EXPECT_TRUE(engine.m_path.IsEmpty());
}

// Code 1 is for a path that gives no file content, 2 for a file that can be read but holds no
// drawing. The folder needs its own case because on Linux fopen can open one for reading and only
// the read itself fails.
INSTANTIATE_TEST_SUITE_P(Files, ZkrBadInput,
                         ::testing::Values(BadInput{"missing", nullptr, 1}, BadInput{"folder", nullptr, 1},
                                           BadInput{"empty", "", 2},
                                           BadInput{"text", "hello\nworld\n\x01\x02\xff\n", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ZkrTexts, FilterTextNamesDxfFiles)
{
    CZKR engine;
    // Find gives -1 when the text is absent, so the check asks only that the pattern occurs
    // somewhere.
    EXPECT_NE(engine.TT(1).Find("*.dxf"), -1);
}

}  // namespace
