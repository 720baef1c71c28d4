// Memory device contexts, bitmaps and the copies between them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/dc.h"
#include "tests/platform/test_dc_support.h"

namespace {

// Each test starts with a 2 x 2 bitmap already selected into a memory DC. Members are destroyed in
// reverse order, so the bitmap goes before the DC that may still hold it, and the DC has to cope
// with that.
class DcBitmaps : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&memory, 2, 2));
        // The DC's previous bitmap is kept so that a test can select it back.
        old = memory.SelectObject(&bitmap);
        ASSERT_NE(old, nullptr);
        // red green / blue black
        memory.SetPixel(0, 0, kRed);
        // Pixel (1, 1) is left unset; later checks expect it to be black, so they rely on a new
        // bitmap starting out as zeros.
        memory.SetPixel(1, 0, kGreen);
        memory.SetPixel(0, 1, kBlue);
    }
    CDC memory;
    CBitmap bitmap;
    CBitmap* old = nullptr;
};

TEST_F(DcBitmaps, CompatibleBitmapDescribesThirtyTwoBitRows)
{
    BITMAP info;
    ASSERT_GT(bitmap.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 2);
    EXPECT_EQ(info.bmHeight, 2);
    EXPECT_EQ(info.bmBitsPixel, 32);
    // Two pixels of four bytes each make 8 bytes a row, with no padding needed.
    EXPECT_EQ(info.bmWidthBytes, 8);
    CBitmap empty;
    EXPECT_EQ(empty.GetBitmap(&info), 0);
    EXPECT_FALSE(empty.CreateCompatibleBitmap(&memory, 0, 5));
}

TEST_F(DcBitmaps, BitmapBitsAreBlueGreenRedZeroTopDownAndCountBounded)
{
    // Drawing is ended before the bitmap's bytes are read and written directly.
    memory.DetachImage();
    unsigned char bits[20];
    std::memset(bits, 0xAA, sizeof bits);
    // The buffer offers 20 bytes, but 2 x 2 pixels of 4 bytes give 16, and that is the count
    // returned.
    EXPECT_EQ(bitmap.GetBitmapBits(sizeof bits, bits), 16);
    const unsigned char expected[16] = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::memcmp(bits, expected, 16), 0);
    EXPECT_EQ(bits[16], 0xAA);  // nothing past the pixels

    unsigned char part[6];
    std::memset(part, 0xAA, sizeof part);
    // The count is in bytes and may end inside a pixel: 5 bytes are the first pixel and the blue
    // byte of the second.
    EXPECT_EQ(bitmap.GetBitmapBits(5, part), 5);
    EXPECT_EQ(part[5], 0xAA);

    const unsigned char in[16] = {10, 20, 30, 99, 40, 50, 60, 99, 70, 80, 90, 99, 1, 2, 3, 99};
    EXPECT_EQ(bitmap.SetBitmapBits(sizeof in, in), 16);
    // The mask drops the top byte, so the 99 stored in each fourth byte does not affect the
    // comparison.
    EXPECT_EQ(bitmap.Image().pixel(1, 0) & 0xFFFFFF, 0x3C3228u);  // red 60, green 50, blue 40
    EXPECT_EQ(bitmap.Image().pixel(0, 1) & 0xFFFFFF, 0x5A5046u);
    // The source bytes here are 1, 2, 3, 99, which read back as 0x030201 because blue comes first.
    EXPECT_EQ(bitmap.SetBitmapBits(4, in + 12), 4);  // only the first pixel
    EXPECT_EQ(bitmap.Image().pixel(0, 0) & 0xFFFFFF, 0x030201u);
    EXPECT_EQ(bitmap.Image().pixel(1, 0) & 0xFFFFFF, 0x3C3228u);
}

TEST_F(DcBitmaps, BitBltCopiesPixelsToTheirPlace)
{
    QImage screen = WhiteImage(10, 10);
    CDC target;
    target.AttachImage(&screen);
    EXPECT_TRUE(target.BitBlt(4, 5, 2, 2, &memory, 0, 0, SRCCOPY));
    EXPECT_TRUE(target.BitBlt(0, 0, 1, 1, &memory, 1, 0, SRCCOPY));
    // The refused copy would put red at (0, 0), where the copy before it put green; the green
    // check at the end also shows that a refusal draws nothing.
    EXPECT_FALSE(target.BitBlt(0, 0, 1, 1, &memory, 0, 0, 0x00EE0086));  // only source copies
    target.DetachImage();
    EXPECT_EQ(PixelAt(screen, 4, 5), kRed);
    EXPECT_EQ(PixelAt(screen, 5, 5), kGreen);
    EXPECT_EQ(PixelAt(screen, 4, 6), kBlue);
    EXPECT_EQ(PixelAt(screen, 5, 6), kBlack);
    EXPECT_EQ(PixelAt(screen, 6, 5), kWhite);
    EXPECT_EQ(PixelAt(screen, 0, 0), kGreen);
}

TEST_F(DcBitmaps, StretchBltScalesAndMirrorsOnNegativeSizes)
{
    // A negative size runs back from the starting edge: x 4 with width -4 covers columns 3 down to
    // 0, so each case fills the same 4 x 4 image and only the orientation differs.
    struct Case { int x, y, w, h; COLORREF topLeft, topRight, bottomLeft; } cases[] = {
        {0, 0, 4, 4, kRed, kGreen, kBlue},
        {4, 0, -4, 4, kGreen, kRed, kBlack},  // mirrored left to right
        {0, 4, 4, -4, kBlue, kBlack, kRed},   // mirrored top to bottom
    };
    for (const Case& c : cases) {
        QImage screen = WhiteImage(4, 4);
        CDC target;
        target.AttachImage(&screen);
        // This mode does not blend neighbouring pixels, so the scaled colours can be compared
        // exactly.
        target.SetStretchBltMode(COLORONCOLOR);
        EXPECT_TRUE(target.StretchBlt(c.x, c.y, c.w, c.h, &memory, 0, 0, 2, 2, SRCCOPY));
        target.DetachImage();
        EXPECT_EQ(PixelAt(screen, 0, 0), c.topLeft) << c.w << "x" << c.h;
        // Each source pixel grows to a 2 x 2 block, so (1, 1) must match (0, 0).
        EXPECT_EQ(PixelAt(screen, 1, 1), c.topLeft) << c.w << "x" << c.h;
        EXPECT_EQ(PixelAt(screen, 3, 0), c.topRight) << c.w << "x" << c.h;
        EXPECT_EQ(PixelAt(screen, 0, 3), c.bottomLeft) << c.w << "x" << c.h;
    }
}

TEST_F(DcBitmaps, ABitmapCanBeSelectedBackAndOutlivesNoDeviceContext)
{
    EXPECT_EQ(memory.SelectObject(old), &bitmap);
    {
        CBitmap shortLived;
        shortLived.CreateCompatibleBitmap(&memory, 3, 3);
        memory.SelectObject(&shortLived);
    }
    // The DC fell back to its own bitmap: drawing goes on without touching freed memory.
    memory.SetPixel(0, 0, kRed);
    EXPECT_EQ(memory.GetPixel(0, 0), kRed);
    // A bitmap selected into one DC cannot be selected into another.
    CDC other;
    other.CreateCompatibleDC(nullptr);
    // The fixture's bitmap was deselected at the start of the test, so it must be held by this DC
    // again before the other one can refuse it.
    memory.SelectObject(&bitmap);
    EXPECT_EQ(other.SelectObject(&bitmap), nullptr);
}

TEST_F(DcBitmaps, StretchDIBitsDrawsBottomUpRowsUpright)
{
    // 3 x 2, 24 bits: rows of 9 bytes padded to 12; the first row in memory is the bottom one.
    std::vector<unsigned char> bits(24, 0);
    // Row counts from the start of memory, so row 0 is the bottom of the picture. Row 1, x 2 lands
    // at byte 12 + 6 = 18, with blue stored first.
    auto put = [&](int row, int x, COLORREF c) {
        unsigned char* p = &bits[size_t(row * 12 + x * 3)];
        p[0] = BYTE(GetBValue(c));
        p[1] = BYTE(GetGValue(c));
        p[2] = BYTE(GetRValue(c));
    };
    put(0, 0, kBlue);  // bottom-left
    put(1, 0, kRed);   // top-left
    put(1, 2, kGreen); // top-right
    BITMAPINFO info;
    info.bmiHeader.biWidth = 3;
    info.bmiHeader.biHeight = 2;
    info.bmiHeader.biBitCount = 24;

    QImage screen = WhiteImage(6, 4);
    CDC target;
    target.AttachImage(&screen);
    // The result counts source rows, 2, not the 4 rows drawn. Doubling puts the top-right source
    // pixel on columns 4 to 5 and rows 0 to 1.
    EXPECT_EQ(target.StretchDIBits(0, 0, 6, 4, 0, 0, 3, 2, bits.data(), &info, DIB_RGB_COLORS, SRCCOPY), 2);
    target.DetachImage();
    EXPECT_EQ(PixelAt(screen, 0, 0), kRed);
    EXPECT_EQ(PixelAt(screen, 5, 1), kGreen);
    EXPECT_EQ(PixelAt(screen, 1, 3), kBlue);
    // This comes from the bottom middle source pixel, which was never put and so is still zero.
    EXPECT_EQ(PixelAt(screen, 3, 3), kBlack);
}

TEST_F(DcBitmaps, StretchDIBitsTakesColoursFromThePalette)
{
    // 2 x 1 at 8 bits with a grey palette; a negative height mirrors the picture.
    BITMAPINFO block;
    block.bmiHeader.biWidth = 2;
    block.bmiHeader.biHeight = 1;
    block.bmiHeader.biBitCount = 8;
    RGBQUAD* colours = block.bmiColors;
    for (int i = 0; i < 256; ++i)
        colours[i] = RGBQUAD{BYTE(i), BYTE(i), BYTE(i), 0};
    // Two one-byte pixels are padded to a four-byte row.
    const unsigned char bits[4] = {10, 200, 0, 0};
    QImage screen = WhiteImage(2, 1);
    CDC target;
    target.AttachImage(&screen);
    // Starting at x 2 with width -2 runs leftwards, so the last source pixel, 200, ends up at
    // column 0.
    EXPECT_EQ(target.StretchDIBits(2, 0, -2, 1, 0, 0, 2, 1, bits, &block, DIB_RGB_COLORS, SRCCOPY), 1);
    target.DetachImage();
    EXPECT_EQ(PixelAt(screen, 0, 0), RGB(200, 200, 200));
    EXPECT_EQ(PixelAt(screen, 1, 0), RGB(10, 10, 10));

    BITMAPINFO compressed = block;
    // Only the compression field differs from the block that was just drawn, so the result of 0
    // can be put down to it.
    compressed.bmiHeader.biCompression = 1;
    CDC again;
    again.AttachImage(&screen);
    EXPECT_EQ(again.StretchDIBits(0, 0, 2, 1, 0, 0, 2, 1, bits, &compressed, DIB_RGB_COLORS, SRCCOPY), 0);
}

TEST_F(DcBitmaps, RegisteredBitmapResourcesLoadById)
{
    QImage strip(32, 15, QImage::Format_RGB32);
    strip.fill(QColor(1, 2, 3));
    pv::RegisterBitmapResource(164, strip);
    CBitmap b;
    ASSERT_TRUE(b.LoadBitmap(164));
    BITMAP info;
    b.GetBitmap(&info);
    EXPECT_EQ(info.bmWidth, 32);
    EXPECT_EQ(info.bmHeight, 15);
    EXPECT_EQ(b.Image().pixel(0, 0) & 0xFFFFFF, 0x010203u);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(9999));
}

}  // namespace
