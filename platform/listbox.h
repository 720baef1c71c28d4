// List boxes.
#pragma once

#include "platform/wnd.h"

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);
    int AddString(const char* s);
    int InsertString(int index, const char* s);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    // Single selection: the selected line or LB_ERR; multiple: the caret line.
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetSel(int index) const;
    // Multiple selection only; index -1 is every line.
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int max, int* items) const;
    int GetCaretIndex() const;
    int GetText(int index, CString& s) const;
    int GetTextLen(int index) const;
    int FindStringExact(int start, const char* s) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    int SetTopIndex(int index);
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
};
