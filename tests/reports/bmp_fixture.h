// BMP files made by the tests: any depth the reader knows, rows bottom-up or top-down.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "reports/dib_picture.h"

// Builds whole BMP files in memory from a size, a depth, a row order, a palette and a function
// that gives each pixel. MakeBmp prepares the colour table and the rows first, because the 54
// header bytes placed before them hold their sizes. BmpRow asks for pixels by displayed row, so
// topDown changes just the order of the rows and the sign of the height.
struct BmpSpec {
    int bits = 24;
    int width = 1;
    int height = 1;
    bool topDown = false;
    std::vector<DibColour> palette;
    // The pixel at column x of displayed row y (0 = top): a colour index, or 0xRRGGBB for 24 bits.
    std::function<uint32_t(int x, int y)> pixel = [](int, int) { return 0u; };
};

inline void Put32(std::string& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b += char((v >> (8 * i)) & 0xFF);
}

inline void Put16(std::string& b, uint16_t v)
{
    b += char(v & 0xFF);
    b += char(v >> 8);
}

inline std::string BmpRow(const BmpSpec& s, int y)
{
    // Zero filling is needed: packed pixels are OR-ed into their byte, and the bytes after the
    // last pixel stay 0.
    std::string row(size_t(DibRowBytes(s.bits, s.width)), '\0');
    for (int x = 0; x < s.width; ++x) {
        const uint32_t v = s.pixel(x, y);
        if (s.bits == 24) {
            row[size_t(3 * x)] = char(v & 0xFF);
            row[size_t(3 * x + 1)] = char((v >> 8) & 0xFF);
            row[size_t(3 * x + 2)] = char((v >> 16) & 0xFF);
        } else {
            // The leftmost pixel takes the highest bits: at 4 bits, x = 2 gives byte 1 with shift
            // 4 and x = 3 gives byte 1 with shift 0. An index wider than the depth would spill
            // into its left neighbour.
            const int perByte = 8 / s.bits, at = x / perByte, shift = 8 - s.bits * (x % perByte + 1);
            row[size_t(at)] = char(uint8_t(row[size_t(at)]) | uint8_t(v << shift));
        }
    }
    return row;
}

inline std::string MakeBmp(const BmpSpec& s)
{
    std::string table;
    for (const DibColour& c : s.palette) {
        table += char(c.blue);
        table += char(c.green);
        table += char(c.red);
        table += '\0';
    }
    std::string rows;
    for (int r = 0; r < s.height; ++r)
        rows += BmpRow(s, s.topDown ? r : s.height - 1 - r);
    std::string b = "BM";
    Put32(b, uint32_t(54 + table.size() + rows.size()));
    Put32(b, 0);
    Put32(b, uint32_t(54 + table.size()));
    Put32(b, 40);
    Put32(b, uint32_t(s.width));
    Put32(b, uint32_t(s.topDown ? -s.height : s.height));
    Put16(b, 1);
    Put16(b, uint16_t(s.bits));
    Put32(b, 0);
    Put32(b, uint32_t(rows.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, uint32_t(s.palette.size()));
    Put32(b, 0);
    return b + table + rows;
}

// Colour i of a grey ramp of n entries.
inline std::vector<DibColour> GreyPalette(int n)
{
    std::vector<DibColour> p;
    for (int i = 0; i < n; ++i) {
        // 16 entries step by 17 from 0 to 255; a single entry is black, which avoids dividing by
        // zero.
        const uint8_t v = uint8_t(n > 1 ? i * 255 / (n - 1) : 0);
        p.push_back({v, v, v});
    }
    return p;
}
