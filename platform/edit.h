// Single- and multi-line edits.
#pragma once

#include "platform/wnd.h"

class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);
    // start -1 removes the selection and leaves the caret; end -1 runs to the end.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    // Lines as shown: a multi-line edit that wraps counts its wrapped lines.
    int GetLineCount() const;
    void LimitText(int max = 0);
    void SetLimitText(int max) { LimitText(max); }
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
    UINT OnGetDlgCode() override;
};
