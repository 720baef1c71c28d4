// Combo boxes.
#pragma once

#include "platform/wnd.h"

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);
    // Sorted combos place the string in case-insensitive order; returns its index.
    int AddString(const char* s);
    int InsertString(int index, const char* s);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);
    int GetLBText(int index, CString& s) const;
    int GetLBTextLen(int index) const;
    // Whole string, case-insensitive, searching after start and wrapping; CB_ERR when absent.
    int FindStringExact(int start, const char* s) const;
    int SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    // index -1: the selection field; the combo's shown height follows it.
    int SetItemHeight(int index, UINT height);
    int GetItemHeight(int index) const;
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;

protected:
    int ShownHeight(int requested) override;
};
