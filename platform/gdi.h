// Drawing objects: pens, brushes, fonts, bitmaps and rectangular regions.
// A device context copies what it needs of a pen, brush or font when the object
// is selected; a bitmap is drawn into where it lives.
#pragma once

#include <QFont>
#include <QImage>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

class CDC;

// Pen styles.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;

// Font weights, families, character sets and the precision fields (kept, not used).
constexpr int FW_DONTCARE = 0;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_SWISS = 0x20;
constexpr BYTE FF_MODERN = 0x30;

constexpr int LF_FACESIZE = 32;

// A font description. lfHeight is in logical units of the device context the font
// is drawn on: positive = cell height (ascent + descent), negative = em height.
// lfEscapement is in tenths of a degree, counter-clockwise.
struct LOGFONT {
    LONG lfHeight = 0;
    LONG lfWidth = 0;
    LONG lfEscapement = 0;
    LONG lfOrientation = 0;
    LONG lfWeight = 0;
    BYTE lfItalic = 0;
    BYTE lfUnderline = 0;
    BYTE lfStrikeOut = 0;
    BYTE lfCharSet = 0;
    BYTE lfOutPrecision = 0;
    BYTE lfClipPrecision = 0;
    BYTE lfQuality = 0;
    BYTE lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};
};

// Description of a bitmap's pixels, as GetBitmap gives it.
struct BITMAP {
    LONG bmType = 0;
    LONG bmWidth = 0;
    LONG bmHeight = 0;
    LONG bmWidthBytes = 0;
    WORD bmPlanes = 0;
    WORD bmBitsPixel = 0;
    void* bmBits = nullptr;
};

// Device-independent bitmaps (rows bottom-up when biHeight > 0, padded to 4 bytes).
constexpr UINT DIB_RGB_COLORS = 0;
constexpr DWORD BI_RGB = 0;

struct BITMAPINFOHEADER {
    DWORD biSize = 40;
    LONG biWidth = 0;
    LONG biHeight = 0;
    WORD biPlanes = 1;
    WORD biBitCount = 0;
    DWORD biCompression = BI_RGB;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct RGBQUAD {
    BYTE rgbBlue = 0;
    BYTE rgbGreen = 0;
    BYTE rgbRed = 0;
    BYTE rgbReserved = 0;
};

// The header and room for a full colour table (256 entries).
struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[256];
};

// (a * b) / c in 64 bits, rounded half away from zero; -1 when c is 0 or the result
// does not fit an int.
int MulDiv(int a, int b, int c);

// System colours.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_BTNFACE = 15;
COLORREF GetSysColor(int index);

class CGdiObject {
public:
    virtual ~CGdiObject() = default;
    // Non-null while the object holds a created pen, brush, font, bitmap or region.
    void* GetSafeHandle() const { return m_created ? const_cast<CGdiObject*>(this) : nullptr; }
    virtual BOOL DeleteObject();

protected:
    bool m_created = false;
};

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
    // Width in logical units; 0 draws one device pixel wide.
    BOOL CreatePen(int style, int width, COLORREF color);
    int Style() const { return m_style; }
    int Width() const { return m_width; }
    COLORREF Color() const { return m_color; }

private:
    int m_style = PS_SOLID;
    int m_width = 0;
    COLORREF m_color = 0;
};

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    BOOL CreateSolidBrush(COLORREF color);
    COLORREF Color() const { return m_color; }

private:
    COLORREF m_color = 0;
};

class CFont : public CGdiObject {
public:
    // A font that already exists is replaced.
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                    BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                    BYTE quality, BYTE pitchAndFamily, const char* faceName);
    BOOL CreateFontIndirect(const LOGFONT* logFont);
    // Tenths of a point at the screen's vertical dots per inch (dc is not used for the
    // size): the height kept is -MulDiv(pointSize, dpiY, 720) logical units.
    BOOL CreatePointFont(int pointSize, const char* faceName, CDC* dc = nullptr);
    // FALSE (and lf untouched) when no font is held.
    BOOL GetLogFont(LOGFONT* logFont) const;
    const LOGFONT& LogFont() const { return m_lf; }

private:
    LOGFONT m_lf;
};

// The layer's pixels of a bitmap are 32 bits each: blue, green, red and a fourth
// byte that reads as 0. Rows run top-down without padding.
class CBitmap : public CGdiObject {
public:
    CBitmap() = default;
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    ~CBitmap() override;

    // Black pixels; dc is only the device the bitmap is meant for.
    BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
    // A bitmap from the program's registered bitmap resources (pv::RegisterBitmapResource).
    BOOL LoadBitmap(UINT resourceId);
    int GetBitmap(BITMAP* info) const;
    // Copies up to count bytes of the pixels; returns the bytes copied.
    LONG GetBitmapBits(LONG count, void* bits) const;
    LONG SetBitmapBits(LONG count, const void* bits);
    BOOL DeleteObject() override;

    // A BMP file as a device-independent section that keeps the file's depth
    // (1, 4, 8, 24 or 32 bits), colour table and rows. FALSE for a file that cannot
    // be read or is not an uncompressed BMP.
    BOOL LoadBitmapFile(const char* path);
    // An empty device-independent section of the size, depth and colour table of
    // info (colours follow the header for depths of 8 bits or fewer).
    BOOL CreateDIBSection(const BITMAPINFO* info);
    // The section's colour table entries from start on; the number copied.
    UINT GetDIBColorTable(UINT start, UINT count, RGBQUAD* colours) const;

    QImage& Image() { return m_image; }
    const QImage& Image() const { return m_image; }

private:
    friend class CDC;
    void AdoptSection(const QImage& image, int depth, std::vector<BYTE> rows, std::vector<RGBQUAD> colours);
    QImage m_image;
    CDC* m_selectedInto = nullptr;
    // Device-independent section: rows bottom-up, padded to 4 bytes.
    int m_dibDepth = 0;
    std::vector<BYTE> m_dibRows;
    std::vector<RGBQUAD> m_dibColours;
};

// The colour table of the section selected into dc.
UINT GetDIBColorTable(CDC* dc, UINT start, UINT count, RGBQUAD* colours);
// Rows start .. start + lines - 1 (counted from the bottom) of the bitmap's current
// pixels in info's format (8 bits: the nearest entry of the section's colour table,
// which is also copied to info; 24 or 32 bits: blue, green, red). bits null: only
// info is filled in. Returns the rows copied.
int GetDIBits(CDC* dc, CBitmap* bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);

// A rectangular region in device coordinates.
class CRgn : public CGdiObject {
public:
    BOOL CreateRectRgn(int left, int top, int right, int bottom);
    BOOL CreateRectRgnIndirect(const RECT* rect)
    {
        return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
    }
    CRect Rect() const { return m_rect; }

private:
    CRect m_rect;
};

namespace pv {

// The pixels of a device-independent bitmap as a top-down image; null for a layout
// not handled.
QImage DibToImage(const BITMAPINFOHEADER& header, const RGBQUAD* colours, int colourCount, const void* bits);
// The layouts the DIB helpers take: uncompressed, 1, 4, 8, 24 or 32 bits, 1 to 65536
// pixels each way and at most 64 M pixels.
bool DibHandled(const BITMAPINFOHEADER& header);
// The number of colour table entries a header implies.
int DibColourCount(const BITMAPINFOHEADER& header);

// The Qt face a font face name stands for ("Arial", "MS Sans Serif" and "System"
// resolve to Liberation Sans; other names stand as written).
QString ResolveFontFace(const char* faceName);
// The Qt font of a description drawn where one logical unit is pixelsPerUnit device pixels.
QFont QFontFromLogFont(const LOGFONT& lf, double pixelsPerUnit);

// Bitmap resources the program registers by id for CBitmap::LoadBitmap.
void RegisterBitmapResource(UINT id, const QImage& image);

}  // namespace pv
