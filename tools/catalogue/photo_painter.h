// Product pictures of the catalogue's luminaires, drawn in code.
#pragma once

#include <string>

// Draws the picture of a style ("downlight", "bulkhead", "antipanic", "wall",
// "sign") in size variant 1, 2 or 3 as a BMP file carrying the catalogue's photo
// marker; false with a message for an unknown style or a file that cannot be written.
bool PaintCatalogPhoto(const std::string& style, int variant, const std::string& path, std::string& error);
