/*
 * Builds small binary tables in memory and checks how CTableFile opens, searches, sorts and walks
 * them. Seven fixed records serve as the catalogue; tests open it on table objects of their own,
 * so no selection or cursor carries over. A query or an ordering replaces the selection, and the
 * cursor then counts positions within that selection, loading a record's values as it moves.
 * Damaged copies of the same bytes cover the refusals.
 */
#include <gtest/gtest.h>

#include "lighting/table_file.h"
#include "lighting_fixtures.h"
#include "table_bytes.h"

using namespace lighting_test;

namespace {

// Name, type and width: type 0 holds text, 1 a whole number, 2 a real. The mixed case of Familia
// lets the tests see that names are upper-cased on opening.
const std::vector<Field> kFields = {
    {"Familia", 0, 10}, {"MODELO", 0, 8}, {"NUM", 1, 4}, {"REAL", 2, 8}, {"FOTO", 0, 4}};

// Equal keys lie apart in the file, so the order of ties shows. A10 sorts before A9 because models
// compare as text and '1' is below '9'.
std::vector<std::vector<Cell>> Records()
{
    return {
        {"B", "B2", 5, 2.5, "ABCD"},         // 0: a text filling its width
        {"A", "A9", 3, 1.0, std::string("AB\0D", 4)},
        {"C", "C1", 7, 3.5, "x"},
        {"B", "B1", 5, 0.5, "x"},
        {"A", "A10", 1, 1.0, "x"},
        {"B", "B3", 9, 2.5, "x"},
        {"D", "D1", 5, 4.0, "x"},
    };
}

std::string CatalogPath()
{
    // Written once per process, on the first call; the tests sharing it must not change the file.
    static const std::string path = WriteTemp("table.vqd", MakeTable(kFields, Records()));
    return path;
}

// MODELO of each record of the selection, walked as the callers walk it.
std::vector<std::string> Walk(CTableFile& t)
{
    std::vector<std::string> models;
    for (t.First(); !t.AtEnd(); t.Next()) models.push_back(t.GetValueText("MODELO").c_str());
    return models;
}

}  // namespace

TEST(TableFile, OpenFailuresLeaveAnEmptyTable)
{
    const std::string good = MakeTable(kFields, Records());
    std::string intSize3 = good;
    // Field descriptions start at byte 7 and take 27 bytes each, type at 25 and width at 26. NUM
    // is field 2, so byte 7 + 54 + 26 = 87 is its width.
    intSize3[7 + 27 * 2 + 26] = 3;
    std::string badIndex = good;
    // The last four bytes are the final index entry, low byte first; records run from 0 to 6.
    badIndex[good.size() - 4] = 50;
    std::string negativeRecords = good;
    // The record count follows the five descriptions, at byte 142; with all bits set it reads as
    // -1.
    negativeRecords.replace(7 + 27 * 5, 4, "\xff\xff\xff\xff");
    std::string hugeFields = good;
    // Reads as 2147483647 fields, whose descriptions would overflow a 32-bit size.
    hugeFields.replace(3, 4, "\xff\xff\xff\x7f");
    std::string badType = good;
    badType[7 + 25] = 7;
    struct Case {
        const char* what;
        std::string bytes;
        int result;
    };
    // Result 2 means a wrong magic, 3 contents that do not hold together. The last case passes its
    // length because the bytes contain zeros.
    const Case cases[] = {
        {"magic differs", "VQE" + good.substr(3), 2},
        {"shorter than the magic", "VQ", 2},
        {"records cut off", good.substr(0, 200), 3},
        {"last index cut off", good.substr(0, good.size() - 1), 3},
        {"integer field of 3 bytes", intSize3, 3},
        {"index entry beyond the records", badIndex, 3},
        {"negative record count", negativeRecords, 3},
        {"field count beyond the file", hugeFields, 3},
        {"unknown field type", badType, 3},
        {"records without fields", std::string("VQD\0\0\0\0\xff\xff\xff\x0f", 11), 3},
    };
    for (const Case& c : cases) {
        CTableFile t;
        EXPECT_EQ(t.Open(WriteTemp("bad.vqd", c.bytes).c_str()), c.result) << c.what;
        EXPECT_EQ(t.AtEnd(), 1) << c.what;
        EXPECT_EQ(t.FieldIndex("MODELO"), -1) << c.what;
        EXPECT_EQ(t.GetSelectionCount(), 0) << c.what;
        t.Query("FAMILIA=A@MODELO");
        EXPECT_EQ(t.First(), 0) << c.what;
    }
    CTableFile t;
    EXPECT_EQ(t.Open(ProcessTempDir().File("missing.vqd").c_str()), 1);
    EXPECT_EQ(t.AtEnd(), 1);
}

TEST(TableFile, TextFieldsOfSizeZeroReadEmpty)
{
    CTableFile t;
    // Records without bytes still count: three are walked, unlike a table with no fields, which is
    // refused.
    ASSERT_EQ(t.OpenBytes(MakeTable({{"A", 0, 0}, {"B", 0, 0}}, {{"", ""}, {"", ""}, {"", ""}})), 0);
    EXPECT_EQ(t.AtEnd(), 0);
    EXPECT_EQ(t.GetValueText("A"), "");
    t.Query("A=@B");
    int walked = 0;
    for (t.First(); !t.AtEnd(); t.Next()) ++walked;
    EXPECT_EQ(walked, 3);
}

TEST(TableFile, OpenLoadsTheFirstRecordAndNamesAreUpperCase)
{
    CTableFile t;
    ASSERT_EQ(t.Open(CatalogPath().c_str()), 0);
    EXPECT_EQ(t.AtEnd(), 0);
    EXPECT_EQ(t.GetValueText("MODELO"), "B2");
    EXPECT_EQ(t.FieldIndex("FAMILIA"), 0);
    EXPECT_EQ(t.FieldIndex("Familia"), -1);
    EXPECT_EQ(t.FieldIndex("familia"), -1);
    EXPECT_EQ(t.GetValueText("FOTO"), "ABCD");
    // Numeric fields give no text, just like an unknown name.
    EXPECT_EQ(t.GetValueText("NUM"), "");
    EXPECT_EQ(t.GetValueText("REAL"), "");
    EXPECT_EQ(t.GetValueText("NONE"), "");
    ASSERT_EQ(t.LoadRecord(1), 1);
    EXPECT_EQ(t.GetValueText("FOTO"), "AB");
    // A refused record number keeps both the loaded values and the position, here record 1.
    EXPECT_EQ(t.LoadRecord(7), 0);
    EXPECT_EQ(t.LoadRecord(-1), 0);
    EXPECT_EQ(t.GetValueText("MODELO"), "A9");
    EXPECT_EQ(t.GetPosition(), 1);
    t.Close();
    EXPECT_EQ(t.AtEnd(), 1);
    EXPECT_EQ(t.FieldIndex("MODELO"), -1);
    EXPECT_EQ(t.GetValueText("MODELO"), "");
}

TEST(TableFile, Queries)
{
    struct Case {
        const char* query;
        std::vector<std::string> models;
    };
    // Also the result of a query that cannot be applied: the earlier NUM=9 selection of one record
    // gives way to all seven.
    const std::vector<std::string> fileOrder = {"B2", "A9", "C1", "B1", "A10", "B3", "D1"};
    // The name before = is found in either case, the one after @ only in upper case. Without a
    // usable second field, ties keep file order.
    const Case cases[] = {
        {"FAMILIA=A@MODELO", {"A10", "A9"}},
        {"familia=A@MODELO", {"A10", "A9"}},
        {"FAMILIA=A@modelo", {"A9", "A10"}},    // FIELD2 unknown: FAMILIA order
        {"FAMILIA=A", {"A9", "A10"}},           // run at the first position
        {"FAMILIA=B@MODELO", {"B1", "B2", "B3"}},  // run of three in the middle
        {"FAMILIA=B@", {"B2", "B1", "B3"}},
        {"FAMILIA=B@FAMILIA", {"B2", "B1", "B3"}},
        {"FAMILIA=D", {"D1"}},                  // run at the last position
        {"FAMILIA=E", {}},
        {"FAMILIA=a", {}},                      // values are case-sensitive
        {"FAMILIA= A", {}},                     // and not trimmed
        {"NUM=5", {"B2", "B1", "D1"}},
        {"NUM=5@MODELO", {"B1", "B2", "D1"}},
        {"NUM=5.9", {"B2", "B1", "D1"}},        // taken as a whole number
        {"REAL=2.5", {"B2", "B3"}},
        {"REAL=1", {"A9", "A10"}},
        {"REAL=4", {"D1"}},
        {"", fileOrder},
        {"FAMILIA", fileOrder},
        {"COLOR=A", fileOrder},
    };
    for (const Case& c : cases) {
        CTableFile t;
        ASSERT_EQ(t.Open(CatalogPath().c_str()), 0);
        t.Query("NUM=9");  // a query searches all records, whatever was selected before
        t.Query(c.query);
        EXPECT_EQ(t.AtEnd(), c.models.empty() ? 1 : 0) << c.query;
        // The query itself has loaded the first match, before Walk calls First.
        if (!c.models.empty()) {
            EXPECT_EQ(t.GetValueText("MODELO"), c.models[0].c_str()) << c.query;
        }
        EXPECT_EQ(Walk(t), c.models) << c.query;
        EXPECT_EQ(t.GetSelectionCount(), int(c.models.size())) << c.query;
    }
}

TEST(TableFile, CursorMoves)
{
    CTableFile t;
    ASSERT_EQ(t.Open(CatalogPath().c_str()), 0);
    t.OrderByName("MODELO");
    // Ordering leaves the cursor behind the last record, so a caller must call First before
    // reading values.
    EXPECT_EQ(t.AtEnd(), 1);
    EXPECT_EQ(t.GetPosition(), 7);
    EXPECT_EQ(Walk(t), (std::vector<std::string>{"A10", "A9", "B1", "B2", "B3", "C1", "D1"}));
    t.OrderByName("modelo");  // unknown: nothing changes
    EXPECT_EQ(t.GetSelectionCount(), 7);

    t.Query("FAMILIA=B@MODELO");
    // Too large a position is limited to the last one: three matches give position 2.
    EXPECT_EQ(t.Move(100), 1);
    EXPECT_EQ(t.GetPosition(), 2);
    EXPECT_EQ(t.GetValueText("MODELO"), "B3");
    t.Next();  // behind the last: every value cleared
    EXPECT_EQ(t.AtEnd(), 1);
    EXPECT_EQ(t.GetPosition(), 3);
    EXPECT_EQ(t.GetValueText("MODELO"), "");
    EXPECT_EQ(t.GetValueText("FAMILIA"), "");
    EXPECT_EQ(t.First(), 1);
    EXPECT_EQ(t.Move(1), 1);
    EXPECT_EQ(t.GetValueText("MODELO"), "B2");
    EXPECT_EQ(t.Move(-5), 0);  // below the first: nothing loaded, the values stay
    EXPECT_EQ(t.GetValueText("MODELO"), "B2");
}
