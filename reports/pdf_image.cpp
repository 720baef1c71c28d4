/*
 * Turns DIB rows into PDF samples, describes them in an image dictionary and places the picture on
 * a page. ComputeImageSize has to run before CopyImageRows, which derives the source row step from
 * the stored size. Rows keep their memory order, so PlaceImage draws with a negative height to
 * bring the first row to the bottom.
 */
#include "reports/pdf_image.h"

#include <cstring>

#include "platform/cstring.h"
#include "reports/pdf_content.h"

namespace {

int SampleRowBytes(const PdfImage& image)
{
    // Partial bytes are rounded up: 10 pixels of 1 bit take 2 bytes, 5 pixels of 4 bits take 3.
    switch (image.bits) {
    case 1: return (image.width + 7) / 8;
    case 4: return (image.width + 1) / 2;
    case 8: return image.width;
    default: return 3 * image.width;
    }
}

std::string PaletteHex(const DibPicture& picture)
{
    std::string hex;
    for (const DibColour& c : picture.palette) {
        CString entry;
        entry.Format("%02X%02X%02X ", c.red, c.green, c.blue);
        hex += entry.str();
    }
    return hex;
}

// The weights add up to 1000, which keeps the sum in integers; it serves only for comparing two
// colours.
int Luma(const DibColour& c) { return 299 * c.red + 587 * c.green + 114 * c.blue; }

// Two-colour pictures are grey samples; when the darker colour is index 1 the
// samples are decoded the other way round and index 0 is the white one left out.
std::string MonoDictionary(const DibPicture& picture)
{
    const bool inverted = picture.palette.size() == 2 && Luma(picture.palette[0]) > Luma(picture.palette[1]);
    return inverted ? "/BitsPerComponent 1 \r\n/ColorSpace /DeviceGray \r\n/Decode [1 0]\r\n/Mask [0 0]\r\n"
                    : "/BitsPerComponent 1 \r\n/ColorSpace /DeviceGray \r\n/Mask [1 1]\r\n";
}

}  // namespace

int ComputeImageSize(PdfImage& image)
{
    image.size = DibRowBytes(image.bits, image.width) * image.height;
    return image.size;
}

int CopyImageRows(const uint8_t* dib, uint8_t* out, PdfImage& image)
{
    if (image.height < 1)
        return 0;
    // Source rows are aligned and output rows are not: 5 pixels of 24 bits are read 16 bytes apart
    // and written 15 apart.
    const int step = image.size / image.height;
    const int rowBytes = SampleRowBytes(image);
    for (int r = 0; r < image.height; ++r) {
        const uint8_t* from = dib + size_t(r) * size_t(step);
        uint8_t* to = out + size_t(r) * size_t(rowBytes);
        if (image.bits != 24) {
            std::memcpy(to, from, size_t(rowBytes));
            continue;
        }
        for (int x = 0; x < image.width; ++x) {
            // A DIB stores blue first, PDF wants red first.
            to[3 * x] = from[3 * x + 2];
            to[3 * x + 1] = from[3 * x + 1];
            to[3 * x + 2] = from[3 * x];
        }
    }
    return rowBytes * image.height;
}

std::string ImageDictionary(const DibPicture& picture)
{
    CString size;
    size.Format("/Width %d\r\n/Height %d\r\n", picture.width, picture.height);
    switch (picture.bits) {
    case 1: return size.str() + MonoDictionary(picture);
    case 4:
        // The highest index is 15, so the palette must bring 16 entries; samples of index 15 stay
        // unpainted.
        return size.str() + "/BitsPerComponent 4\r\n/ColorSpace [ /Indexed /DeviceRGB 15 <" + PaletteHex(picture) +
               ">\r\n]/Mask [15 15] \r\n";
    case 8:
        return size.str() + "/BitsPerComponent 8\r\n/ColorSpace [ /Indexed /DeviceRGB 255 <" + PaletteHex(picture) +
               ">\r\n]/Mask [255 255] \r\n";
    default:
        return size.str() + "/BitsPerComponent 8\r\n/ColorSpace /DeviceRGB \r\n/Mask [255 255 255 255 255 255]\r\n";
    }
}

void PlaceImage(PdfContent& content, const PdfImage& image, int imageIndex, int x, int y, int width, int height)
{
    double dx = x, dy = y, dw = width, dh = height;
    if (image.fit == 1 && width > 0 && height > 0 && image.width > 0 && image.height > 0) {
        // Only the picture's proportions matter: its pixels are square.
        const double rw = double(image.width) / width, rh = double(image.height) / height;
        // The tighter direction fills the box: a 200 by 100 picture in a 100 by 100 box has rw 2
        // and rh 1, so dh becomes 50 and dy moves by 25.
        if (rw > rh) {
            dh = image.height / rw;
            dy += (height - dh) / 2;
        } else {
            dw = image.width / rh;
            dx += (width - dw) / 2;
        }
    }
    CString name;
    name.Format("/im%d Do\r\nQ\r\n", imageIndex + 1);
    // Subtracting from 2970 turns the distance from the top into PDF's upward y. The q opened here
    // is closed by the Q in name.
    content.AppendContent("q \r\n1 0 0 1 " + PdfNumber(dx * kPdfScale) + " " + PdfNumber((2970 - dy) * kPdfScale) +
                          " cm\r\n" + PdfNumber(dw * kPdfScale) + " 0 0 " + PdfNumber(-dh * kPdfScale) +
                          " 0 0 cm\r\n" + name);
}
