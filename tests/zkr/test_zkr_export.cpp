/*
 * Exports a small record of named blocks and inserts, then has an outside script list what the
 * file holds, so that the writer is not judged by the engine's own reader. Record() is the shared
 * valid input: one test compares its complete listing under several unit selectors, and the
 * refusal cases spoil one insert of it or the target path. Those cases look at the result code and
 * at the folder afterwards, where the earlier file must be unchanged and no ".part" file may
 * remain.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "tests/zkr/zkr_test_util.h"
#include "zkr/zkr.h"

namespace {

// The last two block names differ only in a character that has to be replaced, so they collide
// once made safe. Block 0 is used by two inserts, which shows that a block is written once however
// often it is placed.
CDXF_EXPORT Record()
{
    CDXF_EXPORT record;
    record.m_name = "Planta baja";
    record.m_blockNames = {"LUM A", "X/2 LED", "X_2 LED"};
    record.m_inserts = {{CP3D(1, 2, 2.5), 0}, {CP3D(3.25, 4, 2.5), 1}, {CP3D(5, 6, 3), 0}, {CP3D(7, 8, 0), 2}};
    return record;
}

class ZkrExport : public ::testing::TestWithParam<int> {};

// The written file passes a strict independent read and audit: one block per
// name (made safe and distinct), one insert per point, in metres whatever the
// drawing's unit selector.
TEST_P(ZkrExport, ReadsBackInAnIndependentReader)
{
    TempDir dir;
    const std::string file = dir.File("out.dxf");
    CZKR engine;
    // The expected text is the same for each selector: the record's points pass through unscaled.
    engine.m_units = GetParam();
    ASSERT_EQ(engine.Exportar(file.c_str(), Record()), 0);

    std::string out;
    ASSERT_TRUE(RunPython("check_export.py", file, out)) << out;
    // Names come out in capitals with '_' for a space or slash. "X/2 LED" takes X_2_LED first, so
    // "X_2 LED" gets the suffix _2, and the last insert, of block 2, must follow it to X_2_LED_2.
    EXPECT_EQ(out, "version AC1009\nerrors 0\nblock LUM_A 3\nblock X_2_LED 3\nblock X_2_LED_2 3\n"
                   "layer 0\nlayer PLANTA_BAJA\n"
                   "insert LUM_A PLANTA_BAJA 1.000000 2.000000 2.500000\n"
                   "insert X_2_LED PLANTA_BAJA 3.250000 4.000000 2.500000\n"
                   "insert LUM_A PLANTA_BAJA 5.000000 6.000000 3.000000\n"
                   "insert X_2_LED_2 PLANTA_BAJA 7.000000 8.000000 0.000000\n");
}

INSTANTIATE_TEST_SUITE_P(Units, ZkrExport, ::testing::Values(0, 2, 4),
                         [](const auto& info) { return "selector" + std::to_string(info.param); });

// A record without a name or blocks is still accepted, and only layer 0 is listed.
TEST(ZkrExport, EmptyRecordGivesAValidFileWithoutInserts)
{
    TempDir dir;
    const std::string file = dir.File("empty.dxf");
    CZKR engine;
    CDXF_EXPORT record;
    ASSERT_EQ(engine.Exportar(file.c_str(), record), 0);
    std::string out;
    ASSERT_TRUE(RunPython("check_export.py", file, out)) << out;
    EXPECT_EQ(out, "version AC1009\nerrors 0\nlayer 0\n");
}

// One way to spoil the export: block and x replace those of the record's insert 1, missingFolder
// moves the target into a folder that does not exist, and expected is the code due from Exportar.
struct Refusal {
    const char* name;
    int block;
    double x;
    bool missingFolder;
    int expected;
};

class ZkrExportRefusal : public ::testing::TestWithParam<Refusal> {};

// A refused export reports its code and leaves the file that was there.
TEST_P(ZkrExportRefusal, KeepsThePreviousFile)
{
    const Refusal r = GetParam();
    TempDir dir;
    const std::string file = r.missingFolder ? dir.File("no/such/out.dxf") : dir.File("out.dxf");
    if (!r.missingFolder) {
        WriteAll(file, "previous");
    }
    CDXF_EXPORT record = Record();
    // The record has three blocks, so 3 is the first index past the end and 1 is valid.
    record.m_inserts[1].block = r.block;
    record.m_inserts[1].point.x = r.x;
    CZKR engine;
    EXPECT_EQ(engine.Exportar(file.c_str(), record), r.expected);
    if (!r.missingFolder) {
        EXPECT_EQ(ReadAll(file), "previous");
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

// The last case keeps a valid block and point, so its code 2 can come only from the path.
INSTANTIATE_TEST_SUITE_P(Cases, ZkrExportRefusal,
                         ::testing::Values(Refusal{"blockPastTheEnd", 3, 0.0, false, 1},
                                           Refusal{"negativeBlock", -1, 0.0, false, 1},
                                           Refusal{"infinitePoint", 1, HUGE_VAL, false, 1},
                                           Refusal{"missingFolder", 1, 0.0, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
