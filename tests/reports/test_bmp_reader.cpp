/*
 * Builds small BMP files in memory, parses them and compares what comes out with the description
 * they were built from. One description, 5 x 3 pixels at a chosen depth, feeds both the writer of
 * the bytes and the expected rows, so the reader is checked without sample files on disk. The
 * refusal tests start from that same good 8-bit file, damage one thing in it and expect a
 * particular result code. A last test goes through the file system with a path that does not
 * exist.
 */
#include <functional>

#include <gtest/gtest.h>

#include "reports/bmp_reader.h"
#include "tests/reports/bmp_fixture.h"

namespace {

// Picture of 5 x 3 pixels where every pixel differs from its neighbours.
BmpSpec Spec(int bits, bool topDown = false)
{
    BmpSpec s;
    s.bits = bits;
    s.width = 5;
    s.height = 3;
    s.topDown = topDown;
    // A 24-bit picture holds its colours in the pixels, so its palette stays empty; the other
    // depths get one entry per value, 16 for 4 bits.
    if (bits != 24)
        s.palette = GreyPalette(1 << bits);
    const uint32_t mask = bits == 24 ? 0xFFFFFF : (1u << bits) - 1;
    // The multiplication binds tighter than the mask. Pixel (0, 0) is 0x10305, which is 5 at 8
    // bits; at 1 bit the odd factor leaves the parity of x + y + 1, a checkerboard.
    s.pixel = [mask](int x, int y) { return uint32_t(x * 7 + y * 3 + 1) * 0x10305u & mask; };
    return s;
}

TEST(BmpReader, ReadsEachDepthBottomUpWithItsColourTable)
{
    for (int bits : {1, 4, 8, 24}) {
        for (bool topDown : {false, true}) {
            const BmpSpec spec = Spec(bits, topDown);
            DibPicture picture;
            ASSERT_EQ(ParseBmp(MakeBmp(spec), picture), BmpResult::ok) << bits;
            EXPECT_EQ(picture.bits, bits);
            EXPECT_EQ(picture.width, 5);
            EXPECT_EQ(picture.height, 3);
            // Stored row r is displayed row height - 1 - r, whichever way the file ran.
            std::string rows;
            for (int r = 0; r < 3; ++r)
                rows += BmpRow(spec, 2 - r);
            EXPECT_EQ(std::string(picture.rows.begin(), picture.rows.end()), rows) << bits << topDown;
            // Stops before the loop indexes the parsed palette by the expected size; at 24 bits
            // both are empty and the loop does nothing.
            ASSERT_EQ(picture.palette.size(), spec.palette.size());
            for (size_t i = 0; i < spec.palette.size(); ++i)
                EXPECT_EQ(picture.palette[i].red, spec.palette[i].red) << i;
        }
    }
}

TEST(BmpReader, PadsAShortColourTableWithBlack)
{
    BmpSpec spec = Spec(8);
    // Pixel (0, 0) has value 5, already past these three colours, so the reader must supply the
    // missing entries up to 255.
    spec.palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    DibPicture picture;
    ASSERT_EQ(ParseBmp(MakeBmp(spec), picture), BmpResult::ok);
    ASSERT_EQ(picture.palette.size(), 256u);
    EXPECT_EQ(picture.palette[2].blue, 255);
    EXPECT_EQ(picture.palette[3].red + picture.palette[3].green + picture.palette[255].blue, 0);
}

struct DamageCase {
    const char* name;
    std::function<void(std::string&)> damage;
    BmpResult result;
};

class DamagedBmp : public testing::TestWithParam<DamageCase> {};

// Writes v with its lowest byte first, as BMP headers store numbers: 300 becomes 2C 01 00 00. The
// string must already reach at + 3.
void Set32(std::string& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char((v >> (8 * i)) & 0xFF);
}

TEST_P(DamagedBmp, IsRefusedWithItsReason)
{
    std::string bytes = MakeBmp(Spec(8));
    GetParam().damage(bytes);
    DibPicture picture;
    EXPECT_EQ(ParseBmp(bytes, picture), GetParam().result);
}

// Offsets follow the BMP headers: 10 is where the rows start, 14 the header size, 18 the width, 22
// the height, 28 the depth, 30 the compression and 46 the colour count. The value 300 exceeds the
// 256 colours of 8 bits, and 0x80000000 is a height whose sign cannot be turned in 32 bits. Case
// names become test names, so they must be unique and hold just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedBmp,
    testing::Values(DamageCase{"no_signature", [](std::string& b) { b[0] = 'X'; }, BmpResult::notBmp},
                    DamageCase{"cut_in_the_header", [](std::string& b) { b.resize(40); }, BmpResult::notBmp},
                    DamageCase{"header_size_too_small", [](std::string& b) { Set32(b, 14, 12); }, BmpResult::notBmp},
                    DamageCase{"header_size_past_the_end", [](std::string& b) { Set32(b, 14, 1u << 30); },
                               BmpResult::notBmp},
                    DamageCase{"last_row_cut", [](std::string& b) { b.pop_back(); }, BmpResult::badSize},
                    DamageCase{"rows_offset_past_the_end", [](std::string& b) { Set32(b, 10, 0xFFFFFFF0u); },
                               BmpResult::badSize},
                    DamageCase{"rows_inside_the_colour_table", [](std::string& b) { Set32(b, 10, 60); },
                               BmpResult::badSize},
                    DamageCase{"more_colours_than_the_depth", [](std::string& b) { Set32(b, 46, 300); },
                               BmpResult::badSize},
                    DamageCase{"zero_width", [](std::string& b) { Set32(b, 18, 0); }, BmpResult::badSize},
                    DamageCase{"negative_width", [](std::string& b) { Set32(b, 18, uint32_t(-5)); },
                               BmpResult::badSize},
                    DamageCase{"huge_height", [](std::string& b) { Set32(b, 22, 0x7FFFFFFF); }, BmpResult::badSize},
                    DamageCase{"most_negative_height", [](std::string& b) { Set32(b, 22, 0x80000000u); },
                               BmpResult::badSize},
                    DamageCase{"run_length_compressed", [](std::string& b) { Set32(b, 30, 1); },
                               BmpResult::unsupported},
                    DamageCase{"sixteen_bits", [](std::string& b) { b[28] = 16; }, BmpResult::unsupported},
                    DamageCase{"thirty_two_bits", [](std::string& b) { b[28] = 32; }, BmpResult::unsupported}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BmpReader, MissingFileCannotBeOpened)
{
    DibPicture picture;
    EXPECT_EQ(ReadBmpFile("/nonexistent/folder/Logo1.bmp", picture), BmpResult::cannotOpen);
}

}  // namespace
