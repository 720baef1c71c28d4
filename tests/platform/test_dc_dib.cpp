// Device-independent sections: BMP files kept as stored, and drawn-on sections read back.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "platform/dc.h"
#include "tests/platform/test_dc_support.h"

namespace {

// Writes the low byte first, as BMP headers require: 40 becomes 28 00 in hex.
void Put16(QByteArray& b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// The low half goes first, so all four bytes end up in little-endian order.
void Put32(QByteArray& b, uint32_t v)
{
    Put16(b, int(v & 0xFFFF));
    Put16(b, int(v >> 16));
}

// A BMP file of padded rows as given (in file order), with a colour table.
QByteArray Bmp(int width, int height, int bits, const std::vector<RGBQUAD>& colours, const QByteArray& rows,
               int compression = 0)
{
    QByteArray b("BM");
    // The file header takes 14 bytes and the info header 40, then each colour takes 4; with four
    // colours the rows start at byte 70.
    int offset = 54 + 4 * int(colours.size());
    Put32(b, uint32_t(offset + rows.size()));
    Put32(b, 0);
    Put32(b, uint32_t(offset));
    Put32(b, 40);
    Put32(b, uint32_t(width));
    // The cast keeps the bits of a negative height, so -2 is stored as 0xFFFFFFFE and marks a
    // top-down file.
    Put32(b, uint32_t(height));
    Put16(b, 1);
    Put16(b, bits);
    Put32(b, uint32_t(compression));
    Put32(b, uint32_t(rows.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, uint32_t(colours.size()));
    Put32(b, 0);
    for (const RGBQUAD& q : colours) {
        b.append(char(q.rgbBlue));
        b.append(char(q.rgbGreen));
        b.append(char(q.rgbRed));
        b.append(char(0));
    }
    b.append(rows);
    return b;
}

// The fields run blue, green, red, so {0, 0, 255, 0} is red. The row data in the cases below uses
// positions in this table.
const std::vector<RGBQUAD> kTable = {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 255, 0, 0}, {255, 0, 0, 0}};  // black red green blue

// The files go into a temporary directory that is removed along with the fixture.
class DcDib : public ::testing::Test {
protected:
    void SetUp() override { EnsureTestApp(); }
    std::string Put(const char* name, const QByteArray& bytes) { return WriteTestFile(dir, name, bytes); }
    QTemporaryDir dir;
};

TEST_F(DcDib, BmpFilesKeepTheirDepthColoursAndRows)
{
    struct Case {
        const char* name;
        int bits, height;
        QByteArray rows;     // as stored
        int stride;
        COLORREF topLeft, bottomRight;
    } cases[] = {
        // 3 x 2 at 8 bits, bottom-up: bottom row 1 2 3, top row 3 0 1.
        {"eight.bmp", 8, 2, QByteArray::fromHex("01020300" "03000100"), 4, RGB(0, 0, 255), RGB(0, 0, 255)},
        // 4 bits, two pixels a byte: bottom row red green, top row blue black.
        {"four.bmp", 4, 2, QByteArray::fromHex("12000000" "30000000"), 4, RGB(0, 0, 255), RGB(0, 255, 0)},
        // 1 bit: bottom row 1 0, top row 0 1 (black and red).
        {"one.bmp", 1, 2, QByteArray::fromHex("80000000" "40000000"), 4, RGB(0, 0, 0), RGB(0, 0, 0)},
        // 24 bits, top-down (negative height): top row red red, bottom row blue green.
        {"top.bmp", 24, -2, QByteArray::fromHex("0000ff0000ff0000" "ff000000ff000000"), 8, RGB(255, 0, 0),
         RGB(0, 255, 0)},
    };
    for (const Case& c : cases) {
        // The widths leave padding in every row: three 8-bit pixels fill 3 of 4 bytes, and two
        // 24-bit pixels fill 6 of 8.
        int width = c.bits == 24 ? 2 : (c.bits == 8 ? 3 : 2);
        // One bit can address only two colours. The other palette cases store four, fewer than
        // their depth allows, so the count read back below must come from the file.
        std::vector<RGBQUAD> table = c.bits <= 8 ? std::vector<RGBQUAD>(kTable.begin(), kTable.begin() + (c.bits == 1 ? 2 : 4))
                                                 : std::vector<RGBQUAD>();
        std::string path = Put(c.name, Bmp(width, c.height, c.bits, table, c.rows));
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.LoadBitmapFile(path.c_str())) << c.name;
        BITMAP info;
        bitmap.GetBitmap(&info);
        EXPECT_EQ(info.bmWidth, width) << c.name;
        EXPECT_EQ(info.bmHeight, 2) << c.name;
        EXPECT_EQ(info.bmBitsPixel, c.bits) << c.name;
        EXPECT_EQ(info.bmWidthBytes, c.stride) << c.name;
        ASSERT_NE(info.bmBits, nullptr);
        // Rows are held bottom-up whatever the file's order.
        QByteArray held(static_cast<const char*>(info.bmBits), c.stride * 2);
        // For the top-down case the two stored rows are swapped to get the expected bottom-up
        // order.
        QByteArray bottomUp = c.height > 0 ? c.rows : c.rows.mid(c.stride) + c.rows.left(c.stride);
        EXPECT_EQ(held, bottomUp) << c.name;
        // The image is addressed from the top: in the first case its top row is 3 0 1, and entry 3
        // is blue.
        EXPECT_EQ(PixelAt(bitmap.Image(), 0, 0), c.topLeft) << c.name;
        EXPECT_EQ(PixelAt(bitmap.Image(), width - 1, 1), c.bottomRight) << c.name;

        CDC memory;
        memory.CreateCompatibleDC(nullptr);
        memory.SelectObject(&bitmap);
        RGBQUAD read[8] = {};
        // Eight entries are requested but only those in the table are counted, so the 24-bit
        // bitmap gives 0.
        EXPECT_EQ(GetDIBColorTable(&memory, 0, 8, read), UINT(table.size())) << c.name;
        if (!table.empty()) {
            EXPECT_EQ(read[1].rgbRed, table[1].rgbRed) << c.name;
            // Reading can start partway through the table, here at entry 1 for one entry.
            EXPECT_EQ(GetDIBColorTable(&memory, 1, 1, read), 1u);
        }
    }
}

TEST_F(DcDib, DamagedBmpFilesAreRefused)
{
    // The bad files mostly depart from this sound one in a single respect, such as three missing
    // bytes at the end or a changed first letter.
    QByteArray good = Bmp(3, 2, 8, kTable, QByteArray::fromHex("01020300" "03000100"));
    QByteArray wrongMagic = good;
    wrongMagic[0] = 'X';
    struct Case { const char* name; QByteArray bytes; } cases[] = {
        {"short.bmp", good.left(good.size() - 3)},
        {"magic.bmp", wrongMagic},
        {"rle.bmp", Bmp(3, 2, 8, kTable, QByteArray::fromHex("01020300" "03000100"), 1)},
        {"depth.bmp", Bmp(3, 2, 16, {}, QByteArray(16, 0))},
        {"tiny.bmp", QByteArray("BM")},
    };
    for (const Case& c : cases) {
        CBitmap bitmap;
        EXPECT_FALSE(bitmap.LoadBitmapFile(Put(c.name, c.bytes).c_str())) << c.name;
        // A refused load must also leave the object without a handle.
        EXPECT_EQ(bitmap.GetSafeHandle(), nullptr) << c.name;
    }
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmapFile(dir.filePath("none.bmp").toUtf8().constData()));
}

TEST_F(DcDib, GreySectionDrawnOnReadsBackAsPaletteIndices)
{
    BITMAPINFO grey;
    grey.bmiHeader.biWidth = 8;
    grey.bmiHeader.biHeight = 4;
    grey.bmiHeader.biBitCount = 8;
    for (int i = 0; i < 256; ++i)
        grey.bmiColors[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    CBitmap section;
    // The grey palette maps each index to the same level, so a drawn grey of 100 should read back
    // as byte 100.
    ASSERT_TRUE(section.CreateDIBSection(&grey));
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    memory.SelectObject(&section);
    CBrush white(RGB(255, 255, 255));
    RECT all{0, 0, 8, 4};
    memory.FillRect(&all, &white);
    memory.SetPixel(0, 0, RGB(100, 100, 100));  // top-left
    memory.SetPixel(7, 3, RGB(0, 0, 0));        // bottom-right

    BITMAPINFO out = {};
    out.bmiHeader.biBitCount = 8;
    // Without a buffer the call only fills in the header: 8 x 4 one-byte pixels give an image size
    // of 32.
    EXPECT_EQ(GetDIBits(&memory, &section, 0, 4, nullptr, &out, DIB_RGB_COLORS), 4);
    EXPECT_EQ(out.bmiHeader.biWidth, 8);
    EXPECT_EQ(out.bmiHeader.biSizeImage, 32u);
    // The sign of the height chooses the row order, so it is set before the call that fetches the
    // rows.
    out.bmiHeader.biHeight = 4;  // bottom-up
    std::vector<BYTE> rows(32, 0xEE);
    EXPECT_EQ(GetDIBits(&memory, &section, 0, 4, rows.data(), &out, DIB_RGB_COLORS), 4);
    // Pixel (7, 3) is the last of the bottom row, so it is byte 7; the top row starts at 3 x 8 =
    // 24.
    EXPECT_EQ(rows[7], 0);        // the bottom row comes first
    EXPECT_EQ(rows[24], 100);     // the top row last
    EXPECT_EQ(rows[10], 255);
    EXPECT_EQ(out.bmiColors[77].rgbGreen, 77);  // the section's table is handed over

    std::vector<BYTE> two(16, 0xEE);
    // Rows are counted from the bottom, so row 3 is the top one and begins with 100. Five rows are
    // asked for from there but the section ends after one, leaving the second half of the buffer
    // untouched.
    EXPECT_EQ(GetDIBits(&memory, &section, 3, 5, two.data(), &out, DIB_RGB_COLORS), 1);  // only row 3 exists
    EXPECT_EQ(two[0], 100);
    EXPECT_EQ(two[8], 0xEE);
}

}  // namespace
