/*
 * Runs a message-style window class on top of Qt widgets. A widget and its CWnd are tied by a
 * property on the widget and by an event filter, so Qt events enter through DispatchEvent and
 * become calls of the On... handlers; a handler that calls Default() asks for the normal
 * processing as well. Self-drawn windows collect an invalid region, and a queued cycle then calls
 * OnPaint with a backing image ready. Deferred work holds a QPointer and looks the CWnd up again,
 * so a window that has gone is skipped. A widget must be attached before sizing, painting or
 * timers have any effect.
 */
#include "platform/wnd.h"

#include "platform/cursor.h"
#include "platform/ddx.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/wndsurface.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>

#include <cstring>
#include <exception>

namespace {

// Holds the CWnd's address on its widget. Clearing it is what makes FromWidget, and so all queued
// calls, treat the window as gone.
const char* const kCWndProperty = "pvCWnd";
const char* const kChildOrderProperty = "pvChildOrder";
CWnd* g_mainWnd = nullptr;
// Only compared with later event addresses, never dereferenced, since the event it names may no
// longer exist.
QEvent* g_lastPreTranslated = nullptr;
// Set while WindowProc sends a key to its own widget. DispatchEvent then lets the event through to
// the control; otherwise the key handlers would run again for the same key.
bool g_synthesizing = false;

class WndFilter : public QObject {
public:
    explicit WndFilter(CWnd* w) : m_wnd(w) {}
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        // A client's filter also watches its frame, see AttachAsClientOf. Only Close is taken from
        // there; the frame's other events stay with Qt.
        if (obj != m_wnd->Widget())
            return e->type() == QEvent::Close && m_wnd->DispatchEvent(e);
        return m_wnd->DispatchEvent(e);
    }

private:
    CWnd* m_wnd;
};

// Children of a window in creation order (Qt's own order changes with raise and lower).
std::vector<QPointer<QWidget>>& ChildOrder(QWidget* parent)
{
    auto* list = static_cast<std::vector<QPointer<QWidget>>*>(
        parent->property(kChildOrderProperty).value<void*>());
    // The list is made on first use and hangs on the parent as a raw pointer, so the destroyed
    // signal has to free it.
    if (!list) {
        list = new std::vector<QPointer<QWidget>>();
        parent->setProperty(kChildOrderProperty, QVariant::fromValue<void*>(list));
        QObject::connect(parent, &QObject::destroyed, [list]() { delete list; });
    }
    return *list;
}

// Skips entries whose widget is deleted or whose CWnd has let go, so a destroyed child still
// waiting for deleteLater is no longer found. The result is a copy, unaffected by later changes to
// the order list.
std::vector<CWnd*> ChildWnds(QWidget* parent)
{
    std::vector<CWnd*> out;
    if (!parent)
        return out;
    for (const auto& w : ChildOrder(parent))
        if (w)
            if (CWnd* c = CWnd::FromWidget(w))
                out.push_back(c);
    return out;
}

// With no application object there is no other thread to hand work to, so the caller counts as the
// UI thread.
bool OnUiThread()
{
    return !qApp || QThread::currentThread() == qApp->thread();
}

// Both lookups take the first match, so the order matters: Return stands before Enter, and
// VK_RETURN therefore maps back to Qt::Key_Return.
const struct { int qt; UINT vk; } kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB}, {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN}, {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME}, {Qt::Key_Left, VK_LEFT}, {Qt::Key_Up, VK_UP}, {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN}, {Qt::Key_Insert, VK_INSERT}, {Qt::Key_Delete, VK_DELETE},
    {Qt::Key_Plus, VK_ADD}, {Qt::Key_Minus, VK_SUBTRACT},
};

}  // namespace

// Digits and capital letters have the same codes on both sides and pass unchanged. Function keys
// keep their distance from F1: VK_F1 + 2 gives Qt::Key_F1 + 2, which is F3. An unknown key gives
// 0.
int pvQtKey(UINT vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return int(vk);
    if (vk >= VK_F1 && vk < VK_F1 + 12)
        return Qt::Key_F1 + int(vk - VK_F1);
    for (const auto& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    return 0;
}

// The reverse of pvQtKey. A result of 0 makes HandleKey leave the event to Qt.
UINT pvVirtualKey(int qtKey)
{
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return UINT(qtKey);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + UINT(qtKey - Qt::Key_F1);
    for (const auto& k : kKeys)
        if (k.qt == qtKey)
            return k.vk;
    return 0;
}

UINT pvMouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

CWnd::CWnd() = default;

// The widget may outlive this object, so everything that points back here is undone first: timers,
// property and filter.
CWnd::~CWnd()
{
    for (auto& t : m_timers)
        if (m_widget)
            m_widget->killTimer(t.second);
    // After Subclass the property names the replacement, and clearing it then would cut the
    // replacement off from its widget.
    if (m_widget && FromWidget(m_widget) == this)
        m_widget->setProperty(kCWndProperty, QVariant());
    // Must go before the widget is deleted, or events sent during that deletion would reach an
    // object already being destroyed.
    delete m_filter;
    if (g_mainWnd == this)
        g_mainWnd = nullptr;
    // The QPointer is null if a Qt parent has already deleted the widget, which prevents a second
    // delete.
    if (m_owned && m_widget)
        delete m_widget.data();
}

QWidget* CWnd::Widget() const
{
    return m_widget.data();
}

CWnd* CWnd::FromWidget(const QWidget* w)
{
    if (!w)
        return nullptr;
    return static_cast<CWnd*>(w->property(kCWndProperty).value<void*>());
}

// A handle is simply the widget's address, as set in AttachWidget. It is not checked, so it must
// be null or belong to a widget that still exists.
CWnd* CWnd::FromHandle(HWND h)
{
    return FromWidget(reinterpret_cast<QWidget*>(h));
}

// With owned set, this object deletes the widget in its destructor or in DestroyWindow; otherwise
// the widget's life is managed elsewhere.
void CWnd::AttachWidget(QWidget* w, bool owned)
{
    m_widget = w;
    m_owned = owned;
    m_hWnd = reinterpret_cast<HWND>(w);
    w->setProperty(kCWndProperty, QVariant::fromValue<void*>(this));
    // Deleting the old filter also removes it from whatever it was installed on, so a second
    // attach does not deliver events twice.
    delete m_filter;
    m_filter = new WndFilter(this);
    w->installEventFilter(m_filter);
    if (QWidget* p = w->parentWidget()) {
        auto& order = ChildOrder(p);
        // A widget is listed once. One taken over by Subclass keeps its place, and with it its
        // turn in the tab order.
        if (std::find(order.begin(), order.end(), QPointer<QWidget>(w)) == order.end())
            order.push_back(w);
    }
}

// Call this after AttachWidget, which makes the filter. From then on the title, outer position,
// showing and closing concern the frame, while painting and input stay with the client widget.
void CWnd::AttachAsClientOf(QWidget* frame)
{
    m_clientOfFrame = true;
    frame->installEventFilter(m_filter);
}

QWidget* CWnd::FrameWidget() const
{
    return m_clientOfFrame && m_widget ? m_widget->window() : m_widget.data();
}

bool CWnd::IsTopLevel() const
{
    return m_widget && (m_clientOfFrame || m_widget->isWindow());
}

// Moves the widget's events and lookups to the replacement. Ownership stays here: the replacement
// attaches with owned false, so this object must live as long as the widget is needed.
void CWnd::Subclass(CWnd* replacement)
{
    if (!m_widget || replacement == this)
        return;
    replacement->m_id = m_id;
    replacement->m_style = m_style;
    replacement->m_exStyle = m_exStyle;
    replacement->m_font = m_font;
    replacement->m_selfDrawn = m_selfDrawn;
    QWidget* w = m_widget;
    // Our filter goes before the replacement installs its own; with both in place each event would
    // be handled twice.
    m_widget->removeEventFilter(m_filter);
    delete m_filter;
    m_filter = nullptr;
    replacement->AttachWidget(w, false);
    // Comes last, so that an override finds the widget, id, style and font already in place.
    replacement->PreSubclassWindow();
}

BOOL CWnd::Create(const char* className, const char* windowName, DWORD style, const RECT& r,
                  CWnd* parent, UINT id)
{
    (void)className;
    auto* w = new pv::WndSurface(parent ? parent->Widget() : nullptr);
    m_selfDrawn = true;
    m_id = int(id);
    m_style = style;
    AttachWidget(w, true);
    if (windowName)
        w->setWindowTitle(CString(windowName).ToUnicode());
    w->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    if (style & WS_DISABLED)
        w->setEnabled(false);
    // Runs with the widget attached and sized but not yet shown, so children made in OnCreate
    // appear together with it. A result of -1 takes the window down again and makes Create fail.
    if (OnCreate(nullptr) == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (style & WS_VISIBLE)
        w->show();
    return TRUE;
}

// Used for controls whose Qt widget already exists. The widget must already have its Qt parent,
// since the parent argument is not used. ShownHeight may change the height requested for the
// control.
void CWnd::InitControl(QWidget* w, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    (void)parent;
    m_id = int(id);
    m_style = style;
    AttachWidget(w, true);
    w->setGeometry(r.left, r.top, r.right - r.left, ShownHeight(r.bottom - r.top));
    if (style & WS_DISABLED)
        w->setEnabled(false);
    // The explicit hide matters: Qt shows a child along with its parent unless the child was
    // hidden on purpose.
    if (style & WS_VISIBLE)
        w->show();
    else
        w->hide();
}

// A second call finds no widget and returns FALSE. The CWnd object itself is not deleted.
BOOL CWnd::DestroyWindow()
{
    if (!m_widget)
        return FALSE;
    // The handler runs while the widget is still attached, so it can still read controls and stop
    // timers.
    OnDestroy();
    QWidget* w = m_widget;
    w->setProperty(kCWndProperty, QVariant());
    w->removeEventFilter(m_filter);
    m_widget = nullptr;
    m_hWnd = nullptr;
    // The call often comes from a handler of this same widget, for example OnClose, so deletion
    // waits until control is back in the event loop.
    if (m_owned)
        w->deleteLater();
    w->hide();
    return TRUE;
}

QWidget* CWnd::ParentWidgetOf() const
{
    return m_widget ? m_widget->parentWidget() : nullptr;
}

// Steps over widgets that have no CWnd, such as a plain container between a control and its
// dialog.
CWnd* CWnd::GetParent() const
{
    for (QWidget* p = ParentWidgetOf(); p; p = p->parentWidget())
        if (CWnd* c = FromWidget(p))
            return c;
    return nullptr;
}

CWnd* CWnd::GetDlgItem(int id) const
{
    for (CWnd* c : ChildWnds(m_widget))
        if (c->m_id == id)
            return c;
    return nullptr;
}

// Siblings are in creation order, not stacking order. With children A, B and C, GW_HWNDNEXT on B
// gives C and on C gives null. Commands other than the three handled here give null.
CWnd* CWnd::GetWindow(UINT cmd) const
{
    if (cmd == GW_CHILD) {
        auto kids = ChildWnds(m_widget);
        return kids.empty() ? nullptr : kids.front();
    }
    auto sibs = ChildWnds(ParentWidgetOf());
    auto it = std::find(sibs.begin(), sibs.end(), this);
    if (it == sibs.end())
        return nullptr;
    if (cmd == GW_HWNDNEXT)
        return it + 1 == sibs.end() ? nullptr : *(it + 1);
    if (cmd == GW_HWNDPREV)
        return it == sibs.begin() ? nullptr : *(it - 1);
    return nullptr;
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (!m_widget)
        return nullptr;
    return FromWidget(m_widget->window());
}

// Walks the children in creation order, wrapping at the ends, and returns the first that can take
// a tab stop. If none can, ctl itself comes back, which may be null.
CWnd* CWnd::GetNextDlgTabItem(CWnd* ctl, BOOL previous) const
{
    auto kids = ChildWnds(m_widget);
    if (kids.empty())
        return nullptr;
    auto qualifies = [](CWnd* c) {
        QWidget* w = c->Widget();
        // Looks only at the control's own hidden and enabled state relative to its parent, so the
        // search also works before the dialog is shown.
        return (c->m_style & WS_TABSTOP) && w && !w->isHidden() && w->isEnabledTo(w->parentWidget());
    };
    int n = int(kids.size());
    int start = 0;
    auto it = std::find(kids.begin(), kids.end(), ctl);
    // An unknown ctl starts just outside the list: forward, n - 1 steps on to 0, the first child;
    // backward, 0 steps back to the last.
    if (it != kids.end())
        start = int(it - kids.begin());
    else
        start = previous ? 0 : n - 1;
    for (int step = 1; step <= n; ++step) {
        // Adding n * 2 keeps the value positive before the remainder: with n = 3, start = 0 and
        // step = 1, going back gives 5 % 3 = 2. The last step, n, lands on start again, so a sole
        // tab stop finds itself.
        int i = previous ? (start - step + n * 2) % n : (start + step) % n;
        if (qualifies(kids[size_t(i)]))
            return kids[size_t(i)];
    }
    return ctl;
}

// Changes only the stored bits; the widget is not touched. A bit in both remove and add ends up
// set. The result tells whether anything changed.
BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT flags)
{
    (void)flags;
    DWORD old = m_style;
    m_style = (m_style & ~remove) | add;
    return old != m_style;
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT flags)
{
    (void)flags;
    DWORD old = m_exStyle;
    m_exStyle = (m_exStyle & ~remove) | add;
    return old != m_exStyle;
}

void CWnd::GetWindowRect(LPRECT r) const
{
    if (!m_widget) {
        *r = RECT{};
        return;
    }
    // A top-level window is measured with its frame, others by their widget alone. The right edge
    // is taken as left + width because QRect::right() is one less: left 10 and width 100 must give
    // 110, not 109.
    QRect g = IsTopLevel() ? FrameWidget()->frameGeometry()
                           : QRect(m_widget->mapToGlobal(QPoint(0, 0)), m_widget->size());
    *r = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void CWnd::GetClientRect(LPRECT r) const
{
    *r = m_widget ? RECT{0, 0, m_widget->width(), m_widget->height()} : RECT{};
}

void CWnd::ScreenToClient(LPPOINT p) const
{
    if (!m_widget)
        return;
    QPoint q = m_widget->mapFromGlobal(QPoint(p->x, p->y));
    p->x = q.x();
    p->y = q.y();
}

void CWnd::ScreenToClient(LPRECT r) const
{
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ScreenToClient(&a);
    ScreenToClient(&b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::ClientToScreen(LPPOINT p) const
{
    if (!m_widget)
        return;
    QPoint q = m_widget->mapToGlobal(QPoint(p->x, p->y));
    p->x = q.x();
    p->y = q.y();
}

void CWnd::ClientToScreen(LPRECT r) const
{
    POINT a{r->left, r->top}, b{r->right, r->bottom};
    ClientToScreen(&a);
    ClientToScreen(&b);
    *r = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    SetWindowPos(nullptr, x, y, width, height, SWP_NOZORDER | (repaint ? 0 : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT r, BOOL repaint)
{
    MoveWindow(r->left, r->top, r->right - r->left, r->bottom - r->top, repaint);
}

// Coordinates are relative to the parent for a child and to the screen for a top-level window.
// Stacking is left alone, as insertAfter is ignored.
BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    (void)insertAfter;
    if (!m_widget)
        return FALSE;
    if (IsTopLevel()) {
        // The outer size includes the window frame; Qt sizes the part inside it.
        QWidget* top = FrameWidget();
        QRect outer = top->frameGeometry();
        // The frame's share is taken off the requested size. With a frame 408 wide around 400, bw
        // is 8, and a cx of 300 resizes the inside to 292. Sizes below zero are held at 0.
        int bw = outer.width() - top->width();
        int bh = outer.height() - top->height();
        if (!(flags & SWP_NOMOVE))
            top->move(x, y);
        if (!(flags & SWP_NOSIZE))
            top->resize(std::max(0, cx - bw), std::max(0, cy - bh));
    } else {
        if (!(flags & SWP_NOMOVE))
            m_widget->move(x, y);
        if (!(flags & SWP_NOSIZE))
            m_widget->resize(std::max(0, cx), std::max(0, ShownHeight(cy)));
    }
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner)
{
    if (!m_widget)
        return;
    QRect area;
    // A dialog's owner is the parent of its frame, not of its client.
    QWidget* owner = alternateOwner ? alternateOwner->Widget() : FrameWidget()->parentWidget();
    if (owner)
        area = owner->window()->frameGeometry();
    else if (QScreen* s = QGuiApplication::primaryScreen())
        area = s->availableGeometry();
    QWidget* top = FrameWidget();
    QRect frame = top->frameGeometry();
    // Half the spare room goes on each side: an area from 100 with width 800 and a frame 300 wide
    // gives 100 + 250 = 350.
    top->move(area.left() + (area.width() - frame.width()) / 2,
              area.top() + (area.height() - frame.height()) / 2);
}

// Returns whether the window was shown before, going by its own hidden flag: a child of a hidden
// parent can still count as shown.
BOOL CWnd::ShowWindow(int cmd)
{
    if (!m_widget)
        return FALSE;
    QWidget* w = FrameWidget();
    BOOL was = !w->isHidden();
    switch (cmd) {
    case SW_HIDE: w->hide(); m_style &= ~WS_VISIBLE; break;
    case SW_SHOWMAXIMIZED:
        // Without a window manager (a bare X server) nobody maximises: take the screen's area.
        if (w->isWindow() && w->screen())
            w->setGeometry(w->screen()->availableGeometry());
        w->showMaximized();
        m_style |= WS_VISIBLE;
        break;
    case SW_MINIMIZE: w->showMinimized(); break;
    default: w->show(); m_style |= WS_VISIBLE; break;
    }
    return was;
}

BOOL CWnd::IsWindowVisible() const
{
    return m_widget && m_widget->isVisible();
}

// Returns TRUE if the window was disabled before the call. Only its own state counts, so a
// disabled ancestor does not affect the result, unlike in IsWindowEnabled.
BOOL CWnd::EnableWindow(BOOL enable)
{
    if (!m_widget)
        return FALSE;
    BOOL wasDisabled = !m_widget->isEnabledTo(m_widget->parentWidget());
    m_widget->setEnabled(enable != FALSE);
    if (enable)
        m_style &= ~WS_DISABLED;
    else
        m_style |= WS_DISABLED;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

CWnd* CWnd::SetFocus()
{
    CWnd* old = GetFocus();
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
    return old;
}

// Qt's focus may lie on an inner part of a control, so the search climbs to the nearest widget
// that has a CWnd.
CWnd* CWnd::GetFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (CWnd* c = FromWidget(w))
            return c;
    return nullptr;
}

void CWnd::SetWindowText(const char* text)
{
    if (!m_widget)
        return;
    QString t = CString(text ? text : "").ToUnicode();
    if (m_clientOfFrame)
        FrameWidget()->setWindowTitle(t);
    else
        pv::SetWidgetText(m_widget, t);
}

void CWnd::GetWindowText(CString& text) const
{
    if (!m_widget)
        text.Empty();
    else
        text = CString::FromUnicode(m_clientOfFrame ? FrameWidget()->windowTitle() : pv::WidgetText(m_widget));
}

// The count includes the terminator: with maxCount 5, "Settings" is cut to "Sett" and 4 is
// returned. A count of zero or less leaves the buffer untouched.
int CWnd::GetWindowText(char* buffer, int maxCount) const
{
    if (maxCount <= 0)
        return 0;
    CString t;
    GetWindowText(t);
    int n = std::min(t.GetLength(), maxCount - 1);
    std::memcpy(buffer, static_cast<const char*>(t), size_t(n));
    buffer[n] = '\0';
    return n;
}

int CWnd::GetWindowTextLength() const
{
    CString t;
    GetWindowText(t);
    return t.GetLength();
}

// Keeps the pointer, not a copy, so the font has to outlive its use through GetFont. A null font
// leaves the widget's present font in place.
void CWnd::SetFont(CFont* font, BOOL redraw)
{
    m_font = font;
    if (m_widget && font)
        m_widget->setFont(pv::QFontOf(*font));
    if (redraw && m_widget)
        m_widget->update();
}

CFont* CWnd::GetFont() const
{
    return m_font;
}

void CWnd::Invalidate(BOOL erase)
{
    if (!m_widget)
        return;
    // Qt paints ordinary controls itself, so they have no invalid region here; they get fresh
    // colours and a normal update.
    if (!m_selfDrawn) {
        RefreshColors();
        m_widget->update();
        return;
    }
    m_invalid = QRegion(m_widget->rect());
    // An erase request sticks: a later call without erase does not cancel it.
    m_erase = m_erase || erase;
    SchedulePaint();
}

void CWnd::InvalidateRect(LPCRECT r, BOOL erase)
{
    if (!r) {
        Invalidate(erase);
        return;
    }
    if (!m_widget)
        return;
    if (!m_selfDrawn) {
        m_widget->update(QRect(r->left, r->top, r->right - r->left, r->bottom - r->top));
        return;
    }
    // Clipped to the widget, so a rectangle wholly outside adds nothing to the region.
    m_invalid += QRect(r->left, r->top, r->right - r->left, r->bottom - r->top) & m_widget->rect();
    m_erase = m_erase || erase;
    SchedulePaint();
}

void CWnd::ValidateRect(LPCRECT r)
{
    if (!r)
        ValidateAll();
    else
        m_invalid -= QRect(r->left, r->top, r->right - r->left, r->bottom - r->top);
}

// Many invalidations before the event loop runs again share one queued cycle. The flag is cleared
// before the cycle starts, so a later request can queue the next.
void CWnd::SchedulePaint()
{
    if (m_paintPending || !m_widget)
        return;
    m_paintPending = true;
    QPointer<QWidget> w = m_widget;
    QMetaObject::invokeMethod(
        m_widget,
        [w]() {
            if (CWnd* c = FromWidget(w)) {
                c->m_paintPending = false;
                c->RunPaintCycle();
            }
        },
        Qt::QueuedConnection);
}

// Paints at once instead of waiting for the queue. A cycle still queued from SchedulePaint then
// finds an empty region and returns.
void CWnd::UpdateWindow()
{
    if (!m_widget)
        return;
    if (m_selfDrawn)
        RunPaintCycle();
    m_widget->repaint();
}

void CWnd::SetRedraw(BOOL redraw)
{
    if (m_widget)
        m_widget->setUpdatesEnabled(redraw != FALSE);
}

void CWnd::RedrawWindow()
{
    Invalidate(TRUE);
    UpdateWindow();
}

// Keeps the backing image at the widget's size. Old content is copied to the top left and new area
// starts white, so growing a window does not lose what was drawn.
void CWnd::EnsureBacking()
{
    QSize s = m_widget->size();
    if (m_backing.size() == s)
        return;
    // At least one pixel each way, since a QImage without area is null and cannot be painted on.
    QImage img(s.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    img.fill(Qt::white);
    if (!m_backing.isNull()) {
        QPainter p(&img);
        p.drawImage(0, 0, m_backing);
    }
    m_backing = img;
}

// Does nothing while the window is hidden; the region is kept, and the Show event invalidates
// everything anyway.
void CWnd::RunPaintCycle()
{
    if (!m_widget || m_invalid.isEmpty() || !m_widget->isVisible())
        return;
    if (m_inPaint) {
        // A modal loop inside OnPaint: paint again once it has returned.
        QPointer<QWidget> w = m_widget;
        QTimer::singleShot(50, m_widget, [w]() {
            if (CWnd* c = FromWidget(w))
                c->RunPaintCycle();
        });
        return;
    }
    EnsureBacking();
    // Copied before painting, because the region is emptied by the time the widget is told what to
    // refresh.
    QRegion painted = m_invalid;
    m_inPaint = true;
    PaintInto();
    m_inPaint = false;
    // Clears the region even when the handler did not validate it; otherwise the next cycle would
    // paint the same area again.
    ValidateAll();
    // Checked again because the handler may have destroyed the window.
    if (m_widget)
        m_widget->update(painted.boundingRect());
}

// A failed check arrives as an exception from DoDataExchange and becomes FALSE. Nothing here rolls
// back items exchanged before the failure.
BOOL CWnd::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const pv::DataExchangeFailure&) {
        return FALSE;
    }
    return TRUE;
}

void CWnd::PaintInto()
{
    OnPaint();
}

void CWnd::FinishClientDraw()
{
    if (m_widget)
        m_widget->update();
}

// The map pairs the caller's id with the one Qt assigns. Setting an id already in use replaces
// that timer, so setting 1 twice leaves one timer with the newer interval.
UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void* unused)
{
    (void)unused;
    if (!m_widget)
        return 0;
    KillTimer(id);
    m_timers[id] = m_widget->startTimer(int(elapse));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    auto it = m_timers.find(id);
    if (it == m_timers.end())
        return FALSE;
    if (m_widget)
        m_widget->killTimer(it->second);
    m_timers.erase(it);
    return TRUE;
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = GetCapture();
    if (m_widget)
        m_widget->grabMouse();
    return old;
}

CWnd* CWnd::GetCapture()
{
    return FromWidget(QWidget::mouseGrabber());
}

// Releases whichever widget holds the mouse, even one without a CWnd.
BOOL ReleaseCapture()
{
    if (QWidget* w = QWidget::mouseGrabber())
        w->releaseMouse();
    return TRUE;
}

CWnd* AfxGetMainWnd()
{
    return g_mainWnd;
}

void AfxSetMainWnd(CWnd* w)
{
    g_mainWnd = w;
}

// Off the UI thread the caller blocks until the message is handled, which is why capturing locals
// by reference works. The UI thread must not be waiting for the caller meanwhile, or both stand
// still. On the UI thread the call is direct, since a blocking queued call to itself would never
// return.
LRESULT CWnd::SendMessage(UINT message, WPARAM w, LPARAM l)
{
    if (OnUiThread())
        return WindowProc(message, w, l);
    LRESULT result = 0;
    QMetaObject::invokeMethod(
        qApp, [&]() { result = WindowProc(message, w, l); }, Qt::BlockingQueuedConnection);
    return result;
}

// Returns before the message is handled. The two parameters are copied as plain values, so
// anything they point to must stay valid until delivery. If the window is gone by then, the
// message is dropped.
BOOL CWnd::PostMessage(UINT message, WPARAM w, LPARAM l)
{
    if (!m_widget)
        return FALSE;
    QPointer<QWidget> target = m_widget;
    QMetaObject::invokeMethod(
        qApp,
        [target, message, w, l]() {
            if (CWnd* c = FromWidget(target))
                c->WindowProc(message, w, l);
        },
        Qt::QueuedConnection);
    return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM w, LPARAM l)
{
    CWnd* c = GetDlgItem(id);
    return c ? c->SendMessage(message, w, l) : 0;
}

void CWnd::SetDlgItemText(int id, const char* text)
{
    if (CWnd* c = GetDlgItem(id))
        c->SetWindowText(text);
}

// Emptied first, so a missing control yields an empty text and 0.
UINT CWnd::GetDlgItemText(int id, CString& text) const
{
    text.Empty();
    if (CWnd* c = GetDlgItem(id))
        c->GetWindowText(text);
    return UINT(text.GetLength());
}

void CWnd::CheckDlgButton(int id, UINT check)
{
    SendDlgItemMessage(id, BM_SETCHECK, check);
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    CWnd* c = GetDlgItem(id);
    return c ? UINT(c->SendMessage(BM_GETCHECK)) : 0;
}

// Both ends are included: with ids 10 to 12 and checkId 11, 10 and 12 are cleared and 11 is set. A
// checkId outside the range clears them all.
void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    for (int id = firstId; id <= lastId; ++id)
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
}

HICON CWnd::SetIcon(HICON icon, BOOL big)
{
    (void)big;
    HICON old = m_icon;
    m_icon = icon;
    if (QWidget* top = FrameWidget())
        top->setWindowIcon(pv::IconOf(icon));
    return old;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type)
{
    return pv::ShowMessageBox(this, text, caption, type);
}

BOOL CWnd::OnCommand(WPARAM w, LPARAM l)
{
    (void)l;
    // The low word carries the command id and the high word the notification code.
    return OnCmdMsg(UINT(LOWORD(w)), UINT(HIWORD(w)));
}

BOOL CWnd::PreTranslateMessage(MSG* msg)
{
    (void)msg;
    return FALSE;
}

// Does no processing itself. It only leaves a mark that CallWithDefault reads once the handler has
// returned.
LRESULT CWnd::Default()
{
    m_defaultRequested = true;
    return 0;
}

// Returns true when the handler did not call Default(). The earlier mark is saved and restored
// because a handler can trigger another event on the same window. The object must survive the
// handler, as its member is written afterwards.
bool CWnd::CallWithDefault(const std::function<void()>& f)
{
    bool savedDefault = m_defaultRequested;
    m_defaultRequested = false;
    f();
    bool consumed = !m_defaultRequested;
    m_defaultRequested = savedDefault;
    return consumed;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    // The low word is x and the high word y. The casts to short keep the sign, so 0xFFFF is read
    // as -1, as for a point left of or above the window.
    const CPoint p{short(LOWORD(uintptr_t(l))), short(HIWORD(uintptr_t(l)))};
    switch (message) {
    case WM_SETTEXT:
        SetWindowText(reinterpret_cast<const char*>(l));
        return TRUE;
    case WM_GETTEXT:
        return GetWindowText(reinterpret_cast<char*>(l), int(w));
    case WM_GETTEXTLENGTH:
        return GetWindowTextLength();
    case WM_COMMAND:
        return OnCommand(w, l);
    case WM_TIMER:
        OnTimer(w);
        return 0;
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP: {
        bool consumed = CallWithDefault([&]() {
            if (message == WM_KEYDOWN)
                OnKeyDown(UINT(w), 1, 0);
            else
                OnKeyUp(UINT(w), 1, 0);
        });
        // Only when the handler asked for the default. Self-drawn windows have no Qt control
        // behind them that could use the key.
        if (!consumed && m_widget && !m_selfDrawn) {
            // The control's own processing: hand it the key as Qt delivers keys.
            QKeyEvent k(message == WM_KEYDOWN ? QEvent::KeyPress : QEvent::KeyRelease, pvQtKey(UINT(w)),
                        Qt::NoModifier);
            g_synthesizing = true;
            QCoreApplication::sendEvent(m_widget, &k);
            g_synthesizing = false;
        }
        return 0;
    }
    case WM_LBUTTONDOWN: OnLButtonDown(UINT(w), p); return 0;
    case WM_LBUTTONUP: OnLButtonUp(UINT(w), p); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(UINT(w), p); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(UINT(w), p); return 0;
    case WM_RBUTTONUP: OnRButtonUp(UINT(w), p); return 0;
    case WM_MOUSEMOVE: OnMouseMove(UINT(w), p); return 0;
    default:
        return 0;
    }
}

// The base version destroys the window. An override that does not call it keeps the window open,
// because DispatchEvent has already refused Qt's own close.
void CWnd::OnClose()
{
    DestroyWindow();
}

void CWnd::OnPaint()
{
    pv::PaintDefault(this);
}

BOOL CWnd::OnEraseBkgnd(CDC* dc)
{
    return pv::EraseDefault(this, dc);
}

void CWnd::SetMenu(CMenu* menu)
{
    // The menu is kept by pointer for DrawMenuBar and must remain valid as long as the window uses
    // it.
    m_menu = menu;
    pv::AttachMenuBar(this, menu);
}

void CWnd::DrawMenuBar()
{
    pv::AttachMenuBar(this, m_menu);
}

void CWnd::RefreshColors()
{
    pv::ApplyCtlColor(this);
}

// Returns true to keep the event from the widget. Buttons other than left and right have no
// handler and go straight to Default().
bool CWnd::HandleMouse(QEvent* e)
{
    auto* me = static_cast<QMouseEvent*>(e);
    if (!m_widget->isEnabled())
        return false;   // a disabled window lets the mouse through to its parent
    if (m_selfDrawn)
        pv::SetCursorWindow(m_widget);
    UINT flags = pvMouseFlags(me->buttons(), me->modifiers());
    QPoint q = me->position().toPoint();
    CPoint p(q.x(), q.y());
    Qt::MouseButton b = me->button();
    bool consumed = CallWithDefault([&]() {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
            if (b == Qt::LeftButton) OnLButtonDown(flags, p);
            else if (b == Qt::RightButton) OnRButtonDown(flags, p);
            else Default();
            break;
        case QEvent::MouseButtonRelease:
            if (b == Qt::LeftButton) OnLButtonUp(flags, p);
            else if (b == Qt::RightButton) OnRButtonUp(flags, p);
            else Default();
            break;
        case QEvent::MouseButtonDblClick:
            if (b == Qt::LeftButton) OnLButtonDblClk(flags, p);
            else if (b == Qt::RightButton) OnRButtonDblClk(flags, p);
            else Default();
            break;
        default:
            OnMouseMove(flags, p);
            break;
        }
    });
    // A self-drawn window keeps the mouse event even when its handler asked for the default, so Qt
    // does not pass it on to the parent.
    return consumed || m_selfDrawn;
}

// For the focused window the order is: PreTranslateMessage up the parent chain, then the dialog's
// Enter and Escape, then the key handler. The first step that takes the key ends the search.
bool CWnd::HandleKey(QEvent* e)
{
    auto* ke = static_cast<QKeyEvent*>(e);
    UINT vk = pvVirtualKey(ke->key());
    if (vk == 0)
        return false;
    bool dialogKey = e->type() == QEvent::KeyPress && (vk == VK_RETURN || vk == VK_ESCAPE);
    // The first window a key reaches is the focused one; a later one gets it only because
    // the control below left it alone. (Without a focused window the event's address
    // tells; on its own it could match a new event made where an old one lay.)
    CWnd* focus = GetFocus();
    bool propagated = focus ? focus != this : g_lastPreTranslated == e;
    if (propagated) {
        // A key the focused control left alone reaches its dialog, and no other
        // window's key handler: keys go to the focused window only. A control that
        // wants every key keeps Enter and Escape from its dialog even when its widget
        // passes them on.
        if (dialogKey && focus && (focus->OnGetDlgCode() & DLGC_WANTALLKEYS))
            return true;
        return dialogKey && HandleDialogKey(vk);
    } else {
        // Remembered so that, with no focused window, the same event arriving at a parent is
        // recognised as passed on.
        g_lastPreTranslated = e;
        MSG msg;
        msg.hwnd = m_hWnd;
        msg.message = e->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
        msg.wParam = vk;
        // Begins with the window itself, so a control can claim a key before its dialog sees it.
        // Only the handle, message and key code are filled in here.
        for (CWnd* c = this; c; c = c->GetParent())
            if (c->PreTranslateMessage(&msg))
                return true;
        // The dialog takes Enter and Escape unless the control wants every key.
        if (dialogKey && !(OnGetDlgCode() & DLGC_WANTALLKEYS)) {
            for (CWnd* c = this; c; c = c->GetParent())
                if (c->HandleDialogKey(vk))
                    return true;
        }
    }
    UINT flags = ke->isAutoRepeat() ? 0x4000 : 0;
    return CallWithDefault([&]() {
        if (e->type() == QEvent::KeyPress)
            OnKeyDown(vk, 1, flags);
        else
            OnKeyUp(vk, 1, flags);
    });
}

// A result of true stops Qt from processing the event further; false lets the widget handle it as
// well.
bool CWnd::DispatchEvent(QEvent* e)
{
    if (!m_widget || g_synthesizing)
        return false;
    switch (e->type()) {
    case QEvent::Show:
        if (m_selfDrawn) {
            // The image is brought to the new size before the repaint is requested, so drawing
            // done in between already has a fitting surface.
            EnsureBacking();
            Invalidate(TRUE);
        }
        return false;
    case QEvent::Resize:
        if (m_selfDrawn) {
            EnsureBacking();
            Invalidate(TRUE);
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return HandleMouse(e);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return HandleKey(e);
    case QEvent::FocusIn:
        // The trailing false discards the result: the handler runs, but Qt always gets the focus
        // event too, which its widgets need for their own focus state.
        return CallWithDefault([&]() { OnSetFocus(nullptr); }) && false;
    case QEvent::FocusOut: {
        CWnd* next = GetFocus();
        return CallWithDefault([&]() { OnKillFocus(next == this ? nullptr : next); }) && false;
    }
    case QEvent::Timer: {
        int qtId = static_cast<QTimerEvent*>(e)->timerId();
        // Timers not found here belong to the widget itself and go on to Qt. The return straight
        // after OnTimer is needed because the handler may call KillTimer or SetTimer, which change
        // the map being walked.
        for (auto& t : m_timers)
            if (t.second == qtId) {
                OnTimer(t.first);
                return true;
            }
        return false;
    }
    case QEvent::Close:
        if (IsTopLevel()) {
            // Refuses Qt's own closing, so that OnClose alone decides whether the window goes
            // away.
            e->ignore();
            OnClose();
            return true;
        }
        return false;
    default:
        return false;
    }
}
