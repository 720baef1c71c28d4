/*
 * Pins down the outline file's layout byte by byte and checks that reading undoes writing. The
 * file is a magic, a count and three fields per vertex, then a second count with four arc fields
 * per vertex, then two heights. Outlines are written in centimetres and held in metres, while
 * heights stay in metres. Most tests format a small room, alter its data or its bytes and look at
 * what the reader or writer makes of it; a refusal must leave the caller's output as it was.
 */
#include <gtest/gtest.h>

#include <string>

#include "editors/room/outline_file.h"
#include "tests/room_dialogs/outline_builder.h"
#include "tests/test_files.h"

namespace {

// Right-aligns a number in the ten characters of a coordinate field. The text may have at most ten
// characters, since the padding length is an unsigned difference.
std::string Field(const char* text) { return std::string(10 - std::string(text).size(), ' ') + text; }

// Heights are laid out the other way round: text first, then zero bytes up to ten.
std::string Height(const char* text) { return text + std::string(10 - std::string(text).size(), '\0'); }

// Five vertices for four walls, because an outline repeats its first vertex at the end.
OutlineFileData Square()
{
    return {Outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}), {}, 3.0, 0.0};
}

// A room with two arc walls, numbered in wall order.
OutlineFileData ArcRoom()
{
    // Arc 1 belongs to the wall from (10, 0) to (10, 10) and arc 2 to the closing wall, as each
    // number stands on the vertex where its wall ends.
    return {Outline({{0, 0}, {10, 0}, {10, 10, 1}, {0, 10}, {0, 0, 2}}),
            {12, 5, 11.5, 5, -2, 5, -1.25, 5.5}, 2.85, 0.75};
}

// Formats data that is expected to fit; a refusal fails the test and yields an empty string.
std::string Bytes(const OutlineFileData& data)
{
    std::string bytes;
    EXPECT_TRUE(FormatOutlineFile(data, bytes));
    return bytes;
}

TEST(OutlineFile, ASquareRoomIsWrittenFieldByField)
{
    // The magic is followed by a ten-digit count of vertex numbers: 5 vertices * 3 = 15.
    std::string expected = "TK30000000015";
    const char* corners[][2] = {{"0.00", "0.00"}, {"0.00", "1000.00"}, {"1000.00", "1000.00"}, {"1000.00", "0.00"},
                                {"0.00", "0.00"}};
    for (const auto& corner : corners) expected += Field(corner[0]) + Field(corner[1]) + Field("0.00");
    // The arc block has four fields for each vertex even in a room without arcs: 5 * 4 = 20, all
    // zero.
    expected += "0000000020";
    for (int i = 0; i < 20; ++i) expected += Field("0.00");
    expected += Height("3.00") + Height("0.00");
    const std::string bytes = Bytes(Square());
    // 13 header bytes + 5 * 30 for vertices + 10 for the arc count + 20 * 10 for arcs + 2 * 10 for
    // heights = 393.
    EXPECT_EQ(bytes.size(), 393u);
    EXPECT_EQ(bytes, expected);
}

TEST(OutlineFile, CentimetreFieldsKeepTheirSignAndComeBackInMetres)
{
    OutlineFileData data = Square();
    // Index 4 is the x of the second vertex. Its field starts at 13 + 30 = 43, and -0.005 m is
    // written as -0.50 cm.
    data.outline[4] = -0.005;
    const std::string bytes = Bytes(data);
    EXPECT_EQ(bytes.substr(43, 10), "     -0.50");
    OutlineFileData read;
    ASSERT_TRUE(ParseOutlineFile(bytes, read));
    EXPECT_DOUBLE_EQ(read.outline[4], -0.005);
    // A coordinate a hair below zero (as snapping leaves it) prints unsigned and reads back.
    data.outline[4] = -1e-7;
    const std::string nearZero = Bytes(data);
    EXPECT_EQ(nearZero.substr(43, 10), "      0.00");
    ASSERT_TRUE(ParseOutlineFile(nearZero, read));
    EXPECT_EQ(read.outline[4], 0.0);
}

TEST(OutlineFile, AnOutlineWithArcsRoundTripsByteForByte)
{
    const std::string bytes = Bytes(ArcRoom());
    OutlineFileData read;
    ASSERT_TRUE(ParseOutlineFile(bytes, read));
    EXPECT_EQ(Bytes(read), bytes);
    const OutlineFileData room = ArcRoom();
    ASSERT_EQ(read.outline.size(), room.outline.size());
    // Every fourth number is a vertex height, which the file has no field for, so it reads back as
    // 0.
    for (size_t i = 0; i < room.outline.size(); ++i)
        EXPECT_NEAR(read.outline[i], i % 4 == 3 ? 0.0 : room.outline[i], 1e-9) << i;
    ASSERT_EQ(read.arcs.size(), room.arcs.size());
    for (size_t i = 0; i < room.arcs.size(); ++i) EXPECT_NEAR(read.arcs[i], room.arcs[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(read.roomHeight, 2.85);
    EXPECT_DOUBLE_EQ(read.workPlaneHeight, 0.75);
}

TEST(OutlineFile, ArcsAreRenumberedInWallOrder)
{
    // Numbers 2 and 1 in wall order, a number on vertex 0, one number used twice, gaps.
    OutlineFileData data{Outline({{0, 0, 3}, {10, 0, 2}, {10, 10}, {0, 10, 1}, {-1, 5, 2}, {0, 0, 0}}),
                         {1, 1, 1, 1, 2, 2, 2, 2, 9, 9, 9, 9}, 3.0, 0.0};
    OutlineFileData read;
    ASSERT_TRUE(ParseOutlineFile(Bytes(data), read));
    // Numbers are given out afresh along the walls: 2, 1 and 2 become 1, 2 and 3. The 3 on vertex
    // 0 turns into 0, because no wall arrives there.
    const double numbers[] = {0, 1, 0, 2, 3, 0};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(read.outline[4 * i + 2], numbers[i]) << i;
    // Both walls of number 2 take the arc the last of them carries, as the file says.
    EXPECT_EQ(read.arcs, (std::vector<double>{2, 2, 2, 2, 1, 1, 1, 1, 2, 2, 2, 2}));
}

// Overwrites bytes in place on a copy, so the length stays the same and only the altered field can
// be the reason for a refusal.
std::string Replace(std::string bytes, size_t at, const std::string& with) { return bytes.replace(at, with.size(), with); }

TEST(OutlineFile, AMalformedFileIsRefusedAndLeavesTheOutlineAlone)
{
    const std::string good = Bytes(ArcRoom());
    // Offset of the arc count: 13 header bytes and 30 for each of 5 vertices, 163 in all.
    const size_t arcBlock = 13 + 30 * 5;
    // Each row spoils a valid file in one respect, except the empty and two-vertex ones, which are
    // made from nothing. Offset 13 + 30 * 2 + 20 is the arc number of the third vertex, after its
    // x and y; the last 20 bytes are the two heights.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"wrong magic", Replace(good, 0, "TK4")},
        {"truncated by one byte", good.substr(0, good.size() - 1)},
        {"cut after the vertices", good.substr(0, arcBlock)},
        {"one byte too many", good + '\0'},
        {"vertex count not a multiple of 3", Replace(good, 3, "0000000014")},
        {"vertex count beyond the file", Replace(good, 3, "0000000018")},
        {"negative vertex count", Replace(good, 3, "-000000015")},
        {"arc count not four per vertex", Replace(good, arcBlock, "0000000016")},
        {"negative arc number", Replace(good, 13 + 30 * 2 + 20, Field("-1.00"))},
        {"fractional arc number", Replace(good, 13 + 30 * 2 + 20, Field("1.50"))},
        {"letters in a coordinate", Replace(good, 13, Field("12a.00"))},
        {"an infinite coordinate", Replace(good, 13, Field("inf"))},
        {"a blank height", Replace(good, good.size() - 20, std::string(10, '\0'))},
        {"two vertices", "TK30000000006" + std::string(20 * 10, ' ').replace(0, 10, Field("0.00"))},
    };
    for (const auto& c : cases) {
        // Holds a different room from the file's, so even a partly stored result would show.
        OutlineFileData data = Square();
        EXPECT_FALSE(ParseOutlineFile(c.bytes, data)) << c.name;
        EXPECT_EQ(data.outline, Square().outline) << c.name;
        EXPECT_EQ(data.roomHeight, 3.0) << c.name;
    }
}

TEST(OutlineFile, AnOutlineThatDoesNotFitTheFieldsIsNotWritten)
{
    // Coordinates may fill ten characters: -10000 m needs eleven, as -1000000.00 cm. Heights may
    // not: 1000000.00 has exactly ten and is refused. Indices 4, 5 and 6 are the x, y and arc
    // number of the second vertex, and this room has only two arcs for a number to name.
    const struct {
        const char* name;
        // Names the height member to alter; null means that the value goes into the outline at the
        // given index.
        double OutlineFileData::*height;
        size_t coordinate;
        double value;
    } cases[] = {
        {"x at -10000 m", nullptr, 4, -10000.0},
        {"y at 100000 m", nullptr, 5, 100000.0},
        {"room height of ten characters", &OutlineFileData::roomHeight, 0, 1000000.0},
        {"arc number naming no arc", nullptr, 6, 3.0},
    };
    for (const auto& c : cases) {
        OutlineFileData data = ArcRoom();
        if (c.height) data.*c.height = c.value;
        else data.outline[c.coordinate] = c.value;
        std::string bytes = "unchanged";
        EXPECT_FALSE(FormatOutlineFile(data, bytes)) << c.name;
        EXPECT_EQ(bytes, "unchanged") << c.name;
    }
    OutlineFileData edge = ArcRoom();
    // The widest values that still fit, at ten characters each: -999999.00 and 9999999.00 in
    // centimetres.
    edge.outline[4] = -9999.99;
    edge.outline[5] = 99999.99;
    std::string bytes;
    EXPECT_TRUE(FormatOutlineFile(edge, bytes));
}

TEST(OutlineFile, FilesAnswerTheTextOfTheirFault)
{
    TempDir dir;
    OutlineFileData read;
    // The answers are text numbers, with 0 for success: 49 when the file cannot be opened, 71 when
    // its content is malformed and 423 when it cannot be written.
    EXPECT_EQ(ReadOutlineFile(dir.File("missing.tk3").c_str(), read), 49);
    ASSERT_EQ(WriteOutlineFile(dir.File("room.tk3").c_str(), ArcRoom()), 0);
    EXPECT_EQ(ReadAll(dir.File("room.tk3")), Bytes(ArcRoom()));
    EXPECT_EQ(ReadOutlineFile(dir.File("room.tk3").c_str(), read), 0);
    EXPECT_EQ(read.outline.size(), ArcRoom().outline.size());
    // 100 bytes end inside the vertex fields, which run from 13 to 163.
    WriteAll(dir.File("cut.tk3"), Bytes(ArcRoom()).substr(0, 100));
    EXPECT_EQ(ReadOutlineFile(dir.File("cut.tk3").c_str(), read), 71);
    EXPECT_EQ(WriteOutlineFile(dir.File("no/such/folder/room.tk3").c_str(), ArcRoom()), 423);
    OutlineFileData tooWide = ArcRoom();
    tooWide.outline[0] = 1e6;
    EXPECT_EQ(WriteOutlineFile(dir.File("wide.tk3").c_str(), tooWide), 423);
    // Data that does not fit its fields must not leave an empty or partial file behind.
    EXPECT_FALSE(std::filesystem::exists(dir.File("wide.tk3")));
}

}  // namespace
