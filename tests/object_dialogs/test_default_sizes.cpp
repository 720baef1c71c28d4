// The default-size file of the object folder and the table read from it.
#include <gtest/gtest.h>

#include "editors/objects/default_sizes.h"
#include "tests/test_files.h"

namespace {

TEST(DefaultSizes, LineFieldsAreReadByColumn)
{
    // The fields start at columns 0, 6 and 12, whatever the spacing suggests. In "12.345678" the 5
    // at column 5 belongs to no field.
    struct Case {
        const char* line;
        double x, y, z;
    } cases[] = {
        {"0.500 1.200 0.750", 0.5, 1.2, 0.75},
        {"1.00  0.50  2.00  trailing", 1.0, 0.5, 2.0},
        {"0.450", 0.45, 0, 0},             // short: the missing fields are 0
        {"", 0, 0, 0},
        {"12.345678", 12.34, 678, 0},      // x is columns 0-4, y starts at 6
        {"inf   nan   0x10 ", 0, 0, 0},   // words and hexadecimal are no number
    };
    for (const Case& c : cases) {
        Point3D p = ParseDefaultSizeLine(c.line);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.line;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.line;
        EXPECT_DOUBLE_EQ(p.z, c.z) << c.line;
    }
}

TEST(DefaultSizes, TableHoldsOneEntryPerLineAndAnswersBeyondIt)
{
    TempDir dir;
    // The last line has no line end and no third field; it still counts as an entry, with z = 0.
    WriteAll(dir.File("defsize.dat"), "1.00  1.00  1.00\r\n0.50  0.50  1.00\r\n1.20  0.80");
    DefaultSizeTable table;
    ASSERT_TRUE(table.Load(dir.File("defsize.dat").c_str()));
    EXPECT_EQ(table.Count(), 3);
    EXPECT_DOUBLE_EQ(table.At(1).x, 0.5);
    EXPECT_DOUBLE_EQ(table.At(2).z, 0.0);
    // An index outside the table, negative ones included, answers (1, 1, 1), unlike a field absent
    // from a line, which is 0.
    for (int beyond : {-1, 3, 1000}) {
        EXPECT_DOUBLE_EQ(table.At(beyond).x, 1.0) << beyond;
        EXPECT_DOUBLE_EQ(table.At(beyond).z, 1.0) << beyond;
    }
    // Setting past the end grows the table from 3 to 6 entries and fills the gap, 3 and 4, with
    // ones.
    table.Set(5, Point3D(2, 3, 4));
    EXPECT_EQ(table.Count(), 6);
    EXPECT_DOUBLE_EQ(table.At(4).y, 1.0);
    EXPECT_DOUBLE_EQ(table.At(5).y, 3.0);
    // A failed load empties the table instead of keeping the old entries.
    EXPECT_FALSE(table.Load(dir.File("missing.dat").c_str()));
    EXPECT_EQ(table.Count(), 0);
    EXPECT_DOUBLE_EQ(table.At(0).y, 1.0);
}

}  // namespace
