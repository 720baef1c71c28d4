#include "tests/shell/program_fixture.h"

#include "platform/controls.h"
#include "platform/file.h"
#include "platform/menu.h"

#include <QWidget>

namespace pv::testing {

void ProgramTest::SetUp()
{
    EnsureShellTestApp();
}

void ProgramTest::TearDown()
{
    app.reset();
    pv::test::ProcessEvents();
}

void ProgramTest::Start(const StartAnswers& answers)
{
    dialogsShown.clear();
    pv::test::OnNextDialog(161, [this](CDialog& d) {
        dialogsShown.push_back(161);
        pv::test::FireTimer(&d, 180);
    });
    if (!pv::FileExists(folder.File("First.dat")))
        pv::test::OnNextDialog(166, [this, answers](CDialog& d) {
            dialogsShown.push_back(166);
            if (answers.language < 0) {
                pv::test::PressKey(&d, VK_ESCAPE);
                return;
            }
            pv::test::SelectItem(&d, 1000, answers.language);
            pv::test::PressButton(&d, IDOK);
        });
    pv::test::OnNextDialog(163, [this, answers](CDialog& d) {
        dialogsShown.push_back(163);
        pv::test::SelectItem(&d, 1000, answers.openProject ? 1 : 0);
        pv::test::PressButton(&d, 1041);
    });
    if (answers.openProject) {
        pv::test::QueueFileDialogReply(answers.openPath);
    } else {
        auto fill = answers.properties;
        pv::test::OnNextDialog(133, [this, fill](CDialog& d) {
            dialogsShown.push_back(133);
            if (fill) fill(d);
            else pv::test::PressButton(&d, IDOK);
        });
    }
    app = std::make_unique<CPalvendoVXApp>();
    ASSERT_TRUE(app->InitInstance());
    frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CPalvendoVXView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(pv::test::PumpUntil([this] { return view->m_panel.IsReady(); }));
}

bool ProgramTest::Close()
{
    frame->SendMessage(WM_CLOSE);
    pv::test::ProcessEvents();
    return !frame->IsWindow();
}

void ProgramTest::Command(UINT id)
{
    frame->OnCmdMsg(id, 0);
}

CString ProgramTest::WindowTitle() const
{
    return CString::FromUnicode(frame->Widget()->windowTitle());
}

CString ProgramTest::MenuText(UINT id) const
{
    CString text;
    frame->GetMenu()->GetMenuString(id, text, MF_BYCOMMAND);
    return text;
}

CString ProgramTest::Summary() const
{
    CString text;
    view->m_summary.GetWindowText(text);
    return text;
}

void TypeProperties(CDialog& d, const char* name, const char* description, const char* designer)
{
    pv::test::TypeText(&d, 1006, name);
    pv::test::TypeText(&d, 1007, description);
    pv::test::TypeText(&d, 1009, designer);
    pv::test::TypeText(&d, 1010, "Company");
    pv::test::TypeText(&d, 1008, "Client");
    pv::test::TypeText(&d, 1012, "Street 1");
    pv::test::TypeText(&d, 1014, "555 01 02");
    pv::test::TypeText(&d, 1016, "a@b.es");
}

}  // namespace pv::testing
