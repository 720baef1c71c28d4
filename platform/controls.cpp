/*
 * Implements the Win32-style standard controls on top of Qt widgets. Each Create makes a widget,
 * hands it to InitControl and then connects the Qt signals that become parent notifications
 * through NotifyParent. Later calls find the widget again through Widget() and a cast, and report
 * an error or a neutral value when the cast fails. The WindowProc overrides unpack messages into
 * those same methods, so a message and a direct call behave alike. CreateTemplateControl builds
 * the matching control from a dialog template entry.
 */
#include "platform/controls.h"

#include "platform/grid.h"
#include "platform/listctrl.h"
#include "platform/resource.h"
#include "platform/gdi.h"
#include "platform/wndsurface.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextLayout>

namespace {

// Widget property with a label's caption as it was set, ampersands included; WidgetText prefers it
// to the shown text.
const char* const kRawText = "pvRawText";
const char* const kIcon = "pvIcon";
// Largest width and height, in pixels, at which a static shows an icon.
const int kIconSide = 32;
// Widget property with the height of a combo's selection field in pixels, without the frame.
const char* const kItemHeight = "pvItemHeight";
// Pixels that ShownHeight adds to the selection field's height to get the whole combo's height.
constexpr int kComboFrame = 6;
constexpr int kDefaultItemHeight = 15;

// Statics show "&x" as x with a mnemonic and "&&" as "&".
QString WithoutMnemonics(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        // The character after an ampersand is copied unseen, so "&&" yields one "&" and "&File"
        // yields "File". An ampersand at the very end has nothing to mark and is kept.
        if (s[i] == '&' && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return out;
}

QString ToCrLf(const QString& s)
{
    QString t = s;
    // Normalising to LF first lets mixed input come out even: "a\r\nb\nc" becomes "a\r\nb\r\nc",
    // with no doubled CR.
    t.replace("\r\n", "\n");
    t.replace("\n", "\r\n");
    return t;
}

QString FromCrLf(const QString& s)
{
    QString t = s;
    t.replace("\r\n", "\n");
    return t;
}

// Single-line edit that reports focus changes. QLineEdit has no signal for gaining focus, so the
// event handlers are overridden. The base class runs first, so the parent's handler meets a widget
// that has already dealt with the event.
class EditLine : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        pv::NotifyParent(this, EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QLineEdit::focusOutEvent(e);
        pv::NotifyParent(this, EN_KILLFOCUS);
    }
};

// The multi-line counterpart of EditLine, with the same order of base handling and notification.
class EditBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QPlainTextEdit::focusInEvent(e);
        pv::NotifyParent(this, EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        QPlainTextEdit::focusOutEvent(e);
        pv::NotifyParent(this, EN_KILLFOCUS);
    }
};

// Progress bar that keeps the Win32 range, position and step itself, because the range handed to
// Qt can differ from the one the caller set. Whoever changes lower, upper or pos must call Show
// afterwards to bring the bar in line.
class ProgressWidget : public QProgressBar {
public:
    using QProgressBar::QProgressBar;
    int lower = 0, upper = 100, pos = 0, step = 10;
    void Show()
    {
        if (upper > lower) {
            // The range goes in before the value, since QProgressBar ignores a value outside its
            // current range.
            setRange(lower, upper);
            setValue(pos);
        } else {
            // An empty or reversed range is drawn as an empty bar. Passing 0 and 0 on to Qt would
            // show its busy animation instead.
            setRange(0, 1);
            setValue(0);
        }
    }
};

// The radios of the group a radio belongs to: from the last WS_GROUP control before it
// (or the first control) up to the next WS_GROUP control.
std::vector<CButton*> RadioGroup(CButton* radio)
{
    CWnd* parent = radio->GetParent();
    std::vector<CWnd*> kids;
    // Siblings are gathered in window order, which is what decides the group. Without a parent the
    // list stays empty and the radio forms a group of its own.
    for (CWnd* c = parent ? parent->GetWindow(GW_CHILD) : nullptr; c; c = c->GetWindow(GW_HWNDNEXT))
        kids.push_back(c);
    auto it = std::find(kids.begin(), kids.end(), static_cast<CWnd*>(radio));
    if (it == kids.end())
        return {radio};
    auto begin = it;
    // The walk back stops on the WS_GROUP control itself, so that control is part of the group. A
    // radio that carries WS_GROUP starts its own group at once.
    while (begin != kids.begin() && !((*begin)->GetStyle() & WS_GROUP))
        --begin;
    std::vector<CButton*> group;
    for (auto i = begin; i != kids.end(); ++i) {
        // The group's first control may carry WS_GROUP, so it is exempt from the end test. For A
        // (WS_GROUP), B, C, D (WS_GROUP), asking from C gives A, B and C.
        if (i != begin && ((*i)->GetStyle() & WS_GROUP))
            break;
        // Other controls between the radios are left out of the result but do not end the group.
        if (auto* b = dynamic_cast<CButton*>(*i); b && b->IsRadio())
            group.push_back(b);
    }
    return group;
}

int SortedPosition(const QStringList& items, const QString& s)
{
    int i = 0;
    // Equal items are passed over, so strings that differ only in case keep the order in which
    // they were added. The scan relies on the list being sorted already.
    while (i < items.size() && QString::localeAwareCompare(items[i].toLower(), s.toLower()) <= 0)
        ++i;
    return i;
}

int FindExact(const QStringList& items, int start, const QString& s)
{
    int n = items.size();
    for (int k = 1; k <= n; ++k) {
        // The remainder makes the search wrap: start 2 of three items tries 0, 1, 2. For a
        // negative start the result is replaced below by a plain pass from the first item.
        int i = (start + k) % n;
        if (start < 0)
            i = k - 1;
        if (items[i].compare(s, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// An item's text of n bytes copied with its NUL to the caller's buffer l; n as given.
LRESULT CopyItemText(int n, const CString& s, LPARAM l)
{
    // A failed lookup arrives as a negative n and leaves the buffer untouched. On success the
    // terminating NUL is the extra byte, so the caller's buffer needs n + 1 bytes.
    if (n >= 0)
        std::memcpy(reinterpret_cast<char*>(l), static_cast<const char*>(s), size_t(n) + 1);
    return n;
}

QStringList ItemsOf(const QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

QStringList ItemsOf(const QListWidget* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->item(i)->text();
    return l;
}

RECT PixelRect(const DlgControl& c)
{
    int x = pv::DialogUnitsToPixelsX(c.x), y = pv::DialogUnitsToPixelsY(c.y);
    // Position and size are converted separately and then added, so equal template sizes give
    // equal pixel sizes wherever the control stands.
    return RECT{x, y, x + pv::DialogUnitsToPixelsX(c.cx), y + pv::DialogUnitsToPixelsY(c.cy)};
}

}  // namespace

namespace pv {

void NotifyParent(QWidget* control, UINT code)
{
    // A widget with no CWnd attached, or a control with no parent, drops the notification
    // silently.
    CWnd* c = CWnd::FromWidget(control);
    if (!c)
        return;
    CWnd* p = c->GetParent();
    if (!p)
        return;
    // Codes of the notify kind (negative ones) do not fit a command's 16 bits.
    if (code > 0xFFFF)
        p->OnCmdMsg(UINT(c->GetDlgCtrlID()), code);
    else
        p->OnCommand(MAKEWPARAM(c->GetDlgCtrlID(), int(code)), LPARAM(c->m_hWnd));
}

void SetWidgetText(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // The caption is stored before stripping, because the ampersands cannot be recovered from
        // the shown text.
        l->setProperty(kRawText, text);
        l->setText(WithoutMnemonics(text));
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        g->setTitle(text);
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->setText(text);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(text);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(FromCrLf(text));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A list-only combo has no text of its own to set, so the call leaves it unchanged.
        if (c->isEditable())
            c->setEditText(text);
    } else {
        w->setWindowTitle(text);
    }
}

QString WidgetText(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->property(kRawText).isValid() ? l->property(kRawText).toString() : l->text();
    // The property is absent on a label that never went through SetWidgetText; such a label
    // answers with its shown text.
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->text();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w))
        return ToCrLf(m->toPlainText());
    if (auto* c = qobject_cast<const QComboBox*>(w))
        return c->currentText();
    return w->windowTitle();
}

}  // namespace pv

// ---- CButton ----

BOOL CButton::Create(const char* caption, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    QWidget* pw = parent->Widget();
    DWORD type = style & BS_TYPEMASK;
    QAbstractButton* b = nullptr;
    bool pushLike = style & BS_PUSHLIKE;
    // A group box is no QAbstractButton in Qt, so it takes its own path and leaves early, without
    // click handling.
    if (type == BS_GROUPBOX) {
        auto* g = new QGroupBox(pw);
        // The box covers the controls it frames, so mouse events must pass through it and it goes
        // to the bottom of the stacking order.
        g->setAttribute(Qt::WA_TransparentForMouseEvents);
        InitControl(g, style, r, parent, id);
        g->lower();
        SetWindowText(caption);
        return TRUE;
    }
    if (type == BS_AUTOCHECKBOX && !pushLike)
        b = new QCheckBox(pw);
    else if (type == BS_AUTORADIOBUTTON && !pushLike)
        b = new QRadioButton(pw);
    else
        b = new QPushButton(pw);
    // Qt would make all radios of one parent exclusive. Exclusion here follows WS_GROUP instead
    // and is done in the click handler below.
    b->setAutoExclusive(false);
    if (auto* p = qobject_cast<QPushButton*>(b)) {
        // In a dialog, Qt lets a focused push button become the default one by itself. Only
        // BS_DEFPUSHBUTTON may decide that here.
        p->setAutoDefault(false);
        p->setDefault(type == BS_DEFPUSHBUTTON);
        // Push-like check boxes and radios are drawn as push buttons, so they need the checkable
        // state that a QCheckBox has by itself.
        p->setCheckable(type == BS_AUTOCHECKBOX || type == BS_AUTORADIOBUTTON);
    }
    InitControl(b, style, r, parent, id);
    SetWindowText(caption);
    QObject::connect(b, &QAbstractButton::clicked, b, [b]() {
        // The wrapper is looked up at click time rather than captured, so the handler does not
        // depend on a stored CButton pointer.
        auto* self = dynamic_cast<CButton*>(CWnd::FromWidget(b));
        if (self && self->IsRadio()) {
            for (CButton* other : RadioGroup(self))
                if (other != self)
                    other->SetCheck(BST_UNCHECKED);
            // With Qt's exclusion off, a click on a checked radio toggles it off, so it is set
            // again here. The whole group is settled before BN_CLICKED goes out, and the parent's
            // handler reads the new state.
            self->SetCheck(BST_CHECKED);
        }
        pv::NotifyParent(b, BN_CLICKED);
    });
    return TRUE;
}

int CButton::GetCheck() const
{
    auto* b = qobject_cast<QAbstractButton*>(Widget());
    // A group box or an ordinary push button reports BST_UNCHECKED, as neither has a check state.
    return b && b->isCheckable() && b->isChecked() ? BST_CHECKED : BST_UNCHECKED;
}

void CButton::SetCheck(int check)
{
    if (auto* b = qobject_cast<QAbstractButton*>(Widget())) {
        // A check set by the program must not look like user action, so the widget's signals are
        // held back. A value other than BST_CHECKED unchecks.
        QSignalBlocker block(b);
        if (b->isCheckable())
            b->setChecked(check == BST_CHECKED);
    }
}

HICON CButton::SetIcon(HICON icon)
{
    // The old handle is read before the property is overwritten, since it is the return value.
    HICON old = GetIcon();
    if (auto* b = qobject_cast<QAbstractButton*>(Widget())) {
        b->setProperty(kIcon, QVariant::fromValue<void*>(icon));
        QImage img = pv::IconImageOf(icon);
        b->setIcon(pv::IconOf(icon));
        // Qt would otherwise scale the picture to the style's own icon size.
        if (!img.isNull())
            b->setIconSize(img.size());
        // A BS_ICON button shows the picture alone, so its caption is cleared.
        if (GetStyle() & BS_ICON)
            b->setText(QString());
    }
    return old;
}

HICON CButton::GetIcon() const
{
    return Widget() ? static_cast<HICON>(Widget()->property(kIcon).value<void*>()) : nullptr;
}

bool CButton::IsPushButton() const
{
    DWORD t = GetStyle() & BS_TYPEMASK;
    // A BS_PUSHLIKE button is not counted, even though Create uses a QPushButton for it.
    return (t == BS_PUSHBUTTON || t == BS_DEFPUSHBUTTON) && !(GetStyle() & BS_PUSHLIKE);
}

bool CButton::IsRadio() const
{
    return (GetStyle() & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

void CButton::OnLButtonDblClk(UINT flags, CPoint p)
{
    CWnd::OnLButtonDblClk(flags, p);
    // The base handler runs first. The notification is limited to enabled radios; other button
    // kinds send none.
    if (IsRadio() && IsWindowEnabled())
        pv::NotifyParent(Widget(), BN_DOUBLECLICKED);
}

LRESULT CButton::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case BM_GETCHECK: return GetCheck();
    case BM_SETCHECK: SetCheck(int(w)); return 0;
    case BM_SETIMAGE:
        // Only icons are handled; other image types are answered with 0, as if there had been no
        // previous image.
        if (w == IMAGE_ICON)
            return LRESULT(SetIcon(reinterpret_cast<HICON>(l)));
        return 0;
    default: return CWnd::WindowProc(message, w, l);
    }
}

// ---- CStatic ----

BOOL CStatic::Create(const char* text, DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    QWidget* pw = parent->Widget();
    DWORD type = style & SS_TYPEMASK;
    // Frame statics carry no text, so they return before any label is made, and the text argument
    // is unused for them.
    if (type == SS_BLACKFRAME || type == SS_ETCHEDFRAME) {
        auto* f = new QFrame(pw);
        f->setFrameStyle(type == SS_BLACKFRAME ? QFrame::Box | QFrame::Plain : QFrame::Box | QFrame::Sunken);
        InitControl(f, style, r, parent, id);
        return TRUE;
    }
    auto* l = new QLabel(pw);
    // Unless SS_NOTIFY asks for clicks, the label lets the mouse through to whatever lies beneath
    // it.
    l->setAttribute(Qt::WA_TransparentForMouseEvents, !(style & SS_NOTIFY));
    if (type == SS_ICON || type == SS_BITMAP) {
        l->setAlignment((style & SS_CENTERIMAGE) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
    } else {
        l->setWordWrap(true);
        Qt::Alignment h = type == SS_CENTER ? Qt::AlignHCenter : type == SS_RIGHT ? Qt::AlignRight : Qt::AlignLeft;
        l->setAlignment(h | Qt::AlignTop);
    }
    if (style & SS_SUNKEN)
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    InitControl(l, style, r, parent, id);
    // Picture statics ignore the text argument; their picture is set separately after creation.
    if (type != SS_ICON && type != SS_BITMAP)
        SetWindowText(text);
    return TRUE;
}

HICON CStatic::SetIcon(HICON icon)
{
    HICON old = GetIcon();
    if (auto* l = qobject_cast<QLabel*>(Widget())) {
        l->setProperty(kIcon, QVariant::fromValue<void*>(icon));
        // An icon control shows the icon at the desktop's icon size, whatever sizes it holds.
        QImage img = pv::IconImageOf(icon);
        // Only larger images are scaled, keeping their proportions: 48x48 becomes 32x32, 64x32
        // becomes 32x16, and 16x16 stays.
        if (img.width() > kIconSide || img.height() > kIconSide)
            img = img.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        l->setPixmap(QPixmap::fromImage(img));
        // The label shrinks or grows to the picture. With SS_CENTERIMAGE it keeps its rectangle,
        // in which the picture is centred.
        if (!img.isNull() && !(GetStyle() & SS_CENTERIMAGE))
            l->resize(img.size());
    }
    return old;
}

HICON CStatic::GetIcon() const
{
    return Widget() ? static_cast<HICON>(Widget()->property(kIcon).value<void*>()) : nullptr;
}

// ---- CEdit ----

BOOL CEdit::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    QWidget* pw = parent->Widget();
    if (style & ES_MULTILINE) {
        auto* e = new EditBox(pw);
        // ES_AUTOHSCROLL means long lines scroll sideways, so without it they wrap at the widget's
        // width. GetLineCount depends on this mode.
        e->setLineWrapMode((style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        e->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setReadOnly(style & ES_READONLY);
        // Without this, Tab would insert a tab character and keyboard users could not leave the
        // field with it.
        e->setTabChangesFocus(true);
        InitControl(e, style, r, parent, id);
        // Connected after InitControl, so nothing that happens to the text during set-up is
        // reported as EN_CHANGE.
        QObject::connect(e, &QPlainTextEdit::textChanged, e, [e]() { pv::NotifyParent(e, EN_CHANGE); });
    } else {
        auto* e = new EditLine(pw);
        e->setReadOnly(style & ES_READONLY);
        e->setAlignment((style & ES_CENTER) ? Qt::AlignHCenter : (style & ES_RIGHT) ? Qt::AlignRight : Qt::AlignLeft);
        if (style & ES_PASSWORD)
            e->setEchoMode(QLineEdit::Password);
        InitControl(e, style, r, parent, id);
        QObject::connect(e, &QLineEdit::textChanged, e, [e]() { pv::NotifyParent(e, EN_CHANGE); });
    }
    RefreshColors();
    return TRUE;
}

void CEdit::SetSel(int start, int end, BOOL noScroll)
{
    (void)noScroll;
    if (auto* e = qobject_cast<QLineEdit*>(Widget())) {
        // A negative start removes the selection, whatever end is.
        if (start < 0) {
            e->deselect();
            return;
        }
        int len = e->text().size();
        // A negative or too large end means the end of the text, so SetSel(0, -1) on "hello"
        // selects all five characters.
        if (end < 0 || end > len)
            end = len;
        start = std::min(start, len);
        // Qt wants a start and a length here, not two positions: SetSel(1, 3) becomes start 1,
        // length 2.
        e->setSelection(start, end - start);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(Widget())) {
        // textCursor returns a copy, so the changes below take effect only once setTextCursor
        // hands it back.
        QTextCursor c = m->textCursor();
        if (start < 0) {
            c.clearSelection();
        } else {
            // The count includes the document's final paragraph separator, which is not a valid
            // place for the cursor.
            int len = m->document()->characterCount() - 1;
            c.setPosition(std::min(start, len));
            // KeepAnchor leaves the anchor at start while the cursor moves to end, and the span
            // between them is the selection.
            c.setPosition(end < 0 ? len : std::min(end, len), QTextCursor::KeepAnchor);
        }
        m->setTextCursor(c);
    }
}

void CEdit::GetSel(int& start, int& end) const
{
    start = end = 0;
    if (auto* e = qobject_cast<QLineEdit*>(Widget())) {
        if (e->hasSelectedText()) {
            start = e->selectionStart();
            end = e->selectionEnd();
        } else {
            // With nothing selected both values are the caret position. The multi-line cursor
            // gives the same result by itself.
            start = end = e->cursorPosition();
        }
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(Widget())) {
        start = m->textCursor().selectionStart();
        end = m->textCursor().selectionEnd();
    }
}

void CEdit::ReplaceSel(const char* text, BOOL canUndo)
{
    (void)canUndo;
    QString t = CString(text).ToUnicode();
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->insert(t);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(Widget()))
        m->textCursor().insertText(FromCrLf(t));
}

int CEdit::GetLineCount() const
{
    auto* m = qobject_cast<QPlainTextEdit*>(Widget());
    if (!m)
        return 1;
    // Without wrapping each text block is exactly one line, so no layout is needed.
    if (m->lineWrapMode() == QPlainTextEdit::NoWrap)
        return m->document()->blockCount();
    // The usable width is the viewport less the document margin on both sides; a 200-pixel
    // viewport with margin 4 leaves 192.
    qreal width = m->viewport()->width() - 2 * m->document()->documentMargin();
    int lines = 0;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
        // Each block is laid out anew with the edit's font and wrap rule, purely to count its
        // lines; the widget itself is not touched.
        QTextLayout layout(b.text(), m->font());
        QTextOption opt;
        opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opt);
        layout.beginLayout();
        int n = 0;
        while (true) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(width);
            ++n;
        }
        layout.endLayout();
        // A block counts as one line even if its layout yields none. Blocks that lay out to 1, 3
        // and 0 lines add up to 5.
        lines += std::max(1, n);
    }
    return lines;
}

void CEdit::LimitText(int max)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setMaxLength(max > 0 ? max : 32767);
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setReadOnly(readOnly);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(Widget()))
        m->setReadOnly(readOnly);
    // The style bit is kept in step with the widget, so that GetStyle agrees with what the edit
    // does.
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    return TRUE;
}

UINT CEdit::OnGetDlgCode()
{
    // A multi-line edit that makes new lines keeps Enter.
    if ((GetStyle() & ES_MULTILINE) && (GetStyle() & ES_WANTRETURN))
        return DLGC_WANTALLKEYS;
    return 0;
}

LRESULT CEdit::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case EM_SETSEL: SetSel(int(w), int(l)); return 0;
    case EM_REPLACESEL: ReplaceSel(reinterpret_cast<const char*>(l), BOOL(w)); return 0;
    case EM_SCROLLCARET:
        if (auto* m = qobject_cast<QPlainTextEdit*>(Widget()))
            m->ensureCursorVisible();
        // A single-line edit needs no scrolling and is answered the same way.
        return TRUE;
    case EM_GETLINECOUNT: return GetLineCount();
    case EM_LIMITTEXT: LimitText(int(w)); return 0;
    default: return CWnd::WindowProc(message, w, l);
    }
}

// ---- CComboBox ----

BOOL CComboBox::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    auto* c = new QComboBox(parent->Widget());
    // The low two style bits select the combo's kind; the two kinds tested here have an edit
    // field, the remaining ones are list-only.
    c->setEditable((style & 0x3) == CBS_DROPDOWN || (style & 0x3) == CBS_SIMPLE);
    // Qt would otherwise add typed text to the list when Enter is pressed.
    c->setInsertPolicy(QComboBox::NoInsert);
    // ShownHeight reads this property, so it is set before the control is initialised.
    c->setProperty(kItemHeight, kDefaultItemHeight);
    InitControl(c, style, r, parent, id);
    // Changes made through the methods below run with signals blocked, so CBN_SELCHANGE does not
    // echo the program's own calls.
    QObject::connect(c, &QComboBox::currentIndexChanged, c, [c]() { pv::NotifyParent(c, CBN_SELCHANGE); });
    if (c->isEditable())
        QObject::connect(c, &QComboBox::editTextChanged, c, [c]() { pv::NotifyParent(c, CBN_EDITCHANGE); });
    return TRUE;
}

static QComboBox* ComboOf(const CWnd* w)
{
    return qobject_cast<QComboBox*>(w->Widget());
}

int CComboBox::AddString(const char* s)
{
    QComboBox* c = ComboOf(this);
    if (!c)
        return CB_ERR;
    // The blocker silences only what the combo emits; the widget still updates itself from its
    // model.
    QSignalBlocker block(c);
    QString t = CString(s).ToUnicode();
    int i = (GetStyle() & CBS_SORT) ? SortedPosition(ItemsOf(c), t) : c->count();
    c->insertItem(i, t);
    // Qt selects the first item put into an empty combo. A list-only combo is returned to no
    // selection, as a Win32 one would be.
    if (c->count() == 1 && !c->isEditable())
        c->setCurrentIndex(-1);
    return i;
}

int CComboBox::InsertString(int index, const char* s)
{
    QComboBox* c = ComboOf(this);
    if (!c || index > c->count())
        return CB_ERR;
    QSignalBlocker block(c);
    // A negative index appends. The given place is used even when the combo has CBS_SORT.
    int i = index < 0 ? c->count() : index;
    c->insertItem(i, CString(s).ToUnicode());
    return i;
}

int CComboBox::DeleteString(int index)
{
    QComboBox* c = ComboOf(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    QSignalBlocker block(c);
    c->removeItem(index);
    // The result is the number of items left, so deleting one of three returns 2.
    return c->count();
}

void CComboBox::ResetContent()
{
    if (QComboBox* c = ComboOf(this)) {
        QSignalBlocker block(c);
        c->clear();
    }
}

int CComboBox::GetCount() const
{
    QComboBox* c = ComboOf(this);
    return c ? c->count() : 0;
}

int CComboBox::GetCurSel() const
{
    QComboBox* c = ComboOf(this);
    return c ? c->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int index)
{
    QComboBox* c = ComboOf(this);
    if (!c)
        return CB_ERR;
    QSignalBlocker block(c);
    // Any index outside the list clears the selection and the edit text. CB_ERR is returned even
    // for a deliberate -1, so callers must not treat that as a failure.
    if (index < 0 || index >= c->count()) {
        c->setCurrentIndex(-1);
        if (c->isEditable())
            c->setEditText(QString());
        return CB_ERR;
    }
    c->setCurrentIndex(index);
    return index;
}

int CComboBox::GetLBText(int index, CString& s) const
{
    QComboBox* c = ComboOf(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // On failure s keeps its old content. The length returned is that of the converted CString,
    // not of Qt's string, which is what buffer sizes must be based on.
    s = CString::FromUnicode(c->itemText(index));
    return s.GetLength();
}

int CComboBox::GetLBTextLen(int index) const
{
    CString s;
    return GetLBText(index, s);
}

int CComboBox::FindStringExact(int start, const char* s) const
{
    QComboBox* c = ComboOf(this);
    return c ? FindExact(ItemsOf(c), start, CString(s).ToUnicode()) : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    QComboBox* c = ComboOf(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    // The value sits beside the text under the item's user role. An item that never got one reads
    // back as 0.
    c->setItemData(index, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    QComboBox* c = ComboOf(this);
    // The error value is indistinguishable from an item whose stored data has all bits set.
    if (!c || index < 0 || index >= c->count())
        return DWORD_PTR(CB_ERR);
    return DWORD_PTR(c->itemData(index).toULongLong());
}

int CComboBox::SetItemHeight(int index, UINT height)
{
    QComboBox* c = ComboOf(this);
    if (!c || height == 0)
        return CB_ERR;
    if (index == -1) {
        c->setProperty(kItemHeight, int(height));
        // The new height shows at once: height 20 gives a combo 26 pixels tall. For list items the
        // call succeeds without changing anything.
        c->resize(c->width(), ShownHeight(0));
    }
    return 0;
}

int CComboBox::GetItemHeight(int index) const
{
    QComboBox* c = ComboOf(this);
    if (!c)
        return CB_ERR;
    if (index == -1)
        return c->property(kItemHeight).toInt();
    // List rows are reported at the font's line height, independent of the stored selection
    // height.
    return c->fontMetrics().height();
}

int CComboBox::ShownHeight(int requested)
{
    (void)requested;
    QComboBox* c = ComboOf(this);
    // The requested height is ignored, because the height comes from the selection field alone;
    // the defaults give 15 + 6 = 21.
    return (c ? c->property(kItemHeight).toInt() : kDefaultItemHeight) + kComboFrame;
}

LRESULT CComboBox::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case CB_ADDSTRING: return AddString(reinterpret_cast<const char*>(l));
    case CB_INSERTSTRING: return InsertString(int(w), reinterpret_cast<const char*>(l));
    case CB_DELETESTRING: return DeleteString(int(w));
    case CB_RESETCONTENT: ResetContent(); return 0;
    case CB_GETCOUNT: return GetCount();
    case CB_GETCURSEL: return GetCurSel();
    case CB_SETCURSEL: return SetCurSel(int(w));
    case CB_GETITEMHEIGHT: return GetItemHeight(int(w));
    case CB_SETITEMHEIGHT: return SetItemHeight(int(w), UINT(l));
    case CB_FINDSTRINGEXACT: return FindStringExact(int(w), reinterpret_cast<const char*>(l));
    case CB_GETLBTEXT: {
        CString s;
        // CopyItemText takes s by reference and reads it after GetLBText has filled it, whichever
        // argument is evaluated first.
        return CopyItemText(GetLBText(int(w), s), s, l);
    }
    default: return CWnd::WindowProc(message, w, l);
    }
}

// ---- CListBox ----

static QListWidget* ListOf(const CWnd* w)
{
    return qobject_cast<QListWidget*>(w->Widget());
}

BOOL CListBox::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    auto* l = new QListWidget(parent->Widget());
    if (style & LBS_MULTIPLESEL)
        l->setSelectionMode(QAbstractItemView::MultiSelection);
    else if (style & LBS_EXTENDEDSEL)
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    else
        l->setSelectionMode(QAbstractItemView::SingleSelection);
    InitControl(l, style, r, parent, id);
    // Without LBS_NOTIFY nothing is connected, so the parent hears of neither selections nor
    // double clicks.
    if (style & LBS_NOTIFY) {
        QObject::connect(l, &QListWidget::itemSelectionChanged, l, [l]() { pv::NotifyParent(l, LBN_SELCHANGE); });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l]() { pv::NotifyParent(l, LBN_DBLCLK); });
    }
    return TRUE;
}

int CListBox::AddString(const char* s)
{
    QListWidget* l = ListOf(this);
    if (!l)
        return LB_ERR;
    // Keeps the list from emitting a selection change for the program's own edit; the other
    // changing methods do the same.
    QSignalBlocker block(l);
    QString t = CString(s).ToUnicode();
    int i = (GetStyle() & LBS_SORT) ? SortedPosition(ItemsOf(l), t) : l->count();
    l->insertItem(i, t);
    return i;
}

int CListBox::InsertString(int index, const char* s)
{
    QListWidget* l = ListOf(this);
    if (!l || index > l->count())
        return LB_ERR;
    QSignalBlocker block(l);
    int i = index < 0 ? l->count() : index;
    l->insertItem(i, CString(s).ToUnicode());
    return i;
}

int CListBox::DeleteString(int index)
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    QSignalBlocker block(l);
    // takeItem hands ownership to the caller, so the item must be deleted here.
    delete l->takeItem(index);
    return l->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* l = ListOf(this)) {
        QSignalBlocker block(l);
        l->clear();
    }
}

int CListBox::GetCount() const
{
    QListWidget* l = ListOf(this);
    return l ? l->count() : 0;
}

int CListBox::GetCurSel() const
{
    QListWidget* l = ListOf(this);
    if (!l)
        return LB_ERR;
    // With multiple selection the current row is returned whether it is selected or not. In single
    // mode a row can be current without being selected, so the selection itself is asked.
    if (l->selectionMode() != QAbstractItemView::SingleSelection)
        return l->currentRow();
    auto sel = l->selectedItems();
    return sel.isEmpty() ? LB_ERR : l->row(sel.front());
}

int CListBox::SetCurSel(int index)
{
    QListWidget* l = ListOf(this);
    if (!l || l->selectionMode() != QAbstractItemView::SingleSelection)
        return LB_ERR;
    QSignalBlocker block(l);
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        return LB_ERR;
    }
    l->setCurrentRow(index);
    // GetCurSel looks at the selected item rather than the current row, so the item is selected
    // explicitly as well.
    l->item(index)->setSelected(true);
    return index;
}

int CListBox::GetSel(int index) const
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    return l->item(index)->isSelected() ? 1 : 0;
}

int CListBox::SetSel(int index, BOOL select)
{
    QListWidget* l = ListOf(this);
    // Refused for single-selection lists, which use SetCurSel instead.
    if (!l || l->selectionMode() == QAbstractItemView::SingleSelection || index >= l->count())
        return LB_ERR;
    QSignalBlocker block(l);
    for (int i = 0; i < l->count(); ++i)
        if (index < 0 || i == index)
            l->item(i)->setSelected(select);
    return 0;
}

int CListBox::GetSelCount() const
{
    QListWidget* l = ListOf(this);
    if (!l || l->selectionMode() == QAbstractItemView::SingleSelection)
        return LB_ERR;
    return int(l->selectedItems().size());
}

int CListBox::GetSelItems(int max, int* items) const
{
    QListWidget* l = ListOf(this);
    if (!l || l->selectionMode() == QAbstractItemView::SingleSelection)
        return LB_ERR;
    int n = 0;
    // Indices are written in ascending order and never more than max of them; the return value
    // says how many entries of items are valid.
    for (int i = 0; i < l->count() && n < max; ++i)
        if (l->item(i)->isSelected())
            items[n++] = i;
    return n;
}

int CListBox::GetCaretIndex() const
{
    QListWidget* l = ListOf(this);
    // A list without a current row answers 0, so LB_ERR only means that there is no list widget.
    return l ? std::max(0, l->currentRow()) : LB_ERR;
}

int CListBox::GetText(int index, CString& s) const
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    s = CString::FromUnicode(l->item(index)->text());
    return s.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString s;
    return GetText(index, s);
}

int CListBox::FindStringExact(int start, const char* s) const
{
    QListWidget* l = ListOf(this);
    return l ? FindExact(ItemsOf(l), start, CString(s).ToUnicode()) : LB_ERR;
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    l->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return DWORD_PTR(LB_ERR);
    return DWORD_PTR(l->item(index)->data(Qt::UserRole).toULongLong());
}

int CListBox::SetTopIndex(int index)
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    l->scrollToItem(l->item(index), QAbstractItemView::PositionAtTop);
    return 0;
}

LRESULT CListBox::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case LB_ADDSTRING: return AddString(reinterpret_cast<const char*>(l));
    case LB_INSERTSTRING: return InsertString(int(w), reinterpret_cast<const char*>(l));
    case LB_DELETESTRING: return DeleteString(int(w));
    case LB_RESETCONTENT: ResetContent(); return 0;
    case LB_GETCOUNT: return GetCount();
    case LB_GETCURSEL: return GetCurSel();
    case LB_SETCURSEL: return SetCurSel(int(w));
    case LB_GETSEL: return GetSel(int(w));
    // LB_SETSEL carries the flag in w and the index in l, the reverse of the other index messages.
    case LB_SETSEL: return SetSel(int(l), BOOL(w));
    case LB_GETSELCOUNT: return GetSelCount();
    case LB_GETTEXTLEN: return GetTextLen(int(w));
    case LB_FINDSTRINGEXACT: return FindStringExact(int(w), reinterpret_cast<const char*>(l));
    case LB_GETTEXT: {
        CString s;
        // The caller's buffer needs one byte more than LB_GETTEXTLEN reports, for the NUL.
        return CopyItemText(GetText(int(w), s), s, l);
    }
    default: return CWnd::WindowProc(message, w, l);
    }
}

// ---- CProgressCtrl ----

static ProgressWidget* ProgressOf(const CWnd* w)
{
    // ProgressWidget declares no Q_OBJECT, so qobject_cast cannot be used and C++ type information
    // does the check.
    return dynamic_cast<ProgressWidget*>(w->Widget());
}

BOOL CProgressCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    auto* p = new ProgressWidget(parent->Widget());
    p->setTextVisible(false);
    InitControl(p, style, r, parent, id);
    p->Show();
    return TRUE;
}

void CProgressCtrl::SetRange(short lower, short upper)
{
    SetRange32(lower, upper);
}

void CProgressCtrl::SetRange32(int lower, int upper)
{
    if (ProgressWidget* p = ProgressOf(this)) {
        p->lower = lower;
        p->upper = upper;
        // The bounds may be given in reverse, and std::clamp needs them ordered. A position of 80
        // becomes 50 when the range changes to 0..50.
        p->pos = std::clamp(p->pos, std::min(lower, upper), std::max(lower, upper));
        p->Show();
    }
}

void CProgressCtrl::GetRange(int& lower, int& upper) const
{
    ProgressWidget* p = ProgressOf(this);
    lower = p ? p->lower : 0;
    upper = p ? p->upper : 0;
}

int CProgressCtrl::SetPos(int pos)
{
    ProgressWidget* p = ProgressOf(this);
    if (!p)
        return 0;
    int old = p->pos;
    // The position is limited to the range; the return value is the previous position, not the new
    // one.
    p->pos = std::clamp(pos, std::min(p->lower, p->upper), std::max(p->lower, p->upper));
    p->Show();
    return old;
}

int CProgressCtrl::GetPos() const
{
    ProgressWidget* p = ProgressOf(this);
    return p ? p->pos : 0;
}

int CProgressCtrl::OffsetPos(int delta)
{
    // Going through SetPos gives the same limiting and also returns the old position.
    return SetPos(GetPos() + delta);
}

int CProgressCtrl::SetStep(int step)
{
    ProgressWidget* p = ProgressOf(this);
    if (!p)
        return 0;
    int old = p->step;
    p->step = step;
    return old;
}

int CProgressCtrl::StepIt()
{
    ProgressWidget* p = ProgressOf(this);
    if (!p)
        return 0;
    int old = p->pos;
    int next = p->pos + p->step;
    // Passing the upper end wraps to the lower one: in 0..100 with step 10, 90 goes to 100 and 95
    // goes to 0. A negative step stops at lower and does not wrap.
    p->pos = next > p->upper ? p->lower : std::max(next, p->lower);
    p->Show();
    return old;
}

LRESULT CProgressCtrl::WindowProc(UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case PBM_SETRANGE: {
        int lo, hi;
        // The old range is fetched before SetRange overwrites it, as it is the message's result.
        GetRange(lo, hi);
        // Both halves are read as signed 16-bit values, so a word of 0xFFF6 means -10.
        // PBM_SETRANGE32 takes full integers.
        SetRange(short(LOWORD(uintptr_t(l))), short(HIWORD(uintptr_t(l))));
        return MAKELPARAM(lo, hi);
    }
    case PBM_SETRANGE32: SetRange32(int(w), int(l)); return 0;
    case PBM_SETPOS: return SetPos(int(w));
    case PBM_DELTAPOS: return OffsetPos(int(w));
    case PBM_SETSTEP: return SetStep(int(w));
    case PBM_STEPIT: return StepIt();
    case PBM_GETPOS: return GetPos();
    default: return CWnd::WindowProc(message, w, l);
    }
}

// ---- CToolTipCtrl ----

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    (void)style;
    // No window is made: the tips are Qt's own, set on each tool's widget, and the handle is
    // borrowed from the parent.
    m_hWnd = parent ? parent->m_hWnd : nullptr;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* wnd, const char* text)
{
    if (!wnd || !wnd->Widget())
        return FALSE;
    wnd->Widget()->setToolTip(CString(text).ToUnicode());
    return TRUE;
}

void CToolTipCtrl::UpdateTipText(const char* text, CWnd* wnd)
{
    // A widget has a single tip text, so setting it again replaces the old one.
    AddTool(wnd, text);
}

void CToolTipCtrl::SetDelayTime(UINT delayMs)
{
    (void)delayMs;
}

void CToolTipCtrl::SetDelayTime(DWORD which, int delayMs)
{
    (void)which;
    (void)delayMs;
}

void CToolTipCtrl::Activate(BOOL activate)
{
    (void)activate;
}

// ---- Template controls ----

namespace pv {

std::unique_ptr<CWnd> CreateTemplateControl(const DlgControl& c, CWnd* host)
{
    // The template's hidden and disabled flags are turned into style bits, so the Create calls
    // need no extra arguments.
    DWORD style = WS_CHILD | c.style | (c.hidden ? 0 : WS_VISIBLE) | (c.disabled ? WS_DISABLED : 0);
    RECT r = PixelRect(c);
    const char* text = c.text ? c.text : "";
    UINT id = UINT(c.id);
    switch (c.kind) {
    case CtlKind::PushButton:
    case CtlKind::DefPushButton:
    case CtlKind::CheckBox:
    case CtlKind::RadioButton:
    case CtlKind::GroupBox: {
        DWORD type = c.kind == CtlKind::DefPushButton ? BS_DEFPUSHBUTTON
                     : c.kind == CtlKind::CheckBox    ? BS_AUTOCHECKBOX
                     : c.kind == CtlKind::RadioButton ? BS_AUTORADIOBUTTON
                     : c.kind == CtlKind::GroupBox    ? BS_GROUPBOX
                                                      : BS_PUSHBUTTON;
        auto b = std::make_unique<CButton>();
        // The kind decides the button type; type bits already in the template's style are masked
        // out so the two cannot mix.
        b->Create(text, (style & ~BS_TYPEMASK) | type, r, host, id);
        if (c.image)
            b->SetIcon(LoadIconResource(c.image));
        return b;
    }
    case CtlKind::LText:
    case CtlKind::CText:
    case CtlKind::RText:
    case CtlKind::Icon:
    case CtlKind::Bitmap:
    case CtlKind::Frame: {
        DWORD type = c.kind == CtlKind::CText    ? SS_CENTER
                     : c.kind == CtlKind::RText  ? SS_RIGHT
                     : c.kind == CtlKind::Icon   ? SS_ICON
                     : c.kind == CtlKind::Bitmap ? SS_BITMAP
                     : c.kind == CtlKind::Frame  ? ((c.style & SS_TYPEMASK) ? (c.style & SS_TYPEMASK) : SS_BLACKFRAME)
                                                 : SS_LEFT;
        auto s = std::make_unique<CStatic>();
        s->Create(text, (style & ~SS_TYPEMASK) | type, r, host, id);
        if (c.kind == CtlKind::Icon)
            s->SetIcon(LoadIconResource(c.image));
        if (c.kind == CtlKind::Bitmap) {
            CBitmap bmp;
            if (c.image && bmp.LoadBitmap(c.image))
                if (auto* l = qobject_cast<QLabel*>(s->Widget())) {
                    // The label gets a pixmap of its own, so bmp can go out of scope afterwards.
                    l->setPixmap(QPixmap::fromImage(bmp.Image()));
                    if (!(c.style & SS_CENTERIMAGE))
                        l->resize(bmp.Image().size());
                }
        }
        return s;
    }
    case CtlKind::Edit: {
        auto e = std::make_unique<CEdit>();
        e->Create(style, r, host, id);
        // An empty caption is skipped, so such an edit gets no needless text change.
        if (*text)
            e->SetWindowText(text);
        return e;
    }
    case CtlKind::ComboBox: {
        auto cb = std::make_unique<CComboBox>();
        cb->Create(style, r, host, id);
        return cb;
    }
    case CtlKind::ListBox: {
        auto lb = std::make_unique<CListBox>();
        lb->Create(style, r, host, id);
        return lb;
    }
    case CtlKind::Progress: {
        auto p = std::make_unique<CProgressCtrl>();
        p->Create(style, r, host, id);
        return p;
    }
    case CtlKind::ListView: {
        auto l = std::make_unique<CListCtrl>();
        l->Create(style, r, host, id);
        return l;
    }
    case CtlKind::Grid: {
        auto g = std::make_unique<CMSFlexGrid>();
        g->Create(nullptr, style, r, host, id);
        // The totals are set before the fixed counts, which are a part of them.
        g->SetCols(c.gridCols);
        g->SetRows(c.gridRows);
        g->SetFixedCols(c.gridFixedCols);
        g->SetFixedRows(c.gridFixedRows);
        return g;
    }
    // Custom and unknown kinds become a plain window with the template's text, style and place, so
    // the caller gets an object for every entry.
    case CtlKind::Custom:
    default: {
        auto w = std::make_unique<CWnd>();
        w->Create(nullptr, text, style, r, host, id);
        return w;
    }
    }
}

}  // namespace pv
