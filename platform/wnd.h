// Windows: a CWnd owns (or is attached to) one Qt widget and turns its events into handler calls.
#pragma once

#include "platform/cmdtarget.h"
#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/wndconst.h"

#include <QPointer>
#include <QRegion>
#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QWidget;
class QEvent;
class CDC;
class CFont;
class CMenu;
class CWnd;
class CDataExchange;

typedef struct HWND__* HWND;
typedef struct HBRUSH__* HBRUSH;
typedef struct HICON__* HICON;
typedef struct HCURSOR__* HCURSOR;
typedef intptr_t LRESULT;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    POINT pt{};
};

// Packs two 16-bit values the way message parameters carry them.
inline LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(DWORD(WORD(lo)) | (DWORD(WORD(hi)) << 16)); }
inline WPARAM MAKEWPARAM(int lo, int hi) { return WPARAM(MAKELPARAM(lo, hi)) & 0xFFFFFFFFu; }
inline int LOWORD(uintptr_t v) { return int(WORD(v & 0xFFFF)); }
inline int HIWORD(uintptr_t v) { return int(WORD((v >> 16) & 0xFFFF)); }

class CWnd : public CCmdTarget {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // A plain child window that draws itself (OnPaint) and gets the mouse and key messages.
    virtual BOOL Create(const char* className, const char* windowName, DWORD style, const RECT& rect,
                        CWnd* parent, UINT id);
    BOOL DestroyWindow();

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    QWidget* Widget() const;
    static CWnd* FromHandle(HWND h);
    static CWnd* FromWidget(const QWidget* w);

    // Identity and tree.
    int GetDlgCtrlID() const { return m_id; }
    void SetDlgCtrlID(int id) { m_id = id; }
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    CWnd* GetWindow(UINT cmd) const;   // GW_CHILD, GW_HWNDNEXT
    CWnd* GetTopLevelParent() const;
    CWnd* GetNextDlgTabItem(CWnd* ctl, BOOL previous = FALSE) const;
    DWORD GetStyle() const { return m_style; }
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT flags = 0);
    DWORD GetExStyle() const { return m_exStyle; }

    // Geometry: window rectangles in screen coordinates, client rectangles from (0, 0).
    void GetWindowRect(LPRECT r) const;
    void GetClientRect(LPRECT r) const;
    void ScreenToClient(LPPOINT p) const;
    void ScreenToClient(LPRECT r) const;
    void ClientToScreen(LPPOINT p) const;
    void ClientToScreen(LPRECT r) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT r, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // State.
    BOOL ShowWindow(int cmd);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();
    BOOL IsWindow() const { return m_hWnd != nullptr; }

    // Text in Windows-1252.
    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;
    int GetWindowText(char* buffer, int maxCount) const;
    int GetWindowTextLength() const;

    // Font (the roles of WM_SETFONT and WM_GETFONT); the window does not own the font.
    void SetFont(CFont* font, BOOL redraw = TRUE);
    CFont* GetFont() const;

    // Painting: the window keeps a backing image; OnPaint draws into it.
    void Invalidate(BOOL erase = TRUE);
    void InvalidateRect(LPCRECT r, BOOL erase = TRUE);
    void ValidateRect(LPCRECT r);
    void UpdateWindow();
    void RedrawWindow();
    // Off: changes are not painted, not even by a control that paints at once; on
    // again: the window is painted with the next paint.
    void SetRedraw(BOOL redraw = TRUE);

    // Timers, capture, cursor.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse, void* unused = nullptr);
    BOOL KillTimer(UINT_PTR id);
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // Messages: typed handlers behind the message numbers the program sends.
    LRESULT SendMessage(UINT message, WPARAM w = 0, LPARAM l = 0);
    BOOL PostMessage(UINT message, WPARAM w = 0, LPARAM l = 0);
    LRESULT SendDlgItemMessage(int id, UINT message, WPARAM w = 0, LPARAM l = 0);
    void SetDlgItemText(int id, const char* text);
    UINT GetDlgItemText(int id, CString& text) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);

    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);
    // The icon of a top-level window (big and small are the same here); returns the previous one.
    HICON SetIcon(HICON icon, BOOL big);

    // Data exchange between members and child controls; FALSE after a failed read.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx) { (void)dx; }
    void SetMenu(CMenu* menu);
    CMenu* GetMenu() const { return m_menu; }
    void DrawMenuBar();

    // WM_COMMAND: the (id, code) handler through OnCmdMsg.
    virtual BOOL OnCommand(WPARAM w, LPARAM l);

    virtual BOOL PreTranslateMessage(MSG* msg);
    virtual LRESULT WindowProc(UINT message, WPARAM w, LPARAM l);
    // Lets the control's own processing handle the current message after the handler returns.
    LRESULT Default();

    // Message handlers.
    virtual int OnCreate(void* createStruct) { (void)createStruct; return 0; }
    virtual void OnDestroy() {}
    virtual void OnClose();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* dc);
    virtual void OnLButtonDown(UINT flags, CPoint p) { (void)flags; (void)p; Default(); }
    virtual void OnLButtonUp(UINT flags, CPoint p) { (void)flags; (void)p; Default(); }
    virtual void OnLButtonDblClk(UINT flags, CPoint p) { (void)flags; (void)p; Default(); }
    virtual void OnRButtonDown(UINT flags, CPoint p) { (void)flags; (void)p; Default(); }
    virtual void OnRButtonUp(UINT flags, CPoint p) { (void)flags; (void)p; Default(); }
    virtual void OnRButtonDblClk(UINT flags, CPoint p) { (void)flags; (void)p; Default(); }
    virtual void OnMouseMove(UINT flags, CPoint p) { (void)flags; (void)p; Default(); }
    virtual void OnKeyDown(UINT ch, UINT repeat, UINT flags) { (void)ch; (void)repeat; (void)flags; Default(); }
    virtual void OnKeyUp(UINT ch, UINT repeat, UINT flags) { (void)ch; (void)repeat; (void)flags; Default(); }
    virtual void OnSetFocus(CWnd* oldWnd) { (void)oldWnd; Default(); }
    virtual void OnKillFocus(CWnd* newWnd) { (void)newWnd; Default(); }
    virtual UINT OnGetDlgCode() { return 0; }
    // A dialog takes Enter and Escape here; TRUE when handled.
    virtual BOOL HandleDialogKey(UINT vk) { (void)vk; return FALSE; }
    virtual void OnTimer(UINT_PTR id) { (void)id; }
    // Reflected colour request: a control answering with a brush paints in the DC's colours.
    virtual HBRUSH CtlColor(CDC* dc, UINT ctlColor) { (void)dc; (void)ctlColor; return nullptr; }

    // Layer internals used by dialogs, controls and tests.
    void AttachWidget(QWidget* w, bool owned);
    void Subclass(CWnd* replacement);
    virtual void PreSubclassWindow() {}
    // The widget is the client area inside a top-level frame (a dialog with a menu bar
    // above it): outer geometry, title, showing and closing act on the frame.
    void AttachAsClientOf(QWidget* frame);
    QWidget* FrameWidget() const;
    bool IsTopLevel() const;
    bool DispatchEvent(QEvent* e);
    void RunPaintCycle();
    QImage* BackingImage() { return &m_backing; }
    const QRegion& InvalidRegion() const { return m_invalid; }
    void ValidateAll() { m_invalid = QRegion(); m_erase = false; }
    void FinishClientDraw();
    QWidget* ParentWidgetOf() const;
    bool HasTimer(UINT_PTR id) const { return m_timers.count(id) != 0; }
    void RefreshColors();
    // Sizes the backing image to the client area, keeping what it shows.
    void EnsureBacking();
    bool ErasePending() const { return m_erase; }
    // The system colour the window erases with, or -1 for none.
    int BackgroundSysColor() const { return m_bgSysColor; }
    void SetBackgroundSysColor(int index) { m_bgSysColor = index; }

protected:
    // Creates the control's window state on a new widget placed in the parent's client area.
    void InitControl(QWidget* w, DWORD style, const RECT& r, CWnd* parent, UINT id);
    // The height a control really takes for a requested one (a combo box keeps its field's).
    virtual int ShownHeight(int requested) { return requested; }
    virtual void PaintInto();
    void SchedulePaint();
    bool m_selfDrawn = false;

private:
    bool HandleMouse(QEvent* e);
    bool HandleKey(QEvent* e);
    bool CallWithDefault(const std::function<void()>& f);

    QPointer<QWidget> m_widget;
    bool m_owned = false;
    bool m_clientOfFrame = false;
    int m_id = 0;
    DWORD m_style = 0;
    DWORD m_exStyle = 0;
    CFont* m_font = nullptr;
    CMenu* m_menu = nullptr;
    QImage m_backing;
    QRegion m_invalid;
    bool m_erase = false;
    int m_bgSysColor = -1;
    HICON m_icon = nullptr;
    bool m_paintPending = false;
    bool m_inPaint = false;
    bool m_defaultRequested = false;
    std::map<UINT_PTR, int> m_timers;
    QObject* m_filter = nullptr;
    friend class CDialog;
};

BOOL ReleaseCapture();
CWnd* AfxGetMainWnd();
void AfxSetMainWnd(CWnd* w);

// Flags of the held buttons and keys, as the mouse messages carry them.
UINT pvMouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
// Virtual-key code of a Qt key, 0 when it has none.
UINT pvVirtualKey(int qtKey);
// The Qt key of a virtual-key code, 0 when it has none.
int pvQtKey(UINT vk);
