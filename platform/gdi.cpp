#include "platform/gdi.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/dc.h"

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = static_cast<long long>(a) * b;
    bool negative = (p < 0) != (c < 0);
    long long q = (std::llabs(p) + std::llabs(static_cast<long long>(c)) / 2) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -q : q);
}

COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_BTNFACE:
        return RGB(240, 240, 240);
    case COLOR_WINDOWTEXT:
        return RGB(0, 0, 0);
    case COLOR_WINDOW:
    default:
        return RGB(255, 255, 255);
    }
}

BOOL CGdiObject::DeleteObject()
{
    BOOL was = m_created ? TRUE : FALSE;
    m_created = false;
    return was;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    if (style != PS_SOLID && style != PS_DASH)
        return FALSE;
    m_style = style;
    m_width = width < 0 ? 0 : width;
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    m_color = color;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWidth = width;
    lf.lfEscapement = escapement;
    lf.lfOrientation = orientation;
    lf.lfWeight = weight;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = strikeOut;
    lf.lfCharSet = charSet;
    lf.lfOutPrecision = outPrecision;
    lf.lfClipPrecision = clipPrecision;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = pitchAndFamily;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont)
        return FALSE;
    m_lf = *logFont;
    m_lf.lfFaceName[LF_FACESIZE - 1] = 0;
    m_created = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int pointSize, const char* faceName, CDC*)
{
    LOGFONT lf;
    lf.lfHeight = -MulDiv(pointSize, pv::GetScreenMetrics().dpiY, 720);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = DEFAULT_CHARSET;
    if (faceName)
        std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::GetLogFont(LOGFONT* logFont) const
{
    if (!m_created || !logFont)
        return FALSE;
    *logFont = m_lf;
    return TRUE;
}

CBitmap::~CBitmap()
{
    if (m_selectedInto)
        m_selectedInto->BitmapGone(this);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.fill(Qt::black);
    m_image = image;
    m_created = true;
    return TRUE;
}

namespace {

std::mutex& ResourceMutex()
{
    static std::mutex m;
    return m;
}

std::map<UINT, QImage>& BitmapResources()
{
    static std::map<UINT, QImage> resources;
    return resources;
}

}  // namespace

BOOL CBitmap::LoadBitmap(UINT resourceId)
{
    std::lock_guard<std::mutex> lock(ResourceMutex());
    auto it = BitmapResources().find(resourceId);
    if (it == BitmapResources().end())
        return FALSE;
    m_image = it->second.convertToFormat(QImage::Format_RGB32);
    m_created = true;
    return TRUE;
}

int CBitmap::GetBitmap(BITMAP* info) const
{
    if (!m_created || !info)
        return 0;
    info->bmType = 0;
    info->bmWidth = m_image.width();
    info->bmHeight = m_image.height();
    info->bmWidthBytes = m_image.width() * 4;
    info->bmPlanes = 1;
    info->bmBitsPixel = 32;
    info->bmBits = nullptr;
    return int(sizeof(BITMAP));
}

LONG CBitmap::GetBitmapBits(LONG count, void* bits) const
{
    if (!m_created || !bits || count <= 0)
        return 0;
    const int rowBytes = m_image.width() * 4;
    LONG total = std::min<LONG>(count, LONG(rowBytes) * m_image.height());
    auto* out = static_cast<unsigned char*>(bits);
    for (LONG done = 0; done < total;) {
        int y = int(done / rowBytes);
        int offset = int(done % rowBytes);
        const QRgb* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        for (; offset < rowBytes && done < total; ++offset, ++done) {
            QRgb px = line[offset / 4];
            switch (offset % 4) {
            case 0: out[done] = BYTE(qBlue(px)); break;
            case 1: out[done] = BYTE(qGreen(px)); break;
            case 2: out[done] = BYTE(qRed(px)); break;
            default: out[done] = 0; break;
            }
        }
    }
    return total;
}

LONG CBitmap::SetBitmapBits(LONG count, const void* bits)
{
    if (!m_created || !bits || count <= 0)
        return 0;
    const int rowBytes = m_image.width() * 4;
    LONG pixels = std::min<LONG>(count, LONG(rowBytes) * m_image.height()) / 4;
    const auto* in = static_cast<const unsigned char*>(bits);
    for (LONG i = 0; i < pixels; ++i) {
        int y = int(i / m_image.width());
        int x = int(i % m_image.width());
        const unsigned char* p = in + i * 4;
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = qRgb(p[2], p[1], p[0]);
    }
    return pixels * 4;
}

BOOL CBitmap::DeleteObject()
{
    if (m_selectedInto)
        m_selectedInto->BitmapGone(this);
    m_image = QImage();
    return CGdiObject::DeleteObject();
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    m_rect = CRect(left, top, right, bottom);
    m_rect.NormalizeRect();
    m_created = true;
    return TRUE;
}

namespace pv {

QString ResolveFontFace(const char* faceName)
{
    CString face(faceName ? faceName : "");
    if (face.IsEmpty() || face.CompareNoCase("Arial") == 0 || face.CompareNoCase("MS Sans Serif") == 0
        || face.CompareNoCase("System") == 0)
        return QStringLiteral("Liberation Sans");
    return face.ToUnicode();
}

namespace {

// Cell height (ascent + descent) per em of a face.
double CellPerEm(const QString& family)
{
    static std::mutex m;
    static std::map<QString, double> cache;
    std::lock_guard<std::mutex> lock(m);
    auto it = cache.find(family);
    if (it != cache.end())
        return it->second;
    QFont f(family);
    f.setPixelSize(1000);
    QFontMetricsF fm(f);
    double ratio = (fm.ascent() + fm.descent()) / 1000.0;
    if (ratio <= 0)
        ratio = 1.0;
    cache[family] = ratio;
    return ratio;
}

}  // namespace

QFont QFontFromLogFont(const LOGFONT& lf, double pixelsPerUnit)
{
    QString family = ResolveFontFace(lf.lfFaceName);
    QFont font(family);
    double em;
    if (lf.lfHeight < 0)
        em = -lf.lfHeight * pixelsPerUnit;
    else if (lf.lfHeight > 0)
        em = lf.lfHeight * pixelsPerUnit / CellPerEm(family);
    else
        em = 12.0 * pixelsPerUnit;
    font.setHintingPreference(QFont::PreferFullHinting);
    int pixels = std::max(1, int(std::lround(em)));
    font.setPixelSize(pixels);
    if (lf.lfHeight > 0) {
        // The cell must not come out taller than asked for.
        int cell = int(std::lround(lf.lfHeight * pixelsPerUnit));
        while (pixels > 1) {
            QFontMetrics fm(font);
            if (fm.ascent() + fm.descent() <= cell)
                break;
            font.setPixelSize(--pixels);
        }
    }
    int weight = lf.lfWeight <= 0 ? FW_NORMAL : std::min<int>(lf.lfWeight, 1000);
    font.setWeight(QFont::Weight(weight));
    font.setItalic(lf.lfItalic != 0);
    font.setUnderline(lf.lfUnderline != 0);
    font.setStrikeOut(lf.lfStrikeOut != 0);
    return font;
}

void RegisterBitmapResource(UINT id, const QImage& image)
{
    std::lock_guard<std::mutex> lock(ResourceMutex());
    BitmapResources()[id] = image;
}

}  // namespace pv
