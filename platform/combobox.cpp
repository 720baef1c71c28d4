/*
 * Gives a QComboBox the calls, messages and return values of a Windows combo box. WindowProc turns
 * CB_ messages into the same methods that code calls directly. Methods that change items or
 * selection block Qt's signals, so the parent is notified of the user's changes but not of the
 * program's. The height of the closed field is kept as a property of the widget.
 */
#include "platform/combobox.h"

#include "platform/control_helpers.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

const char* const kItemHeight = "pvItemHeight";
constexpr int kComboFrame = 6;
constexpr int kDefaultItemHeight = 15;

}  // namespace

BOOL CComboBox::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    auto* c = new QComboBox(parent->Widget());
    // The low two style bits hold the kind of combo box; both kinds tested here have an edit
    // field.
    c->setEditable((style & 0x3) == CBS_DROPDOWN || (style & 0x3) == CBS_SIMPLE);
    // Otherwise Enter in the edit field would add the typed text to the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // Set before InitControl, so that ShownHeight has a value to read from then on.
    c->setProperty(kItemHeight, kDefaultItemHeight);
    InitControl(c, style, r, parent, id);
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
    QSignalBlocker block(c);
    QString t = CString(s).ToUnicode();
    int i = (GetStyle() & CBS_SORT) ? pv::SortedPosition(pv::ItemsOf(c), t) : c->count();
    c->insertItem(i, t);
    // Qt selects the first item put into an empty combo box. This undoes it, so a list starts with
    // nothing selected.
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
    // A negative index appends, and CBS_SORT is not applied. With 3 items, -1 and 3 both insert at
    // 3, while 4 gives CB_ERR.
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
    // The result is the number of items left, not the index removed.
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
    // An index out of range, such as -1, clears the selection and any edit text. It returns CB_ERR
    // even though the clearing worked.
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
    // On failure s keeps its old text. The length returned is that of the converted string, which
    // GetLBTextLen also reports.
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
    return c ? pv::FindExact(pv::ItemsOf(c), start, CString(s).ToUnicode()) : CB_ERR;
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    QComboBox* c = ComboOf(this);
    if (!c || index < 0 || index >= c->count())
        return CB_ERR;
    c->setItemData(index, QVariant::fromValue<qulonglong>(data));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    QComboBox* c = ComboOf(this);
    if (!c || index < 0 || index >= c->count())
        return DWORD_PTR(CB_ERR);
    // An item whose data was never set reads as 0.
    return DWORD_PTR(c->itemData(index).toULongLong());
}

int CComboBox::SetItemHeight(int index, UINT height)
{
    QComboBox* c = ComboOf(this);
    if (!c || height == 0)
        return CB_ERR;
    // Index -1 means the closed field: height 20 makes the widget 20 + 6 = 26 high. For other
    // indexes the call succeeds but changes nothing, as the rows follow the font.
    if (index == -1) {
        c->setProperty(kItemHeight, int(height));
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
    return c->fontMetrics().height();
}

// The requested height is ignored, since in Windows it includes the dropped list. The default
// gives 15 + 6 = 21.
int CComboBox::ShownHeight(int requested)
{
    (void)requested;
    QComboBox* c = ComboOf(this);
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
        return pv::CopyItemText(GetLBText(int(w), s), s, l);
    }
    default: return CWnd::WindowProc(message, w, l);
    }
}
