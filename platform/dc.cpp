/*
 * Carries out device context calls with a QPainter. Begin binds the painter to an image, a page
 * device or the selected bitmap; while it is inactive nothing is drawn, though state and paths can
 * still change. Colours, map mode, clip, current position and copies of the selected pen, brush
 * and font live in m_state, which SaveDC and RestoreDC copy whole. Logical coordinates go through
 * ToDevice first, while paths and the clip are stored in device pixels. One-pixel lines on images
 * are plotted by the code itself, so exactly the intended pixels are set.
 */
#include "platform/dc.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QScreen>
#include <QStringList>
#include <cmath>
#include <cstring>
#include <mutex>
#include <optional>

namespace {

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
COLORREF FromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }

CPen* StockPen()
{
    // Shared by all contexts. Width 0 comes out as one pixel in every map mode, see
    // DevicePenWidth.
    static CPen pen(PS_SOLID, 0, RGB(0, 0, 0));
    return &pen;
}

CBrush* StockBrush()
{
    static CBrush brush(RGB(255, 255, 255));
    return &brush;
}

CFont* StockFont()
{
    static CFont font = [] {
        CFont f;
        // The positive height makes 16 the height of the whole character cell, see
        // DeviceCellHeight.
        f.CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "System");
        return f;
    }();
    return &font;
}

// Cosmetic dash pattern: 18 pixels on, 6 off.
constexpr int kDashOn = 18;
constexpr int kDashPeriod = 24;

// Guards MetricsOverride, which is read and written only while this is held.
std::mutex& MetricsMutex()
{
    static std::mutex m;
    return m;
}

std::optional<pv::ScreenMetrics>& MetricsOverride()
{
    static std::optional<pv::ScreenMetrics> metrics;
    return metrics;
}

// The pixels from a to b, both included.
QRect PixelsBetween(QPoint a, QPoint b)
{
    // A QRect built from two points includes both: (2,5) and (6,5) give a width of 5 and a height
    // of 1.
    return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                 QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

// The pixels of a one-pixel line, gathered into horizontal and vertical runs. On an
// image a run of two or more pixels is one filled rectangle, which sets the same
// pixels as its points; single pixels, and every pixel on other devices, are drawn
// together as points at the end.
class LineRuns {
public:

    LineRuns(QPainter& painter, const QColor& color, bool fillRuns, std::vector<QPoint>& points)
        : m_painter(painter), m_color(color), m_fillRuns(fillRuns), m_points(points)
    {
    }

    // The next pixel of the line; it touches the one before.
    void Add(QPoint p)
    {
        // The second pixel fixes the direction of the run. A diagonal neighbour has Manhattan
        // length 2 and starts a new run, so (0,0), (1,0), (2,1) become one run of two pixels and
        // the start of another.
        if (m_length == 1 && (p - m_end).manhattanLength() == 1)
            m_step = p - m_end;
        else if (m_length == 0 || m_length == 1 || p != m_end + m_step) {
            Flush();
            m_start = p;
        }
        m_end = p;
        ++m_length;
    }

    // Ends the current run.
    void Flush()
    {
        if (m_length == 0)
            return;
        if (m_fillRuns && m_length > 1) {
            m_painter.fillRect(PixelsBetween(m_start, m_end), m_color);
        } else {
            // For a single pixel m_step may be left over from an earlier run; the loop ends before
            // it is used.
            for (QPoint p = m_start;; p += m_step) {
                m_points.push_back(p);
                if (p == m_end)
                    break;
            }
        }
        m_length = 0;
    }

    void Finish()
    {
        // Must follow the last Add, or the pending run is lost. The points take the painter's
        // current pen, which the caller has to set.
        Flush();
        if (!m_points.empty())
            m_painter.drawPoints(m_points.data(), int(m_points.size()));
        m_points.clear();
    }

private:
    QPainter& m_painter;
    QColor m_color;
    bool m_fillRuns;
    // Borrowed from the caller so its memory is reused from line to line; Finish leaves it empty
    // for the next one.
    std::vector<QPoint>& m_points;
    QPoint m_start, m_end, m_step;
    int m_length = 0;
};

}  // namespace

namespace pv {

ScreenMetrics GetScreenMetrics()
{
    {
        std::lock_guard<std::mutex> lock(MetricsMutex());
        if (MetricsOverride())
            return *MetricsOverride();
    }
    ScreenMetrics m;
    // Without a GUI application or a screen, the defaults of ScreenMetrics are returned.
    if (qGuiApp) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            m.width = screen->geometry().width();
            m.height = screen->geometry().height();
            m.dpiX = int(std::lround(screen->logicalDotsPerInchX()));
            m.dpiY = int(std::lround(screen->logicalDotsPerInchY()));
        }
    }
    return m;
}

void SetScreenMetricsForTests(const ScreenMetrics& metrics)
{
    std::lock_guard<std::mutex> lock(MetricsMutex());
    MetricsOverride() = metrics;
}

void ClearScreenMetricsForTests()
{
    std::lock_guard<std::mutex> lock(MetricsMutex());
    MetricsOverride().reset();
}

}  // namespace pv

CDC::CDC()
{
    // Fills the pen, brush and font state, so drawing works before the caller selects anything.
    SelectObject(StockPen());
    SelectObject(StockBrush());
    SelectObject(StockFont());
}

CDC::~CDC()
{
    DeleteDC();
}

bool CDC::Begin(QPaintDevice* device, QImage* image, bool page)
{
    // A QPainter must end on its old device before it can begin on another.
    End();
    if (!device || (image && image->isNull()))
        return false;
    if (!m_painter.begin(device))
        return false;
    m_device = device;
    m_image = image;
    m_page = page;
    // Font metrics belong to the device they were made for, so they are measured anew even if font
    // and scale stay the same.
    m_deviceFont.metrics.reset();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setRenderHint(QPainter::TextAntialiasing, true);
    // A freshly begun painter has no clip; the one kept in m_state is put back.
    ApplyClip();
    return true;
}

void CDC::End()
{
    if (m_painter.isActive())
        m_painter.end();
    m_device = nullptr;
    m_image = nullptr;
    m_page = false;
}

bool CDC::AttachImage(QImage* image)
{
    // Not a page, so GetDeviceCaps reports the screen's size and resolution and not the image's.
    return Begin(image, image, false);
}

bool CDC::AttachDevice(QPaintDevice* device)
{
    // An image passed as a plain device still gets m_image, which GetPixel, blitting from this
    // context and pixel-exact lines need.
    QImage* image = device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    return Begin(device, image, true);
}

void CDC::DetachImage()
{
    End();
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    DeleteDC();
    // A 1 by 1 white bitmap is selected from the start, so the first SelectObject has a previous
    // bitmap to return.
    m_stockBitmap.CreateCompatibleBitmap(nullptr, 1, 1);
    m_stockBitmap.Image().fill(Qt::white);
    m_stockBitmap.m_selectedInto = this;
    m_bitmap = &m_stockBitmap;
    m_memory = true;
    return Begin(&m_stockBitmap.Image(), &m_stockBitmap.Image(), false) ? TRUE : FALSE;
}

BOOL CDC::DeleteDC()
{
    // Read before End clears m_device, to report whether there was anything to delete.
    bool had = m_device != nullptr || m_memory;
    End();
    // Clears the back pointer, so the bitmap can be selected into another context.
    if (m_bitmap)
        m_bitmap->m_selectedInto = nullptr;
    m_bitmap = nullptr;
    m_memory = false;
    return had ? TRUE : FALSE;
}

void CDC::BitmapGone(CBitmap* bitmap)
{
    bitmap->m_selectedInto = nullptr;
    if (m_bitmap != bitmap)
        return;
    // The painter lets go of the bitmap's image first; the stock bitmap then takes its place and
    // the context stays usable.
    End();
    m_bitmap = &m_stockBitmap;
    m_stockBitmap.m_selectedInto = this;
    Begin(&m_stockBitmap.Image(), &m_stockBitmap.Image(), false);
}

// ---------------------------------------------------------------- state

int CDC::SetMapMode(int mode)
{
    int old = m_state.mapMode;
    // Other modes are ignored and leave the current one in force.
    if (mode == MM_TEXT || mode == MM_LOMETRIC || mode == MM_HIMETRIC)
        m_state.mapMode = mode;
    return old;
}

CPen* CDC::SelectObject(CPen* pen)
{
    if (!pen || !pen->GetSafeHandle())
        return nullptr;
    CPen* old = m_state.penObject;
    m_state.penObject = pen;
    // Drawing uses these copies, so a pen changed later has no effect until it is selected again.
    // Brush and font work the same way.
    m_state.penStyle = pen->Style();
    m_state.penWidth = pen->Width();
    m_state.penColor = pen->Color();
    return old;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    if (!brush || !brush->GetSafeHandle())
        return nullptr;
    CBrush* old = m_state.brushObject;
    m_state.brushObject = brush;
    m_state.brushColor = brush->Color();
    return old;
}

CFont* CDC::SelectObject(CFont* font)
{
    if (!font || !font->GetSafeHandle())
        return nullptr;
    CFont* old = m_state.fontObject;
    m_state.fontObject = font;
    m_state.font = font->LogFont();
    return old;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    if (!m_memory || !bitmap || !bitmap->GetSafeHandle())
        return nullptr;
    // A bitmap belongs to one context at a time, since an image can have only one active painter.
    if (bitmap->m_selectedInto && bitmap->m_selectedInto != this)
        return nullptr;
    CBitmap* old = m_bitmap;
    // The old bitmap is released before the new one is marked, so selecting the same bitmap again
    // leaves it marked.
    if (old)
        old->m_selectedInto = nullptr;
    m_bitmap = bitmap;
    bitmap->m_selectedInto = this;
    Begin(&bitmap->Image(), &bitmap->Image(), false);
    return old;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    COLORREF old = m_state.textColor;
    m_state.textColor = color;
    return old;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    COLORREF old = m_state.bkColor;
    m_state.bkColor = color;
    return old;
}

int CDC::SetBkMode(int mode)
{
    int old = m_state.bkMode;
    if (mode == TRANSPARENT || mode == OPAQUE)
        m_state.bkMode = mode;
    return old;
}

int CDC::SetStretchBltMode(int mode)
{
    int old = m_state.stretchMode;
    m_state.stretchMode = mode;
    return old;
}

int CDC::SaveDC()
{
    m_saved.push_back(m_state);
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int saved)
{
    // Negative values count back from the newest: with 3 saved states, -1 gives level 3 and -3
    // gives level 1.
    int level = saved < 0 ? int(m_saved.size()) + 1 + saved : saved;
    if (level < 1 || level > int(m_saved.size()))
        return FALSE;
    m_state = m_saved[size_t(level - 1)];
    // The restored level is dropped together with those above it: restoring level 2 of 3 leaves
    // one.
    m_saved.resize(size_t(level - 1));
    // The clip is the one part of the state that the painter holds between calls, so it has to be
    // sent again.
    ApplyClip();
    return TRUE;
}

// ---------------------------------------------------------------- coordinates

int CDC::GetDeviceCaps(int index) const
{
    // Only page devices answer for themselves. Memory contexts and attached images use the
    // screen's figures, so metric modes scale there as on the screen.
    if (m_page && m_device) {
        switch (index) {
        case HORZRES: return m_device->width();
        case VERTRES: return m_device->height();
        case LOGPIXELSX: return m_device->logicalDpiX();
        case LOGPIXELSY: return m_device->logicalDpiY();
        default: return 0;
        }
    }
    pv::ScreenMetrics s = pv::GetScreenMetrics();
    switch (index) {
    case HORZRES: return s.width;
    case VERTRES: return s.height;
    case LOGPIXELSX: return s.dpiX;
    case LOGPIXELSY: return s.dpiY;
    default: return 0;
    }
}

double CDC::ScaleX() const
{
    switch (m_state.mapMode) {
    // Units are tenths of a millimetre, 254 to the inch: at 96 dpi, 254 units span 96 pixels.
    case MM_LOMETRIC: return GetDeviceCaps(LOGPIXELSX) / 254.0;
    case MM_HIMETRIC: return GetDeviceCaps(LOGPIXELSX) / 2540.0;
    default: return 1.0;
    }
}

double CDC::ScaleY() const
{
    switch (m_state.mapMode) {
    // Negative because y grows upwards in the metric modes and downwards on the device.
    case MM_LOMETRIC: return -GetDeviceCaps(LOGPIXELSY) / 254.0;
    case MM_HIMETRIC: return -GetDeviceCaps(LOGPIXELSY) / 2540.0;
    default: return 1.0;
    }
}

QPoint CDC::ToDevice(int x, int y) const
{
    if (m_state.mapMode == MM_TEXT)
        return QPoint(x, y);
    // At 96 dpi in MM_LOMETRIC, (100, -100) becomes (38, 38), rounded from 37.8.
    return QPoint(int(std::lround(x * ScaleX())), int(std::lround(y * ScaleY())));
}

QRect CDC::DeviceRect(int left, int top, int right, int bottom) const
{
    QPoint a = ToDevice(left, top);
    QPoint b = ToDevice(right, bottom);
    // The corners are sorted because the metric modes turn top and bottom round. Right and bottom
    // stay excluded: in MM_TEXT, 10,10,20,15 gives 10 by 5 pixels.
    int l = std::min(a.x(), b.x()), r = std::max(a.x(), b.x());
    int t = std::min(a.y(), b.y()), btm = std::max(a.y(), b.y());
    return QRect(l, t, r - l, btm - t);
}

void CDC::LPtoDP(POINT* points, int count) const
{
    for (int i = 0; i < count; ++i) {
        QPoint d = ToDevice(points[i].x, points[i].y);
        points[i].x = d.x();
        points[i].y = d.y();
    }
}

void CDC::DPtoLP(POINT* points, int count) const
{
    // The inverse of ToDevice up to rounding: at 96 dpi in MM_LOMETRIC, 100 maps to 38 pixels and
    // 38 maps back to 101.
    double sx = ScaleX(), sy = ScaleY();
    for (int i = 0; i < count; ++i) {
        points[i].x = LONG(std::lround(points[i].x / sx));
        points[i].y = LONG(std::lround(points[i].y / sy));
    }
}

void CDC::DPtoHIMETRIC(SIZE* size) const
{
    // 2540 units make an inch whatever the map mode, so 96 pixels at 96 dpi give 2540.
    size->cx = MulDiv(size->cx, 2540, GetDeviceCaps(LOGPIXELSX));
    size->cy = MulDiv(size->cy, 2540, GetDeviceCaps(LOGPIXELSY));
}

// ---------------------------------------------------------------- lines and shapes

int CDC::DevicePenWidth() const
{
    if (m_state.penWidth <= 1 && m_state.mapMode == MM_TEXT)
        return 1;
    // Only the x scale counts. In MM_LOMETRIC at 96 dpi a width of 20 gives 8 pixels, and thin
    // pens never fall below one.
    return std::max(1, int(std::lround(m_state.penWidth * std::fabs(ScaleX()))));
}

void CDC::PlotLine(QPoint from, QPoint to)
{
    if (!m_painter.isActive())
        return;
    int width = DevicePenWidth();
    QColor color = ToQColor(m_state.penColor);
    if (width > 1) {
        QPen pen(color, width, m_state.penStyle == PS_DASH ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
                 Qt::RoundJoin);
        m_painter.setPen(pen);
        // The half pixel moves the line from pixel corners to pixel centres.
        m_painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
        return;
    }
    // One pixel wide: every pixel from 'from' up to, not including, 'to'.
    if (m_linePen.color() != color)
        m_linePen.setColor(color);
    m_painter.setPen(m_linePen);
    // dy is kept negative, as the error terms below expect.
    int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    int sx = from.x() < to.x() ? 1 : -1, sy = from.y() < to.y() ? 1 : -1;
    if (!m_image && m_state.penStyle != PS_DASH) {
        // On a printer page a one-pixel line is a hair line: pixel by pixel it would be
        // thousands of dots at the printer's resolution.
        if (from != to) m_painter.drawLine(QPointF(from) + QPointF(0.5, 0.5), QPointF(to) + QPointF(0.5, 0.5));
        m_dashPhase += dx - dy;
        return;
    }
    // From (2,5) to (6,5) this fills the pixels 2 to 5 and leaves (6,5) to the next line. One of
    // dx and dy is 0, so dx - dy is the number of pixels, the same advance of the dash phase as in
    // the loop.
    if ((dx == 0 || dy == 0) && from != to && m_image && m_state.penStyle != PS_DASH) {
        // A solid straight line is a single run.
        m_painter.fillRect(PixelsBetween(from, to - QPoint(dx ? sx : 0, dy ? sy : 0)), color);
        m_dashPhase += dx - dy;
        return;
    }
    LineRuns runs(m_painter, color, m_image != nullptr, m_points);
    // Bresenham's algorithm: from (0,0) to (4,2), err starts at 2 and the pixels are (0,0), (1,1),
    // (2,1), (3,2). Equal ends plot nothing.
    int err = dx + dy;
    int x = from.x(), y = from.y();
    while (x != to.x() || y != to.y()) {
        // Phases 0 to 17 are drawn and 18 to 23 skipped. The phase carries over from one call to
        // the next, so dashes continue round the corners of a polyline.
        bool on = m_state.penStyle != PS_DASH || (m_dashPhase % kDashPeriod) < kDashOn;
        if (on)
            runs.Add(QPoint(x, y));
        else
            runs.Flush();
        ++m_dashPhase;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
    runs.Finish();
}

CPoint CDC::MoveTo(int x, int y)
{
    CPoint old(m_state.current);
    m_state.current.x = x;
    m_state.current.y = y;
    // A new figure starts with a full dash.
    m_dashPhase = 0;
    if (m_inPath)
        m_path.moveTo(ToDevice(x, y));
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    // Inside a path nothing is drawn; the line is only collected, in device coordinates under the
    // map mode of this moment.
    if (m_inPath)
        m_path.lineTo(ToDevice(x, y));
    else
        PlotLine(ToDevice(m_state.current.x, m_state.current.y), ToDevice(x, y));
    // Kept in logical units, so changing the map mode moves the device point from which the next
    // line starts.
    m_state.current.x = x;
    m_state.current.y = y;
    return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    if (!m_painter.isActive())
        return FALSE;
    QRect d = DeviceRect(left, top, right, bottom);
    if (d.width() <= 0 || d.height() <= 0)
        return TRUE;
    // Filled first, so that the outline lies on top.
    m_painter.fillRect(d, ToQColor(m_state.brushColor));
    int width = DevicePenWidth();
    if (width > 1) {
        m_painter.setPen(QPen(ToQColor(m_state.penColor), width,
                              m_state.penStyle == PS_DASH ? Qt::DashLine : Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        m_painter.setBrush(Qt::NoBrush);
        // The outline runs through the centres of the edge pixels, and a wide pen spreads to both
        // sides of it.
        m_painter.drawRect(QRectF(d).adjusted(0.5, 0.5, -0.5, -0.5));
        return TRUE;
    }
    int l = d.left(), t = d.top(), r = d.left() + d.width() - 1, b = d.top() + d.height() - 1;
    m_dashPhase = 0;
    // Each side leaves out its last pixel, with which the next side begins, so corners are set
    // once: 10 by 5 takes 9 + 4 + 9 + 4 = 26 pixels.
    PlotLine(QPoint(l, t), QPoint(r, t));
    PlotLine(QPoint(r, t), QPoint(r, b));
    PlotLine(QPoint(r, b), QPoint(l, b));
    PlotLine(QPoint(l, b), QPoint(l, t));
    // In a 1 by 1 rectangle all four sides have equal ends and plot nothing; this point sets the
    // pixel, with the pen PlotLine left in the painter.
    if (l == r || t == b)
        m_painter.drawPoint(QPoint(r, b));
    return TRUE;
}

void CDC::FillRect(const RECT* r, CBrush* brush)
{
    if (!m_painter.isActive() || !r || !brush)
        return;
    m_painter.fillRect(DeviceRect(r->left, r->top, r->right, r->bottom), ToQColor(brush->Color()));
}

void CDC::FrameRect(const RECT* r, CBrush* brush)
{
    if (!m_painter.isActive() || !r || !brush)
        return;
    QRect d = DeviceRect(r->left, r->top, r->right, r->bottom);
    if (d.isEmpty())
        return;
    // The frame is one logical unit thick but at least one pixel, and lies wholly inside the
    // rectangle.
    int tx = std::max(1, int(std::lround(std::fabs(ScaleX()))));
    int ty = std::max(1, int(std::lround(std::fabs(ScaleY()))));
    QColor c = ToQColor(brush->Color());
    m_painter.fillRect(QRect(d.left(), d.top(), d.width(), ty), c);
    // QRect::bottom() is the last row itself, hence the + 1: with top 0, height 10 and ty 1 the
    // strip starts at row 9.
    m_painter.fillRect(QRect(d.left(), d.bottom() - ty + 1, d.width(), ty), c);
    m_painter.fillRect(QRect(d.left(), d.top(), tx, d.height()), c);
    m_painter.fillRect(QRect(d.right() - tx + 1, d.top(), tx, d.height()), c);
}

BOOL CDC::Arc(int left, int top, int right, int bottom, int x3, int y3, int x4, int y4)
{
    QRect d = DeviceRect(left, top, right, bottom);
    if (d.width() <= 0 || d.height() <= 0)
        return FALSE;
    // The curve runs through the first and last pixels, so a rectangle 10 pixels wide spans 0 to
    // 9.
    QRectF box(d.left(), d.top(), d.width() - 1, d.height() - 1);
    QPointF c = box.center();
    auto angle = [&](int x, int y) {
        QPoint p = ToDevice(x, y);
        // y is negated because Qt measures angles counter-clockwise while device y grows
        // downwards.
        return std::atan2(-(p.y() - c.y()), p.x() - c.x()) * 180.0 / M_PI;
    };
    double start = 0, span = 360;
    // Equal start and end points mean the full ellipse.
    if (x3 != x4 || y3 != y4) {
        start = angle(x3, y3);
        span = angle(x4, y4) - start;
        // The arc always runs counter-clockwise: from 90 to 0 degrees the span is -90 and becomes
        // 270.
        while (span <= 0)
            span += 360;
    }
    if (m_inPath) {
        // Starts a new subpath, so no line joins the previous point to the arc.
        m_path.arcMoveTo(box, start);
        m_path.arcTo(box, start, span);
        return TRUE;
    }
    if (!m_painter.isActive())
        return FALSE;
    int width = DevicePenWidth();
    // Width 0 is Qt's cosmetic pen, one pixel wide.
    QPen pen(ToQColor(m_state.penColor), width > 1 ? width : 0,
             m_state.penStyle == PS_DASH ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap);
    m_painter.setPen(pen);
    m_painter.setBrush(Qt::NoBrush);
    if (width > 1)
        box.adjust(0.5, 0.5, 0.5, 0.5);
    // drawArc counts in sixteenths of a degree, so 90 degrees are 1440.
    m_painter.drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF color)
{
    if (!m_painter.isActive())
        return CLR_INVALID;
    // One device pixel in every map mode, however small the logical unit is.
    m_painter.fillRect(QRect(ToDevice(x, y), QSize(1, 1)), ToQColor(color));
    return color;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_image)
        return CLR_INVALID;
    QPoint p = ToDevice(x, y);
    // A mapped point outside the image gives CLR_INVALID.
    if (!m_image->valid(p))
        return CLR_INVALID;
    return FromQRgb(m_image->pixel(p));
}

// ---------------------------------------------------------------- paths and clipping

BOOL CDC::BeginPath()
{
    m_inPath = true;
    // Starting a new path discards a finished one that was not used.
    m_havePath = false;
    m_path = QPainterPath();
    // With this rule a figure nested inside another cuts a hole in it.
    m_path.setFillRule(Qt::OddEvenFill);
    return TRUE;
}

BOOL CDC::CloseFigure()
{
    if (!m_inPath)
        return FALSE;
    m_path.closeSubpath();
    return TRUE;
}

BOOL CDC::EndPath()
{
    if (!m_inPath)
        return FALSE;
    m_inPath = false;
    m_havePath = true;
    return TRUE;
}

BOOL CDC::FillPath()
{
    if (!m_havePath || !m_painter.isActive())
        return FALSE;
    m_painter.fillPath(m_path, ToQColor(m_state.brushColor));
    // A finished path serves once, for filling or for clipping; a second call returns FALSE.
    m_havePath = false;
    m_path = QPainterPath();
    return TRUE;
}

BOOL CDC::SelectClipPath(int mode)
{
    if (!m_havePath || (mode != RGN_AND && mode != RGN_COPY))
        return FALSE;
    SetClip(m_path, mode);
    m_havePath = false;
    m_path = QPainterPath();
    return TRUE;
}

void CDC::SetClip(const QPainterPath& path, int mode)
{
    // With no clip set the whole surface is open, so the intersection is the path itself.
    if (mode == RGN_AND && m_state.clipped)
        m_state.clip = m_state.clip.intersected(path);
    else
        m_state.clip = path;
    m_state.clipped = true;
    ApplyClip();
}

void CDC::ApplyClip()
{
    // Without an active painter the clip waits in m_state until Begin applies it.
    if (!m_painter.isActive())
        return;
    if (m_state.clipped)
        m_painter.setClipPath(m_state.clip, Qt::ReplaceClip);
    else
        m_painter.setClipRect(QRect(), Qt::NoClip);  // forgets the path too: a new print page starts unclipped
}

int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    QPainterPath p;
    p.addRect(QRectF(DeviceRect(left, top, right, bottom)));
    SetClip(p, RGN_AND);
    return m_state.clip.isEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SelectClipRgn(CRgn* region)
{
    if (!region) {
        m_state.clipped = false;
        m_state.clip = QPainterPath();
        ApplyClip();
        return SIMPLEREGION;
    }
    // The region's rectangle is used as device pixels, without the map mode, unlike the one in
    // IntersectClipRect.
    CRect r = region->Rect();
    QPainterPath p;
    p.addRect(QRectF(r.left, r.top, r.Width(), r.Height()));
    SetClip(p, RGN_COPY);
    return r.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

// ---------------------------------------------------------------- text

const CDC::DeviceFontCache& CDC::DeviceFont() const
{
    // The cached font is rebuilt when the logical font, the scale or the device's dpi differs. The
    // returned reference is to that one cache, so a later call with another font changes what it
    // shows.
    double scale = std::fabs(ScaleY());
    int dpi = m_device ? m_device->logicalDpiY() : 0;
    DeviceFontCache& c = m_deviceFont;
    // LOGFONT has no padding; bytes after the face name's end only cost a rebuild.
    if (c.metrics && c.scale == scale && c.dpi == dpi && std::memcmp(&c.logFont, &m_state.font, sizeof(LOGFONT)) == 0)
        return c;
    c.logFont = m_state.font;
    c.scale = scale;
    c.dpi = dpi;
    c.font = pv::QFontFromLogFont(m_state.font, scale);
    c.metrics.emplace(c.font, m_device);
    return c;
}

int CDC::DeviceCellHeight(const QFontMetrics& fm) const
{
    // A positive font height is the cell height itself.
    if (m_state.font.lfHeight > 0)
        return int(std::lround(m_state.font.lfHeight * std::fabs(ScaleY())));
    // For zero or negative heights the cell comes from the metrics of the font in use.
    return fm.ascent() + fm.descent();
}

BOOL CDC::TextOut(int x, int y, const char* text, int count)
{
    if (!m_painter.isActive() || !text)
        return FALSE;
    if (count < 0)
        count = int(std::strlen(text));
    QString s = CString(text, count).ToUnicode();
    const DeviceFontCache& font = DeviceFont();
    const QFontMetrics& fm = *font.metrics;
    // The other drawing sets its own pen and font and expects no transform.
    QPoint at = ToDevice(x, y);
    QTransform cell = QTransform::fromTranslate(at.x(), at.y());
    // lfEscapement is in tenths of a degree counter-clockwise while rotate turns clockwise: 900
    // becomes -90 and the text reads upwards. The turn is about the point given by the caller.
    if (m_state.font.lfEscapement != 0)
        cell.rotate(-m_state.font.lfEscapement / 10.0);
    m_painter.setFont(font.font);
    m_painter.setWorldTransform(cell);
    if (m_state.bkMode == OPAQUE)
        m_painter.fillRect(QRect(0, 0, fm.horizontalAdvance(s), DeviceCellHeight(fm)),
                           ToQColor(m_state.bkColor));
    m_painter.setPen(ToQColor(m_state.textColor));
    // The caller gives the top of the cell but drawText expects the baseline, one ascent lower.
    m_painter.drawText(QPoint(0, fm.ascent()), s);
    m_painter.resetTransform();
    return TRUE;
}

CSize CDC::GetTextExtent(const char* text, int count) const
{
    if (!text)
        return CSize(0, 0);
    if (count < 0)
        count = int(std::strlen(text));
    const QFontMetrics& fm = *DeviceFont().metrics;
    int w = fm.horizontalAdvance(CString(text, count).ToUnicode());
    int cx = int(std::lround(w / std::fabs(ScaleX())));
    // Returned as set, so the height does not pick up rounding errors from a trip through pixels.
    if (m_state.font.lfHeight > 0)
        return CSize(cx, m_state.font.lfHeight);
    return CSize(cx, int(std::lround(DeviceCellHeight(fm) / std::fabs(ScaleY()))));
}

namespace {

// Drops single '&' prefixes and turns "&&" into "&".
QString StripPrefixes(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        // "&File" gives "File" and "A&&B" gives "A&B". A lone '&' at the end is dropped.
        if (s[i] == QLatin1Char('&')) {
            if (i + 1 < s.size() && s[i + 1] == QLatin1Char('&'))
                out += QLatin1Char('&');
            else if (i + 1 < s.size())
                continue;
            ++i;
            if (i < s.size() && s[i] != QLatin1Char('&'))
                out += s[i];
            continue;
        }
        out += s[i];
    }
    return out;
}

QStringList WrapLines(const QString& text, const QFontMetrics& fm, int width, bool wordBreak)
{
    QString t = text;
    // Must come first, or each "\r\n" would end up as two line breaks.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines;
    for (const QString& paragraph : t.split(QLatin1Char('\n'))) {
        if (!wordBreak) {
            lines << paragraph;
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '))) {
            // Repeated spaces inside a line survive as empty words, but those at its start vanish,
            // since an empty line takes the next word bare.
            QString candidate = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // A single word wider than the width stays whole on its own line and is not split.
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > width) {
                lines << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        lines << line;
    }
    return lines;
}

}  // namespace

int CDC::DrawText(const CString& text, RECT* rect, UINT format)
{
    if (!m_painter.isActive() || !rect)
        return 0;
    QRect d = DeviceRect(rect->left, rect->top, rect->right, rect->bottom);
    QString s = text.ToUnicode();
    if (!(format & DT_NOPREFIX))
        s = StripPrefixes(s);
    const DeviceFontCache& font = DeviceFont();
    const QFontMetrics& fm = *font.metrics;
    QStringList lines = WrapLines(s, fm, d.width(), (format & DT_WORDBREAK) != 0);
    int lineHeight = DeviceCellHeight(fm);
    // The clip, font and pen set below last only for this call.
    m_painter.save();
    if (m_state.clipped) {
        QPainterPath box;
        box.addRect(QRectF(d));
        // ReplaceClip discards the painter's clip, so the context's own clip is worked into the
        // new one.
        m_painter.setClipPath(m_state.clip.intersected(box), Qt::ReplaceClip);
    } else {
        m_painter.setClipRect(d, Qt::ReplaceClip);
    }
    m_painter.setFont(font.font);
    m_painter.setPen(ToQColor(m_state.textColor));
    int y = d.top();
    for (const QString& line : lines) {
        int w = fm.horizontalAdvance(line);
        int x = d.left();
        // A line wider than the rectangle starts left of it and is clipped on both sides.
        if (format & DT_CENTER)
            x = d.left() + (d.width() - w) / 2;
        else if (format & DT_RIGHT)
            x = d.left() + d.width() - w;
        if (m_state.bkMode == OPAQUE)
            m_painter.fillRect(QRect(x, y, w, lineHeight), ToQColor(m_state.bkColor));
        m_painter.drawText(QPoint(x, y + fm.ascent()), line);
        y += lineHeight;
    }
    m_painter.restore();
    // The full height in logical units, also when lines fall below the rectangle: three lines of
    // 16 in MM_TEXT give 48. Empty text still counts as one line.
    return int(std::lround(lines.size() * lineHeight / std::fabs(ScaleY())));
}

// ---------------------------------------------------------------- bitmaps

void CDC::DrawBlit(const QRect& target, const QImage& source, const QRect& sourceRect)
{
    if (target.isEmpty() || sourceRect.isEmpty())
        return;
    m_painter.save();
    // Source pixels replace the target's, alpha included, instead of being blended over them.
    m_painter.setCompositionMode(QPainter::CompositionMode_Source);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform, m_state.stretchMode == HALFTONE);
    m_painter.drawImage(target, source, sourceRect);
    m_painter.restore();
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, rop);
}

namespace {

// The part of an image between two corners, mirrored where the corners run backwards.
struct Span {
    QRect rect;
    bool mirrorX = false;
    bool mirrorY = false;
};

Span SpanOf(QPoint a, QPoint b)
{
    Span s;
    s.mirrorX = b.x() < a.x();
    s.mirrorY = b.y() < a.y();
    // The size is always positive and the direction is kept in the flags: corners (10,0) and (0,5)
    // give 0,0 with size 10 by 5 and mirrorX set.
    s.rect = QRect(std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(b.x() - a.x()), std::abs(b.y() - a.y()));
    return s;
}

// The source part, mirrored where the target and the source run opposite ways.
QImage SourcePart(const QImage& image, const Span& from, const Span& target)
{
    QImage part = from.rect == image.rect() ? image : image.copy(from.rect);
    // Two reversals cancel out, so a copy between two contexts with upward y stays upright.
    bool mx = target.mirrorX != from.mirrorX, my = target.mirrorY != from.mirrorY;
    return mx || my ? part.mirrored(mx, my) : part;
}

}  // namespace

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                     int srcHeight, DWORD rop)
{
    if (rop != SRCCOPY || !source || !source->m_image || !m_painter.isActive())
        return FALSE;
    Span target = SpanOf(ToDevice(x, y), ToDevice(x + width, y + height));
    // The source corners use the source's own map mode, which may differ from the target's.
    Span from = SpanOf(source->ToDevice(xSrc, ySrc), source->ToDevice(xSrc + srcWidth, ySrc + srcHeight));
    QImage part = SourcePart(*source->m_image, from, target);
    DrawBlit(target.rect, part, part.rect());
    return TRUE;
}

BOOL CDC::DrawImage(int x, int y, int width, int height, const QImage& image)
{
    if (image.isNull() || !m_painter.isActive())
        return FALSE;
    Span target = SpanOf(ToDevice(x, y), ToDevice(x + width, y + height));
    Span whole;
    // Rows count from the top, so in a metric mode the first row lands at y and a positive height
    // turns the picture over; a negative one keeps it upright.
    whole.rect = image.rect();
    QImage part = SourcePart(image, whole, target);
    DrawBlit(target.rect, part, part.rect());
    return TRUE;
}

int CDC::StretchDIBits(int x, int y, int width, int height, int xSrc, int ySrc, int srcWidth, int srcHeight,
                       const void* bits, const BITMAPINFO* info, UINT usage, DWORD rop)
{
    if (!bits || !info || usage != DIB_RGB_COLORS || rop != SRCCOPY || !m_painter.isActive())
        return 0;
    QImage image = pv::DibToImage(info->bmiHeader, info->bmiColors, pv::DibColourCount(info->bmiHeader), bits);
    if (image.isNull())
        return 0;
    // In a bottom-up picture the source y counts from the bottom row.
    int top = info->bmiHeader.biHeight > 0 ? image.height() - ySrc - srcHeight : ySrc;
    // With 100 rows stored bottom-up, ySrc 10 and srcHeight 20 give top 70, which is rows 70 to
    // 89.
    Span target = SpanOf(ToDevice(x, y), ToDevice(x + width, y + height));
    Span from = SpanOf(QPoint(xSrc, top), QPoint(xSrc + srcWidth, top + srcHeight));
    QImage part = SourcePart(image, from, target);
    DrawBlit(target.rect, part, part.rect());
    // The number of source rows asked for, whatever the size of the target.
    return std::abs(srcHeight);
}
