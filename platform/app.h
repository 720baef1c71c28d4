// The application, its single-document template, frame, document and views.
#pragma once

#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/print.h"
#include "platform/wnd.h"

#include <functional>
#include <memory>
#include <vector>

class CDocument;
class CFrameWnd;
class CView;
class CSingleDocTemplate;

// Standard commands.
constexpr UINT ID_FILE_NEW = 57600;
constexpr UINT ID_FILE_OPEN = 57601;
constexpr UINT ID_FILE_SAVE = 57603;
constexpr UINT ID_FILE_SAVE_AS = 57604;
constexpr UINT ID_FILE_PRINT_SETUP = 57606;
constexpr UINT ID_FILE_PRINT = 57607;
constexpr UINT ID_FILE_PRINT_DIRECT = 57608;
constexpr UINT ID_FILE_PRINT_PREVIEW = 57609;
constexpr UINT ID_APP_ABOUT = 57664;
constexpr UINT ID_APP_EXIT = 57665;
constexpr UINT ID_HELP = 57670;
constexpr UINT AFX_IDS_APP_TITLE = 57344;

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing } m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CWinApp : public CCmdTarget {
public:
    // A null name takes string resource 57344 when the application starts.
    explicit CWinApp(const char* appName = nullptr);
    ~CWinApp() override;

    // Makes the Qt application (numbers stay in the "C" locale), runs InitInstance and,
    // when it returns TRUE with a main window, the message loop. Returns ExitInstance().
    int Run(int argc, char** argv);
    virtual BOOL InitInstance() { return FALSE; }
    virtual int ExitInstance() { return m_exitCode; }

    void AddDocTemplate(CSingleDocTemplate* t);
    void ParseCommandLine(CCommandLineInfo& info) { (void)info; }
    BOOL ProcessShellCommand(CCommandLineInfo& info);
    void OnFileNew();
    void OnFilePrintSetup();
    // The profile and registry settings are kept nowhere: the program never reads them back.
    void SetRegistryKey(const char* key) { (void)key; }
    void LoadStdProfileSettings(UINT count = 4) { (void)count; }
    void SetDialogBkColor(COLORREF back = 0, COLORREF text = 0) { (void)back; (void)text; }

    HICON LoadIcon(UINT id) const;
    HCURSOR LoadCursor(UINT id) const;
    HCURSOR LoadStandardCursor(UINT id) const;

    CString m_appName;
    const char* m_pszAppName = nullptr;
    CWnd* m_pMainWnd = nullptr;
    int m_exitCode = 0;

private:
    std::vector<std::unique_ptr<CSingleDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
inline void AfxEnableControlContainer() {}

class CDocument : public CCmdTarget {
public:
    ~CDocument() override = default;
    virtual BOOL OnNewDocument();
    // The frame's title shows "application - document title".
    virtual void SetTitle(const char* title);
    const CString& GetTitle() const { return m_strTitle; }
    void SetModifiedFlag(BOOL modified = TRUE) { m_modified = modified != FALSE; }
    BOOL IsModified() const { return m_modified; }
    void UpdateAllViews(CView* sender);
    void AddView(CView* view) { m_views.push_back(view); }

protected:
    CString m_strTitle;

private:
    bool m_modified = false;
    std::vector<CView*> m_views;
};

class CView : public CWnd, public pv::PrintHooks {
public:
    CDocument* GetDocument() const { return m_document; }
    virtual void OnInitialUpdate();
    virtual void OnUpdate(CView* sender);
    void OnPaint() override;
    virtual void OnDraw(CDC* dc) { (void)dc; }
    // Printing hooks: commands ID_FILE_PRINT, ID_FILE_PRINT_DIRECT and ID_FILE_PRINT_PREVIEW run them.
    BOOL OnPreparePrinting(CPrintInfo* info) override { (void)info; return TRUE; }
    void OnPrint(CDC* dc, CPrintInfo* info) override { (void)info; OnDraw(dc); }
    BOOL OnCmdMsg(UINT id, UINT code) override;
    BOOL OnUpdateCmdUI(CCmdUI* ui) override;
    bool HasCommandHandler(UINT id) const override;
    CFrameWnd* GetParentFrame() const { return m_frame; }

private:
    friend class CFrameWnd;
    CDocument* m_document = nullptr;
    CFrameWnd* m_frame = nullptr;
};

// A view built from a dialog template.
class CFormView : public CView {
public:
    explicit CFormView(UINT templateId) : m_templateId(templateId) {}
    int OnCreate(void* createStruct) override;
    void OnInitialUpdate() override;
    // The frame's client area takes the form's size.
    void ResizeParentToFit(BOOL shrinkOnly = TRUE);
    UINT TemplateId() const { return m_templateId; }

private:
    UINT m_templateId;
    CFont m_templateFont;
    std::vector<std::unique_ptr<CWnd>> m_controls;
};

struct CREATESTRUCT {
    DWORD style = WS_OVERLAPPEDWINDOW;
    int x = 0, y = 0, cx = 0, cy = 0;
};

constexpr DWORD FWS_ADDTOTITLE = 0x00008000;
constexpr DWORD FWS_PREFIXTITLE = 0x00004000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;

class CFrameWnd : public CWnd {
public:
    ~CFrameWnd() override;
    // Creates the main window with menu, accelerators and title of the resource id.
    virtual BOOL LoadFrame(UINT resourceId);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs) { (void)cs; return TRUE; }
    void OnClose() override;
    CView* GetActiveView() const { return m_view; }
    void SetActiveView(CView* view) { m_view = view; }
    // Makes the view the frame's client area.
    BOOL CreateView(CView* view, CDocument* doc);
    void InitialUpdateFrame(CDocument* doc, BOOL makeVisible);
    void OnUpdateFrameTitle();
    void RecalcLayout() {}
    void EnableDocking(DWORD alignment) { (void)alignment; }
    void DockControlBar(CWnd* bar) { (void)bar; }
    // The text of a toolbar button's tip, asked for each time the tip shows; FALSE for none.
    virtual BOOL OnToolTipText(UINT id, CString& text) { (void)id; (void)text; return FALSE; }
    // Routes commands to the view, the document, the frame and the application in turn.
    BOOL OnCmdMsg(UINT id, UINT code) override;
    BOOL OnUpdateCmdUI(CCmdUI* ui) override;
    bool HasCommandHandler(UINT id) const override;
    bool DisablesUnhandledCommands() const override { return true; }

private:
    CView* m_view = nullptr;
    CDocument* m_document = nullptr;
    CMenu m_menuBar;
    CString m_title;
};

class CSingleDocTemplate {
public:
    CSingleDocTemplate(UINT resourceId, std::function<CDocument*()> makeDoc, std::function<CFrameWnd*()> makeFrame,
                       std::function<CView*()> makeView);
    ~CSingleDocTemplate();
    // The first call makes document, frame and view; later calls renew the document.
    CDocument* OpenDocumentFile(const char* path);
    CFrameWnd* Frame() const { return m_frame.get(); }
    CDocument* Document() const { return m_doc.get(); }

private:
    UINT m_id;
    std::function<CDocument*()> m_makeDoc;
    std::function<CFrameWnd*()> m_makeFrame;
    std::function<CView*()> m_makeView;
    std::unique_ptr<CDocument> m_doc;
    std::unique_ptr<CView> m_view;
    std::unique_ptr<CFrameWnd> m_frame;
};

// Keyboard accelerators of a frame.
constexpr BYTE FVIRTKEY = 0x01;
constexpr BYTE FSHIFT = 0x04;
constexpr BYTE FCONTROL = 0x08;
constexpr BYTE FALT = 0x10;
struct AccelDef {
    BYTE flags = FVIRTKEY;
    UINT key = 0;
    UINT command = 0;
};
struct AccelTable {
    UINT id = 0;
    std::vector<AccelDef> entries = {};
};

namespace pv {
void RegisterAcceleratorTable(const AccelTable* t);
}  // namespace pv
