/*
 * Implements the drawing objects on top of Qt: pens, brushes and fonts are stored descriptions,
 * while a bitmap owns a 32-bit QImage. Bitmaps read from a BMP file or made as a section also keep
 * their rows and colour table in the original depth; both kinds of input are checked by the pv DIB
 * helpers, converted to a QImage and then handed to AdoptSection. GetDIBits goes the other way,
 * from the current image to rows of 8, 24 or 32 bits. Fonts become Qt fonts only in
 * pv::QFontFromLogFont. Bitmap resources sit in one map shared by the program, guarded by a mutex.
 */
#include "platform/gdi.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>

#include "platform/dc.h"
#include "platform/picture.h"

namespace {

// Bytes in one row, rounded up to a multiple of 4. Three pixels of 24 bits need 72 bits: (72 + 31)
// / 32 = 3 words, so 12 bytes, of which the last 3 are padding.
int DibStride(int width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

}  // namespace

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    long long p = static_cast<long long>(a) * b;
    bool negative = (p < 0) != (c < 0);
    // Adding half the divisor to the magnitudes and restoring the sign afterwards rounds both
    // signs alike: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 * 1 / 2 gives -3.
    long long q = (std::llabs(p) + std::llabs(static_cast<long long>(c)) / 2) / std::llabs(static_cast<long long>(c));
    if (q > INT_MAX)
        return -1;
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

// Only the flag is cleared here, so a second call returns FALSE. Classes that hold more than plain
// values release it in their own override before calling this.
BOOL CGdiObject::DeleteObject()
{
    BOOL was = m_created ? TRUE : FALSE;
    m_created = false;
    return was;
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    // A refused style returns before any field changes, so a pen created earlier stays usable.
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
    // LOGFONT starts zeroed and at most 31 characters are copied, so a longer name is cut and
    // still ends in a zero. A null name leaves the face empty, which pv::ResolveFontFace maps to
    // its default face.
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
    // 720 is 72 points per inch times ten. A size of 120 (12 points) at 96 dots per inch gives 120
    // * 96 / 720 = 16, stored as -16 so that it is taken as em height.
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
    // The context holding this bitmap must hear of it while the object and its pixels still exist.
    if (m_selectedInto)
        m_selectedInto->BitmapGone(this);
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0)
        return FALSE;
    // Format_RGB32 is required: the pixel loops in this class read and write each scan line as one
    // QRgb per pixel.
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return FALSE;
    image.fill(Qt::black);
    m_image = image;
    m_created = true;
    return TRUE;
}

namespace {

// Guards BitmapResources, and must be held for as long as the map or an iterator into it is in
// use. Being function statics, both are built on first use, so registering during static
// initialisation works too.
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
    // QImage shares its data until one side is written to, so drawing into this bitmap leaves the
    // registered picture unchanged.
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
    info->bmPlanes = 1;
    // A section reports its own depth, padded row size and a pointer into m_dibRows; that pointer
    // dies when the section is replaced or deleted. Other bitmaps report 32 bits and give no
    // pointer, so their pixels are fetched with GetBitmapBits.
    if (m_dibDepth) {
        info->bmWidthBytes = DibStride(m_image.width(), m_dibDepth);
        info->bmBitsPixel = WORD(m_dibDepth);
        info->bmBits = const_cast<BYTE*>(m_dibRows.data());
    } else {
        info->bmWidthBytes = m_image.width() * 4;
        info->bmBitsPixel = 32;
        info->bmBits = nullptr;
    }
    return int(sizeof(BITMAP));
}

LONG CBitmap::GetBitmapBits(LONG count, void* bits) const
{
    if (!m_created || !bits || count <= 0)
        return 0;
    const int rowBytes = m_image.width() * 4;
    LONG total = std::min<LONG>(count, LONG(rowBytes) * m_image.height());
    auto* out = static_cast<unsigned char*>(bits);
    // Works byte by byte because count may end inside a pixel: 6 bytes give the whole first pixel,
    // then blue and green of the second. The outer loop moves from row to row, the inner one stays
    // within a row.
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
    // Unlike GetBitmapBits, only whole pixels are taken: a count of 10 sets two pixels and returns
    // 8. The fourth byte of each pixel is ignored.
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
    // The context is told first, before the pixels it may be drawing into are released.
    if (m_selectedInto)
        m_selectedInto->BitmapGone(this);
    m_image = QImage();
    m_dibDepth = 0;
    m_dibRows.clear();
    m_dibColours.clear();
    return CGdiObject::DeleteObject();
}

namespace {

// Little-endian, whatever the machine's own order. The uint8_t casts keep bytes of 0x80 and above
// from being sign-extended into the higher bits. The caller must have checked that four bytes
// exist at the position.
uint32_t Read32(const QByteArray& b, qsizetype at)
{
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16
           | uint32_t(uint8_t(b[at + 3])) << 24;
}

uint16_t Read16(const QByteArray& b, qsizetype at)
{
    return uint16_t(uint8_t(b[at]) | uint8_t(b[at + 1]) << 8);
}

}  // namespace

// Common last step of LoadBitmapFile and CreateDIBSection. Both call it only once everything has
// been validated and converted, so a failed load leaves the previous bitmap as it was. A context
// still holding the old pixels is told before they are replaced.
void CBitmap::AdoptSection(const QImage& image, int depth, std::vector<BYTE> rows, std::vector<RGBQUAD> colours)
{
    if (m_selectedInto)
        m_selectedInto->BitmapGone(this);
    m_image = image;
    m_dibDepth = depth;
    m_dibRows = std::move(rows);
    m_dibColours = std::move(colours);
    m_created = true;
}

BOOL CBitmap::LoadBitmapFile(const char* path)
{
    QByteArray file;
    // 54 bytes are the 14-byte file header plus the smallest accepted info header of 40, so the
    // fixed-position reads below stay inside the file.
    if (!pv::ReadWholeFile(path, &file) || file.size() < 54 || file[0] != 'B' || file[1] != 'M')
        return FALSE;
    const qsizetype offset = Read32(file, 10);
    const uint32_t headerSize = Read32(file, 14);
    if (headerSize < 40 || 14 + qsizetype(headerSize) > file.size())
        return FALSE;
    BITMAPINFOHEADER h;
    h.biWidth = LONG(Read32(file, 18));
    // The conversion to a signed value matters: a negative height marks rows stored top-down.
    h.biHeight = LONG(Read32(file, 22));
    h.biPlanes = Read16(file, 26);
    h.biBitCount = Read16(file, 28);
    h.biCompression = Read32(file, 30);
    h.biClrUsed = Read32(file, 46);
    const int colours = pv::DibColourCount(h);
    if (!pv::DibHandled(h) || colours < 0)
        return FALSE;
    // The colour table follows the info header, whose length may exceed 40. Table and rows must
    // both lie wholly within the file before anything is copied from them, and the sums use
    // qsizetype to hold the largest accepted picture.
    const qsizetype tableAt = 14 + qsizetype(headerSize);
    const qsizetype rowsSize = qsizetype(DibStride(h.biWidth, h.biBitCount)) * std::abs(h.biHeight);
    if (tableAt + 4 * qsizetype(colours) > file.size() || offset < tableAt || offset + rowsSize > file.size())
        return FALSE;
    std::vector<RGBQUAD> table(static_cast<size_t>(colours));
    if (colours > 0)
        std::memcpy(table.data(), file.constData() + tableAt, table.size() * 4);
    QImage image = pv::DibToImage(h, table.data(), colours, file.constData() + offset);
    if (image.isNull())
        return FALSE;
    // Kept bottom-up, as a section holds them.
    const int stride = DibStride(h.biWidth, h.biBitCount);
    const int height = std::abs(h.biHeight);
    std::vector<BYTE> rows(static_cast<size_t>(rowsSize));
    for (int r = 0; r < height; ++r) {
        // Rows of a top-down file are reversed: with height 3, the section's row 0 comes from file
        // row 2.
        int from = h.biHeight > 0 ? r : height - 1 - r;
        std::memcpy(rows.data() + size_t(r) * size_t(stride), file.constData() + offset + qsizetype(from) * stride,
                    size_t(stride));
    }
    AdoptSection(image, h.biBitCount, std::move(rows), std::move(table));
    return TRUE;
}

BOOL CBitmap::CreateDIBSection(const BITMAPINFO* info)
{
    if (!info)
        return FALSE;
    const BITMAPINFOHEADER& h = info->bmiHeader;
    const int colours = pv::DibColourCount(h);
    if (!pv::DibHandled(h) || colours < 0)
        return FALSE;
    const int height = std::abs(h.biHeight);
    // Zeroed rows mean index 0 everywhere, so at 8 bits or fewer the new bitmap shows the first
    // table colour, which need not be black.
    std::vector<BYTE> rows(size_t(DibStride(h.biWidth, h.biBitCount)) * size_t(height), 0);
    std::vector<RGBQUAD> table(info->bmiColors, info->bmiColors + colours);
    QImage image = pv::DibToImage(h, table.data(), colours, rows.data());
    if (image.isNull())
        return FALSE;
    AdoptSection(image, h.biBitCount, std::move(rows), std::move(table));
    return TRUE;
}

UINT CBitmap::GetDIBColorTable(UINT start, UINT count, RGBQUAD* colours) const
{
    UINT copied = 0;
    // A start beyond the table copies nothing, as does a bitmap without a colour table. The
    // caller's array must have room for count entries.
    for (UINT i = start; i < m_dibColours.size() && copied < count; ++i)
        colours[copied++] = m_dibColours[i];
    return copied;
}

UINT GetDIBColorTable(CDC* dc, UINT start, UINT count, RGBQUAD* colours)
{
    CBitmap* bitmap = dc ? dc->GetCurrentBitmap() : nullptr;
    return bitmap && colours ? bitmap->GetDIBColorTable(start, count, colours) : 0;
}

namespace {

// The table entry nearest a colour, exact matches first.
int NearestColour(const std::vector<RGBQUAD>& table, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (size_t i = 0; i < table.size(); ++i) {
        long dr = long(table[i].rgbRed) - qRed(c), dg = long(table[i].rgbGreen) - qGreen(c),
             db = long(table[i].rgbBlue) - qBlue(c);
        long d = dr * dr + dg * dg + db * db;
        // Distance is the sum of squared channel differences. The strict comparison lets the
        // earliest of equally near entries win. An empty table would return 0 although there is no
        // such entry, so callers rule that out first.
        if (bestDistance < 0 || d < bestDistance) {
            best = int(i);
            bestDistance = d;
            if (d == 0)
                break;
        }
    }
    return best;
}

}  // namespace

int GetDIBits(CDC*, CBitmap* bitmap, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage)
{
    if (!bitmap || !bitmap->GetSafeHandle() || !info || usage != DIB_RGB_COLORS)
        return 0;
    const QImage& image = bitmap->Image();
    BITMAPINFOHEADER& h = info->bmiHeader;
    // Query mode: only the header is filled in. A depth of 0 becomes 32, otherwise the caller's
    // depth is kept and biSizeImage follows from it.
    if (!bits) {
        h.biWidth = image.width();
        h.biHeight = image.height();
        h.biPlanes = 1;
        if (h.biBitCount == 0)
            h.biBitCount = 32;
        h.biCompression = BI_RGB;
        h.biSizeImage = DWORD(DibStride(image.width(), h.biBitCount) * image.height());
        return image.height();
    }
    const int depth = h.biBitCount;
    if (depth != 8 && depth != 24 && depth != 32)
        return 0;
    std::vector<RGBQUAD> table;
    if (depth == 8) {
        // The table needs its full size before it can be written into, and is then cut to the
        // number of entries copied. Without any entry there is nothing to match colours against,
        // so 8 bits work only for a bitmap that has a colour table.
        table.resize(256);
        table.resize(bitmap->GetDIBColorTable(0, 256, table.data()));
        if (table.empty())
            return 0;
        std::copy(table.begin(), table.end(), info->bmiColors);
    }
    // Row size comes from the bitmap's own width, not from info, so the caller's buffer must be
    // sized for that. Padding bytes at the end of a row are not written.
    const int stride = DibStride(image.width(), depth);
    const bool bottomUp = h.biHeight > 0;
    auto* out = static_cast<BYTE*>(bits);
    int copied = 0;
    std::map<QRgb, int> cache;
    for (UINT line = start; line < start + lines && int(line) < image.height(); ++line, ++copied) {
        int y = bottomUp ? image.height() - 1 - int(line) : int(line);
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        BYTE* dst = out + size_t(copied) * size_t(stride);
        for (int x = 0; x < image.width(); ++x) {
            // Dropping the top byte makes equal colours share one cache entry, which saves
            // searching the table again for each repeated colour.
            QRgb c = row[x] & 0xFFFFFF;
            if (depth == 8) {
                auto it = cache.find(c);
                if (it == cache.end())
                    it = cache.emplace(c, NearestColour(table, c)).first;
                dst[x] = BYTE(it->second);
            } else {
                BYTE* p = dst + x * (depth / 8);
                p[0] = BYTE(qBlue(c));
                p[1] = BYTE(qGreen(c));
                p[2] = BYTE(qRed(c));
                if (depth == 32)
                    p[3] = 0;
            }
        }
    }
    return copied;
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom)
{
    m_rect = CRect(left, top, right, bottom);
    // Swapped edges are put in order, so Rect() has left <= right and top <= bottom.
    m_rect.NormalizeRect();
    m_created = true;
    return TRUE;
}

namespace pv {

int DibColourCount(const BITMAPINFOHEADER& h)
{
    if (h.biBitCount > 8)
        return 0;
    int full = 1 << h.biBitCount;
    // A count of 0 means the full table: at 4 bits, 0 gives 16 and 10 gives 10, while 17 gives -1,
    // which callers must treat as a bad header. This bound also keeps reads of bmiColors within
    // its 256 entries.
    return h.biClrUsed == 0 ? full : (h.biClrUsed > DWORD(full) ? -1 : int(h.biClrUsed));
}

bool DibHandled(const BITMAPINFOHEADER& h)
{
    const int bpp = h.biBitCount;
    // At most 65536 pixels each way and 64 M pixels (a 256 MB picture in memory).
    return h.biWidth > 0 && h.biWidth <= 65536 && h.biHeight != 0 && h.biHeight >= -65536 && h.biHeight <= 65536
           && qint64(h.biWidth) * std::abs(h.biHeight) <= (qint64(1) << 26) && h.biCompression == BI_RGB
           && (bpp == 1 || bpp == 4 || bpp == 8 || bpp == 24 || bpp == 32);
}

QImage DibToImage(const BITMAPINFOHEADER& h, const RGBQUAD* colours, int colourCount, const void* bits)
{
    if (!DibHandled(h))
        return QImage();
    const int w = h.biWidth, height = std::abs(h.biHeight), bpp = h.biBitCount;
    const int stride = DibStride(w, bpp);
    QImage image(w, height, QImage::Format_RGB32);
    const auto* data = static_cast<const unsigned char*>(bits);
    for (int row = 0; row < height; ++row) {
        // Image row 0 is the top, which a bottom-up bitmap stores last. The caller guarantees that
        // bits holds stride times height bytes.
        const unsigned char* src = data + size_t(h.biHeight > 0 ? height - 1 - row : row) * size_t(stride);
        QRgb* out = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int x = 0; x < w; ++x) {
            if (bpp == 24) {
                out[x] = qRgb(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
            } else if (bpp == 32) {
                out[x] = qRgb(src[4 * x + 2], src[4 * x + 1], src[4 * x]);
            } else {
                int bit = x * bpp;
                // Pixels are packed from the high bits down. At 4 bits, pixel 5 starts at bit 20:
                // byte 2, shift 8 - 4 - 4 = 0, so its low half. An index beyond the table is drawn
                // black.
                int index = (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1 << bpp) - 1);
                const RGBQUAD* q = index < colourCount ? &colours[index] : nullptr;
                out[x] = q ? qRgb(q->rgbRed, q->rgbGreen, q->rgbBlue) : qRgb(0, 0, 0);
            }
        }
    }
    return image;
}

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
    // A cell height has to be reduced to the em size Qt expects: with a ratio of 1.2, a height of
    // 24 at one pixel per unit gives 20. A negative height is already an em size, and 0 stands for
    // 12 units.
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
        // Rounding and hinting can make the real font taller than the ratio suggests, so it is
        // shrunk a pixel at a time until it fits or reaches one pixel.
        while (pixels > 1) {
            QFontMetrics fm(font);
            if (fm.ascent() + fm.descent() <= cell)
                break;
            font.setPixelSize(--pixels);
        }
    }
    // An unset weight counts as normal, and larger values are held to 1000, the top of Qt's range.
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
    // Registering an id again replaces its picture for later loads; bitmaps already loaded keep
    // theirs.
    BitmapResources()[id] = image;
}

}  // namespace pv
