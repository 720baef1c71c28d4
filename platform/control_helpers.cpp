/*
 * Converts text and item lists between the Win32 conventions that callers use and what Qt widgets
 * hold, and passes control events up to the parent window. SetWidgetText and WidgetText pick the
 * widget kind by trying casts in turn and fall back to the window title. They are a pair: the raw
 * caption that one stores as a label property is what the other reads back.
 */
#include "platform/control_helpers.h"

#include "platform/wndsurface.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <cstring>

namespace {

const char* const kRawText = "pvRawText";

// Statics show "&x" as x with a mnemonic and "&&" as "&".
QString WithoutMnemonics(const QString& s)
{
    QString out;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == '&' && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return out;
}

}  // namespace

namespace pv {

QString ToCrLf(const QString& s)
{
    QString t = s;
    // Existing pairs are reduced to a bare LF first. Otherwise the second replacement would turn
    // CR LF into CR CR LF.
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

int SortedPosition(const QStringList& items, const QString& s)
{
    int i = 0;
    // The scan stops at the first greater item, so the list must already be sorted. With "Apple",
    // "beta" and a new "APPLE" it gives 1.
    while (i < items.size() && QString::localeAwareCompare(items[i].toLower(), s.toLower()) <= 0)
        ++i;
    return i;
}

int FindExact(const QStringList& items, int start, const QString& s)
{
    int n = items.size();
    for (int k = 1; k <= n; ++k) {
        // With three items and start 1 the order is 2, 0, 1, so the start item is tried last. An
        // empty list never reaches the modulo.
        int i = (start + k) % n;
        if (start < 0)
            i = k - 1;
        if (items[i].compare(s, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

LRESULT CopyItemText(int n, const CString& s, LPARAM l)
{
    // A negative n is an error code and passes through with nothing written. Otherwise the buffer
    // must hold n + 1 bytes.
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

void NotifyParent(QWidget* control, UINT code)
{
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
        // The label shows the stripped text, so the raw one is kept for WidgetText to return.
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
