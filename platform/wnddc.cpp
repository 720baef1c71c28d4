/*
 * Connects drawing with a window's backing image: device contexts draw into the image, and a
 * widget's paint event only copies it to the screen. A paint DC also takes the pending invalid
 * region, erases if asked and validates the window. When either kind of DC ends, it lets go of the
 * image and then has the window finish the draw.
 */
#include "platform/wnddc.h"

#include "platform/wndsurface.h"

#include <QPaintEvent>
#include <QPainter>

CPaintDC::CPaintDC(CWnd* wnd) : m_wnd(wnd)
{
    wnd->EnsureBacking();
    QRect r = wnd->InvalidRegion().boundingRect();
    // The right and bottom edges are exclusive, while QRect::right() is inclusive. For left 10 and
    // width 20 this gives 30, where right() would give 29.
    m_ps.rcPaint = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    m_ps.fErase = wnd->ErasePending();
    AttachImage(wnd->BackingImage());
    SetWindowWidget(wnd->Widget());
    if (m_ps.fErase)
        wnd->OnEraseBkgnd(this);
    // Clears the region and the erase flag together, so both had to be copied into m_ps first.
    wnd->ValidateAll();
}

CPaintDC::~CPaintDC()
{
    DetachImage();
    m_wnd->FinishClientDraw();
}

CClientDC::CClientDC(CWnd* wnd) : m_wnd(wnd)
{
    if (wnd && wnd->Widget()) {
        wnd->EnsureBacking();
        AttachImage(wnd->BackingImage());
        SetWindowWidget(wnd->Widget());
    } else {
        m_screen = QImage(1, 1, QImage::Format_RGB32);
        AttachImage(&m_screen);
    }
}

CClientDC::~CClientDC()
{
    DetachImage();
    // The widget is looked up again because it may have been destroyed while the DC was in use.
    if (m_wnd && m_wnd->Widget())
        m_wnd->FinishClientDraw();
}

namespace pv {

WndSurface::WndSurface(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void WndSurface::paintEvent(QPaintEvent* e)
{
    BlitBacking(this, e);
}

// Input reaching the surface is the window's own; it does not travel to the parent.
void WndSurface::mousePressEvent(QMouseEvent* e) { e->accept(); }
void WndSurface::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void WndSurface::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }
void WndSurface::mouseMoveEvent(QMouseEvent* e) { e->accept(); }

void BlitBacking(QWidget* widget, QPaintEvent* e)
{
    CWnd* wnd = CWnd::FromWidget(widget);
    if (!wnd)
        return;
    wnd->EnsureBacking();
    QPainter p(widget);
    p.setClipRegion(e->region());
    p.drawImage(0, 0, *wnd->BackingImage());
}

void PaintDefault(CWnd* wnd)
{
    // The DC's constructor and destructor do all the work: erase, validate, finish.
    CPaintDC dc(wnd);
}

BOOL EraseDefault(CWnd* wnd, CDC* dc)
{
    if (wnd->BackgroundSysColor() < 0 || !dc)
        return FALSE;
    CBrush brush(GetSysColor(wnd->BackgroundSysColor()));
    CRect r;
    wnd->GetClientRect(&r);
    dc->FillRect(&r, &brush);
    return TRUE;
}

QFont QFontOf(const CFont& font)
{
    return QFontFromLogFont(font.LogFont(), 1.0);
}

void ApplyCtlColor(CWnd* wnd)
{
    QWidget* w = wnd->Widget();
    if (!w)
        return;
    CDC dc;
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    // The returned brush only says whether the control wants its own colours; the colours
    // themselves are read back from the DC.
    if (!wnd->CtlColor(&dc, CTLCOLOR_EDIT)) {
        w->setPalette(QPalette());
        return;
    }
    auto q = [](COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); };
    QPalette pal = w->palette();
    // The disabled group is left alone, so a disabled control keeps its palette's disabled
    // colours.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::Text, q(dc.GetTextColor()));
        pal.setColor(group, QPalette::WindowText, q(dc.GetTextColor()));
        pal.setColor(group, QPalette::Base, q(dc.GetBkColor()));
        pal.setColor(group, QPalette::Window, q(dc.GetBkColor()));
    }
    w->setPalette(pal);
}

}  // namespace pv
