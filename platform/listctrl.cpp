/*
 * Cuts a bitmap strip into equal images and shows labelled items with them in a QListWidget in
 * icon mode. The image list has to be filled and passed to SetImageList before items are inserted,
 * because InsertItem copies the picture into the item's icon and does not return to earlier items.
 * The control keeps only a pointer to the image list, which must therefore stay alive while items
 * are being inserted.
 */
#include "platform/listctrl.h"

#include "platform/control_helpers.h"
#include "platform/controls.h"
#include "platform/gdi.h"
#include "platform/resource.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    (void)grow;
    // The old images go first, so a failed Create leaves the list empty.
    m_images.clear();
    CBitmap strip;
    if (cx <= 0 || !strip.LoadBitmap(bitmapId))
        return FALSE;
    QImage all = strip.Image().convertToFormat(QImage::Format_ARGB32);
    QRgb key = qRgb(GetRValue(mask), GetGValue(mask), GetBValue(mask));
    // A remainder narrower than cx is dropped: a strip 100 pixels wide with cx 32 gives three
    // images, at x 0, 32 and 64.
    for (int x = 0; x + cx <= all.width(); x += cx) {
        QImage img = all.copy(x, 0, cx, all.height());
        // The comparison leaves out alpha, since the mask has none. Writing 0 clears alpha along
        // with the colour, which makes the pixel transparent.
        for (int y = 0; y < img.height(); ++y)
            for (int i = 0; i < img.width(); ++i)
                if ((img.pixel(i, y) & 0xFFFFFF) == (key & 0xFFFFFF))
                    img.setPixel(i, y, 0);
        m_images.push_back(img);
    }
    return TRUE;
}

HICON CImageList::ExtractIcon(int i)
{
    if (i < 0 || i >= GetImageCount())
        return nullptr;
    return pv::CreateIconFromImage(m_images[size_t(i)]);
}

BOOL CImageList::DeleteImageList()
{
    m_images.clear();
    return TRUE;
}

static QListWidget* ViewOf(const CWnd* w)
{
    return qobject_cast<QListWidget*>(w->Widget());
}

// Icon view: every item gets a cell of the desktop's icon spacing (75 pixels at 96 dpi),
// its label wrapped onto two lines below the icon, as long labels are in a list view.
static void SetIconCells(QListWidget* l, QSize icon)
{
    l->setIconSize(icon);
    l->setWordWrap(true);
    // Integer division rounds down: 120 dpi gives 75 * 120 / 96 = 93.
    int spacing = 75 * l->logicalDpiX() / 96;
    QFontMetrics fm(l->font());
    // A 32 by 32 icon at 96 dpi with a font 13 pixels high gets a cell of 75 by 66, the height
    // being 32 + 26 + 8.
    l->setGridSize(QSize(std::max(spacing, icon.width() + 8), icon.height() + 2 * fm.height() + 8));
}

BOOL CListCtrl::Create(DWORD style, const RECT& r, CWnd* parent, UINT id)
{
    auto* l = new QListWidget(parent->Widget());
    l->setViewMode(QListView::IconMode);
    l->setMovement(QListView::Static);
    l->setResizeMode(QListView::Adjust);
    l->setSelectionMode((style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                : QAbstractItemView::ExtendedSelection);
    InitControl(l, style, r, parent, id);
    QObject::connect(l, &QListWidget::itemClicked, l, [l]() { pv::NotifyParent(l, NM_CLICK); });
    QObject::connect(l, &QListWidget::itemDoubleClicked, l, [l]() { pv::NotifyParent(l, NM_DBLCLK); });
    return TRUE;
}

// Returns the former list without deleting it. The first image sets the cell size for all items; a
// null or empty list leaves the cells as they were.
CImageList* CListCtrl::SetImageList(CImageList* list, int which)
{
    (void)which;
    CImageList* old = m_images;
    m_images = list;
    if (QListWidget* l = ViewOf(this); l && list && list->GetImageCount() > 0)
        SetIconCells(l, list->Image(0).size());
    return old;
}

int CListCtrl::InsertItem(int index, const char* text, int image)
{
    QListWidget* l = ViewOf(this);
    if (!l)
        return -1;
    QSignalBlocker block(l);
    // An index out of range is moved to the nearest end: with 3 items, -1 inserts at 0 and 10 at
    // 3.
    int i = std::clamp(index, 0, l->count());
    auto* item = new QListWidgetItem(CString(text).ToUnicode());
    // An unusable image index still inserts the item, just without an icon.
    if (m_images && image >= 0 && image < m_images->GetImageCount())
        item->setIcon(QIcon(QPixmap::fromImage(m_images->Image(image))));
    l->insertItem(i, item);
    return i;
}

int CListCtrl::GetItemCount() const
{
    QListWidget* l = ViewOf(this);
    return l ? l->count() : 0;
}

BOOL CListCtrl::DeleteAllItems()
{
    if (QListWidget* l = ViewOf(this)) {
        QSignalBlocker block(l);
        l->clear();
    }
    return TRUE;
}

CString CListCtrl::GetItemText(int index, int subItem) const
{
    (void)subItem;
    QListWidget* l = ViewOf(this);
    if (!l || index < 0 || index >= l->count())
        return CString();
    return CString::FromUnicode(l->item(index)->text());
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask)
{
    QListWidget* l = ViewOf(this);
    if (!l || index < 0 || index >= l->count())
        return FALSE;
    QSignalBlocker block(l);
    // mask says which states to change and state gives their new values, so a bit missing from
    // mask is left alone.
    if (mask & LVIS_SELECTED) {
        // The former selection is dropped first, so that single selection never ends up with two
        // items.
        if ((state & LVIS_SELECTED) && l->selectionMode() == QAbstractItemView::SingleSelection)
            l->clearSelection();
        l->item(index)->setSelected(state & LVIS_SELECTED);
    }
    // NoUpdate moves the focus without touching the selection. A request to take the focus away
    // has no effect.
    if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
        l->setCurrentRow(index, QItemSelectionModel::NoUpdate);
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const
{
    QListWidget* l = ViewOf(this);
    if (!l || index < 0 || index >= l->count())
        return 0;
    UINT s = 0;
    if (l->item(index)->isSelected())
        s |= LVIS_SELECTED;
    if (l->currentRow() == index)
        s |= LVIS_FOCUSED;
    return s & mask;
}

int CListCtrl::GetNextItem(int start, int flags) const
{
    QListWidget* l = ViewOf(this);
    if (!l)
        return -1;
    // Passing each result back as start walks the list: with items 2 and 5 selected, LVNI_SELECTED
    // gives 2 from -1, then 5, then -1.
    for (int i = start + 1; i < l->count(); ++i)
        if (!(flags & LVNI_SELECTED) || l->item(i)->isSelected())
            return i;
    return -1;
}

int CListCtrl::GetSelectedCount() const
{
    QListWidget* l = ViewOf(this);
    return l ? int(l->selectedItems().size()) : 0;
}
