// Bitmap and colour helpers: tables, pixel conversions and the BMP writer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <vector>

#include "lib/kpw_bitmaps.h"

namespace {

// Converts small pixel buffers between device order and DIB order, reads the lookup tables, and
// checks written BMP files field by field. Device rows run top down and are packed in these cases;
// DIB rows run bottom up and are padded to four bytes. The tables are globals that the conversions
// read, so the fixture fills them before each test. The two readers here take little-endian fields
// out of a file whatever the byte order of the host.
uint32_t Le32(const QByteArray& b, int at)
{
    // The cast to uint8_t comes first because char may be signed: in 3780, stored as C4 0E 00 00,
    // the byte C4 would otherwise spread its sign over the higher bits.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t Le16(const QByteArray& b, int at) { return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8); }

class KpwBitmaps : public ::testing::Test {
protected:
    // Runs before each test, so the one that zeroes the tables cannot affect those after it.
    void SetUp() override { KPWInicializacion(); }
};

TEST_F(KpwBitmaps, BufferSizesTablesAndColourLookups)
{
    // Rows are rounded up to four bytes: 3 pixels at 24 bits take 9, padded to 12, and two rows
    // make 24. At 4 bits, 3 pixels need 2 bytes, padded to 4.
    struct SizeCase { int bits, w, h, bytes; } sizes[] = {{24, 3, 2, 24}, {4, 3, 1, 4}, {32, 10, 10, 400}, {24, 4, 1, 12}};
    for (const SizeCase& c : sizes)
        EXPECT_EQ(KPWTamanoDestinoBMP(c.bits, c.w, c.h), c.bytes) << c.bits << " " << c.w << "x" << c.h;

    struct Level { int index, value; } b16[] = {{0, 0}, {1, 16}, {2, 24}, {30, 248}, {31, 255}};
    for (const Level& l : b16)
        EXPECT_EQ(KPWb16[l.index], l.value) << l.index;
    // The way back picks the lowest level whose value is not below the input: 16 is level 1
    // exactly, while 17 already goes to level 2, whose value is 24.
    struct Back { int value, level; } ib16[] = {{0, 0}, {1, 1}, {16, 1}, {17, 2}, {24, 2}, {248, 30}, {249, 31}, {255, 31}};
    for (const Back& b : ib16)
        EXPECT_EQ(KPWib16[b.value], b.level) << b.value;

    // The low byte comes first, so 0x00, 0xF8 is the word 0xF800, with its top five bits set for
    // red.
    struct Word { unsigned char low, high; int r, g, b; } words[] = {
        {0xFF, 0xFF, 255, 255, 255}, {0x1F, 0x00, 0, 0, 255}, {0x00, 0xF8, 255, 0, 0}, {0x00, 0x00, 0, 0, 0}};
    for (const Word& w : words) {
        KPWRgb c = KPWDe16BitToRGB(w.low, w.high);
        EXPECT_EQ(c.r, w.r);
        EXPECT_EQ(c.g, w.g);
        EXPECT_EQ(c.b, w.b);
    }

    // The four-bit row test further down relies on silver being 7, white 15 and navy 4.
    struct Index { int r, g, b; int index; } indices[] = {
        {192, 192, 192, 7}, {1, 2, 3, 0}, {255, 255, 255, 15}, {128, 0, 0, 1}, {0, 0, 128, 4}};
    for (const Index& i : indices)
        EXPECT_EQ(KPWDeRGBa4Bit(KPWRgb(i.r, i.g, i.b)), i.index) << i.r << "," << i.g << "," << i.b;
}

TEST_F(KpwBitmaps, SixteenBitPixelsKeepRedInTheHighBitsBothWays)
{
    // Two 16-bit pixels: pure red, pure blue.
    unsigned char device[4] = {0x00, 0xF8, 0x1F, 0x00};
    // Two pixels take 6 bytes, padded to 8.
    std::vector<unsigned char> dib(size_t(KPWTamanoDestinoBMP(24, 2, 1)), 0xEE);
    ASSERT_EQ(KPWCDCToBMP(device, 4, dib.data(), int(dib.size()), 2, 1, 16, 24), KPW_BMP_OK);
    EXPECT_EQ(dib[0], 0);  // blue, green, red of the red pixel
    EXPECT_EQ(dib[2], 255);
    EXPECT_EQ(dib[3], 255);  // the blue pixel
    EXPECT_EQ(dib[5], 0);
    unsigned char back[4] = {};
    // The round trip is exact because 255 maps back to level 31, which fills the five bits again.
    ASSERT_EQ(KPWBMPToCDC(dib.data(), int(dib.size()), back, 4, 2, 1, 16), KPW_BMP_OK);
    EXPECT_EQ(std::memcmp(back, device, 4), 0);
}

TEST_F(KpwBitmaps, TwentyFourBitRowsComeOutBottomUpAndBackTopDown)
{
    // 2 x 2 at 32 bits, top row red red, bottom row blue green.
    unsigned char device[16] = {0, 0, 255, 0, 0, 0, 255, 0, 255, 0, 0, 0, 0, 255, 0, 0};
    std::vector<unsigned char> dib(size_t(KPWTamanoDestinoBMP(24, 2, 2)), 0xEE);
    ASSERT_EQ(KPWCDCToBMP(device, 16, dib.data(), int(dib.size()), 2, 2, 32, 24), KPW_BMP_OK);
    // The bottom row, blue and green, comes first, followed by two padding bytes that still hold
    // the fill.
    const unsigned char expected[16] = {255, 0, 0, 0, 255, 0, 0xEE, 0xEE, 0, 0, 255, 0, 0, 255, 0xEE, 0xEE};
    EXPECT_EQ(std::memcmp(dib.data(), expected, 16), 0);  // padding is left alone

    unsigned char back[16];
    // The fill is neither 0 nor a colour used here, so the comparison also proves that the fourth
    // byte of each pixel is written as 0.
    std::memset(back, 0x77, sizeof back);
    ASSERT_EQ(KPWBMPToCDC(dib.data(), int(dib.size()), back, 16, 2, 2, 32), KPW_BMP_OK);
    EXPECT_EQ(std::memcmp(back, device, 16), 0);

    unsigned char back24[12];
    // 12 bytes for two rows means 6 per row: 24-bit device rows carry no padding here.
    ASSERT_EQ(KPWBMPToCDC(dib.data(), int(dib.size()), back24, 12, 2, 2, 24), KPW_BMP_OK);
    const unsigned char top24[6] = {0, 0, 255, 0, 0, 255};
    EXPECT_EQ(std::memcmp(back24, top24, 6), 0);
}

TEST_F(KpwBitmaps, FourBitRowsHoldPaletteIndicesHighNibbleFirst)
{
    // Three 24-bit pixels: silver, white, navy; the row keeps its place.
    unsigned char device[9] = {192, 192, 192, 255, 255, 255, 128, 0, 0};
    unsigned char dib[4];
    std::memset(dib, 0xEE, sizeof dib);
    ASSERT_EQ(KPWCDCToBMP(device, 9, dib, 4, 3, 1, 24, 4), KPW_BMP_OK);
    EXPECT_EQ(dib[0], 0x7F);
    EXPECT_EQ(dib[1], 0x40);  // navy, then the spare half byte as 0
    // Unlike in the 24-bit rows, the padding is overwritten with 0, since the buffer was filled
    // with 0xEE.
    EXPECT_EQ(dib[2], 0);
    EXPECT_EQ(dib[3], 0);
}

TEST_F(KpwBitmaps, ConversionsRefuseShortBuffersAndUnknownDepths)
{
    unsigned char device[16] = {};
    std::vector<unsigned char> dib(16, 0xEE);
    // The row length follows from the buffer size divided by the height, so a short source shows
    // up as short rows: 12 / 2 is 6, while two 32-bit pixels need 8.
    struct Case { int srcSize, dstSize, srcBits, dstBits, result; } toDib[] = {
        {16, 16, 32, 24, KPW_BMP_OK},
        {16, 15, 32, 24, KPW_BMP_BAD_SIZE},  // the destination needs 16 bytes
        {12, 16, 32, 24, KPW_BMP_BAD_SIZE},  // rows of 6 bytes cannot hold 2 pixels of 4
        {16, 16, 8, 24, KPW_BMP_BAD_DEPTH},
        {16, 16, 32, 8, KPW_BMP_BAD_DEPTH},
    };
    for (const Case& c : toDib) {
        // Refilled for each case, since the successful one writes zeros that would break the
        // untouched check after it.
        std::fill(dib.begin(), dib.end(), 0xEE);
        EXPECT_EQ(KPWCDCToBMP(device, c.srcSize, dib.data(), c.dstSize, 2, 2, c.srcBits, c.dstBits), c.result);
        if (c.result != KPW_BMP_OK) {
            EXPECT_EQ(dib[0], 0xEE);  // untouched
        }
    }
    EXPECT_EQ(KPWCDCToBMP(nullptr, 16, dib.data(), 16, 2, 2, 32, 24), KPW_BMP_BAD_SIZE);
    EXPECT_EQ(KPWCDCToBMP(device, 16, dib.data(), 16, 0, 2, 32, 24), KPW_BMP_OK);  // nothing to do

    unsigned char out[16];
    EXPECT_EQ(KPWBMPToCDC(dib.data(), 16, out, 16, 2, 2, 32), KPW_BMP_OK);
    // Two 24-bit pixels need 6 bytes a row, and 10 / 2 gives only 5.
    EXPECT_EQ(KPWBMPToCDC(dib.data(), 10, out, 16, 2, 2, 32), KPW_BMP_BAD_SIZE);  // rows of 5 bytes
    EXPECT_EQ(KPWBMPToCDC(dib.data(), 16, out, 12, 2, 2, 32), KPW_BMP_BAD_SIZE);
    EXPECT_EQ(KPWBMPToCDC(dib.data(), 16, out, 16, 2, 2, 8), KPW_BMP_BAD_DEPTH);
}

TEST_F(KpwBitmaps, UnfilledTablesGiveBlackAndIndexZero)
{
    // The tables as the library starts: all zero.
    std::memset(KPWb16, 0, sizeof KPWb16);
    // Both directions have their own table, so each must be cleared along with the palette; the
    // next SetUp fills them again.
    std::memset(KPWib16, 0, sizeof KPWib16);
    for (KPWRgb& c : KPWpaleta)
        c = KPWRgb();
    KPWRgb c = KPWDe16BitToRGB(0xFF, 0xFF);
    EXPECT_EQ(c.r + c.g + c.b, 0);
    EXPECT_EQ(KPWDeRGBa4Bit(KPWRgb(255, 255, 255)), 0);
    // The device bytes start at 0xAA, so the zeros below show that the pixel was written as black,
    // not skipped.
    unsigned char dib[4] = {255, 255, 255, 0}, device[2] = {0xAA, 0xAA};
    KPWBMPToCDC(dib, 4, device, 2, 1, 1, 16);
    EXPECT_EQ(device[0], 0);
    EXPECT_EQ(device[1], 0);
}

TEST_F(KpwBitmaps, GrabaBMPWritesTheHeaderAndThePixels)
{
    QTemporaryDir dir;
    QString path = dir.filePath("out.bmp");
    unsigned char pixels[16];
    for (int i = 0; i < 16; ++i)
        pixels[i] = static_cast<unsigned char>(i + 1);
    ASSERT_EQ(KPWGrabaBMP(path.toUtf8().constData(), pixels, 16, 2, 2, 24), KPW_BMP_OK);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray b = f.readAll();
    // 54 bytes of headers and two rows of 8.
    ASSERT_EQ(b.size(), 70);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    // Each entry is an offset, a width in bytes and the value there. Pixels start at 54, after
    // headers of 14 and 40 bytes, and 3780 pixels per metre is about 96 dpi.
    struct Field { int offset, size; uint32_t value; } fields[] = {
        {2, 4, 70}, {6, 2, 0}, {8, 2, 0}, {10, 4, 54}, {14, 4, 40}, {18, 4, 2}, {22, 4, 2}, {26, 2, 1},
        {28, 2, 24}, {30, 4, 0}, {34, 4, 16}, {38, 4, 3780}, {42, 4, 3780}, {46, 4, 0}, {50, 4, 0},
    };
    for (const Field& fd : fields)
        EXPECT_EQ(fd.size == 4 ? Le32(b, fd.offset) : Le16(b, fd.offset), fd.value) << "offset " << fd.offset;
    EXPECT_EQ(std::memcmp(b.constData() + 54, pixels, 16), 0);

    // Writing again replaces the old file.
    ASSERT_EQ(KPWGrabaBMP(path.toUtf8().constData(), pixels, 12, 1, 3, 24), KPW_BMP_OK);
    // Three rows of 4 bytes after the 54 of headers. The new file is shorter than the old 70
    // bytes, so a leftover tail would show.
    EXPECT_EQ(QFile(path).size(), 66);
}

TEST_F(KpwBitmaps, GrabaBMPReportsWhatItCannotWrite)
{
    QTemporaryDir dir;
    unsigned char pixels[16] = {};
    // The byte count must match exactly: 2 x 2 at 24 bits needs 16, so 12 is too few, and 1 x 1
    // needs 4, so 16 is too many.
    struct Case { QString path; int count, w, h, bits, result; } cases[] = {
        {dir.filePath("no/such/folder/x.bmp"), 16, 2, 2, 24, KPW_BMP_CANNOT_WRITE},
        {dir.path(), 16, 2, 2, 24, KPW_BMP_CANNOT_WRITE},  // a folder
        {dir.filePath("short.bmp"), 12, 2, 2, 24, KPW_BMP_BAD_SIZE},
        {dir.filePath("long.bmp"), 16, 1, 1, 24, KPW_BMP_BAD_SIZE},
        {dir.filePath("depth.bmp"), 16, 2, 2, 32, KPW_BMP_BAD_DEPTH},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KPWGrabaBMP(c.path.toUtf8().constData(), pixels, c.count, c.w, c.h, c.bits), c.result)
            << c.path.toStdString();
        // The folder case is left out because that path exists anyway; for the others, a refused
        // call must leave no file behind.
        if (c.path != dir.path()) {
            EXPECT_FALSE(QFile::exists(c.path));
        }
    }
}

}  // namespace
