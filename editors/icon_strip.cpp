/*
 * Cuts a bitmap into full-height icons from left to right after clearing the mask colour; a failed
 * load or a width below 1 gives no icons.
 */
#include "editors/icon_strip.h"

#include "platform/gdi.h"
#include "platform/resource.h"

std::vector<HICON> IconStrip(UINT bitmapId, int cellWidth, COLORREF mask)
{
    std::vector<HICON> icons;
    CBitmap strip;
    if (!strip.LoadBitmap(bitmapId) || cellWidth < 1) return icons;
    QImage image = strip.Image().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (key & 0xFFFFFF)) image.setPixel(x, y, 0);
    // A rest narrower than a cell is dropped.
    for (int left = 0; left + cellWidth <= image.width(); left += cellWidth)
        icons.push_back(pv::CreateIconFromImage(image.copy(left, 0, cellWidth, image.height())));
    return icons;
}
