/*
 * Starts the whole program inside a test and gives access to its frame and view. Start first
 * queues an answer for each start-up dialog, then runs InitInstance, during which those answers
 * are used, and waits until the view's panel is ready. The other methods work through the frame
 * and view pointers that Start sets, so they need a start that succeeded. TearDown destroys the
 * application while the temporary program folder still exists.
 */
#include "tests/shell/program_fixture.h"

#include "platform/controls.h"
#include "platform/file.h"
#include "platform/menu.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "shell/splash_dlg.h"

#include <QFile>
#include <QWidget>

namespace pv::testing {

void ProgramTest::SetUp()
{
    EnsureShellTestApp();
}

void ProgramTest::TearDown()
{
    app.reset();
    // Events left over from the shutdown are handled here, before the next test starts.
    pv::test::ProcessEvents();
}

bool ProgramTest::StartOnExampleProject()
{
    // The two folders are linked, not copied, so anything written through them would change the
    // installation itself; the project file gets a real copy below.
    for (const char* name : {"obj", "Tessaro"})
        if (!QFile::link(QString(PV_PROGRAM_DIR "/") + name, QString::fromUtf8((const char*)folder.File(name))))
            return false;
    const CString copy = folder.File("Ejemplo.pro");
    if (!QFile::copy(PV_PROGRAM_DIR "/Ejemplos/Ejemplo.pro", QString::fromUtf8((const char*)copy))) return false;
    StartAnswers answers;
    answers.openProject = true;
    answers.openPath = copy;
    Start(answers);
    // True means only that the files were in place; a start that went wrong is recorded as a
    // failure of the test by the assertions in Start.
    return true;
}

void ProgramTest::Start(const StartAnswers& answers)
{
    dialogsShown.clear();
    pv::test::OnNextDialog(IDD_SPLASH, [this](CDialog& d) {
        dialogsShown.push_back(IDD_SPLASH);
        // Firing the splash timer by hand ends the wait at once instead of after its real delay.
        pv::test::FireTimer(&d, CSplashDlg::kTimerId);
    });
    // The language question belongs to a first run, which the absence of First.dat marks, so its
    // answer is queued only then.
    if (!pv::FileExists(folder.File("First.dat")))
        pv::test::OnNextDialog(IDD_LIST_CHOICE, [this, answers](CDialog& d) {
            dialogsShown.push_back(IDD_LIST_CHOICE);
            if (answers.language < 0) {
                pv::test::PressKey(&d, VK_ESCAPE);
                return;
            }
            pv::test::SelectItem(&d, IDC_CHOICE_LIST, answers.language);
            pv::test::PressButton(&d, IDOK);
        });
    pv::test::OnNextDialog(IDD_START_CHOICE, [this, answers](CDialog& d) {
        dialogsShown.push_back(IDD_START_CHOICE);
        pv::test::SelectItem(&d, IDC_START_LIST, answers.openProject ? 1 : 0);
        pv::test::PressButton(&d, IDC_START_CHOOSE);
    });
    if (answers.openProject) {
        pv::test::QueueFileDialogReply(answers.openPath);
    } else {
        // The scripts hold copies of the answers, so they do not depend on the caller's object
        // when they run.
        auto fill = answers.properties;
        pv::test::OnNextDialog(IDD_PROJECT_PROPERTIES, [this, fill](CDialog& d) {
            dialogsShown.push_back(IDD_PROJECT_PROPERTIES);
            if (fill) fill(d);
            else pv::test::PressButton(&d, IDOK);
        });
    }
    // Everything above must be queued by now, because the dialogs come up inside InitInstance.
    app = std::make_unique<CPalvendoVXApp>();
    ASSERT_TRUE(app->InitInstance());
    frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CPalvendoVXView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    // The panel becomes ready through events, so they are pumped until then; a test that used the
    // view earlier could find it half built.
    ASSERT_TRUE(pv::test::PumpUntil([this] { return view->m_panel.IsReady(); }));
}

bool ProgramTest::Close()
{
    frame->SendMessage(WM_CLOSE);
    // Closing may leave work in the event queue, so it is run before asking whether the window is
    // gone.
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
    pv::test::TypeText(&d, IDC_PROPS_NAME, name);
    pv::test::TypeText(&d, IDC_PROPS_DESCRIPTION, description);
    pv::test::TypeText(&d, IDC_PROPS_DESIGNER, designer);
    // The remaining fields get fixed values, so a test can check them without passing them in.
    pv::test::TypeText(&d, IDC_PROPS_COMPANY, "Company");
    pv::test::TypeText(&d, IDC_PROPS_CLIENT, "Client");
    pv::test::TypeText(&d, IDC_PROPS_ADDRESS, "Street 1");
    pv::test::TypeText(&d, IDC_PROPS_PHONE_FAX, "555 01 02");
    pv::test::TypeText(&d, IDC_PROPS_EMAIL, "a@b.es");
}

}  // namespace pv::testing
