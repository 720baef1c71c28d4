/*
 * Draws BMP files into boxes of the page. DrawBitmapFile takes the picture from LoadPicture, which
 * converts a newly read file with ToImage and keeps the result in a cache shared by all calls.
 * BitmapTargetBox then works out the final rectangle from the pixel size and the fit mode. A
 * picture that cannot be read comes back as a null image, is not cached, and is tried again on the
 * next call.
 */
#include "reports/print/report_bitmap.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/file.h"
#include "reports/bmp_reader.h"

namespace {

QImage ToImage(const DibPicture& p)
{
    QImage image(p.width, p.height, QImage::Format_RGB32);
    const int stride = DibRowBytes(p.bits, p.width);
    for (int row = 0; row < p.height; ++row) {
        // Rows are stored bottom-up, so image row 0 comes from the last stored row.
        const uint8_t* src = p.rows.data() + size_t(stride) * size_t(p.height - 1 - row);
        QRgb* dst = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < p.width; ++x) {
            if (p.bits == 24) {
                // The stored bytes run blue, green, red.
                dst[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
                continue;
            }
            const int perByte = 8 / p.bits;
            // The leftmost pixel sits in the highest bits: with 4 bits, x = 0 shifts by 4 and x =
            // 1 by 0. This path needs a depth that divides 8.
            const int shift = 8 - p.bits * (x % perByte + 1);
            const int index = (src[x / perByte] >> shift) & ((1 << p.bits) - 1);
            const DibColour c = p.palette[size_t(index)];
            dst[x] = qRgb(c.red, c.green, c.blue);
        }
    }
    return image;
}

// The pictures read so far, by path and the file's size and time: a report draws the
// same few on every page, and one picture object lets a PDF printer embed it once.
QImage LoadPicture(const char* path)
{
    struct Entry {
        std::string path;
        QFileInfo info;
        QImage image;
    };
    static std::vector<Entry> cache;
    const std::string resolved = pv::ResolvePath(path);
    const QFileInfo info(QString::fromStdString(resolved));
    for (const Entry& e : cache)
        if (e.path == resolved && e.info.size() == info.size() && e.info.lastModified() == info.lastModified())
            return e.image;
    DibPicture picture;
    if (ReadBmpFile(path, picture) != BmpResult::ok) return QImage();
    QImage image = ToImage(picture);
    // At 16 entries the one added first goes, however recently it was used.
    if (cache.size() >= 16) cache.erase(cache.begin());
    cache.push_back({resolved, info, image});
    return image;
}

}  // namespace

BitmapBox BitmapTargetBox(int pictureWidth, int pictureHeight, int x, int y, int w, int h, int mode)
{
    const int64_t W = pictureWidth, H = pictureHeight;
    BitmapBox box{x, y, w, h};
    if (W <= 0 || H <= 0) return box;
    const int64_t s = h >= 0 ? 1 : -1;
    const int64_t absH = std::llabs(h);
    if (mode == fitCentred) {
        // Compares the areas of the width-filling and height-filling fits and takes the smaller,
        // which stays inside the box. A 200 x 100 picture in 500 x -150 gives 125000 > 45000, so
        // the width becomes 300 and x moves right by 100.
        if (H * w * w / W > W * absH * absH / H) {
            box.width = int(absH * W / H);
            box.x = x + (w - box.width) / 2;
        } else {
            // A 1000 x 100 picture in the same box gets height 50, and s turns both the height and
            // the shift into -50.
            const int64_t height = H * w / W;
            box.height = int(s * height);
            box.y = int(y + s * ((absH - height) / 2));
        }
    } else if (mode == fitCorner) {
        if (W > H) box.height = int(s * (H * w / W));
        else box.width = int(absH * W / H);
    }
    return box;
}

bool DrawBitmapFile(CDC* dc, const char* path, int x, int y, int w, int h, int mode)
{
    const QImage image = LoadPicture(path);
    if (image.isNull()) return false;
    const BitmapBox box = BitmapTargetBox(image.width(), image.height(), x, y, w, h, mode);
    return dc->DrawImage(box.x, box.y, box.width, box.height, image);
}
