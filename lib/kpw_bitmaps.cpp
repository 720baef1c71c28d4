/*
 * Converts pixel rows between the device layout and the padded bitmap layout, and writes 24-bit
 * rows out as a BMP file. KPWInicializacion must run first wherever 16-bit device pixels or 4-bit
 * output are involved, because those paths read the shared tables it fills. KPWb16 turns a
 * five-bit level into a byte and KPWib16 turns a byte back into a level. The 24-bit output of
 * KPWCDCToBMP has the row order and padding that KPWBMPToCDC and KPWGrabaBMP take as input.
 */
#include "lib/kpw_bitmaps.h"

#include <cstdint>
#include <vector>

#include "platform/file.h"

KPWRgb KPWpaleta[16];
unsigned char KPWb16[32];
unsigned char KPWib16[256];

void KPWInicializacion()
{
    static const int colours[16][3] = {
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    for (int i = 0; i < 16; ++i)
        KPWpaleta[i] = KPWRgb(colours[i][0], colours[i][1], colours[i][2]);
    KPWb16[0] = 0;
    // Levels 1 to 30 become 16 to 248 in steps of 8; 0 and 31 are set apart so that black and full
    // intensity map exactly to 0 and 255.
    for (int k = 1; k <= 30; ++k)
        KPWb16[k] = static_cast<unsigned char>(8 * k + 8);
    KPWb16[31] = 255;
    KPWib16[0] = 0;
    // Takes the lowest level whose byte is not below v, so values round up: 17 gives level 2,
    // which is 24. The search ends at 31 at the latest because that entry is 255. A byte taken
    // from KPWb16 comes back as the level it came from.
    for (int v = 1; v <= 254; ++v) {
        int k = 1;
        while (KPWb16[k] < v)
            ++k;
        KPWib16[v] = static_cast<unsigned char>(k);
    }
    KPWib16[255] = 31;
}

int KPWTamanoDestinoBMP(int bitsPerPixel, int width, int height)
{
    // Adding 31 before the division rounds a row up to whole 32-bit words: 3 pixels of 24 bits are
    // 72 bits, so 3 words or 12 bytes.
    return height * 4 * ((bitsPerPixel * width + 31) / 32);
}

KPWRgb KPWDe16BitToRGB(unsigned char low, unsigned char high)
{
    // The word holds 5 red, 6 green and 5 blue bits. Green joins the low three bits of the high
    // byte to the top two of the low byte and drops its last bit, so each index stays within 0 to
    // 31.
    return KPWRgb(KPWb16[high >> 3], KPWb16[(low >> 6) + 4 * (high & 7)], KPWb16[low & 31]);
}

unsigned char KPWDeRGBa4Bit(KPWRgb c)
{
    // Only an exact match counts; there is no search for the nearest colour, so a colour outside
    // the palette ends up as index 0, black.
    for (int i = 0; i < 16; ++i)
        if (KPWpaleta[i].r == c.r && KPWpaleta[i].g == c.g && KPWpaleta[i].b == c.b)
            return static_cast<unsigned char>(i);
    return 0;
}

namespace {

// The colour of source pixel x of a device row.
KPWRgb DevicePixel(const unsigned char* row, int x, int bits)
{
    if (bits == 16)
        return KPWDe16BitToRGB(row[2 * x], row[2 * x + 1]);
    // Pixels of 24 and 32 bits store blue, green, red in that order; the fourth byte of a 32-bit
    // pixel is not read.
    const unsigned char* p = row + x * (bits / 8);
    return KPWRgb(p[2], p[1], p[0]);
}

bool DeviceDepth(int bits) { return bits == 16 || bits == 24 || bits == 32; }

}  // namespace

int KPWCDCToBMP(unsigned char* src, int srcSize, unsigned char* dst, int dstSize, int width, int height,
                int srcBits, int dstBits)
{
    // Must come before the strides are worked out, since they divide by height.
    if (width <= 0 || height <= 0)
        return KPW_BMP_OK;
    if (!DeviceDepth(srcBits) || (dstBits != 24 && dstBits != 4))
        return KPW_BMP_BAD_DEPTH;
    const int srcStride = srcSize / height;
    const int dstStride = KPWTamanoDestinoBMP(dstBits, width, 1);
    if (!src || !dst || srcStride < width * (srcBits / 8) || dstSize < dstStride * height)
        return KPW_BMP_BAD_SIZE;
    for (int i = 0; i < height; ++i) {
        const unsigned char* in = src + size_t(i) * size_t(srcStride);
        if (dstBits == 24) {
            // Source row 0 goes to the last output row, which turns the top-down device picture
            // into bottom-up rows.
            unsigned char* out = dst + size_t(height - 1 - i) * size_t(dstStride);
            for (int x = 0; x < width; ++x) {
                unsigned char* p = out + 3 * x;
                if (srcBits == 16) {
                    KPWRgb c = DevicePixel(in, x, 16);
                    p[0] = static_cast<unsigned char>(c.b);
                    p[1] = static_cast<unsigned char>(c.g);
                    p[2] = static_cast<unsigned char>(c.r);
                } else {
                    const unsigned char* q = in + x * (srcBits / 8);
                    p[0] = q[0];
                    p[1] = q[1];
                    p[2] = q[2];
                }
            }
        } else {
            unsigned char* out = dst + size_t(i) * size_t(dstStride);
            // The pixels below are OR-ed in half a byte at a time, so old contents would mix with
            // them; this also zeroes the padding.
            for (int k = 0; k < dstStride; ++k)
                out[k] = 0;
            for (int x = 0; x < width; ++x) {
                unsigned char index = KPWDeRGBa4Bit(DevicePixel(in, x, srcBits));
                // Even pixels take the high half of the byte: indexes 9 and 4 side by side give
                // 0x94.
                out[x / 2] |= static_cast<unsigned char>(x % 2 == 0 ? index << 4 : index);
            }
        }
    }
    return KPW_BMP_OK;
}

int KPWBMPToCDC(unsigned char* src, int srcSize, unsigned char* dst, int dstSize, int width, int height,
                int dstBits)
{
    if (width <= 0 || height <= 0)
        return KPW_BMP_OK;
    if (!DeviceDepth(dstBits))
        return KPW_BMP_BAD_DEPTH;
    // Both strides come from the buffer sizes, so rows may carry any padding as long as the pixels
    // fit.
    const int srcStride = srcSize / height;
    const int dstStride = dstSize / height;
    if (!src || !dst || srcStride < 3 * width || dstStride < width * (dstBits / 8))
        return KPW_BMP_BAD_SIZE;
    for (int i = 0; i < height; ++i) {
        const unsigned char* in = src + size_t(i) * size_t(srcStride);
        unsigned char* out = dst + size_t(height - 1 - i) * size_t(dstStride);
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = in + 3 * x;
            unsigned char blue = p[0], green = p[1], red = p[2];
            if (dstBits == 16) {
                // Green has a five-bit level in a six-bit field, so its lowest bit stays 0: white
                // becomes 0xFFDF. KPWDe16BitToRGB ignores that bit, so white still reads back as
                // 255, 255, 255.
                unsigned word = (unsigned(KPWib16[red]) << 11) | (unsigned(KPWib16[green]) << 6) | KPWib16[blue];
                out[2 * x] = static_cast<unsigned char>(word & 0xFF);
                out[2 * x + 1] = static_cast<unsigned char>(word >> 8);
            } else {
                unsigned char* q = out + x * (dstBits / 8);
                q[0] = blue;
                q[1] = green;
                q[2] = red;
                if (dstBits == 32)
                    q[3] = 0;
            }
        }
    }
    return KPW_BMP_OK;
}

namespace {

// Splits the value by hand, low byte first as the BMP format requires, whatever the machine's byte
// order.
void Put16(std::vector<unsigned char>& out, unsigned v)
{
    out.push_back(static_cast<unsigned char>(v & 0xFF));
    out.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

void Put32(std::vector<unsigned char>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

int KPWGrabaBMP(const char* path, unsigned char* pixels, int byteCount, int width, int height, int bitsPerPixel)
{
    if (bitsPerPixel != 24)
        return KPW_BMP_BAD_DEPTH;
    if (!pixels || width <= 0 || height <= 0 || byteCount != KPWTamanoDestinoBMP(24, width, height))
        return KPW_BMP_BAD_SIZE;
    std::vector<unsigned char> header;
    header.push_back('B');
    header.push_back('M');
    // The pixels start after 54 header bytes, 14 for the file header and 40 for the info header.
    // The positive height written below marks the rows as bottom-up, and 3780 pixels per metre is
    // about 96 dpi.
    Put32(header, uint32_t(54 + byteCount));
    Put16(header, 0);
    Put16(header, 0);
    Put32(header, 54);
    Put32(header, 40);
    Put32(header, uint32_t(width));
    Put32(header, uint32_t(height));
    Put16(header, 1);
    Put16(header, 24);
    Put32(header, 0);
    Put32(header, uint32_t(byteCount));
    Put32(header, 3780);
    Put32(header, 3780);
    Put32(header, 0);
    Put32(header, 0);
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return KPW_BMP_CANNOT_WRITE;
    bool written = file.Write(header.data(), UINT(header.size())) && file.Write(pixels, UINT(byteCount));
    // Close stands first in the test so that the file is closed even after a failed write; a
    // failing close also counts as an error.
    if (!file.Close() || !written)
        return KPW_BMP_CANNOT_WRITE;
    return KPW_BMP_OK;
}
