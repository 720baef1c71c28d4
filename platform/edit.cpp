/*
 * Puts a single- or multi-line edit on top of one of two Qt widgets: Create picks QPlainTextEdit
 * for ES_MULTILINE and QLineEdit otherwise. The methods that work on the text find out which one
 * they have by casting Widget(). Text and focus changes travel the other way, as EN_ notifications
 * to the parent, while edit messages arriving in WindowProc are turned into calls of the same
 * methods.
 */
#include "platform/edit.h"

#include "platform/control_helpers.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace {

// An edit widget that tells its parent when it gains and loses the focus.
template <class Widget>
class FocusNotifying : public Widget {
public:
    using Widget::Widget;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        // The widget handles the event first, so the parent's handler meets it with its focus
        // state already updated.
        Widget::focusInEvent(e);
        pv::NotifyParent(this, EN_SETFOCUS);
    }
    void focusOutEvent(QFocusEvent* e) override
    {
        Widget::focusOutEvent(e);
        pv::NotifyParent(this, EN_KILLFOCUS);
    }
};

using EditLine = FocusNotifying<QLineEdit>;
using EditBox = FocusNotifying<QPlainTextEdit>;

}  // namespace

BOOL CEdit::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    QWidget* pw = parent->Widget();
    if (style & ES_MULTILINE) {
        auto* e = new EditBox(pw);
        e->setLineWrapMode((style & ES_AUTOHSCROLL) ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        e->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        e->setReadOnly(style & ES_READONLY);
        e->setTabChangesFocus(true);
        InitControl(e, style, r, parent, id);
        // Connected after InitControl, so text that is set while the control is being initialised
        // sends no EN_CHANGE.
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
        if (start < 0) {
            e->deselect();
            return;
        }
        // Both ends are held within the text: with "hello", SetSel(2, 99) gives end 5 and selects
        // three characters from 2, and SetSel(0, -1) selects all five.
        int len = e->text().size();
        if (end < 0 || end > len)
            end = len;
        start = std::min(start, len);
        e->setSelection(start, end - start);
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(Widget())) {
        QTextCursor c = m->textCursor();
        if (start < 0) {
            c.clearSelection();
        } else {
            // characterCount also counts the paragraph separator that ends the document, so the
            // last caret position is one less.
            int len = m->document()->characterCount() - 1;
            c.setPosition(std::min(start, len));
            // Moving with KeepAnchor leaves the anchor at start, so the caret ends up at the end
            // of the selection.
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
    // Both inserts replace the selection, or add at the caret when there is none. textCursor
    // returns a copy, but inserting through it changes the document itself.
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->insert(t);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(Widget()))
        m->textCursor().insertText(pv::FromCrLf(t));
}

int CEdit::GetLineCount() const
{
    auto* m = qobject_cast<QPlainTextEdit*>(Widget());
    if (!m)
        return 1;
    if (m->lineWrapMode() == QPlainTextEdit::NoWrap)
        return m->document()->blockCount();
    // Wrapped lines are counted by laying out each paragraph again at the width left between the
    // document margins. A paragraph counts for at least one line: three paragraphs that need 3
    // lines, hold no text and need 1 line give 3 + 1 + 1 = 5.
    qreal width = m->viewport()->width() - 2 * m->document()->documentMargin();
    int lines = 0;
    for (QTextBlock b = m->document()->begin(); b.isValid(); b = b.next()) {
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
        lines += std::max(1, n);
    }
    return lines;
}

void CEdit::LimitText(int max)
{
    // Zero or less stands for QLineEdit's own default of 32767 characters.
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setMaxLength(max > 0 ? max : 32767);
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setReadOnly(readOnly);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(Widget()))
        m->setReadOnly(readOnly);
    // ModifyStyle takes the bits to remove first and those to add second, which keeps ES_READONLY
    // in step with the widget.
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
    // The casts turn a WPARAM of -1 back into the negative start that removes the selection.
    case EM_SETSEL: SetSel(int(w), int(l)); return 0;
    case EM_REPLACESEL: ReplaceSel(reinterpret_cast<const char*>(l), BOOL(w)); return 0;
    case EM_SCROLLCARET:
        if (auto* m = qobject_cast<QPlainTextEdit*>(Widget()))
            m->ensureCursorVisible();
        return TRUE;
    case EM_GETLINECOUNT: return GetLineCount();
    case EM_LIMITTEXT: LimitText(int(w)); return 0;
    default: return CWnd::WindowProc(message, w, l);
    }
}
