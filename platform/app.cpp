/*
 * Starts the application, builds a document, frame and view from the first template, and routes
 * commands between them. Run makes the Qt application if there is none, calls InitInstance, runs
 * the event loop and destroys the templates while Qt still exists. A command reaching the frame
 * goes to its view, the view's document, the frame itself and then the application, stopping at
 * the first that takes it. The template owns document, frame and view, which hold plain pointers
 * to one another, so the order of making and destroying them matters.
 */
#include "platform/app.h"

#include "platform/cursor.h"
#include "platform/msgbox.h"
#include "platform/resource.h"
#include "platform/wnddc.h"
#include "platform/wndsurface.h"

#include <QApplication>
#include <QKeySequence>
#include <QMainWindow>
#include <QShortcut>

#include <clocale>
#include <map>

namespace {

// Set by the constructor and cleared by the destructor, so AfxGetApp returns null outside an
// application's life.
CWinApp* g_app = nullptr;

std::map<UINT, const AccelTable*>& Accelerators()
{
    // Built on first use, so tables can register from static initialisers in other files whatever
    // order those run in. Only pointers are kept: a table must outlive its last lookup.
    static std::map<UINT, const AccelTable*> t;
    return t;
}

class FrameWindow : public QMainWindow {
public:
    FrameWindow() { setAttribute(Qt::WA_DeleteOnClose, false); }
};

// FVIRTKEY is not looked at. Flags 0x0C (FCONTROL and FSHIFT) give the key with Ctrl and Shift.
QKeySequence SequenceOf(const AccelDef& a)
{
    int key = pvQtKey(a.key);
    if (a.flags & FCONTROL)
        key |= Qt::ControlModifier;
    if (a.flags & FSHIFT)
        key |= Qt::ShiftModifier;
    if (a.flags & FALT)
        key |= Qt::AltModifier;
    return QKeySequence(key);
}

}  // namespace

namespace pv {

void RegisterAcceleratorTable(const AccelTable* t)
{
    Accelerators()[t->id] = t;
}

}  // namespace pv

CWinApp* AfxGetApp()
{
    return g_app;
}

CWinApp::CWinApp(const char* appName) : m_appName(appName)
{
    g_app = this;
    OnCommandId(ID_FILE_NEW, [this]() { OnFileNew(); });
    OnCommandId(ID_FILE_PRINT_SETUP, [this]() { OnFilePrintSetup(); });
    OnCommandId(ID_APP_EXIT, [this]() {
        if (m_pMainWnd)
            m_pMainWnd->SendMessage(WM_CLOSE);
    });
}

CWinApp::~CWinApp()
{
    // Frames clear m_pMainWnd through AfxGetApp as they are destroyed, so the templates go while
    // g_app is still set.
    m_templates.clear();
    if (g_app == this)
        g_app = nullptr;
}

int CWinApp::Run(int argc, char** argv)
{
    std::unique_ptr<QApplication> owned;
    if (!QCoreApplication::instance())
        owned = std::make_unique<QApplication>(argc, argv);
    // Qt takes the user's locale; numbers are read and written with '.'.
    std::setlocale(LC_NUMERIC, "C");
    if (m_appName.IsEmpty())
        LoadStringResource(AFX_IDS_APP_TITLE, m_appName);
    m_pszAppName = m_appName;
    pv::SetApplicationTitle(m_appName);
    if (InitInstance() && m_pMainWnd && m_pMainWnd->Widget()) {
        AfxSetMainWnd(m_pMainWnd);
        m_exitCode = QApplication::exec();
    }
    // ExitInstance runs even when InitInstance returned FALSE, and before the templates go, so it
    // can still use the document and frame. The templates in turn must go before owned does, since
    // Qt widgets need a live QApplication.
    int code = ExitInstance();
    m_templates.clear();
    return code;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* t)
{
    // The application owns the template from here on. OnFileNew uses the first one added.
    m_templates.emplace_back(t);
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    if (info.m_nShellCommand == CCommandLineInfo::FileNew)
        OnFileNew();
    return m_pMainWnd != nullptr || info.m_nShellCommand == CCommandLineInfo::FileNothing;
}

void CWinApp::OnFileNew()
{
    if (m_templates.empty())
        return;
    CSingleDocTemplate* t = m_templates.front().get();
    t->OpenDocumentFile(nullptr);
    if (!m_pMainWnd) {
        m_pMainWnd = t->Frame();
        AfxSetMainWnd(m_pMainWnd);
    }
}

void CWinApp::OnFilePrintSetup()
{
    pv::PrinterSetup(m_pMainWnd ? m_pMainWnd->Widget() : nullptr);
}

HICON CWinApp::LoadIcon(UINT id) const
{
    return LoadIconResource(id);
}

HCURSOR CWinApp::LoadCursor(UINT id) const
{
    return LoadCursorResource(id);
}

HCURSOR CWinApp::LoadStandardCursor(UINT id) const
{
    return LoadCursorResource(id);
}

// ---- Document ----

BOOL CDocument::OnNewDocument()
{
    m_modified = false;
    SetTitle("Untitled");
    return TRUE;
}

void CDocument::SetTitle(const char* title)
{
    m_strTitle = title;
    for (CView* v : m_views)
        if (CFrameWnd* f = v->GetParentFrame())
            f->OnUpdateFrameTitle();
}

void CDocument::UpdateAllViews(CView* sender)
{
    // A null sender matches no view, so all of them are updated.
    for (CView* v : m_views)
        if (v != sender)
            v->OnUpdate(sender);
}

// ---- Views ----

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr);
}

void CView::OnUpdate(CView* sender)
{
    (void)sender;
    Invalidate(TRUE);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT id, UINT code)
{
    // Handlers of the view and the document come before the built-in printing, so either can
    // replace it by registering the same id.
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    if (m_document && m_document->OnCmdMsg(id, code))
        return TRUE;
    if (code == 0 && (id == ID_FILE_PRINT || id == ID_FILE_PRINT_DIRECT || id == ID_FILE_PRINT_PREVIEW)) {
        pv::PrintMode mode = id == ID_FILE_PRINT ? pv::PrintMode::WithDialog
                             : id == ID_FILE_PRINT_DIRECT ? pv::PrintMode::Direct : pv::PrintMode::Preview;
        pv::RunPrintJob(*this, mode, m_frame ? m_frame->Widget() : nullptr);
        return TRUE;
    }
    return FALSE;
}

// Must accept the same ids as OnCmdMsg, print commands included, or the frame would grey menu
// items that do work.
bool CView::HasCommandHandler(UINT id) const
{
    return CWnd::HasCommandHandler(id) || (m_document && m_document->HasCommandHandler(id)) ||
           id == ID_FILE_PRINT || id == ID_FILE_PRINT_DIRECT || id == ID_FILE_PRINT_PREVIEW;
}

BOOL CView::OnUpdateCmdUI(CCmdUI* ui)
{
    return CWnd::OnUpdateCmdUI(ui) || (m_document && m_document->OnUpdateCmdUI(ui));
}

int CFormView::OnCreate(void* createStruct)
{
    (void)createStruct;
    const DlgTemplate* t = pv::FindDialogTemplate(m_templateId);
    if (!t)
        return -1;
    SetBackgroundSysColor(COLOR_BTNFACE);
    // The font is made before the controls that are given it. It is declared ahead of m_controls,
    // so on destruction the controls go first.
    pv::CreateTemplateFont(*t, m_templateFont);
    SetFont(&m_templateFont, FALSE);
    pv::BuildTemplateControls(this, *t, &m_templateFont, m_controls);
    Widget()->resize(pv::DialogUnitsToPixelsX(t->cx), pv::DialogUnitsToPixelsY(t->cy));
    return 0;
}

void CFormView::OnInitialUpdate()
{
    UpdateData(FALSE);
    CView::OnInitialUpdate();
}

void CFormView::ResizeParentToFit(BOOL shrinkOnly)
{
    (void)shrinkOnly;
    const DlgTemplate* t = pv::FindDialogTemplate(m_templateId);
    CFrameWnd* frame = GetParentFrame();
    if (!t || !frame || !frame->Widget())
        return;
    QWidget* top = frame->Widget();
    // What the frame needs around the view, such as the menu bar. A 640x480 frame with a 640x455
    // view has 0x25 extra, so a 400x300 form makes the frame 400x325.
    QSize extra = top->size() - Widget()->size();
    top->resize(QSize(pv::DialogUnitsToPixelsX(t->cx), pv::DialogUnitsToPixelsY(t->cy)) + extra);
}

// ---- Frame ----

CFrameWnd::~CFrameWnd()
{
    // Both main window pointers are cleared, or they would point to a destroyed frame.
    if (AfxGetMainWnd() == this)
        AfxSetMainWnd(nullptr);
    if (AfxGetApp() && AfxGetApp()->m_pMainWnd == this)
        AfxGetApp()->m_pMainWnd = nullptr;
}

BOOL CFrameWnd::LoadFrame(UINT resourceId)
{
    CREATESTRUCT cs;
    if (!PreCreateWindow(cs))
        return FALSE;
    auto* w = new FrameWindow();
    m_selfDrawn = false;
    AttachWidget(w, true);
    ModifyStyle(0, cs.style);
    CString title;
    if (LoadStringResource(resourceId, title)) {
        // The title is the resource text up to the first newline: "Alpha\nBeta" gives "Alpha".
        int nl = title.Find('\n');
        m_title = nl >= 0 ? title.Left(nl) : title;
    } else if (CWinApp* app = AfxGetApp()) {
        m_title = app->m_appName;
    }
    w->setWindowTitle(m_title.ToUnicode());
    if (m_menuBar.LoadMenu(resourceId))
        SetMenu(&m_menuBar);
    auto acc = Accelerators().find(resourceId);
    if (acc != Accelerators().end())
        for (const AccelDef& a : acc->second->entries) {
            // The window is the shortcut's parent and deletes it. The command enters OnCmdMsg with
            // code 0, as a menu command does, and so takes the same route.
            auto* sc = new QShortcut(SequenceOf(a), w);
            UINT id = a.command;
            QObject::connect(sc, &QShortcut::activated, w, [this, id]() { OnCmdMsg(id, 0); });
        }
    if (OnCreate(&cs) == -1)
        return FALSE;
    return TRUE;
}

BOOL CFrameWnd::CreateView(CView* view, CDocument* doc)
{
    // Document and frame are set before Create, so the view's OnCreate can already use them.
    // m_view is set only after success, so commands are not routed to a view whose window failed.
    view->m_document = doc;
    view->m_frame = this;
    if (doc)
        doc->AddView(view);
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), this, 59648))
        return FALSE;
    // The cast relies on LoadFrame having attached a FrameWindow, so LoadFrame must come first. As
    // central widget the view is sized by Qt's layout, and the 100x100 above is only provisional.
    static_cast<QMainWindow*>(Widget())->setCentralWidget(view->Widget());
    m_view = view;
    m_document = doc;
    return TRUE;
}

void CFrameWnd::InitialUpdateFrame(CDocument* doc, BOOL makeVisible)
{
    m_document = doc;
    if (m_view)
        m_view->OnInitialUpdate();
    OnUpdateFrameTitle();
    if (makeVisible)
        ShowWindow(SW_SHOW);
}

void CFrameWnd::OnUpdateFrameTitle()
{
    if (!Widget())
        return;
    // m_title stays without the document part, so repeated updates don't pile up suffixes: "App"
    // and "Untitled" give "App - Untitled" each time.
    CString t = m_title;
    if (m_document)
        t += " - " + m_document->GetTitle();
    Widget()->setWindowTitle(t.ToUnicode());
}

void CFrameWnd::OnClose()
{
    DestroyWindow();
    // Closing any other frame leaves the event loop running.
    if (AfxGetMainWnd() == this || (AfxGetApp() && AfxGetApp()->m_pMainWnd == this))
        QCoreApplication::quit();
}

BOOL CFrameWnd::OnCmdMsg(UINT id, UINT code)
{
    if (m_view && m_view->OnCmdMsg(id, code))
        return TRUE;
    if (CWnd::OnCmdMsg(id, code))
        return TRUE;
    return AfxGetApp() && AfxGetApp()->OnCmdMsg(id, code);
}

bool CFrameWnd::HasCommandHandler(UINT id) const
{
    return (m_view && m_view->HasCommandHandler(id)) || CWnd::HasCommandHandler(id) ||
           (AfxGetApp() && AfxGetApp()->HasCommandHandler(id));
}

BOOL CFrameWnd::OnUpdateCmdUI(CCmdUI* ui)
{
    return (m_view && m_view->OnUpdateCmdUI(ui)) || CWnd::OnUpdateCmdUI(ui) ||
           (AfxGetApp() && AfxGetApp()->OnUpdateCmdUI(ui));
}

// ---- Template ----

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, std::function<CDocument*()> makeDoc,
                                       std::function<CFrameWnd*()> makeFrame, std::function<CView*()> makeView)
    : m_id(resourceId), m_makeDoc(std::move(makeDoc)), m_makeFrame(std::move(makeFrame)),
      m_makeView(std::move(makeView))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    // The view's window belongs to the frame's; the view object goes first.
    m_view.reset();
    m_frame.reset();
    m_doc.reset();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* path)
{
    (void)path;
    if (!m_doc) {
        m_doc.reset(m_makeDoc());
        m_frame.reset(m_makeFrame());
        m_view.reset(m_makeView());
        if (!m_frame->LoadFrame(m_id) || !m_frame->CreateView(m_view.get(), m_doc.get()))
            return nullptr;
        // Runs only once the view is attached to document and frame, so that SetTitle reaches the
        // frame through the view.
        m_doc->OnNewDocument();
        m_frame->InitialUpdateFrame(m_doc.get(), FALSE);
        return m_doc.get();
    }
    // The views' OnInitialUpdate is not called again here. A document whose views must show the
    // fresh state calls UpdateAllViews from its own OnNewDocument.
    m_doc->OnNewDocument();
    return m_doc.get();
}
