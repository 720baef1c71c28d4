/*
 * Turns the bytes of an uncompressed BMP into a picture with bottom-up rows. Signature, format,
 * dimensions and offsets are checked in that order, and the picture is written only after the last
 * check, so a failed call leaves it as it was. Reading from a path just loads the whole file and
 * hands it to the same parser.
 */
#include "reports/bmp_reader.h"

#include <cstring>

#include "model/binary_file.h"

namespace {

constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;
constexpr int64_t kMaxPixels = 64 * 1024 * 1024;

uint32_t Read32(const std::string& b, size_t at)
{
    // Each char goes through uint8_t first; a signed char of 0x80 or more would otherwise spread
    // its sign over the higher bytes.
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t Read16(const std::string& b, size_t at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

bool DepthHandled(int bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

// Colour table entries are blue, green, red, reserved.
void ReadPalette(const std::string& b, size_t at, size_t stored, DibPicture& picture)
{
    // Sized by depth, not by the stored count, so every pixel value has an entry: a 4-bit picture
    // with 10 stored colours gets 16.
    picture.palette.assign(size_t(1) << picture.bits, DibColour{});
    for (size_t i = 0; i < stored && i < picture.palette.size(); ++i)
        picture.palette[i] = {uint8_t(b[at + 4 * i + 2]), uint8_t(b[at + 4 * i + 1]), uint8_t(b[at + 4 * i])};
}

}  // namespace

BmpResult ParseBmp(const std::string& bytes, DibPicture& picture)
{
    if (bytes.size() < kFileHeader + kInfoHeader || bytes[0] != 'B' || bytes[1] != 'M')
        return BmpResult::notBmp;
    const uint64_t rowsAt = Read32(bytes, 10);
    const uint32_t headerSize = Read32(bytes, 14);
    if (headerSize < kInfoHeader || kFileHeader + headerSize > bytes.size())
        return BmpResult::notBmp;
    const int32_t width = int32_t(Read32(bytes, 18));
    const int32_t signedHeight = int32_t(Read32(bytes, 22));
    const int bits = Read16(bytes, 28);
    const uint32_t compression = Read32(bytes, 30);
    const uint32_t coloursUsed = Read32(bytes, 46);
    if (compression != 0 || !DepthHandled(bits))
        return BmpResult::unsupported;
    // Widened before negation, since the lowest 32-bit value has no positive counterpart in 32
    // bits.
    const int64_t height = signedHeight < 0 ? -int64_t(signedHeight) : signedHeight;
    if (width < 1 || height < 1 || int64_t(width) * height > kMaxPixels)
        return BmpResult::badSize;
    const uint64_t tableAt = kFileHeader + headerSize;
    // A count of 0 means the full table for the depth. At 8 bits with a 40-byte header, the table
    // runs from 54 to 54 + 4 * 256 = 1078, and the rows may not start earlier.
    const uint64_t colours = bits == 24 ? 0 : (coloursUsed ? coloursUsed : 1u << bits);
    const uint64_t rowBytes = uint64_t(DibRowBytes(bits, width));
    if (colours > 256 || tableAt + 4 * colours > rowsAt || rowsAt + rowBytes * uint64_t(height) > bytes.size())
        return BmpResult::badSize;
    picture.bits = bits;
    picture.width = width;
    picture.height = int(height);
    picture.palette.clear();
    if (bits != 24)
        ReadPalette(bytes, size_t(tableAt), size_t(colours), picture);
    picture.rows.resize(size_t(rowBytes * uint64_t(height)));
    for (int64_t r = 0; r < height; ++r) {
        // A negative height marks a top-down file, whose rows are taken in reverse: with height 3,
        // row 0 comes from stored row 2.
        const int64_t from = signedHeight < 0 ? height - 1 - r : r;
        std::memcpy(picture.rows.data() + r * rowBytes, bytes.data() + rowsAt + uint64_t(from) * rowBytes, rowBytes);
    }
    return BmpResult::ok;
}

BmpResult ReadBmpFile(const char* path, DibPicture& picture)
{
    std::string bytes;
    if (CBinaryFile::ReadWholeFile(path, bytes) != 0)
        return BmpResult::cannotOpen;
    return ParseBmp(bytes, picture);
}
