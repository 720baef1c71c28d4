// Common dialogs: files, colours, printer. A test answers them from queues (platform/testhooks.h).
#pragma once

#include "platform/cstring.h"
#include "platform/wnd.h"

class QPrinter;

constexpr DWORD OFN_READONLY = 0x00000001;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_NOCHANGEDIR = 0x00000008;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_SHAREAWARE = 0x00004000;

class CFileDialog {
public:
    // filter: "Text|*.ext|Other|*.a;*.b||"; defaultExt with or without its dot.
    CFileDialog(BOOL openFileDialog, const char* defaultExt = nullptr, const char* fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, const char* filter = nullptr,
                CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    // IDOK or IDCANCEL. A typed name without an extension gets the default one.
    virtual INT_PTR DoModal();
    CString GetPathName() const { return m_path; }
    // The name part as typed.
    CString GetFileName() const;
    CString GetFileExt() const;
    CString GetFileTitle() const;

private:
    BOOL m_open;
    CString m_defaultExt;
    CString m_initialName;
    DWORD m_flags;
    CString m_filter;
    CWnd* m_parent;
    CString m_path;
};

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

class CColorDialog {
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CColorDialog() = default;
    virtual INT_PTR DoModal();
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color;
    DWORD m_flags;
    CWnd* m_parent;
};

namespace pv {

// The Qt filter of a filter string: "Text (*.ext);;Other (*.a *.b)".
QString QtFileFilter(const char* filter);
// name with ".ext" added when its last component has no extension.
CString WithDefaultExtension(const CString& name, const CString& ext);
// The printer or page setup dialog on the printer; false when cancelled.
bool RunPrintDialog(QPrinter* printer, bool setupOnly, CWnd* parent);

}  // namespace pv
