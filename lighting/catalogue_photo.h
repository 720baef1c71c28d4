// The catalogue's own photos carry one marker byte at three fixed offsets
// (inside the reserved words of a BMP header, which image readers ignore).
#pragma once

constexpr int kCatalogPhotoMarkerOffsets[3] = {6, 7, 8};
constexpr unsigned char kCatalogPhotoMarker = 0x54;
