// A device-independent picture as the report writes it: 1, 4, 8 or 24 bits per
// pixel, rows bottom-up and padded to 4 bytes, with its colour table.
#pragma once

#include <cstdint>
#include <vector>

struct DibColour {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
};

struct DibPicture {
    int bits = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rows;        // DibRowBytes(bits, width) * height bytes
    std::vector<DibColour> palette;   // 1 << bits entries for 1 to 8 bits, none for 24
};

// Bytes of one stored row: rows are aligned to 4 bytes.
int DibRowBytes(int bits, int width);
// One white pixel of 24 bits, written in place of a picture that cannot be had.
DibPicture PlaceholderPicture();
