// Pictures as PDF image objects: their record, the sample rows taken from a
// DIB, the dictionary that describes them, and their placement on a page.
#pragma once

#include <cstdint>
#include <string>

#include "reports/dib_picture.h"

class PdfContent;

struct PdfImage {
    int bits = 0;
    int width = 0;
    int height = 0;
    int size = 0;   // DIB bytes: aligned rows times height
    int fit = 0;    // 1: kept in proportion and centred in its box; 0: stretched to it
};

// A picture drawn on a page: x from the left and y from the top edge, both
// positive, and the box's width and height, all in page units.
struct ImagePlacement {
    int image = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// ((width * bits + 31) / 32) * 4 * height, also stored in the record.
int ComputeImageSize(PdfImage& image);
// The PDF samples of DIB rows, in memory order and without alignment bytes,
// 24-bit pixels as red, green, blue; returns the bytes written to out.
int CopyImageRows(const uint8_t* dib, uint8_t* out, PdfImage& image);
// The dictionary lines that describe the samples (size, colour space, mask).
std::string ImageDictionary(const DibPicture& picture);
// Draws image imageIndex (0-based) of the given record into the box.
void PlaceImage(PdfContent& content, const PdfImage& image, int imageIndex, int x, int y, int width, int height);
