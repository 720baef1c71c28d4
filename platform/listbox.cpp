/*
 * Gives a QListWidget the manners of a Win32 list box: zero-based line indexes, LB_ERR for
 * failure, and LB_ messages that WindowProc turns into calls of the same methods. No line is
 * cached here; texts, selection and item data live in the widget, which each method looks up again
 * through ListOf. Methods that change lines or selection block the widget's signals meanwhile, so
 * the parent gets LBN_SELCHANGE for what the user does and not for what the program does.
 */
#include "platform/listbox.h"

#include "platform/control_helpers.h"

#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

// The cast gives null for a missing widget as well as for one of another class, so a single null
// test in the callers covers both.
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
    if (style & LBS_NOTIFY) {
        // Naming the widget as the context ends the connection with it, so the captured pointer
        // cannot outlive its target.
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
    QSignalBlocker block(l);
    QString t = CString(s).ToUnicode();
    // With LBS_SORT the new line may land in the middle, so callers must use the returned index
    // and not assume the last line.
    int i = (GetStyle() & LBS_SORT) ? pv::SortedPosition(pv::ItemsOf(l), t) : l->count();
    l->insertItem(i, t);
    return i;
}

// Places the line by index even in a box with LBS_SORT. With 3 lines, -1 and 3 both append and
// return 3, while 4 fails.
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
    // takeItem removes the line from the widget and hands its ownership over, so it has to be
    // deleted here.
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
    // In the multiple modes the current row is the caret, which need not be selected.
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
    // An index such as -1 is the way to clear the selection; LB_ERR comes back even though the
    // clearing worked.
    if (index < 0 || index >= l->count()) {
        l->clearSelection();
        return LB_ERR;
    }
    l->setCurrentRow(index);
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
    if (!l || l->selectionMode() == QAbstractItemView::SingleSelection || index >= l->count())
        return LB_ERR;
    QSignalBlocker block(l);
    // A negative index matches every row, so SetSel(-1, FALSE) deselects the whole box.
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

// Fills items in ascending order and returns how many were stored, so items needs room for max
// entries. With rows 1, 4 and 6 selected and max 2, it stores 1 and 4 and returns 2.
int CListBox::GetSelItems(int max, int* items) const
{
    QListWidget* l = ListOf(this);
    if (!l || l->selectionMode() == QAbstractItemView::SingleSelection)
        return LB_ERR;
    int n = 0;
    for (int i = 0; i < l->count() && n < max; ++i)
        if (l->item(i)->isSelected())
            items[n++] = i;
    return n;
}

int CListBox::GetCaretIndex() const
{
    QListWidget* l = ListOf(this);
    // Qt reports -1 when there is no current row; that becomes 0 here, even for an empty box.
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

// Goes through GetText so that the length is that of the converted CString, which can differ from
// the number of Unicode characters.
int CListBox::GetTextLen(int index) const
{
    CString s;
    return GetText(index, s);
}

int CListBox::FindStringExact(int start, const char* s) const
{
    QListWidget* l = ListOf(this);
    return l ? pv::FindExact(pv::ItemsOf(l), start, CString(s).ToUnicode()) : LB_ERR;
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return LB_ERR;
    // The value is stored in the item itself, so it stays with its line when insertions or
    // deletions shift the indexes.
    l->item(index)->setData(Qt::UserRole, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    QListWidget* l = ListOf(this);
    if (!l || index < 0 || index >= l->count())
        return DWORD_PTR(LB_ERR);
    // A line that was never given data reads as 0.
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
    // LB_SETSEL carries the line in lParam and the new state in wParam, the reverse of what the
    // neighbouring messages suggest.
    case LB_SETSEL: return SetSel(int(l), BOOL(w));
    case LB_GETSELCOUNT: return GetSelCount();
    case LB_GETTEXTLEN: return GetTextLen(int(w));
    case LB_FINDSTRINGEXACT: return FindStringExact(int(w), reinterpret_cast<const char*>(l));
    case LB_GETTEXT: {
        CString s;
        return pv::CopyItemText(GetText(int(w), s), s, l);
    }
    default: return CWnd::WindowProc(message, w, l);
    }
}
