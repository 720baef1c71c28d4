/*
 * Sizes stored rows in whole 32-bit units and supplies a fallback picture.
 */
#include "reports/dib_picture.h"

int DibRowBytes(int bits, int width)
{
    // The 64-bit product cannot overflow; 3 pixels of 24 bits give (72 + 31) / 32 * 4 = 12.
    return int((int64_t(width) * bits + 31) / 32 * 4);
}

DibPicture PlaceholderPicture()
{
    DibPicture white;
    white.bits = 24;
    white.width = white.height = 1;
    white.rows = {255, 255, 255, 0};
    return white;
}
