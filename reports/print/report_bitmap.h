// Pictures of a report page: a BMP file drawn into a box of the page.
#pragma once

#include "platform/types.h"

class CDC;

// How a picture of width x height pixels goes into the box (x, y, w, h); h is
// negative for a box that extends downwards on the page.
enum BitmapFit {
    fitStretch = 0,   // fills the box
    fitCentred = 1,   // kept in proportion, centred
    fitCorner = 2,    // kept in proportion at the box's corner
};

struct BitmapBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Integer arithmetic with truncating division, in 64 bits so that large pictures
// cannot overflow. A picture without pixels keeps the box.
BitmapBox BitmapTargetBox(int pictureWidth, int pictureHeight, int x, int y, int w, int h, int mode);

// Draws the BMP file into the box; a file that cannot be read draws nothing.
bool DrawBitmapFile(CDC* dc, const char* path, int x, int y, int w, int h, int mode);
