// The BMP file reader on any file contents; seeds are BMP files as Qt writes them.
#include <QBuffer>
#include <QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi.h"
#include "tests/fuzz_driver/fuzz_file.h"

namespace {

std::vector<uint8_t> BmpOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    QImage rgb(5, 3, QImage::Format_RGB32);
    rgb.fill(Qt::red);
    rgb.setPixel(1, 1, 0xFF00FF00u);
    QImage mono(9, 2, QImage::Format_Mono);
    mono.fill(1);
    QImage indexed(3, 4, QImage::Format_Indexed8);
    indexed.setColorTable({0xFF000000u, 0xFFFF0000u, 0xFF0000FFu});
    indexed.fill(2);
    for (const QImage* image : {&rgb, &mono, &indexed}) seeds.push_back(BmpOf(*image));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = pvtest::WriteFuzzFile("picture.bmp", data, size);
    CBitmap bitmap;
    if (!bitmap.LoadBitmapFile(path.c_str())) return 0;
    // A picture that was read describes no more pixels than its file holds.
    BITMAP info{};
    bitmap.GetBitmap(&info);
    if (info.bmWidth <= 0 || info.bmHeight <= 0 || int64_t(info.bmWidthBytes) * info.bmHeight > int64_t(size))
        std::abort();
    return 0;
}
