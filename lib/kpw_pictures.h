// Picture drawing: a picture file or a bitmap drawn into a rectangle of a device
// context, stretched (fit mode 0), fitted with its aspect ratio kept and centred
// (mode 1) or fitted at the top-left corner (mode 2); and a bicubic resampler.
#pragma once

#include <memory>

#include "platform/cstring.h"
#include "platform/types.h"

class CBitmap;
class CDC;
namespace pv {
class Picture;
}

// Results of the drawing calls: a failure is returned, never shown.
constexpr int KPW_PIC_OK = 0;
constexpr int KPW_PIC_CANNOT_READ = 1;   // the file cannot be opened or read
constexpr int KPW_PIC_NOT_PICTURE = 2;   // nothing a picture reader decodes
constexpr int KPW_PIC_CANNOT_DRAW = 3;   // the device context or bitmap could not be drawn with

class CImagePicture {
public:
    CImagePicture() = default;
    CImagePicture(const CImagePicture&) = delete;
    CImagePicture& operator=(const CImagePicture&) = delete;
    virtual ~CImagePicture();

    // Frees a held picture, reads the file and decodes it; width and height in
    // 96-dpi pixels, or 0 and 0 with the result false. length is 0 when the file
    // cannot be read.
    bool Load(const char* path);
    bool LoadFromMemory(const unsigned char* bytes, int count);
    // The whole picture into (left, top) - (right, bottom), upright.
    bool Render(CDC* dc, CRect rect);
    void FreePicture();
    // KPW_PIC_CANNOT_READ or KPW_PIC_NOT_PICTURE after a failed Load.
    int LastError() const { return m_error; }

    std::unique_ptr<pv::Picture> picture;
    int height = 0;
    int length = 0;
    int width = 0;

private:
    int m_error = KPW_PIC_OK;
};

namespace kpw {
// Where a picture of w x h goes in rect for fit modes 1 and 2: box W = right - left + 1,
// H = |bottom - top| + 1; sign -1 on y-up pages makes the drawn height negative.
// FALSE for a picture without size.
struct ImageFit {
    int x = 0, y = 0;           // mode 1: centred
    int width = 0, height = 0;  // both modes
};
bool FitPicture(const CRect& rect, int w, int h, int sign, ImageFit* fit);
}  // namespace kpw

int KPWPrintImagen(CDC* dc, const char* path, CRect rect, int mode);
int KPWPrintImagen(CDC* dc, CBitmap* bitmap, CRect rect, int mode);
int KPWPrintImagenB(CDC* dc, CString path, CRect rect);
void KPWBicubic(unsigned char* src, int srcWidth, int srcHeight, unsigned char* dst, int dstWidth, int dstHeight);
