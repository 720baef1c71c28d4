#include <cmath>

#include <gtest/gtest.h>

#include "tests/zkr/zkr_test_util.h"
#include "zkr/zkr.h"

namespace {

CDXF_EXPORT Record()
{
    CDXF_EXPORT record;
    record.m_name = "Planta baja";
    record.m_blockNames = {"LUM A", "X/2 LED", "X_2 LED"};
    record.m_inserts = {{CP3D(1, 2, 2.5), 0}, {CP3D(3.25, 4, 2.5), 1}, {CP3D(5, 6, 3), 0}, {CP3D(7, 8, 0), 2}};
    return record;
}

struct Units {
    int selector;
    double scale;  // drawing units per metre
};

class ZkrExport : public ::testing::TestWithParam<Units> {};

// The written file passes a strict independent read and audit: one block per
// name (made safe and distinct), one insert per point, in the drawing's units.
TEST_P(ZkrExport, ReadsBackInAnIndependentReader)
{
    TempDir dir;
    const std::string file = dir.File("out.dxf");
    CZKR engine;
    engine.m_units = GetParam().selector;
    ASSERT_EQ(engine.Exportar(file.c_str(), Record()), 0);

    std::string out;
    ASSERT_TRUE(RunPython("check_export.py", file, out)) << out;
    const double k = GetParam().scale;
    char expected[512];
    std::snprintf(expected, sizeof expected,
                  "version AC1009\nerrors 0\nblock LUM_A 3\nblock X_2_LED 3\nblock X_2_LED_2 3\n"
                  "layer 0\nlayer PLANTA_BAJA\n"
                  "insert LUM_A PLANTA_BAJA %.6f %.6f %.6f\ninsert X_2_LED PLANTA_BAJA %.6f %.6f %.6f\n"
                  "insert LUM_A PLANTA_BAJA %.6f %.6f %.6f\ninsert X_2_LED_2 PLANTA_BAJA %.6f %.6f %.6f\n",
                  1 * k, 2 * k, 2.5 * k, 3.25 * k, 4 * k, 2.5 * k, 5 * k, 6 * k, 3 * k, 7 * k, 8 * k, 0 * k);
    EXPECT_EQ(out, expected);
}

INSTANTIATE_TEST_SUITE_P(Units, ZkrExport,
                         ::testing::Values(Units{0, 1.0}, Units{2, 1000.0}, Units{4, 1.0 / 0.0254}),
                         [](const auto& info) { return "selector" + std::to_string(info.param.selector); });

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
    record.m_inserts[1].block = r.block;
    record.m_inserts[1].point.x = r.x;
    CZKR engine;
    EXPECT_EQ(engine.Exportar(file.c_str(), record), r.expected);
    if (!r.missingFolder) {
        EXPECT_EQ(ReadAll(file), "previous");
    }
    EXPECT_FALSE(std::filesystem::exists(file + ".part"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ZkrExportRefusal,
                         ::testing::Values(Refusal{"blockPastTheEnd", 3, 0.0, false, 1},
                                           Refusal{"negativeBlock", -1, 0.0, false, 1},
                                           Refusal{"infinitePoint", 1, HUGE_VAL, false, 1},
                                           Refusal{"missingFolder", 1, 0.0, true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
