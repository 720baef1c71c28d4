// The grey-level map of a floor grid: bilinear between the grid values, black at
// the minimum and white at the maximum, drawn over the plan inside the outline.
#include <algorithm>
#include <cmath>

#include "lighting/dialogs/calc_result_pages.h"
#include "lighting/dialogs/plan_palette.h"
#include "platform/dc.h"
#include "roomview/plan_renderer.h"

namespace {

constexpr int kSide = CCalcResultPages::kGreyMapSide;

// Limited in double before the conversion: huge, infinite or undefined values
// give white or black, never an undefined integer.
BYTE GreyLevel(double v, double minimum, double maximum)
{
    if (!(maximum > minimum)) return 0;
    const double level = (v - minimum) * 255 / (maximum - minimum);
    if (!(level > 0)) return 0;
    if (level >= 255) return 255;
    return BYTE(level);
}

void GreyPaletteInfo(BITMAPINFO& info)
{
    info.bmiHeader.biWidth = kSide;
    info.bmiHeader.biHeight = kSide;
    info.bmiHeader.biBitCount = 8;
    info.bmiHeader.biClrUsed = 256;
    for (int g = 0; g < 256; ++g) info.bmiColors[g] = RGBQUAD{BYTE(g), BYTE(g), BYTE(g), 0};
}

// For each pixel along one side: the grid index below it, the one above (the
// same at the last) and the fraction between them.
struct Sample {
    int low, high;
    double fraction;
};

std::vector<Sample> Samples(int count)
{
    std::vector<Sample> samples(kSide);
    for (int p = 0; p < kSide; ++p) {
        const double f = double(p) * count / kSide;
        const int low = int(f);
        samples[size_t(p)] = {low, low + 1 < count ? low + 1 : low, f - low};
    }
    return samples;
}

}  // namespace

std::vector<BYTE> CCalcResultPages::GreyMapImage() const
{
    if (!HoldsGrid()) return {};
    std::vector<BYTE> image(size_t(kSide) * kSide);
    const std::vector<Sample> xs = Samples(m_columns), ys = Samples(m_rows);
    const double* v = m_values.data();
    const size_t rows = size_t(m_rows);
    for (int i = 0; i < kSide; ++i) {
        const Sample& y = ys[size_t(i)];
        BYTE* out = &image[size_t(i) * kSide];
        for (int j = 0; j < kSide; ++j) {
            const Sample& x = xs[size_t(j)];
            const double v00 = v[x.low * rows + y.low], v10 = v[x.high * rows + y.low];
            const double v01 = v[x.low * rows + y.high], v11 = v[x.high * rows + y.high];
            const double u = x.fraction, w = y.fraction;
            const double value = v00 + u * (v10 - v00) + w * ((v01 - v00) + u * (v11 + v00 - v10 - v01));
            out[j] = GreyLevel(value, m_minimum, m_maximum);
        }
    }
    return image;
}

void CCalcResultPages::DrawGreyMap(CDC* dc, int, int left, int top, int width, int)
{
    if (!HoldsGrid()) return;
    CPlanRenderer renderer = Renderer(left, top, width);
    if (!renderer.CanDraw()) return;
    const std::vector<BYTE> image = GreyMapImage();
    BITMAPINFO info;
    GreyPaletteInfo(info);
    const PlanViewport& viewport = renderer.Viewport();
    const int saved = dc->SaveDC();
    ClipToOutline(dc, renderer, false);
    dc->SetStretchBltMode(HALFTONE);
    dc->StretchDIBits(left, DeviceCoordinate(viewport.OriginY()), viewport.DrawnWidth(),
                      -(m_verticalDirection * viewport.DrawnHeight()), 0, 0, kSide, kSide, image.data(), &info,
                      DIB_RGB_COLORS, SRCCOPY);
    dc->RestoreDC(saved);
    renderer.DrawOutline(dc);
    renderer.DrawAxes(dc, "X", "Y");
}

void CCalcResultPages::RenderGreyMapDib(CDC* reference, int viewKind, BYTE* bits)
{
    BITMAPINFO info;
    GreyPaletteInfo(info);
    CDC memory;
    memory.CreateCompatibleDC(reference);
    CBitmap section;
    section.CreateDIBSection(&info);
    memory.SelectObject(&section);
    PaletteBrush b3(m_project, 3);
    memory.SelectObject(&b3);
    memory.Rectangle(-1, -1, kSide + 2, kSide + 2);
    const int direction = m_verticalDirection;
    m_verticalDirection = 1;
    DrawGreyMap(&memory, viewKind, 0, kSide - 1, kSide, kSide);
    m_verticalDirection = direction;
    GetDIBits(&memory, &section, 0, kSide, bits, &info, DIB_RGB_COLORS);
    memory.DeleteDC();
}
