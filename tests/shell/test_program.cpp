// The program driven as a user drives it: start-up, new project with properties, save
// as, close and reopen, the language switch, the recent files and the close question.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include <optional>
#include <sys/stat.h>

#include "lib/KPWDLL.h"
#include "platform/controls.h"
#include "platform/datetime.h"
#include "platform/file.h"
#include "platform/toolbar.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/resource_ids.h"
#include "shell/desktop_open.h"
#include "shell/splash_dlg.h"
#include "tests/file_size_limit.h"
#include "tests/shell/program_fixture.h"

namespace {

using pv::testing::ProgramTest;
using pv::testing::StartAnswers;
using pv::testing::TypeProperties;

// The properties a user types into a new project, then OK.
StartAnswers NewProjectTyped()
{
    StartAnswers a;
    a.properties = [](CDialog& d) {
        // The description has two lines on purpose: the summary and the project file must both
        // keep its line break.
        TypeProperties(d, "Obra Norte", "Planta baja\r\nZona comercial", "Ana");
        pv::test::PressButton(&d, IDOK);
    };
    return a;
}

class Program : public ProgramTest {
public:
    CString ProjectPath(const char* name) const { return folder.Path() + "/" + name; }
    void SaveAs(const CString& path)
    {
        // The reply has to be queued before the command, because the file dialog is answered while
        // the command runs.
        pv::test::QueueFileDialogReply(path);
        Command(ID_FILE_SAVE_AS);
    }
};

TEST_F(Program, StartUpRunsItsDialogsOnceInOrder)
{
    Start();
    // Comparing the whole list catches a wrong order and a dialog shown twice, not only a missing
    // one.
    EXPECT_EQ(dialogsShown,
              (std::vector<UINT>{IDD_SPLASH, IDD_LIST_CHOICE, IDD_START_CHOICE, IDD_PROJECT_PROPERTIES}));
    EXPECT_EQ(pv::test::UnscriptedDialogs().size(), 0u);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
    // This file marks that the language question has been answered; a later start that finds it
    // skips the list choice dialog.
    EXPECT_EQ(folder.Read("First.dat"), "1");
    EXPECT_STREQ(WindowTitle(), "Palvendo VX 2.0 - ");
    EXPECT_TRUE(frame->Widget()->isMaximized() || frame->Widget()->isVisible());
    // Later paints start nothing again.
    view->Invalidate(TRUE);
    pv::test::ProcessEvents();
    // The first repaint came through the event queue; this one asks for an immediate paint, so
    // both ways of painting are covered.
    view->UpdateWindow();
    pv::test::ProcessEvents();
    EXPECT_EQ(pv::test::UnscriptedDialogs().size(), 0u);
    // A new project: one room, modified, the date of today in the properties.
    EXPECT_EQ(view->m_panel.Rooms().size(), 1u);
    EXPECT_EQ(view->m_modified, 1);
    // Ten characters is the length of a date as dd/mm/yyyy, such as 05/03/2004.
    EXPECT_EQ(view->m_project.m_date.GetLength(), 10);
}

// Answers 0 and 1 become the language number, and -1 ends with language 0. The first menu title
// proves that the choice reached the texts: those of language 0 begin with T, those of language 1
// with E.
TEST_F(Program, FirstRunLanguageChoice)
{
    struct Case {
        int answer;
        int language;
        const char* menuTitle;
    } cases[] = {{0, 0, "T330"}, {1, 1, "E330"}, {-1, 0, "T330"}};
    for (const Case& c : cases) {
        // Both files are left by the row before. The first would suppress the question and the
        // second would bring its stored language along.
        CFile::Remove(folder.File("First.dat"));
        CFile::Remove(folder.File("Preferencias.dat"));
        StartAnswers a;
        a.language = c.answer;
        Start(a);
        EXPECT_EQ(view->m_language, c.language) << c.answer;
        CString title;
        frame->GetMenu()->GetMenuString(0, title, MF_BYPOSITION);
        EXPECT_STREQ(title, c.menuTitle) << c.answer;
        EXPECT_EQ(folder.Read("First.dat"), "1") << c.answer;
        // The application goes before the next row deletes its files and starts another one.
        app.reset();
    }
    // With "First.dat" there the question is not asked again.
    pv::test::ClearDialogLog();
    Start();
    // The list choice dialog is missing from the sequence now, while the others keep their order.
    EXPECT_EQ(dialogsShown, (std::vector<UINT>{IDD_SPLASH, IDD_START_CHOICE, IDD_PROJECT_PROPERTIES}));
    EXPECT_TRUE(pv::test::UnscriptedDialogs().empty());
}

TEST_F(Program, PreferencesReadAtStart)
{
    // With this file in place the language question does not come up, so the language can only
    // come from the preferences.
    folder.Write("First.dat", "1");
    folder.Write("Preferencias.dat", "01\r\n/P/ONE.PRO\r\n-\r\nTWO.PRO\r\n\r\n0101010101010");
    Start();
    EXPECT_EQ(view->m_language, 1);
    EXPECT_EQ(view->m_project.m_language, 1);
    EXPECT_STREQ(MenuText(ID_FILE_NEW), "E336");
    // The menu shows just the file name of a stored path, while "-" and an empty entry appear as
    // they are.
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_1), "ONE.PRO");
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_2), "-");
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_3), "TWO.PRO");
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_4), "");
    // The stored switches alternate from 0, so the digit at index i equals i % 2.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(view->m_reportOptions[i], i % 2) << i;
}

// Languages 1 and 2 have file names of their own, and other numbers, such as 7 or -1, use those of
// language 0. The number itself is not corrected: view, project and the object inside the project
// all keep it as given.
TEST_F(Program, LanguageFilesOfEachLanguageNumber)
{
    Start();
    struct Case {
        int language;
        const char* base;
    } cases[] = {{0, "\\Nucleo\\Nucleo"}, {1, "\\Nucleo\\Nucleo1"}, {2, "\\Nucleo\\Nucleo2"},
                 {7, "\\Nucleo\\Nucleo"}, {-1, "\\Nucleo\\Nucleo"}};
    for (const Case& c : cases) {
        view->SetLanguage(c.language);
        EXPECT_STREQ(KPWidioma, folder.Path() + c.base) << c.language;
        EXPECT_EQ(view->m_language, c.language);
        EXPECT_EQ(view->m_project.m_language, c.language);
        EXPECT_EQ(view->m_project.m_zkr.m_language, c.language);
    }
}

// The dialogs are scripted here by hand instead of through Start, because the start choice has to
// receive Escape. Escape there counts as going on with a new project, so the properties dialog
// must follow.
TEST_F(Program, EscapeInTheStartChoiceOpensTheProjectProperties)
{
    // Firing the splash timer by hand saves waiting for it.
    pv::test::OnNextDialog(IDD_SPLASH, [](CDialog& d) { pv::test::FireTimer(&d, CSplashDlg::kTimerId); });
    pv::test::OnNextDialog(IDD_LIST_CHOICE, [](CDialog& d) { pv::test::PressButton(&d, IDOK); });
    pv::test::OnNextDialog(IDD_START_CHOICE, [](CDialog& d) { pv::test::PressKey(&d, VK_ESCAPE); });
    bool propertiesShown = false;
    pv::test::OnNextDialog(IDD_PROJECT_PROPERTIES, [&](CDialog&) { propertiesShown = true; });
    // The handlers are all in place before the application exists, since its start-up runs the
    // dialogs.
    app = std::make_unique<CPalvendoVXApp>();
    ASSERT_TRUE(app->InitInstance());
    view = dynamic_cast<CPalvendoVXView*>(static_cast<CFrameWnd*>(app->m_pMainWnd)->GetActiveView());
    // The start is not over when InitInstance returns: the panel becomes ready while events are
    // handled, so they are pumped until then.
    ASSERT_TRUE(pv::test::PumpUntil([this] { return view->m_panel.IsReady(); }));
    EXPECT_TRUE(propertiesShown);
}

TEST_F(Program, NewProjectSavedClosedAndReopenedShowsTheSameProperties)
{
    Start(NewProjectTyped());
    CString summary = Summary();
    // Each label is followed by its value indented by two blanks. Only the first line of a value
    // gets the indent, so the second line of the description starts at the margin.
    EXPECT_NE(summary.Find("T1:\r\n  Obra Norte\r\nT7\r\n  Planta baja\r\nZona comercial\r\n"), -1) << summary;
    EXPECT_NE(summary.Find("T10\r\n  Ana\r\n"), -1) << summary;

    SaveAs(ProjectPath("Obra.pro"));
    EXPECT_EQ(view->m_modified, 0);
    EXPECT_TRUE(pv::FileExists(ProjectPath("Obra.pro")));
    // The file keeps the case typed by the user, as checked above, but the program shows its name
    // in upper case.
    EXPECT_STREQ(WindowTitle(), "Palvendo VX 2.0 - OBRA.PRO");
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
    // The save cleared the modified mark, so closing asks nothing and no reply is queued.
    EXPECT_TRUE(Close());
    // With the first application gone, the properties compared below can only come from the file.
    app.reset();

    StartAnswers reopen;
    reopen.openProject = true;
    reopen.openPath = ProjectPath("Obra.pro");
    Start(reopen);
    EXPECT_STREQ(Summary(), summary);
    EXPECT_STREQ(WindowTitle(), "Palvendo VX 2.0 - OBRA.PRO");
    EXPECT_STREQ(view->m_panel.ProjectName(), "OBRA.PRO");
    EXPECT_EQ(view->m_modified, 0);
    EXPECT_EQ(view->m_panel.Rooms().size(), 1u);
}

TEST_F(Program, ProjectNameIsTheSameWhateverTheCaseOfThePath)
{
    Start();
    SaveAs(ProjectPath("Mixed Case.PRO"));
    CString afterSave = view->m_panel.ProjectName();
    pv::test::QueueFileDialogReply(ProjectPath("mixed case.pro"));
    Command(ID_FILE_OPEN);
    EXPECT_STREQ(view->m_panel.ProjectName(), afterSave);
    // The two names could agree and still be wrong, so the value itself is fixed as well: the file
    // name in upper case.
    EXPECT_STREQ(afterSave, "MIXED CASE.PRO");
}

TEST_F(Program, OpenRefusesFilesThatAreNoProject)
{
    Start(NewProjectTyped());
    SaveAs(ProjectPath("good.pro"));
    // The length is given because the text holds zero bytes; without it the string would end after
    // the first byte.
    folder.Write("bad.pro", std::string("\x03\0\0\0qzm", 7));
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {{"bad.pro", "T253"}, {"missing.pro", "T231"}};
    for (const Case& c : cases) {
        pv::test::ClearMessageBoxes();
        // An unmodified project brings no save question, so the only message box is the one about
        // the file.
        view->m_modified = 0;
        pv::test::QueueFileDialogReply(ProjectPath(c.file));
        Command(ID_FILE_OPEN);
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << c.file;
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, c.message) << c.file;
        // The failed open must leave the project that was open before, both its name and its
        // properties.
        EXPECT_STREQ(view->m_panel.ProjectName(), "GOOD.PRO") << c.file;
        EXPECT_STREQ(view->m_project.m_name, "Obra Norte") << c.file;
    }
}

TEST_F(Program, AFailedSaveIsToldWithTheFileAndTheProjectStaysModified)
{
    Start();
    SaveAs(ProjectPath("kept.pro"));
    // The good contents are kept to show that a failed save does not truncate or change the file.
    const std::string saved = folder.Read("kept.pro");
    ASSERT_FALSE(saved.empty());
    CString kept = ProjectPath("kept.pro");
    kept.MakeUpper();
    const struct {
        const char* what;
        bool readOnly;
        bool diskFull;
        CString saveAs;   // empty: Save
        // A plain save names the path in upper case, a save as names it as it was typed.
        CString named;
    } cases[] = {
        {"save of a read-only file", true, false, "", kept},
        {"save on a full disk", false, true, "", kept},
        {"save as on a full disk", false, true, ProjectPath("other.pro"), ProjectPath("other.pro")},
        {"save as into a missing folder", false, false, ProjectPath("no/such/x.pro"), ProjectPath("no/such/x.pro")},
    };
    for (const auto& c : cases) {
        pv::test::ClearMessageBoxes();
        view->m_modified = 1;
        ::chmod(std::string(folder.File("kept.pro")).c_str(), c.readOnly ? 0444 : 0644);
        {
            // The limit exists just in the rows that need it and ends with this block, so the
            // checks below run without it.
            std::optional<pvtest::FileSizeLimit> full;
            if (c.diskFull) full.emplace(64);
            if (c.saveAs.IsEmpty())
                Command(57603);
            else
                SaveAs(c.saveAs);
        }
        EXPECT_EQ(view->m_modified, 1) << c.what;
        EXPECT_EQ(folder.Read("kept.pro"), saved) << c.what;
        // A save as that runs out of space must not leave a partial file behind.
        EXPECT_FALSE(pv::FileExists(ProjectPath("other.pro"))) << c.what;
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << c.what;
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "T423\n" + c.named) << c.what;
        // After a failed save as the project still belongs to its old file.
        EXPECT_STREQ(WindowTitle(), "Palvendo VX 2.0 - KEPT.PRO") << c.what;
    }
}

// The extension must be exactly .pro, in either case: "x.pr" is too short and "x.proj" too long. A
// refused name writes no file, leaves the project modified and shows one message.
TEST_F(Program, SaveAsRefusesANameWithoutTheProjectExtension)
{
    Start();
    struct Case {
        const char* name;
        bool saved;
    } cases[] = {{"x.pr", false}, {"x.proj", false}, {"X.PRO", true}};
    for (const Case& c : cases) {
        pv::test::ClearMessageBoxes();
        view->m_modified = 1;
        SaveAs(ProjectPath(c.name));
        EXPECT_EQ(pv::FileExists(ProjectPath(c.name)), c.saved) << c.name;
        EXPECT_EQ(view->m_modified, c.saved ? 0 : 1) << c.name;
        if (!c.saved) {
            ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << c.name;
            EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "T230");
        }
    }
}

TEST_F(Program, LanguageSwitchChangesMenusTipsAndPreferences)
{
    Start();
    SaveAs(ProjectPath("a.pro"));
    CString recentItem = MenuText(ID_RECENT_FILE_1);
    EXPECT_STREQ(recentItem, "A.PRO");
    CToolBar& bar = frame->m_wndToolBar;
    // Tips are looked up by button position, so the position is searched by command first.
    // "missing" stands for a command without a button and makes the comparison fail readably.
    auto tipOf = [&bar](UINT id) {
        for (int i = 0; i < bar.GetCount(); ++i)
            if (bar.GetItemID(i) == id) return bar.TipFor(i);
        return CString("missing");
    };
    EXPECT_STREQ(tipOf(ID_FILE_NEW), "T293");

    Command(ID_LANGUAGE_ENGLISH);
    struct Case {
        UINT id;
        // The two language items keep their own names after the switch, unlike the items around
        // them, which take the text of the new language.
        const char* text;
    } items[] = {{ID_FILE_NEW, "E336"},         {ID_FILE_OPEN, "E337"},
                 {ID_APP_EXIT, "E346"},         {ID_ROOM_NEW, "E336"},
                 {ID_REFERENCE_MANUAL, "E305"}, {ID_APP_ABOUT, "E359"},
                 {ID_LANGUAGE_SPANISH, "&Espa\xf1ol"}, {ID_LANGUAGE_ENGLISH, "En&glish"}};
    for (const Case& c : items) EXPECT_STREQ(MenuText(c.id), c.text) << c.id;
    // The five titles have consecutive text numbers, so position 2 must show E332.
    for (int i = 0; i < 5; ++i) {
        CString title;
        frame->GetMenu()->GetMenuString(UINT(i), title, MF_BYPOSITION);
        EXPECT_STREQ(title, CString("E") + std::to_string(330 + i).c_str());
    }
    CString sub;
    // A submenu has no command number, so its title is read by position: the second item of the
    // fourth menu.
    frame->GetMenu()->GetSubMenu(3)->GetMenuString(1, sub, MF_BYPOSITION);
    EXPECT_STREQ(sub, "E420");
    // Recent entries are file names and must survive the relabelling of the menu.
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_1), recentItem);
    EXPECT_STREQ(tipOf(ID_FILE_NEW), "E293");
    // This button has two texts, and the tip joins them with a comma.
    EXPECT_STREQ(tipOf(ID_ROUTES_AND_CONTROL_POINTS_BUTTON), "E291, E292");
    EXPECT_EQ(frame->GetMenu()->GetMenuState(ID_LANGUAGE_ENGLISH, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    EXPECT_EQ(frame->GetMenu()->GetMenuState(ID_LANGUAGE_SPANISH, MF_BYCOMMAND) & MF_CHECKED, 0u);
    // The choice is stored at once, not only when the program closes.
    EXPECT_EQ(folder.Read("Preferencias.dat").substr(0, 4), "01\r\n");
    EXPECT_EQ(Summary().Left(4), "E1:\r");

    Command(ID_LANGUAGE_SPANISH);
    EXPECT_STREQ(MenuText(ID_FILE_NEW), "T336");
    EXPECT_EQ(folder.Read("Preferencias.dat").substr(0, 2), "00");
}

// The result is 1 with the text filled in, or 0 with the text left alone. Save as is a valid
// command without a tip, and 0 is no command at all; both must give 0.
TEST_F(Program, ToolTipTable)
{
    Start();
    struct Case {
        UINT id;
        int result;
        const char* text;
    } cases[] = {{ID_ROOM_NEW_BUTTON, 1, "T227"},
                 {ID_ROOM_COLOURS_BUTTON, 1, "T283"},
                 {ID_ROOM_PROPERTIES_BUTTON, 1, "T28"},
                 {ID_ROOM_EDIT_BUTTON, 1, "T298"},
                 {ID_LUMINAIRES_DISTRIBUTE_BUTTON, 1, "T300"},
                 {ID_ROOM_OBJECTS_BUTTON, 1, "T93"},
                 {ID_CALCULATE_ROOMS_BUTTON, 1, "T5"},
                 {ID_INVERSE_CALCULATION_BUTTON, 1, "T303"},
                 {ID_ROOM_DELETE_BUTTON, 1, "T302"},
                 {ID_LUMINAIRE_MODELS_ADD_BUTTON, 1, "T299"},
                 {ID_REFERENCE_MANUAL_BUTTON, 1, "T305"},
                 {ID_REPORT_CONTENTS_BUTTON, 1, "T278"},
                 {ID_PROJECT_PROPERTIES_BUTTON, 1, "T297"},
                 {ID_LUMINAIRE_LIST_BUTTON, 1, "T260"},
                 {ID_ROUTES_AND_CONTROL_POINTS_BUTTON, 1, "T291, T292"},
                 {ID_ROOM_RECOVER_BUTTON, 1, "T301"},
                 {ID_ROOM_WORK_PLANE_BUTTON, 1, "T63"},
                 {ID_DXF_LINK_BUTTON, 1, "T386"},
                 {ID_FILE_NEW, 1, "T293"},
                 {ID_FILE_OPEN, 1, "T294"},
                 {ID_FILE_SAVE, 1, "T295"},
                 {ID_FILE_PRINT, 1, "T296"},
                 {ID_APP_ABOUT, 1, "T304"},
                 {ID_FILE_SAVE_AS, 0, "untouched"},
                 {0, 0, "untouched"}};
    for (const Case& c : cases) {
        // A recognisable starting text shows whether the call wrote to it when it returned 0.
        CString text = "untouched";
        EXPECT_EQ(CMainFrame::GetToolTipText(c.id, text), c.result) << c.id;
        EXPECT_STREQ(text, c.text) << c.id;
    }
}

TEST_F(Program, RecentFilesSurviveARestart)
{
    Start();
    SaveAs(ProjectPath("one.pro"));
    SaveAs(ProjectPath("two.pro"));
    // The last saved file comes first, and paths are stored in full and in upper case.
    CString expected[4] = {ProjectPath("two.pro"), ProjectPath("one.pro"), "", ""};
    for (CString& e : expected) e.MakeUpper();
    app.reset();

    Start();
    // The new application reads the list back from the preferences file, which the saves must
    // therefore have updated.
    for (int i = 0; i < 4; ++i) EXPECT_STREQ(view->m_recent[i], expected[i]) << i;
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_1), "TWO.PRO");
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_2), "ONE.PRO");
    EXPECT_STREQ(MenuText(ID_RECENT_FILE_3), "");

    // The second entry opens its project and comes to the front.
    view->m_modified = 0;
    // Opening the entry at index 1 moves it to the front: TWO, ONE becomes ONE, TWO.
    Command(ID_RECENT_FILE_2);
    EXPECT_STREQ(view->m_panel.ProjectName(), "ONE.PRO");
    EXPECT_STREQ(view->m_recent[0], expected[1]);
    EXPECT_STREQ(view->m_recent[1], expected[0]);
}

// The path has to be taken before the save question, as saving changes the list. At the choice
// index 1 is B, but after saving S the list is S, A, B and index 1 is A. Opening B then gives B,
// S, A.
TEST_F(Program, RecentFileOpenedAfterSavingFirstComesToTheFront)
{
    Start();
    SaveAs(ProjectPath("b.pro"));
    SaveAs(ProjectPath("a.pro"));   // recent: A, B
    view->m_modified = 1;
    // Yes leads to the save as dialog although the project already has a file, so a file reply
    // must be queued too.
    pv::test::QueueMessageBoxReply(IDYES);
    pv::test::QueueFileDialogReply(ProjectPath("s.pro"));   // recent: S, A, B
    Command(ID_RECENT_FILE_2);                              // entry 1 was B when chosen
    CString b = ProjectPath("b.pro"), s = ProjectPath("s.pro"), a = ProjectPath("a.pro");
    b.MakeUpper();
    s.MakeUpper();
    a.MakeUpper();
    EXPECT_STREQ(view->m_panel.ProjectName(), "B.PRO");
    EXPECT_STREQ(view->m_recent[0], b);
    EXPECT_STREQ(view->m_recent[1], s);
    EXPECT_STREQ(view->m_recent[2], a);
}

TEST_F(Program, LanguageSwitchKeepsTheCurrentRoom)
{
    Start();
    // A second room makes index 1 valid. The room tabs are not rebuilt here, so the two names
    // found below come from the language switch.
    view->m_panel.Rooms().resize(2);
    view->m_panel.SetCurrentRoom(1);
    Command(ID_LANGUAGE_ENGLISH);
    EXPECT_EQ(view->m_panel.CurrentRoomIndex(), 1);
    EXPECT_EQ(view->m_panel.RoomTabs().names.size(), 2u);
}

TEST_F(Program, PageTabsStandFromTheStartAndFollowTheLanguage)
{
    // Before the panel is ready its strips are drawn: the page tabs exist already.
    std::vector<CString> whileStarting;
    StartAnswers a;
    a.properties = [&](CDialog& d) {
        // The names are copied while the properties dialog is still open, which is before the
        // start is over.
        whileStarting = view->m_panel.PageTabs().names;
        pv::test::PressButton(&d, IDOK);
    };
    Start(a);
    EXPECT_EQ(whileStarting, (std::vector<CString>{"T3", "T25", "T24"}));

    view->m_panel.Rooms().resize(2);
    view->m_panel.Rooms()[1].m_name = "B";
    view->RebuildRoomTabs();
    view->m_panel.SetCurrentRoom(1);
    view->m_panel.RebuildPages();
    // Leaving the first page makes its return visible: the language switch rebuilds the pages and
    // goes back to page 0, but keeps room 1 current.
    view->m_panel.SetCurrentPage(1);
    struct Case {
        UINT command;
        std::vector<CString> pages;
    } cases[] = {
        {ID_LANGUAGE_ENGLISH, {"E3", "E25", "E24"}},
        {ID_LANGUAGE_SPANISH, {"T3", "T25", "T24"}},
    };
    for (const Case& c : cases) {
        Command(c.command);
        // New tab names are not enough; the pages themselves must have been built again.
        EXPECT_TRUE(view->m_panel.PagesBuilt()) << c.command;
        EXPECT_EQ(view->m_panel.PageTabs().names, c.pages) << c.command;
        EXPECT_EQ(view->m_panel.PageTabs().current, 0) << c.command;
        EXPECT_EQ(view->m_panel.PageTabs().first, 0) << c.command;
        EXPECT_EQ(view->m_panel.CurrentRoomIndex(), 1) << c.command;
    }
}

// Both ways through the start choice, a new project and an open that is cancelled, must end with
// the data page drawn without any further action by the user.
TEST_F(Program, FirstPageIsDrawnOnceTheStartIsOverWhateverTheStartChoice)
{
    StartAnswers opened;
    opened.openProject = true;  // and the file dialog cancelled
    for (const StartAnswers& a : {StartAnswers{}, opened}) {
        Start(a);
        CProjectPanel& panel = view->m_panel;
        QImage picture = pv::test::BackingImage(&panel);
        CRect inside(panel.Layout().viewSquare);
        // A margin of two pixels is left out, so a frame along the edge of the square does not
        // count as content.
        inside.DeflateRect(2, 2);
        int dark = 0;
        for (int y = inside.top; y < inside.bottom; ++y)
            for (int x = inside.left; x < inside.right; ++x)
                if (qGray(picture.pixel(x, y)) < 100) ++dark;
        // Counting dark pixels shows that something was drawn without depending on the exact shape
        // of the letters.
        EXPECT_GT(dark, 50) << "the room's data page, open project " << a.openProject;
        app.reset();
    }
}

// An entry "-" is passed over silently. A path whose file is gone gives a message, and the entry
// stays in the list.
TEST_F(Program, RecentEntriesThatOpenNothing)
{
    Start();
    view->m_recent[0] = "-";
    view->m_recent[1] = ProjectPath("gone.pro");
    view->m_modified = 0;
    Command(ID_RECENT_FILE_1);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
    Command(ID_RECENT_FILE_2);
    ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u);
    EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "T231");
    EXPECT_STREQ(view->m_recent[1], ProjectPath("gone.pro"));

    // The entry of the open project does nothing, also when it is modified.
    SaveAs(ProjectPath("here.pro"));
    pv::test::ClearMessageBoxes();
    view->m_modified = 1;
    // The save as has just put the open project in the first entry. Choosing it must neither ask
    // about saving nor load the file again, which would lose the changes.
    Command(ID_RECENT_FILE_1);
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
    EXPECT_EQ(view->m_modified, 1);
}

// Closing depends on the whole chain: question, save dialog and name check. After Yes the window
// closes only if the file was written; a cancelled dialog or a refused name keeps the window open
// and the project modified.
TEST_F(Program, CloseQuestion)
{
    struct Case {
        const char* what;
        int modified;
        int answer;         // 0: no question expected
        const char* saveTo; // file dialog reply after Yes; "" cancels
        bool closed;
        bool written;
    } cases[] = {
        {"unmodified", 0, 0, nullptr, true, false},
        {"No", 1, IDNO, nullptr, true, false},
        {"Yes, saved", 1, IDYES, "closing.pro", true, true},
        {"Yes, save cancelled: stays open", 1, IDYES, "", false, false},
        {"Yes, bad name: stays open", 1, IDYES, "closing.txt", false, false},
    };
    for (const Case& c : cases) {
        // The row that saves leaves this file behind, and it would spoil the check of the rows
        // after it.
        CFile::Remove(ProjectPath("closing.pro"));
        Start();
        view->m_modified = c.modified;
        pv::test::ClearMessageBoxes();
        if (c.answer) pv::test::QueueMessageBoxReply(c.answer);
        // Three cases: null queues nothing as no dialog is expected, an empty text is passed on as
        // an empty reply and cancels, and a name becomes a full path in the test folder.
        if (c.saveTo) pv::test::QueueFileDialogReply(*c.saveTo ? ProjectPath(c.saveTo) : CString());
        EXPECT_EQ(Close(), c.closed) << c.what;
        const auto& boxes = pv::test::ShownMessageBoxes();
        if (c.answer) {
            // At least one, not exactly one: after the question a refused file name adds a message
            // of its own.
            ASSERT_GE(boxes.size(), 1u) << c.what;
            EXPECT_STREQ(boxes[0].text, "T360") << c.what;
            // The mask leaves only the bits for the buttons, so icon flags do not matter.
            EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_YESNO) << c.what;
            EXPECT_STREQ(boxes[0].caption, "Palvendo VX 2.0") << c.what;
        } else {
            EXPECT_TRUE(boxes.empty()) << c.what;
        }
        EXPECT_EQ(pv::FileExists(ProjectPath("closing.pro")), c.written) << c.what;
        if (!c.closed) {
            EXPECT_EQ(view->m_modified, 1) << c.what;
        }
        app.reset();
    }
}

TEST_F(Program, YesWithoutASaveStopsNewOpenAndRecent)
{
    struct Case {
        const char* what;
        UINT command;
        // A new project asks twice, first whether to start one and then whether to save. The other
        // commands ask only about saving.
        std::vector<int> replies;   // message boxes in order
    } cases[] = {
        {"new project", ID_FILE_NEW, {IDYES, IDYES}},
        {"open project", ID_FILE_OPEN, {IDYES}},
        {"recent file", ID_RECENT_FILE_1, {IDYES}},
    };
    for (const Case& c : cases) {
        Start(NewProjectTyped());
        SaveAs(ProjectPath("kept.pro"));
        SaveAs(ProjectPath("other.pro"));   // kept.pro is now recent entry 1
        // The first entry is the open project, and choosing that does nothing. Copying kept.pro
        // over it makes the recent command try to open another file and so reach the save
        // question.
        view->m_recent[0] = view->m_recent[1];
        view->m_modified = 1;
        CString before = Summary();
        for (int r : c.replies) pv::test::QueueMessageBoxReply(r);
        pv::test::QueueFileDialogReply("");   // the save-as dialog is cancelled
        Command(c.command);
        // Cancelling the save as dialog must stop the whole command: same project, same
        // properties, still modified.
        EXPECT_EQ(view->m_modified, 1) << c.what;
        EXPECT_STREQ(view->m_panel.ProjectName(), "OTHER.PRO") << c.what;
        EXPECT_STREQ(Summary(), before) << c.what;
        app.reset();
    }
}

TEST_F(Program, NewProjectAnswers)
{
    Start(NewProjectTyped());
    SaveAs(ProjectPath("n.pro"));
    // No to "new project?": nothing changes.
    pv::test::QueueMessageBoxReply(IDNO);
    Command(ID_FILE_NEW);
    EXPECT_STREQ(view->m_panel.ProjectName(), "N.PRO");
    // Yes, then No to saving: an empty project.
    pv::test::QueueMessageBoxReply(IDYES);
    // Replies are used in the order they are queued: the Yes above confirms the new project, and
    // this No declines saving the old one.
    pv::test::QueueMessageBoxReply(IDNO);
    Command(ID_FILE_NEW);
    EXPECT_STREQ(view->m_panel.ProjectName(), "");
    EXPECT_STREQ(view->m_projectPath, "");
    EXPECT_STREQ(WindowTitle(), "Palvendo VX 2.0 - ");
    // A new project counts as modified before anything is typed, so closing it will ask about
    // saving.
    EXPECT_EQ(view->m_modified, 1);
    EXPECT_EQ(view->m_panel.Rooms().size(), 1u);
    for (int i = 0; i < CProject::kPropertyCount; ++i) EXPECT_TRUE(view->m_project.Property(i)->IsEmpty()) << i;
    // All nine labels stay in the summary with an empty value, the date under T8 included.
    EXPECT_STREQ(Summary(), "T1:\r\n  \r\nT7\r\n  \r\nT8\r\n  \r\nT10\r\n  \r\nT11\r\n  \r\nT9\r\n  \r\nT12\r\n  \r\n"
                            "T13\r\n  \r\nT14\r\n  \r\n");
    // Save without a name is save as.
    SaveAs(ProjectPath("m.pro"));
    view->m_modified = 1;
    // The save as gave the project a path, so a plain save needs no file reply.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(view->m_modified, 0);
}

TEST_F(Program, ManualOpensThePageOfTheLanguage)
{
    std::vector<std::string> opened;
    // The opener only records the path and reports success, so no program is started on the
    // desktop.
    SetDesktopOpenerForTests([&opened](const std::string& path) {
        opened.push_back(path);
        return true;
    });
    QDir(QString::fromStdString(std::string(folder.Path()))).mkpath("Manual");
    folder.Write("Manual/manual.htm", "es");
    folder.Write("Manual/manual_1.htm", "en");
    Start();
    // The menu command and the toolbar button must lead to the same action, so each is used once,
    // with a different language.
    Command(ID_REFERENCE_MANUAL);
    Command(ID_LANGUAGE_ENGLISH);
    Command(ID_REFERENCE_MANUAL_BUTTON);
    // Language 2 has no page of its own here: the request must open nothing and show no message,
    // which leaves two recorded paths.
    view->SetLanguage(2);
    Command(ID_REFERENCE_MANUAL);
    // The recorder refers to a local variable, so it is removed before the first check that can
    // leave the test early.
    SetDesktopOpenerForTests({});
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::string(folder.File("Manual/manual.htm")));
    EXPECT_EQ(opened[1], std::string(folder.File("Manual/manual_1.htm")));
    EXPECT_TRUE(pv::test::ShownMessageBoxes().empty());
}

TEST_F(Program, ManualThatNoProgramOpensSaysSoNamingTheFile)
{
    // An opener that reports failure stands for a desktop without a program for the page.
    SetDesktopOpenerForTests([](const std::string&) { return false; });
    Start();
    for (UINT id : {32843u, 32803u}) {
        pv::test::ClearMessageBoxes();
        Command(id);
        ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << id;
        // The message carries the full path on a second line, so the user can find the page by
        // hand.
        EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, CString("T231\r\n") + folder.File("Manual/manual.htm"))
            << id;
    }
    SetDesktopOpenerForTests({});
}

TEST_F(Program, OptionSwitchesToggleTheirChecks)
{
    Start();
    struct Case {
        UINT id;
        // Pointers into the open project, so the table can only be filled after the start.
        int* value;
        int start;
    } cases[] = {{ID_SHOW_WALL_NUMBERS, &view->m_project.m_wallNumbers, 1},
                 {ID_SHOW_ISOLUX_NUMBERS, &view->m_project.m_isoluxNumbers, 1},
                 {ID_SHOW_DXF_UNDERLAY, &view->m_project.m_showDxf, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(*c.value, c.start) << c.id;
        // The check mark must agree with the stored value before the first click as well as after
        // it.
        EXPECT_EQ((frame->GetMenu()->GetMenuState(c.id, MF_BYCOMMAND) & MF_CHECKED) != 0, c.start == 1) << c.id;
        Command(c.id);
        // The values are 0 or 1, so 1 - start is the opposite state.
        EXPECT_EQ(*c.value, 1 - c.start) << c.id;
        EXPECT_EQ((frame->GetMenu()->GetMenuState(c.id, MF_BYCOMMAND) & MF_CHECKED) != 0, c.start == 0) << c.id;
    }
}

}  // namespace

namespace {

using pv::testing::ProgramTest;

class Properties : public ProgramTest {};

// Reads the date the properties dialog shows.
CTime ShownDate(CDialog& d)
{
    CTime t;
    dynamic_cast<CDateTimeCtrl*>(d.GetDlgItem(IDC_PROPS_DATE))->GetTime(t);
    return t;
}

// Only a real date written as dd/mm/yyyy is accepted; an empty date, 31/02/2004 or 5/3/2004 shows
// today. The date shown is stored even on Cancel, but only an accepted OK marks the project
// modified, also without changes. A description may have three lines; a fourth makes OK refuse
// with a message.
TEST_F(Properties, DateAndDescriptionRules)
{
    Start();
    CTime now = CTime::GetCurrentTime();
    CString today;
    today.Format("%02d/%02d/%04d", now.GetDay(), now.GetMonth(), now.GetYear());
    struct Case {
        const char* what;
        const char* stored;
        const char* description;
        bool ok;             // press OK (else Cancel)
        // This is compared with no return value: it selects the checks below. OK pressed together
        // with IDCANCEL here means that the dialog refused the input.
        INT_PTR result;
        const char* shown;   // null: today
        const char* after;   // null: today
        int modified;
    } cases[] = {
        {"stored date, OK without changes", "05/03/2004", "", true, IDOK, "05/03/2004", "05/03/2004", 1},
        {"empty date, cancelled", "", "", false, IDCANCEL, nullptr, nullptr, 0},
        {"impossible date", "31/02/2004", "", false, IDCANCEL, nullptr, nullptr, 0},
        {"short date", "5/3/2004", "", false, IDCANCEL, nullptr, nullptr, 0},
        {"three lines", "05/03/2004", "a\r\nb\r\nc", true, IDOK, "05/03/2004", "05/03/2004", 1},
        {"four lines stay open", "05/03/2004", "a\r\nb\r\nc\r\nd", true, IDCANCEL, "05/03/2004", "05/03/2004", 0},
    };
    for (const Case& c : cases) {
        pv::test::ClearMessageBoxes();
        view->m_project.m_date = c.stored;
        view->m_project.m_description = "before";
        view->m_modified = 0;
        CString shown;
        pv::test::OnNextDialog(IDD_PROJECT_PROPERTIES, [&](CDialog& d) {
            // The date is read before anything is typed, so it is what the dialog made of the
            // stored text.
            CTime t = ShownDate(d);
            shown.Format("%02d/%02d/%04d", t.GetDay(), t.GetMonth(), t.GetYear());
            pv::test::TypeText(&d, IDC_PROPS_DESCRIPTION, c.description);
            pv::test::PressButton(&d, c.ok ? IDOK : IDCANCEL);
        });
        Command(ID_PROJECT_PROPERTIES);
        EXPECT_STREQ(shown, c.shown ? CString(c.shown) : today) << c.what;
        EXPECT_STREQ(view->m_project.m_date, c.after ? CString(c.after) : today) << c.what;
        EXPECT_EQ(view->m_modified, c.modified) << c.what;
        if (c.ok && c.result == IDCANCEL) {
            ASSERT_EQ(pv::test::ShownMessageBoxes().size(), 1u) << c.what;
            EXPECT_STREQ(pv::test::ShownMessageBoxes()[0].text, "T414");
        }
        // A cancelled or refused dialog must leave the old description, although new text was
        // typed.
        EXPECT_STREQ(view->m_project.m_description, c.result == IDOK ? CString(c.description) : CString("before"))
            << c.what;
    }
}

TEST_F(Properties, LabelsCaptionAndIconsComeFromTheProgram)
{
    Start();
    CString caption, labels[9];
    bool icons = false;
    // The same index serves the control, the label read from it and the expected text, so the
    // three lists must keep one order.
    const UINT ids[9] = {IDC_PROPS_NAME_LABEL,      IDC_PROPS_DESCRIPTION_LABEL, IDC_PROPS_CLIENT_LABEL,
                         IDC_PROPS_DESIGNER_LABEL,  IDC_PROPS_COMPANY_LABEL,     IDC_PROPS_ADDRESS_LABEL,
                         IDC_PROPS_PHONE_FAX_LABEL, IDC_PROPS_EMAIL_LABEL,       IDC_PROPS_DATE_LABEL};
    // The controls exist only while the dialog is open, so everything is copied out here and
    // compared after the command returns.
    pv::test::OnNextDialog(IDD_PROJECT_PROPERTIES, [&](CDialog& d) {
        d.GetWindowText(caption);
        for (int i = 0; i < 9; ++i) d.GetDlgItemText(ids[i], labels[i]);
        icons = static_cast<CButton*>(d.GetDlgItem(IDOK))->GetIcon() != nullptr &&
                static_cast<CButton*>(d.GetDlgItem(IDCANCEL))->GetIcon() != nullptr;
    });
    Command(ID_PROJECT_PROPERTIES_BUTTON);
    EXPECT_STREQ(caption, "T3");
    const char* expected[9] = {"T15", "T7", "T9", "T10", "T11", "T12", "T13", "T14", "T8"};
    for (int i = 0; i < 9; ++i) EXPECT_STREQ(labels[i], expected[i]) << ids[i];
    EXPECT_TRUE(icons);
}

}  // namespace
