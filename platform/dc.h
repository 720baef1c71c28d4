// Device context over QPainter with the drawing rules the program's code expects:
// integer logical coordinates, mapping modes, selected pens, brushes, fonts and
// bitmaps, saved states, paths and clipping.
//
// Targets: an image standing for a screen surface (a window's backing image, a
// memory bitmap, a test image), or a page device (printer or an image used as a
// page). A screen surface reports the screen's metrics; a page reports its own.
#pragma once

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <vector>

#include "platform/gdi.h"

class QPaintDevice;
class QWidget;

using HDC = CDC*;

// Mapping modes.
constexpr int MM_TEXT = 1;
constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Device capabilities.
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Clip combination and results.
constexpr int RGN_AND = 1;
constexpr int RGN_COPY = 5;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// Raster operation and stretch modes.
constexpr DWORD SRCCOPY = 0x00CC0020;
constexpr int BLACKONWHITE = 1;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// DrawText flags.
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_NOPREFIX = 0x0800;

constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class CDC {
public:
    CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // --- Targets ---
    // Draw on an image standing for a screen surface. FALSE for a null image.
    bool AttachImage(QImage* image);
    // Draw on a page device (a printer, or an image used as a page; an image's dots
    // per inch come from its dots per metre).
    bool AttachDevice(QPaintDevice* device);
    // End drawing on the target; the DC keeps its state.
    void DetachImage();
    // A memory DC: draws into the bitmap selected into it (a 1 x 1 one at first).
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    HDC GetSafeHdc() { return m_device ? this : nullptr; }
    // The window whose surface this DC draws on (set by the window layer).
    void SetWindowWidget(QWidget* widget) { m_window = widget; }
    QWidget* GetWindowWidget() const { return m_window; }
    // The bitmap selected into a memory DC, or null.
    CBitmap* GetCurrentBitmap() const { return m_memory ? m_bitmap : nullptr; }
    bool IsPrinting() const { return m_page && !m_image; }

    // --- State ---
    int SetMapMode(int mode);
    int GetMapMode() const { return m_state.mapMode; }
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    int SelectObject(CRgn* region) { return SelectClipRgn(region); }
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }
    int SetStretchBltMode(int mode);
    // 1-based level of the saved state, 0 on failure.
    int SaveDC();
    // A level from SaveDC, or -1 for the last saved state.
    BOOL RestoreDC(int saved);

    // --- Coordinates ---
    void LPtoDP(POINT* points, int count = 1) const;
    void DPtoLP(POINT* points, int count = 1) const;
    // Device pixels to hundredths of a millimetre at the device's dots per inch.
    void DPtoHIMETRIC(SIZE* size) const;
    int GetDeviceCaps(int index) const;

    // --- Lines and shapes ---
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    // Draws from the current position, leaving out the end point's pixel.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    // Filled with the brush and outlined with the pen, right and bottom edges excluded.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(const RECT* r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    void FillRect(const RECT* r, CBrush* brush);
    // A border one logical unit wide inside the rectangle.
    void FrameRect(const RECT* r, CBrush* brush);
    // Counter-clockwise from the radial through (x3, y3) to the one through (x4, y4);
    // the whole ellipse when both points are the same.
    BOOL Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4);
    COLORREF SetPixel(int x, int y, COLORREF color);
    // CLR_INVALID outside the target or when it has no pixels to read.
    COLORREF GetPixel(int x, int y) const;

    // --- Paths and clipping ---
    BOOL BeginPath();
    BOOL CloseFigure();
    BOOL EndPath();
    // Fills the path with the brush (alternate rule) and discards it.
    BOOL FillPath();
    BOOL SelectClipPath(int mode);
    // A rectangle in logical coordinates.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(const RECT* r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
    // A region in device coordinates; null removes the clip.
    int SelectClipRgn(CRgn* region);

    // --- Text ---
    // (x, y) is the top-left corner of the text cell.
    BOOL TextOut(int x, int y, const char* text, int count);
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    // Sum of advance widths and the cell height, in logical units.
    CSize GetTextExtent(const char* text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL GetTextExtentPoint32(const char* text, int count, SIZE* size) const
    {
        *size = GetTextExtent(text, count);
        return TRUE;
    }
    // Lines break at line ends (and at blanks with DT_WORDBREAK); clipped to the
    // rectangle. Returns the height of the text in logical units.
    int DrawText(const CString& text, RECT* rect, UINT format);

    // --- Bitmaps ---
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    // Negative sizes mirror the picture.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                    int srcHeight, DWORD rop);
    // Returns the number of source lines drawn, 0 on failure.
    int StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                      const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop);

    // The whole image from (x, y) to (x + width, y + height), mirrored where those
    // corners run right to left or bottom to top on the device.
    BOOL DrawImage(int x, int y, int width, int height, const QImage& image);

private:
    friend class CBitmap;
    struct State {
        int mapMode = MM_TEXT;
        CPen* penObject = nullptr;
        int penStyle = PS_SOLID;
        int penWidth = 0;
        COLORREF penColor = 0;
        CBrush* brushObject = nullptr;
        COLORREF brushColor = 0xFFFFFF;
        CFont* fontObject = nullptr;
        LOGFONT font;
        COLORREF textColor = 0;
        COLORREF bkColor = 0xFFFFFF;
        int bkMode = OPAQUE;
        int stretchMode = BLACKONWHITE;
        POINT current;
        bool clipped = false;
        QPainterPath clip;  // device coordinates
    };

    bool Begin(QPaintDevice* device, QImage* image, bool page);
    void End();
    void ApplyClip();
    void SetClip(const QPainterPath& path, int mode);
    double ScaleX() const;
    double ScaleY() const;
    QPoint ToDevice(int x, int y) const;
    QRect DeviceRect(int left, int top, int right, int bottom) const;
    int DevicePenWidth() const;
    // The selected font at the device's scale, with its metrics on the device.
    struct DeviceFontCache {
        LOGFONT logFont;
        double scale = 0;
        int dpi = 0;
        QFont font;
        std::optional<QFontMetrics> metrics;
    };
    const DeviceFontCache& DeviceFont() const;
    int DeviceCellHeight(const QFontMetrics& fm) const;
    void PlotLine(QPoint from, QPoint to);
    void DrawBlit(const QRect& target, const QImage& source, const QRect& sourceRect);
    void BitmapGone(CBitmap* bitmap);

    QPainter m_painter;
    QPaintDevice* m_device = nullptr;
    QImage* m_image = nullptr;
    bool m_page = false;
    QWidget* m_window = nullptr;
    bool m_memory = false;
    CBitmap m_stockBitmap;
    CBitmap* m_bitmap = nullptr;
    State m_state;
    std::vector<State> m_saved;
    int m_dashPhase = 0;
    std::vector<QPoint> m_points;  // one-pixel line pixels, kept between lines
    QPen m_linePen{QColor(0, 0, 0), 0};  // the one-pixel pen, recoloured when needed
    mutable DeviceFontCache m_deviceFont;  // rebuilt when the font, scale or dots per inch change
    bool m_inPath = false;
    bool m_havePath = false;
    QPainterPath m_path;  // device coordinates
};

namespace pv {

// Screen size in device-independent pixels and dots per inch, as the device
// contexts of screen surfaces report them.
struct ScreenMetrics {
    int width = 800;
    int height = 600;
    int dpiX = 96;
    int dpiY = 96;
};
ScreenMetrics GetScreenMetrics();
void SetScreenMetricsForTests(const ScreenMetrics& metrics);
void ClearScreenMetricsForTests();

}  // namespace pv
