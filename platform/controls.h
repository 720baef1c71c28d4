// The standard controls: buttons, statics, edits, combo boxes, list boxes, progress bars, tool tips.
// Their state lives in their widgets, so a window bound later by DDX_Control sees it.
#pragma once

#include "platform/dlgtemplate.h"
#include "platform/wnd.h"

#include <memory>

typedef uintptr_t DWORD_PTR;

class CButton : public CWnd {
public:
    BOOL Create(const char* caption, DWORD style, const RECT& r, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    bool IsPushButton() const;
    bool IsRadio() const;
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
    // A radio button tells its parent of a double click (BN_DOUBLECLICKED) as well.
    void OnLButtonDblClk(UINT flags, CPoint p) override;
};

class CStatic : public CWnd {
public:
    BOOL Create(const char* text, DWORD style, const RECT& r, CWnd* parent, UINT id = IDC_STATIC);
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};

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

// Positions clamp to the range; stepping past the upper end starts again at the lower.
class CProgressCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& r, CWnd* parent, UINT id);
    void SetRange(short lower, short upper);
    void SetRange32(int lower, int upper);
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos);
    int GetPos() const;
    int OffsetPos(int delta);
    int SetStep(int step);
    int StepIt();
    LRESULT WindowProc(UINT message, WPARAM w, LPARAM l) override;
};

constexpr DWORD TTS_ALWAYSTIP = 0x01;
constexpr DWORD TTDT_AUTOMATIC = 0;
constexpr DWORD TTDT_INITIAL = 3;

// Tips of controls, shown by Qt on hover.
class CToolTipCtrl {
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* wnd, const char* text);
    void UpdateTipText(const char* text, CWnd* wnd);
    void SetDelayTime(UINT delayMs);
    void SetDelayTime(DWORD which, int delayMs);
    void Activate(BOOL activate);
    // Qt follows the mouse over the tools itself: there is nothing to relay.
    void RelayEvent(MSG*) {}
    HWND m_hWnd = nullptr;
};

namespace pv {

// A template control as its class's window, created on the host dialog or form.
std::unique_ptr<CWnd> CreateTemplateControl(const DlgControl& c, CWnd* host);
// Sends the control's notification to its parent as WM_COMMAND(id, code).
void NotifyParent(QWidget* control, UINT code);

}  // namespace pv
