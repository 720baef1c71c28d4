// Frame, document and form view from a template: title, command routing, menus, toolbar.
#include "platform/app.h"
#include "platform/controls.h"
#include "platform/ddx.h"
#include "platform/gdi.h"
#include "platform/resource.h"
#include "platform/toolbar.h"
#include "wnd_test_app.h"

#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenuBar>

#include <clocale>
#include <string>
#include <vector>

namespace {

// Builds a frame, document and form view from registered templates and drives them with commands,
// menus, a toolbar, keys and printing. Handlers in the view, document, frame and application write
// to this one log, which shows who took a command. The fixture empties it, registers the templates
// and only then lets OnFileNew create the windows that look them up by id. The last test does
// without the fixture and runs a program whose main window is a modal dialog.
std::vector<std::string> g_log;

// The id 7128 ties this menu to the accelerator table, toolbar, bitmap and document template. The
// empty item between "New" and "Save" is a separator.
const MenuTemplate kMenu{
    .id = 7128,
    .items = {
        {.text = "&File", .popup = {{.id = ID_FILE_NEW, .text = "&New"}, {}, {.id = 32800, .text = "Save"}}},
        {.text = "&Options", .popup = {{.id = 32801, .text = "Grid", .flags = MF_CHECKED}, {.id = 32802, .text = "Snap"}}},
    }};

const AccelTable kAccel{.id = 7128, .entries = {{.flags = FVIRTKEY | FCONTROL, .key = 'N', .command = ID_FILE_NEW}}};

// The 0 is a separator. It counts as an item, so 32800 is at index 2 and 32801 at index 3, but it
// takes no picture: the strip has three.
const ToolbarTemplate kBar{.id = 7128, .bitmap = 7128, .buttons = {ID_FILE_NEW, 0, 32800, 32801}};

const DlgTemplate kForm{
    .id = 7101,
    .cx = 200,
    .cy = 100,
    .controls = {{.kind = CtlKind::Edit, .id = 1006, .x = 10, .y = 8, .cx = 100, .cy = 14}}};

class TestDoc : public CDocument {
public:
    TestDoc() { OnCommandId(32802, []() { g_log.push_back("doc 32802"); }); }
};

class TestView : public CFormView {
public:
    // The frame handles 32800 too, so the log shows whether the view is asked first.
    TestView() : CFormView(7101) { OnCommandId(32800, []() { g_log.push_back("view 32800"); }); }
    void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, 1006, text); }
    BOOL OnPreparePrinting(CPrintInfo* info) override
    {
        // This limit is where the two pages expected by the print test come from.
        info->SetMaxPage(2);
        return TRUE;
    }
    void OnDraw(CDC* dc) override
    {
        CBrush black(RGB(0, 0, 0));
        // The square covers the point (200, 200), which the print test samples on the first page.
        CRect r(100, 100, 300, 300);
        dc->FillRect(&r, &black);
    }
    CString text = "summary";
};

class TestFrame : public CFrameWnd {
public:
    TestFrame()
    {
        OnCommandId(32800, []() { g_log.push_back("frame 32800"); });
        OnCommandId(32801, []() { g_log.push_back("frame 32801"); });
        // Disables a command that the document does handle, so the menu test can tell an update
        // handler's answer from the mere lack of a handler.
        OnUpdateCommand(32802, [](CCmdUI* ui) { ui->Enable(FALSE); });
    }
    // The toolbar is created here because it needs the frame's window as its parent; returning 0
    // lets the creation go on.
    int OnCreate(void*) override
    {
        bar.CreateEx(this);
        bar.LoadToolBar(7128);
        return 0;
    }
    BOOL OnToolTipText(UINT id, CString& text) override
    {
        // Counting the requests shows whether a tip is asked for again or kept from the first
        // time.
        ++tipsAsked;
        text.Format("tip %u", id);
        return TRUE;
    }
    CToolBar bar;
    int tipsAsked = 0;
};

class TestApp : public CWinApp {
public:
    TestApp() : CWinApp("App") { OnCommandId(32803, []() { g_log.push_back("app 32803"); }); }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureTestApp();
        pv::RegisterMenuTemplate(&kMenu);
        pv::RegisterAcceleratorTable(&kAccel);
        pv::RegisterToolbarTemplate(&kBar);
        pv::RegisterDialogTemplate(&kForm);
        QImage strip(16 * 3, 15, QImage::Format_RGB32);
        strip.fill(Qt::red);
        pv::RegisterBitmapResource(7128, strip);
        g_log.clear();
        // The three factories decide the concrete classes, which is what makes the static_cast to
        // TestFrame below valid.
        app.AddDocTemplate(new CSingleDocTemplate(
            7128, []() { return new TestDoc; }, []() { return new TestFrame; }, []() { return new TestView; }));
        app.OnFileNew();
        frame = static_cast<TestFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        frame->ShowWindow(SW_SHOW);
        pv::test::ProcessEvents();
    }
    TestApp app;
    TestFrame* frame = nullptr;
};

TEST_F(AppTest, FrameTitleShowsTheDocumentTitle)
{
    EXPECT_EQ(frame->Widget()->windowTitle(), "App - Untitled");
    // The byte 0xF1 is "ñ" in the Western single-byte code page, so the title has to be converted
    // to Unicode on its way to Qt. It also has to reach the frame without a further call.
    frame->GetActiveView()->GetDocument()->SetTitle("Proyecto \xf1");
    EXPECT_EQ(frame->Widget()->windowTitle(), QString::fromUtf8("App - Proyecto ñ"));
}

TEST_F(AppTest, CommandsGoToViewDocumentFrameAndApplicationInTurn)
{
    const struct { UINT id; const char* handledBy; } cases[] = {
        {32800, "view 32800"}, {32802, "doc 32802"}, {32801, "frame 32801"}, {32803, "app 32803"}};
    for (const auto& c : cases) {
        g_log.clear();
        EXPECT_TRUE(frame->OnCmdMsg(c.id, 0));
        // Comparing the whole log also proves that nobody further down the chain handled the
        // command a second time.
        EXPECT_EQ(g_log, std::vector<std::string>{c.handledBy});
    }
    EXPECT_FALSE(frame->OnCmdMsg(40000, 0));
}

TEST_F(AppTest, MenuBarFollowsTheTableAndItsChanges)
{
    QMenuBar* bar = static_cast<QMainWindow*>(frame->Widget())->menuBar();
    ASSERT_EQ(bar->actions().size(), 2);
    EXPECT_EQ(bar->actions()[0]->text(), "&File");
    CMenu* menu = frame->GetMenu();
    EXPECT_EQ(menu->GetMenuState(32801, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    // The return value is the state before the change, so unchecking a checked item gives
    // MF_CHECKED; an unknown id gives UINT(-1).
    EXPECT_EQ(menu->CheckMenuItem(32801, MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(menu->GetMenuState(32801, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(menu->CheckMenuItem(99999, MF_CHECKED), UINT(-1));
    // A top-level title renamed by position keeps its popup.
    CMenu* options = menu->GetSubMenu(1);
    menu->ModifyMenu(1, MF_BYPOSITION | MF_POPUP, UINT_PTR(options->m_hMenu), "&Opciones");
    frame->DrawMenuBar();
    EXPECT_EQ(bar->actions()[1]->text(), "&Opciones");
    EXPECT_EQ(menu->GetSubMenu(1), options);
    menu->ModifyMenu(32800, MF_BYCOMMAND | MF_STRING, 32800, "Guardar");
    CString text;
    menu->GetMenuString(32800, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Guardar");
    // When a popup opens, update handlers set the state, and commands nobody takes are grey.
    options->UpdateFrom(frame);
    EXPECT_EQ(options->GetMenuState(32802, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED) << "its update handler";
    EXPECT_EQ(options->GetMenuState(32801, MF_BYCOMMAND) & MF_GRAYED, 0u) << "the frame takes it";
    options->AppendMenu(MF_STRING, 32899, "Nobody");
    // The new item gets its state only when the popup is updated again.
    options->UpdateFrom(frame);
    EXPECT_EQ(options->GetMenuState(32899, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    CMenu* file = menu->GetSubMenu(0);
    file->UpdateFrom(frame);
    EXPECT_EQ(file->GetMenuState(ID_FILE_NEW, MF_BYCOMMAND) & MF_GRAYED, 0u) << "the application takes it";
}

TEST_F(AppTest, PopupMenuSendsThePickedCommandToItsOwner)
{
    CMenu popup;
    ASSERT_TRUE(popup.LoadMenu(7128));
    // The pick is queued first because TrackPopupMenu uses it up during the call. The second call
    // below finds none and acts as if the user had closed the menu.
    pv::test::QueuePopupMenuPick(32801);
    EXPECT_TRUE(popup.GetSubMenu(1)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, 100, 50, frame));
    EXPECT_EQ(g_log, std::vector<std::string>{"frame 32801"});
    ASSERT_FALSE(pv::test::ShownPopupMenus().empty());
    EXPECT_EQ(pv::test::ShownPopupMenus().back().commands, (std::vector<UINT>{32801, 32802}));
    EXPECT_EQ(pv::test::ShownPopupMenus().back().at, CPoint(100, 50));
    g_log.clear();
    EXPECT_FALSE(popup.GetSubMenu(1)->TrackPopupMenu(0, 0, 0, frame)) << "nothing queued: dismissed";
    EXPECT_TRUE(g_log.empty());
}

TEST_F(AppTest, ToolbarButtonsSendCommandsAndAskForTipsEachTime)
{
    CToolBar& bar = frame->bar;
    ASSERT_EQ(bar.GetCount(), 4);
    EXPECT_EQ(bar.GetItemID(1), 0u);
    bar.PressButton(2);
    EXPECT_EQ(g_log, std::vector<std::string>{"view 32800"});
    EXPECT_STREQ(bar.TipFor(3), "tip 32801");
    EXPECT_STREQ(bar.TipFor(3), "tip 32801");
    EXPECT_EQ(frame->tipsAsked, 2);
    EXPECT_STREQ(bar.TipFor(1), "") << "a separator has no tip";
}

TEST_F(AppTest, AcceleratorSendsItsCommand)
{
    int fileNew = 0;
    frame->OnCommandId(ID_FILE_NEW, [&]() { ++fileNew; });
    frame->Widget()->activateWindow();
    // Qt fires shortcuts only in the active window, and activation may arrive later, so the test
    // waits up to a second for it.
    pv::test::PumpUntil([&]() { return frame->Widget()->isActiveWindow(); }, 1000);
    pv::test::SetFocusTo(frame->GetActiveView(), 1006);
    pv::test::PressKey(frame, 'N', false, true);
    EXPECT_EQ(fileNew, 1);
}

TEST_F(AppTest, PrintCommandsRunTheViewsPrintingHooks)
{
    pv::PrintTestHooks hooks;
    pv::SetPrintTestHooks(&hooks);
    const struct { UINT command; size_t pages; } cases[] = {
        {ID_FILE_PRINT_PREVIEW, 2}, {ID_FILE_PRINT_DIRECT, 2}, {ID_FILE_PRINT, 2}};
    for (const auto& c : cases) {
        // Emptied for each command, so the count is that of one print run and not a running total.
        hooks.pages.clear();
        EXPECT_TRUE(frame->OnCmdMsg(c.command, 0));
        ASSERT_EQ(hooks.pages.size(), c.pages) << c.command;
        EXPECT_EQ(hooks.pages[0].pixel(200, 200) & 0xFFFFFF, 0u) << "OnPrint draws with OnDraw";
    }
    pv::SetPrintTestHooks(nullptr);
}

TEST_F(AppTest, FormViewBuildsItsTemplateAndExchangesData)
{
    auto* view = static_cast<TestView*>(frame->GetActiveView());
    CString shown;
    view->GetDlgItemText(1006, shown);
    EXPECT_STREQ(shown, "summary") << "OnInitialUpdate exchanges data into the controls";
    CRect r;
    view->GetDlgItem(1006)->GetWindowRect(&r);
    view->ScreenToClient(&r);
    // The edit's dialog units 10, 8, 100, 14 are scaled by 1.5 across and 1.625 down: left 15, top
    // 13, width 150 and height 22.75, rounded to 23, which ends at 165 and 36.
    EXPECT_EQ(r, CRect(15, 13, 165, 36));
    pv::test::TypeText(view, 1006, "new text");
    EXPECT_TRUE(view->UpdateData(TRUE));
    EXPECT_STREQ(view->text, "new text");
}

TEST(DialogApp, DialogBasedProgramRunsItsDialogAsMainWindow)
{
    EnsureTestApp();
    pv::RegisterDialogTemplate(&kForm);
    pv::RegisterStringResource(AFX_IDS_APP_TITLE, "Updater Title");
    struct App : CWinApp {
        BOOL InitInstance() override
        {
            CDialog dlg(7101);
            m_pMainWnd = &dlg;
            // The handler has to be in place before DoModal, which does not return until the
            // handler calls EndDialog.
            pv::test::OnNextDialog(7101, [this](CDialog& d) {
                ownerSeen = AfxGetMainWnd() == &d;
                AfxMessageBox("hello");
                d.EndDialog(IDOK);
            });
            result = int(dlg.DoModal());
            // The dialog is a local of this method, so the pointer is cleared before it goes out
            // of scope.
            m_pMainWnd = nullptr;
            // FALSE means there is no message loop to enter; Run still calls ExitInstance and
            // returns its 7.
            return FALSE;
        }
        int ExitInstance() override { return 7; }
        bool ownerSeen = false;
        int result = 0;
    } app;
    pv::test::ClearMessageBoxes();
    // Any locale other than "C" shows whether the start puts numbers back to "C".
    ASSERT_TRUE(std::setlocale(LC_NUMERIC, "es_ES.utf8") || std::setlocale(LC_NUMERIC, "C.UTF-8"));
    char name[] = "updater";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(app.Run(1, argv), 7);
    EXPECT_EQ(app.result, IDOK);
    EXPECT_TRUE(app.ownerSeen);
    // A null locale only asks for the current setting and does not change it.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].caption, "Updater Title");
    // The title is shared by the whole process, and Run has replaced it with the one from the
    // string resource.
    pv::SetApplicationTitle("Test App");
}

}  // namespace
