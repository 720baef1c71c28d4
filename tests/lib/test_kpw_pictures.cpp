// Picture loading and drawing into rectangles, and the bicubic resampler.
#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "lib/kpw_bitmaps.h"
#include "lib/kpw_pictures.h"
#include "platform/dc.h"
#include "platform/picture.h"
#include "tests/platform/test_dc_support.h"

namespace {

// A w x h picture: red top half, blue bottom half.
QImage TwoBands(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::blue);
    // h / 2 drops the remainder, so with an odd height the middle row stays blue.
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(255, 0, 0));
    return image;
}

// A two-colour GIF of TwoBands (Qt reads GIF but does not write it). Each LZW
// run is a clear code and two pixels, so the codes stay 3 bits wide.
QByteArray TwoBandsGif(int w, int h)
{
    QByteArray out("GIF89a");
    // GIF stores its 16-bit numbers low byte first.
    auto put16 = [&](int v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    put16(w);
    put16(h);
    out.append(char(0x80));  // global table of 2 colours
    out.append(char(0));
    out.append(char(0));
    out.append(QByteArray::fromHex("ff00000000ff"));  // red, blue
    out.append(char(0x2C));
    put16(0);
    put16(0);
    put16(w);
    put16(h);
    out.append(char(0));
    // With a code size of 2 the clear code is 4, the end code 5, and codes start 3 bits wide.
    out.append(char(2));  // minimum code size
    QByteArray data;
    unsigned bits = 0;
    int count = 0;
    // Codes are packed from the low bit up and may straddle bytes. From an empty buffer, a blue
    // pair 4, 1, 1 gives 4 + 8 + 64 = 0x4C, with one bit carried into the next byte.
    auto code = [&](unsigned c) {
        bits |= c << count;
        count += 3;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    // Takes pixels in pairs, so w * h must be even or the last pair would add a pixel too many. i
    // / w is the row: at 40 x 20, pixel 399 is in row 9 and red, pixel 400 in row 10 and blue.
    for (int i = 0; i < w * h; i += 2) {
        code(4);
        code(i / w < h / 2 ? 0 : 1);
        code((i + 1) / w < h / 2 ? 0 : 1);
    }
    code(5);
    // The end code rarely fills its byte, so the remaining bits go out with zeros above them.
    if (count > 0)
        data.append(char(bits & 0xFF));
    // Each block is preceded by its length in one byte, which limits it to 255; the zero length
    // after the loop ends the data.
    for (int i = 0; i < data.size(); i += 255) {
        QByteArray block = data.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

// For GIF only the size of the image is used and the bands are drawn anew, so other pictures must
// not be passed with that format. For the others a failed save can leave the result empty, which
// the format test checks for.
QByteArray Encode(const QImage& image, const char* format)
{
    if (QByteArray(format) == "GIF")
        return TwoBandsGif(image.width(), image.height());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

class KpwPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        // A fatal failure in SetUp keeps the test body from running without a folder to write to.
        ASSERT_TRUE(dir.isValid());
    }
    // Writes bytes to a file of the temporary folder and gives its path.
    std::string Put(const char* name, const QByteArray& bytes) { return WriteTestFile(dir, name, bytes); }
    // A fixture object is made for each test, so each has its own folder, deleted with its files
    // afterwards.
    QTemporaryDir dir;
};

TEST_F(KpwPictures, EveryFormatLoadsFromFileAndMemoryWithItsPixelSize)
{
    QImage source = TwoBands(40, 20);
    source.setDotsPerMeterX(11811);  // 300 dpi recorded in the file does not change the size
    source.setDotsPerMeterY(11811);
    for (const char* format : {"BMP", "JPEG", "GIF", "PNG"}) {
        QByteArray bytes = Encode(source, format);
        ASSERT_FALSE(bytes.isEmpty()) << format;
        pv::Picture fromMemory;
        ASSERT_TRUE(fromMemory.LoadMemory(bytes.constData(), size_t(bytes.size()))) << format;
        EXPECT_EQ(fromMemory.Width(), 40) << format;
        EXPECT_EQ(fromMemory.Height(), 20) << format;
        CImagePicture fromFile;
        ASSERT_TRUE(fromFile.Load(Put((std::string("p.") + format).c_str(), bytes).c_str())) << format;
        EXPECT_EQ(fromFile.width, 40) << format;
        EXPECT_EQ(fromFile.height, 20) << format;
        EXPECT_EQ(fromFile.length, bytes.size()) << format;
        // JPEG is lossy, so the colours are only required to be close to full, and the samples at
        // rows 2 and 17 keep away from the band border at row 10.
        EXPECT_GT(qRed(fromFile.picture->Image().pixel(20, 2)), 240) << format;
        EXPECT_GT(qBlue(fromFile.picture->Image().pixel(20, 17)), 240) << format;
    }
}

TEST_F(KpwPictures, MissingAndUndecodableFilesReportTheirFailure)
{
    CImagePicture missing;
    EXPECT_FALSE(missing.Load(dir.filePath("none.png").toUtf8().constData()));
    EXPECT_EQ(missing.LastError(), KPW_PIC_CANNOT_READ);
    // Nothing was read, so the length is 0; the junk file below keeps its 20 bytes as length
    // although decoding fails, which tells the two failures apart.
    EXPECT_EQ(missing.length, 0);

    std::string junk = Put("junk.jpg", QByteArray("not a picture at all"));
    CImagePicture bad;
    EXPECT_FALSE(bad.Load(junk.c_str()));
    EXPECT_EQ(bad.LastError(), KPW_PIC_NOT_PICTURE);
    EXPECT_EQ(bad.width, 0);
    EXPECT_EQ(bad.height, 0);
    EXPECT_EQ(bad.length, 20);
    EXPECT_FALSE(bad.Render(nullptr, CRect(0, 0, 5, 5)));

    // Nothing is drawn and the failure comes back to the caller.
    QImage target = WhiteImage(20, 20);
    CDC dc;
    dc.AttachImage(&target);
    EXPECT_EQ(KPWPrintImagen(&dc, junk.c_str(), CRect(0, 0, 19, 19), 1), KPW_PIC_NOT_PICTURE);
    EXPECT_EQ(KPWPrintImagen(&dc, dir.filePath("none.png").toUtf8().constData(), CRect(0, 0, 19, 19), 1),
              KPW_PIC_CANNOT_READ);
    // The bicubic form has to report the same code as the plain one for the same file.
    EXPECT_EQ(KPWPrintImagenB(&dc, junk.c_str(), CRect(0, 0, 19, 19)), KPW_PIC_NOT_PICTURE);
    dc.DetachImage();
    // The target began white, so empty ink bounds mean that none of the failed calls left a mark.
    EXPECT_TRUE(InkBounds(target).isEmpty());
}

TEST_F(KpwPictures, FitGeometryKeepsTheAspectRatio)
{
    // Box edges are inclusive, so 0 to 100 is 101 units. A 200 x 100 picture gets the full width
    // and a height of 101 / 2 = 50.5, cut to 50. In the third case the box is 21 x 41, so the
    // picture is 21 x 21 and starts at 20 + (41 - 21) / 2 = 30.
    struct Case { int w, h, sign; CRect rect; int x, y, dw, dh; } cases[] = {
        {200, 100, 1, {0, 0, 100, 100}, 0, 25, 101, 50},  // y = (101 - 50) / 2 = 25.5, truncated
        {100, 200, 1, {0, 0, 100, 100}, 25, 0, 50, 101},
        {100, 100, 1, {10, 20, 30, 60}, 10, 30, 21, 21},  // relatively wider than the box
        // y-up page: the box (0, 0) - (100, -100), heights negative.
        {200, 100, -1, {0, 0, 100, -100}, 0, -25, 101, -50},
        {100, 200, -1, {0, 0, 100, -100}, 25, 0, 50, -101},
    };
    for (const Case& c : cases) {
        kpw::ImageFit fit;
        ASSERT_TRUE(kpw::FitPicture(c.rect, c.w, c.h, c.sign, &fit));
        EXPECT_EQ(fit.x, c.x) << c.w << "x" << c.h << " s" << c.sign;
        EXPECT_EQ(fit.y, c.y) << c.w << "x" << c.h << " s" << c.sign;
        EXPECT_EQ(fit.width, c.dw) << c.w << "x" << c.h << " s" << c.sign;
        EXPECT_EQ(fit.height, c.dh) << c.w << "x" << c.h << " s" << c.sign;
    }
    kpw::ImageFit fit;
    // A picture of no width has no aspect ratio, so it is refused.
    EXPECT_FALSE(kpw::FitPicture(CRect(0, 0, 10, 10), 0, 5, 1, &fit));
}

TEST_F(KpwPictures, FileFormDrawsEachFitModeWhereItBelongs)
{
    std::string path = Put("bands.png", Encode(TwoBands(200, 100), "PNG"));
    // Mode 0 stretches to the rectangle and ignores the aspect ratio, mode 1 centres the fitted
    // picture, and mode 2 keeps it at the top left corner. Mode 0 covers 100 pixels where the
    // fitted modes cover 101.
    struct Case { int mode; QRect ink; } cases[] = {
        {0, QRect(0, 0, 100, 100)},  // rendered into (0, 0, 100, 100)
        {1, QRect(0, 25, 101, 50)},
        {2, QRect(0, 0, 101, 50)},
        {3, QRect()},                // draws nothing, still succeeds
    };
    for (const Case& c : cases) {
        // A new white image for each mode, so the ink measured belongs to that mode alone.
        QImage target = WhiteImage(120, 120);
        CDC dc;
        dc.AttachImage(&target);
        EXPECT_EQ(KPWPrintImagen(&dc, path.c_str(), CRect(0, 0, 100, 100), c.mode), KPW_PIC_OK) << c.mode;
        dc.DetachImage();
        EXPECT_EQ(InkBounds(target), c.ink) << c.mode;
        if (!c.ink.isEmpty()) {
            EXPECT_EQ(qRed(target.pixel(c.ink.center().x(), c.ink.top() + 1)), 255) << c.mode;   // red on top
            EXPECT_EQ(qBlue(target.pixel(c.ink.center().x(), c.ink.bottom() - 1)), 255) << c.mode;
        }
    }
}

TEST_F(KpwPictures, PicturesStandUprightOnMetricPages)
{
    std::string path = Put("bands.bmp", Encode(TwoBands(96, 96), "BMP"));
    // A 96 dpi page: 96 px = 25.4 mm = 254 tenths or 2540 hundredths of a millimetre.
    struct Case { int mapMode; CRect box; int left, top, height; } cases[] = {
        // 500 x 500 tenths at mode 2: the picture's 254 units scale up to the 501-unit box.
        {MM_LOMETRIC, {100, -100, 600, -600}, 38, 38, 189},
        {MM_HIMETRIC, {1000, -1000, 3539, -3539}, 38, 38, 96},
    };
    for (const Case& c : cases) {
        QImage page = WhiteImage(400, 400);
        // 3780 dots per metre is 96 dpi; the expected pixel positions depend on this resolution.
        page.setDotsPerMeterX(3780);
        page.setDotsPerMeterY(3780);
        CDC dc;
        dc.AttachDevice(&page);
        dc.SetMapMode(c.mapMode);
        EXPECT_EQ(KPWPrintImagen(&dc, path.c_str(), c.box, 2), KPW_PIC_OK) << c.mapMode;
        dc.DetachImage();
        QRect ink = InkBounds(page);
        ASSERT_FALSE(ink.isEmpty()) << c.mapMode;
        // A pixel or two of slack covers the rounding from metric units to device pixels.
        EXPECT_NEAR(ink.top(), c.top, 1) << c.mapMode;
        EXPECT_NEAR(ink.left(), c.left, 1) << c.mapMode;
        EXPECT_NEAR(ink.height(), c.height, 2) << c.mapMode;
        // On these pages y grows upwards, so a missing sign change would put blue on top; the
        // samples sit two rows inside to stay clear of the edges.
        EXPECT_EQ(qRed(page.pixel(ink.center().x(), ink.top() + 2)), 255) << c.mapMode;
        EXPECT_EQ(qBlue(page.pixel(ink.center().x(), ink.bottom() - 2)), 255) << c.mapMode;
    }
}

TEST_F(KpwPictures, BitmapFormStretchesTheBitmapItself)
{
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&memory, 4, 2);
    bitmap.Image() = TwoBands(4, 2);
    QImage target = WhiteImage(20, 20);
    CDC dc;
    dc.AttachImage(&target);
    EXPECT_EQ(KPWPrintImagen(&dc, &bitmap, CRect(0, 0, 7, 7), 1), KPW_PIC_OK);
    dc.DetachImage();
    // The box is 8 units each way, so a 4 x 2 bitmap becomes 8 x 4 and starts at row (8 - 4) / 2 =
    // 2. Rows 2 and 3 are red, 4 and 5 blue.
    EXPECT_EQ(InkBounds(target), QRect(0, 2, 8, 4));
    EXPECT_EQ(qRed(target.pixel(3, 2)), 255);
    EXPECT_EQ(qBlue(target.pixel(3, 5)), 255);

    // A bitmap held by another memory DC cannot be drawn.
    memory.SelectObject(&bitmap);
    CDC again;
    again.AttachImage(&target);
    EXPECT_EQ(KPWPrintImagen(&again, &bitmap, CRect(0, 0, 7, 7), 1), KPW_PIC_CANNOT_DRAW);
}

TEST_F(KpwPictures, BicubicOfEqualSizeIsTheSplineSmoothing)
{
    // 3 x 3 with one bright pixel in the middle (first channel only); rows of 12 bytes.
    std::vector<unsigned char> src(36, 0), dst(36, 0xEE);
    // 12 skips the first row and 3 the first pixel of the second.
    src[12 + 3] = 255;
    KPWBicubic(src.data(), 3, 3, dst.data(), 3, 3);
    // Reads channel c of a pixel: three bytes a pixel, and rows of 9 bytes padded to 12.
    auto at = [&](int row, int col, int c) { return int(dst[size_t(row * 12 + col * 3 + c)]); };
    // Equal sizes do not give a plain copy: the spline weighs a pixel 4/6 and each direct
    // neighbour 1/6 along each axis, so the bright pixel spreads over all nine.
    EXPECT_EQ(at(1, 1, 0), 113);  // 255 x 4/6 x 4/6
    EXPECT_EQ(at(0, 1, 0), 28);   // 255 x 1/6 x 4/6
    EXPECT_EQ(at(1, 0, 0), 28);
    EXPECT_EQ(at(0, 0, 0), 7);    // 255 / 36
    EXPECT_EQ(at(1, 1, 1), 0);
    EXPECT_EQ(dst[9], 0xEE);      // padding untouched

    std::vector<unsigned char> untouched(36, 0xEE);
    // A source height of 0 must return before anything is written, which the fill in the first
    // byte shows.
    KPWBicubic(src.data(), 3, 0, untouched.data(), 3, 3);
    EXPECT_EQ(untouched[0], 0xEE);
}

TEST_F(KpwPictures, BicubicFormResamplesToTheBoxInDevicePixels)
{
    QImage solid(10, 10, QImage::Format_RGB32);
    // With one colour throughout, the result inside does not depend on which source pixels are
    // sampled, so only the weights are tested.
    solid.fill(QColor(200, 100, 50));
    std::string path = Put("solid.png", Encode(solid, "PNG"));
    QImage target = WhiteImage(40, 40);
    CDC dc;
    dc.AttachImage(&target);
    EXPECT_EQ(KPWPrintImagenB(&dc, path.c_str(), CRect(5, 5, 24, 24)), KPW_PIC_OK);
    dc.DetachImage();
    // Corners 5 and 24 are both included, which makes 20 pixels each way.
    EXPECT_EQ(InkBounds(target), QRect(5, 5, 20, 20));
    QRgb inner = target.pixel(14, 14);  // the spline weights sum to 1 inside
    // One step of tolerance allows for weights that do not add up to exactly 1 in floating point.
    EXPECT_NEAR(qRed(inner), 200, 1);
    EXPECT_NEAR(qGreen(inner), 100, 1);
    EXPECT_NEAR(qBlue(inner), 50, 1);
}

}  // namespace
