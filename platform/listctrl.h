// Image lists cut from a bitmap strip, and the list view in icon view.
#pragma once

#include "platform/wnd.h"

#include <QImage>
#include <vector>

constexpr int LVSIL_NORMAL = 0;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_SELECTED = 0x0002;

class CImageList {
public:
    // Cuts the registered bitmap into images cx pixels wide; pixels of the mask colour
    // become transparent.
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    int GetImageCount() const { return int(m_images.size()); }
    // An icon of image i, valid as long as the program runs; null when i is out of range.
    HICON ExtractIcon(int i);
    const QImage& Image(int i) const { return m_images[size_t(i)]; }
    BOOL DeleteImageList();

private:
    std::vector<QImage> m_images;
};

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);
    CImageList* SetImageList(CImageList* list, int which);
    int InsertItem(int index, const char* text, int image);
    int GetItemCount() const;
    BOOL DeleteAllItems();
    CString GetItemText(int index, int subItem) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetItemState(int index, UINT mask) const;
    // The next item after start (-1: from the first) that has the flags, or -1.
    int GetNextItem(int start, int flags) const;
    int GetSelectedCount() const;

private:
    CImageList* m_images = nullptr;
};
