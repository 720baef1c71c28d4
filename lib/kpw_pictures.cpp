/*
 * Decodes picture files and draws them, or a ready bitmap, into a rectangle. Both KPWPrintImagen
 * versions bring the picture size into the units of the device context, let FitPicture place it,
 * and then draw by mode. KPWPrintImagenB instead renders into a memory bitmap, converts its bits
 * to 24-bit rows, resamples them to the target size with KPWBicubic, and converts back for a plain
 * copy. On a 16-bit device that route needs the level tables filled by KPWInicializacion
 * beforehand.
 */
#include "lib/kpw_pictures.h"

#include <QByteArray>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "lib/kpw_bitmaps.h"
#include "platform/dc.h"
#include "platform/picture.h"

CImagePicture::~CImagePicture()
{
    FreePicture();
}

void CImagePicture::FreePicture()
{
    picture.reset();
    height = 0;
    length = 0;
    width = 0;
}

bool CImagePicture::Load(const char* path)
{
    FreePicture();
    QByteArray bytes;
    if (!pv::ReadWholeFile(path, &bytes)) {
        m_error = KPW_PIC_CANNOT_READ;
        return false;
    }
    length = int(bytes.size());
    LoadFromMemory(reinterpret_cast<const unsigned char*>(bytes.constData()), length);
    // The pointer is tested, not the result of LoadFromMemory, which is also true when the bytes
    // could not be decoded. On this failure length keeps the file's size.
    if (!picture) {
        width = height = 0;
        m_error = KPW_PIC_NOT_PICTURE;
        return false;
    }
    SIZE hm = picture->SizeHimetric();
    // The decoded size is in hundredths of a millimetre, 2540 to the inch, so 1270 becomes 48
    // pixels.
    width = MulDiv(hm.cx, 96, 2540);
    height = MulDiv(hm.cy, 96, 2540);
    m_error = KPW_PIC_OK;
    return true;
}

// False means there were no bytes to try. The old picture is dropped in either case, and width,
// height and length are left for the caller to set.
bool CImagePicture::LoadFromMemory(const unsigned char* bytes, int count)
{
    picture.reset();
    if (!bytes || count <= 0)
        return false;
    auto loaded = std::make_unique<pv::Picture>();
    if (loaded->LoadMemory(bytes, size_t(count)))
        picture = std::move(loaded);
    return true;
}

bool CImagePicture::Render(CDC* dc, CRect rect)
{
    if (!dc || !picture)
        return false;
    return picture->Render(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

namespace kpw {

// The side that is tighter relative to the box fills it, and the other follows from the aspect
// ratio. In a 100 x 100 box at (0, 0), a 200 x 100 picture with sign 1 gets width 100, height 50
// and y 25. With sign -1 the height is -50 and y is -25, because the page then runs towards lower
// values.
bool FitPicture(const CRect& rect, int w, int h, int sign, ImageFit* fit)
{
    // Both sizes serve as divisors below.
    if (w == 0 || h == 0)
        return false;
    const int W = rect.right - rect.left + 1;
    const int H = std::abs(rect.bottom - rect.top) + 1;
    if (double(h) / H >= double(w) / W) {
        fit->height = sign * H;
        fit->width = H * w / h;
        fit->x = rect.left + (W - fit->width) / 2;
        fit->y = rect.top;
    } else {
        fit->width = W;
        fit->height = sign * h * W / w;
        fit->x = rect.left;
        fit->y = int(rect.top + sign * (H - sign * fit->height) / 2.0);
    }
    return true;
}

}  // namespace kpw

namespace {

// The sign of drawn heights and the picture size in the DC's units.
int MetricSize(CDC* dc, int* w, int* h)
{
    // Only these two metric modes are converted, and their y axis points up, hence the -1. In
    // other modes the pixel size is kept and y is taken to grow downwards. MM_LOMETRIC counts
    // tenths of a millimetre, so the hundredths are divided by 10.
    int mode = dc->GetMapMode();
    if (mode != MM_LOMETRIC && mode != MM_HIMETRIC)
        return 1;
    SIZE s{*w, *h};
    dc->DPtoHIMETRIC(&s);
    *w = mode == MM_LOMETRIC ? s.cx / 10 : s.cx;
    *h = mode == MM_LOMETRIC ? s.cy / 10 : s.cy;
    return -1;
}

}  // namespace

int KPWPrintImagen(CDC* dc, const char* path, CRect rect, int mode)
{
    if (!dc)
        return KPW_PIC_CANNOT_DRAW;
    CImagePicture image;
    if (!image.Load(path))
        return image.LastError();
    int w = image.width, h = image.height;
    int sign = MetricSize(dc, &w, &h);
    kpw::ImageFit fit;
    // Runs for mode 0 too, although that mode does not use the fit, so a picture without size is
    // refused in each mode.
    if (!kpw::FitPicture(rect, w, h, sign, &fit))
        return KPW_PIC_NOT_PICTURE;
    bool drawn = true;
    if (mode == 0)
        drawn = image.Render(dc, rect);
    else if (mode == 1)
        drawn = image.Render(dc, CRect(fit.x, fit.y, fit.x + fit.width, fit.y + fit.height));
    else if (mode == 2)
        drawn = image.Render(dc, CRect(rect.left, rect.top, rect.left + fit.width, rect.top + fit.height));
    return drawn ? KPW_PIC_OK : KPW_PIC_CANNOT_DRAW;
}

int KPWPrintImagen(CDC* dc, CBitmap* bitmap, CRect rect, int mode)
{
    BITMAP info;
    if (!dc || !bitmap || !bitmap->GetBitmap(&info))
        return KPW_PIC_CANNOT_DRAW;
    int w = info.bmWidth, h = info.bmHeight;
    int sign = MetricSize(dc, &w, &h);
    kpw::ImageFit fit;
    if (!kpw::FitPicture(rect, w, h, sign, &fit))
        return KPW_PIC_NOT_PICTURE;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap* old = memory.SelectObject(bitmap);
    if (!old)
        return KPW_PIC_CANNOT_DRAW;
    // The rectangle's right and bottom edges belong to the box, hence the + 1. The height sent to
    // StretchBlt takes the sign so that the picture stays upright on y-up pages.
    const int W = rect.right - rect.left + 1;
    const int H = std::abs(rect.bottom - rect.top) + 1;
    BOOL drawn = TRUE;
    if (mode == 0)
        drawn = dc->StretchBlt(rect.left, rect.top, W, sign * H, &memory, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    else if (mode == 1)
        drawn = dc->StretchBlt(fit.x, fit.y, fit.width, fit.height, &memory, 0, 0, info.bmWidth, info.bmHeight,
                               SRCCOPY);
    else if (mode == 2)
        drawn = dc->StretchBlt(rect.left, rect.top, fit.width, fit.height, &memory, 0, 0, info.bmWidth,
                               info.bmHeight, SRCCOPY);
    // Takes the caller's bitmap out of the memory context before that context is destroyed.
    memory.SelectObject(old);
    return drawn ? KPW_PIC_OK : KPW_PIC_CANNOT_DRAW;
}

int KPWPrintImagenB(CDC* dc, CString path, CRect rect)
{
    if (!dc)
        return KPW_PIC_CANNOT_DRAW;
    CImagePicture image;
    if (!image.Load(path))
        return image.LastError();
    // Copied because FreePicture below sets the members to 0 while the sizes are still needed.
    const int w = image.width, h = image.height;
    const int dw = rect.right - rect.left + 1, dh = rect.bottom - rect.top + 1;
    CDC memory;
    memory.CreateCompatibleDC(nullptr);
    CBitmap source, target;
    if (!source.CreateCompatibleBitmap(dc, w, h) || !target.CreateCompatibleBitmap(dc, dw, dh))
        return KPW_PIC_CANNOT_DRAW;
    // The depth and row width of compatible bitmaps depend on the device, so they are read back to
    // size the bit buffers and choose the conversion.
    BITMAP sourceInfo, targetInfo;
    source.GetBitmap(&sourceInfo);
    target.GetBitmap(&targetInfo);
    CBitmap* old = memory.SelectObject(&source);
    if (!image.Render(&memory, CRect(0, 0, w, h))) {
        memory.SelectObject(old);
        return KPW_PIC_CANNOT_DRAW;
    }
    std::vector<unsigned char> deviceBits(size_t(sourceInfo.bmWidthBytes) * size_t(h));
    source.GetBitmapBits(LONG(deviceBits.size()), deviceBits.data());
    image.FreePicture();

    std::vector<unsigned char> dib(size_t(KPWTamanoDestinoBMP(24, w, h)));
    // This conversion turns the rows bottom-up and KPWBMPToCDC turns them back, so the resampler
    // works on an inverted picture and the result is upright.
    KPWCDCToBMP(deviceBits.data(), int(deviceBits.size()), dib.data(), int(dib.size()), w, h,
                sourceInfo.bmBitsPixel, 24);
    std::vector<unsigned char> resampled(size_t(KPWTamanoDestinoBMP(24, dw, dh)));
    KPWBicubic(dib.data(), w, h, resampled.data(), dw, dh);
    std::vector<unsigned char> targetBits(size_t(targetInfo.bmWidthBytes) * size_t(dh));
    KPWBMPToCDC(resampled.data(), int(resampled.size()), targetBits.data(), int(targetBits.size()), dw, dh,
                targetInfo.bmBitsPixel);
    target.SetBitmapBits(LONG(targetBits.size()), targetBits.data());
    // Selecting the target also releases the source. The original bitmap goes back in after the
    // copy, because source and target are destroyed before the memory context.
    memory.SelectObject(&target);
    BOOL drawn = dc->BitBlt(rect.left, rect.top, dw, dh, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    return drawn ? KPW_PIC_OK : KPW_PIC_CANNOT_DRAW;
}

namespace {

double Cube(double u) { return u > 0 ? u * u * u : 0.0; }

// The cubic B-spline.
double Spline(double t)
{
    // The weight is 2/3 at 0, 1/6 at 1 and -1, and 0 from a distance of 2 on, which is why four
    // neighbours per axis are enough. Their weights add up to 1.
    return (Cube(t + 2) - 4 * Cube(t + 1) + 6 * Cube(t) - 4 * Cube(t - 1)) / 6.0;
}

}  // namespace

// Each target pixel is mapped back into the source, and each colour channel is the weighted sum of
// the 4 x 4 pixels around that spot. Both buffers must have rows padded to 4 bytes, and they must
// not overlap, since the source is read throughout.
void KPWBicubic(unsigned char* src, int srcWidth, int srcHeight, unsigned char* dst, int dstWidth, int dstHeight)
{
    if (srcWidth <= 0 || srcHeight <= 0 || dstWidth <= 0 || dstHeight <= 0)
        return;
    const int srcStride = KPWTamanoDestinoBMP(24, srcWidth, 1);
    const int dstStride = KPWTamanoDestinoBMP(24, dstWidth, 1);
    for (int c = 0; c < 3; ++c) {
        for (int j = 0; j < dstHeight; ++j) {
            // The whole part picks the source row and the fraction sets the weights: going from
            // 100 rows to 40, row 3 maps to 7.5 and uses rows 6 to 9.
            double sy = double(srcHeight) * j / dstHeight;
            int gy = int(sy);
            double dy = sy - gy;
            for (int k = 0; k < dstWidth; ++k) {
                double sx = double(k) * srcWidth / dstWidth;
                int gx = int(sx);
                double dx = sx - gx;
                double value = 0;
                for (int l = -1; l <= 2; ++l) {
                    int row = gy + l;
                    // Neighbours beyond the border add nothing to the sum, and skipping them keeps
                    // the index inside the buffer.
                    if (row < 0 || row >= srcHeight)
                        continue;
                    for (int m = -1; m <= 2; ++m) {
                        int col = gx + m;
                        if (col < 0 || col >= srcWidth)
                            continue;
                        value += src[size_t(row) * size_t(srcStride) + size_t(col) * 3 + size_t(c)] * Spline(m - dx)
                                 * Spline(dy - l);
                    }
                }
                // Clamped before the cast so that the value fits a byte; the fraction is cut off,
                // not rounded.
                unsigned char out = value < 0 ? 0 : value > 255 ? 255 : static_cast<unsigned char>(int(value));
                dst[size_t(j) * size_t(dstStride) + size_t(k) * 3 + size_t(c)] = out;
            }
        }
    }
}
