// Reads uncompressed BMP files of 1, 4, 8 or 24 bits per pixel from their bytes.
// Every size in the header is checked against the bytes there are.
#pragma once

#include <string>

#include "reports/dib_picture.h"

enum class BmpResult {
    ok,
    cannotOpen,
    notBmp,        // no "BM" signature or a header too short
    unsupported,   // compressed, or a depth other than 1, 4, 8 or 24
    badSize,       // dimensions, colour table or rows beyond the file
};

// Top-down files come back bottom-up; a colour table shorter than the depth
// allows is padded with black.
BmpResult ParseBmp(const std::string& bytes, DibPicture& picture);
BmpResult ReadBmpFile(const char* path, DibPicture& picture);
