/*
 * Drives the updater dialog through test hooks and checks its texts, the state of the Update
 * button, its message boxes and the lock it shares with the main program. The fixture writes the
 * start files the dialog reads and makes the temporary folder the program folder. Open registers a
 * script for the next dialog and then calls DoModal; the script presses buttons and copies the
 * controls into a Shown while the window still exists. The order matters, because DoModal returns
 * only after the dialog has closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

#include "platform/instance_lock.h"
#include "platform/module.h"
#include "platform/testhooks.h"
#include "tests/platform/wnd_test_app.h"
#include "tests/updater/update_fixture.h"
#include "updater/updater_about_dlg.h"
#include "updater/updater_dlg.h"
#include "updater/updater_resources.h"

using namespace pvtest;
using Lines = std::vector<std::string>;

namespace {

const char* kCouldNot = "The update could not be completed.";
// Compared byte for byte with the dialog's line, so the spelling here has to follow the program's
// own text.
const char* kCheck = "Check your interntet connection and try to update later.";

// What the dialog showed when its script had run.
struct Shown {
    Lines log;
    std::string exitText;
    std::string label;
    std::string step;
    std::string updateText;
    bool updateVisible = false;
    bool updateEnabled = false;
};

std::string Text(CWnd& dlg, int id)
{
    CString s;
    dlg.GetDlgItemText(id, s);
    return s.str();
}

// Returns copies, because the controls are gone once DoModal has returned. IDCANCEL is the exit
// button and IDOK the Update button.
Shown Read(CUpdaterDlg& dlg)
{
    Shown s;
    for (int i = 0; i < dlg.m_log.GetCount(); ++i) {
        CString line;
        dlg.m_log.GetText(i, line);
        s.log.push_back(line.str());
    }
    s.exitText = Text(dlg, IDCANCEL);
    s.label = Text(dlg, IDC_UPDATER_LANGUAGE_LABEL);
    s.step = Text(dlg, IDC_UPDATER_STEP);
    s.updateText = Text(dlg, IDOK);
    s.updateVisible = dlg.GetDlgItem(IDOK)->IsWindowVisible();
    s.updateEnabled = dlg.GetDlgItem(IDOK)->IsWindowEnabled();
    return s;
}

// The last n lines, or all of them when there are fewer; without the min the start would lie
// before begin(). Five lines with n = 2 give the fourth and fifth.
Lines Tail(const Lines& lines, size_t n) { return Lines(lines.end() - long(std::min(n, lines.size())), lines.end()); }

class UpdaterDialog : public UpdateFixture {
protected:
    void SetUp() override
    {
        // Has to come first: it starts the server whose address is written to update.dat below.
        UpdateFixture::SetUp();
        EnsureTestApp();
        // SetUp runs for each test, but a static local is initialised once, so the resources are
        // registered a single time per program run.
        static const bool registered = (RegisterUpdaterResources(), true);
        (void)registered;
        // 01 selects English, the language of most texts expected below.
        WriteFile(prog + "/preferencias.dat", "01\r\n");
        WriteFile(prog + "/update.dat", server->BaseUrl() + "\r\n");
        // The public half of the key Publish signs with by default, so those packages are accepted
        // and ones signed by a stranger are not.
        WriteFile(prog + "/update.pem", Publisher().publicPem);
        pv::SetProgramFolderForTests(prog.c_str());
        // Emptied so that a test counts only its own message boxes.
        pv::test::ClearMessageBoxes();
        pv::test::ClearDialogLog();
    }
    // Runs before the temporary folder is deleted, so no later test is left with a path that is
    // gone.
    void TearDown() override { pv::SetProgramFolderForTests(""); }

    // Opens the dialog, optionally presses Update, and reads what it shows.
    Shown Open(bool pressUpdate, const std::function<void(CUpdaterDlg&)>& more = {})
    {
        Shown shown;
        CUpdaterDlg dlg;
        // The script runs inside DoModal, so its references to dlg and shown are still valid. Read
        // comes before more, so the result shows the state before anything more does.
        pv::test::OnNextDialog(CUpdaterDlg::IDD, [&](CDialog&) {
            // The whole run takes place inside this call, which is why the next line already finds
            // the final log.
            if (pressUpdate) pv::test::PressButton(&dlg, IDOK);
            shown = Read(dlg);
            if (more) more(dlg);
        });
        // The dialog is left through the exit button's result even after a completed update.
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        return shown;
    }

    std::string LockPath() const { return pv::MainProgramLockPath(prog.c_str()).str(); }
};

}  // namespace

TEST_F(UpdaterDialog, StartsInTheLanguageOfThePreferences)
{
    // 03 and 05 fall back to English. The texts are single-byte, and two literals are split after
    // \xFC and \xE4 because the letter c that follows is a hex digit and would become part of the
    // escape.
    const struct {
        const char* prefs;
        const char* exitText;
        const char* label;
        Lines log;
    } cases[] = {
        {"00", "Salir", "Idioma:",
         {"Asegurese de que su conexi\xF3n a Internet est\xE9 abierta.",
          "Pulse el bot\xF3n Update para iniciar la b\xFAsqueda de actualizaciones."}},
        {"01", "Exit", "Language:",
         {"Make sure your Internet connexion is open.", "Push the update button to begin the search for updates."}},
        {"02", "Quitter", "Langue :",
         {"Assurez-vous que votre connexion Internet est ouverte.",
          "Appuyez sur le bouton Update pour rechercher les mises \xE0 jour."}},
        {"03", "Exit", "Language:",
         {"Make sure your Internet connexion is open.", "Push the update button to begin the search for updates."}},
        {"04", "Beenden", "Sprache:",
         {"Stellen Sie sicher, dass Ihre Internetverbindung offen ist.",
          "Dr\xFC" "cken Sie die Schaltfl\xE4" "che Update, um nach Aktualisierungen zu suchen."}},
        {"05", "Exit", "Language:",
         {"Make sure your Internet connexion is open.", "Push the update button to begin the search for updates."}},
    };
    for (const auto& c : cases) {
        WriteFile(prog + "/preferencias.dat", std::string(c.prefs) + "\r\n");
        const Shown s = Open(false);
        EXPECT_EQ(s.exitText, c.exitText) << c.prefs;
        EXPECT_EQ(s.label, c.label) << c.prefs;
        EXPECT_EQ(s.log, c.log) << c.prefs;
        EXPECT_EQ(s.updateText, "Update") << c.prefs;
        EXPECT_EQ(s.step, "") << c.prefs;
        EXPECT_TRUE(s.updateVisible && s.updateEnabled) << c.prefs;
    }
    // Opening the dialog sends nothing; the server is contacted only after Update is pressed.
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(UpdaterDialog, LogsTheResultOfARun)
{
    const KeyPair stranger = MakeKeyPair();
    // The cases share one program folder and depend on their order: the one that installs is last,
    // because it raises ver.dat to 041 and the earlier ones need 040 as the installed revision.
    const struct {
        const char* what;
        std::function<void()> prepare;
        Lines tail;
        // After a completed update the button is hidden; after any other result here it stays, so
        // the user can try again.
        bool updateStays;
    } cases[] = {
        {"nothing new", [&] { SetLast("040"); },
         {"Searching for updates...", "", "There is not any available update."}, true},
        {"no server file", [&] { std::remove((www + "/last.txt").c_str()); },
         {"Searching for updates...", "Error connecting with server.", "", kCouldNot, kCheck}, true},
        {"foreign package",
         [&] {
             SetLast("041");
             Publish(41, {{"a.txt", "x"}}, "", stranger);
         },
         {"Error processing files.", "", kCouldNot, kCheck}, true},
        {"file not writable",
         [&] {
             SetLast("041");
             std::filesystem::create_directories(prog + "/blocked");
             Publish(41, {{"blocked", "x"}});
         },
         {"Error opening a file.", "", kCouldNot, kCheck}, true},
        {"done",
         [&] {
             SetLast("041");
             Publish(41, {{"a.txt", "v41"}});
         },
         {"Completed...", "Removing temporary files...", "", "Update completed."}, false},
    };
    for (const auto& c : cases) {
        c.prepare();
        const Shown s = Open(true);
        // Comparing only the end leaves out the start texts and the progress lines before it.
        EXPECT_EQ(Tail(s.log, c.tail.size()), c.tail) << c.what;
        EXPECT_EQ(s.updateVisible, c.updateStays) << c.what;
        EXPECT_EQ(s.exitText, "Exit") << c.what;
        if (!c.updateStays) {
            EXPECT_EQ(s.step, "") << c.what;
        }
    }
    EXPECT_EQ(ReadFile(prog + "/ver.dat"), "041\r\n2.0\r\n1.5\r\n");
    EXPECT_EQ(ReadFile(prog + "/a.txt"), "v41");
}

TEST_F(UpdaterDialog, RefusesToRunBesideTheMainProgram)
{
    pv::InstanceLock mainProgram;
    // Held until mainProgram goes out of scope, and so during the whole of DoModal.
    ASSERT_TRUE(mainProgram.Take(LockPath().c_str()));
    CUpdaterDlg dlg;
    // No script is registered, as the dialog has to end by itself after the message box.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    const auto& boxes = pv::test::ShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Palvendo must not be running.\nClose it and restart PalvendoUpdater.");
    EXPECT_EQ(boxes[0].type, UINT(MB_OK));
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(UpdaterDialog, HoldsTheLockForTheWholeOfARunOnly)
{
    // A post-install command looks from another process whether the lock is free.
    WriteFile(temp / "probe.sh", "#!/bin/sh\nif flock -n palvendo.lock true; then echo free; else echo held; fi > probe.txt\n");
    ::chmod((temp / "probe.sh").c_str(), 0755);
    SetLast("041");
    // The probe lies outside the program folder and so needs a W command. It runs with the program
    // folder as its current one, where it finds palvendo.lock and writes probe.txt.
    Publish(41, {{"a.txt", "v41"}}, "W" + (temp / "probe.sh") + "\r\n");

    Shown refused, done;
    bool freeAfterwards = false;
    Open(false, [&](CUpdaterDlg& dlg) {
        {
            // The main program may start beside an idle updater; Update is then refused.
            pv::InstanceLock mainProgram;
            // Succeeds only if the open but idle dialog does not hold the lock.
            ASSERT_TRUE(mainProgram.Take(LockPath().c_str()));
            pv::test::PressButton(&dlg, IDOK);
            refused = Read(dlg);
        }
        // The block above has ended and released the lock, so this second press starts the run.
        pv::test::PressButton(&dlg, IDOK);
        done = Read(dlg);
        pv::InstanceLock mainProgram;
        // Tried while the dialog is still open, to show that the run itself gave the lock back and
        // not the closing window.
        freeAfterwards = mainProgram.Take(LockPath().c_str());
    });
    const auto& boxes = pv::test::ShownMessageBoxes();
    // The single box comes from the refused press, which also left the log at its two start lines.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Palvendo must not be running.\nClose it and restart PalvendoUpdater.");
    EXPECT_EQ(refused.log, (Lines{"Make sure your Internet connexion is open.",
                                  "Push the update button to begin the search for updates."}));
    EXPECT_EQ(Tail(done.log, 1), Lines{"Update completed."});
    EXPECT_EQ(ReadFile(prog + "/probe.txt"), "held\n");
    EXPECT_TRUE(freeAfterwards);
}

TEST_F(UpdaterDialog, StartsInSpanishBeforeTheMainProgramHasRun)
{
    // SetUp has written this file, so it must go before the dialog opens. Two log lines below mean
    // the start texts alone, with no error about the missing file.
    std::remove((prog + "/preferencias.dat").c_str());
    const Shown s = Open(false);
    EXPECT_EQ(s.exitText, "Salir");
    EXPECT_EQ(s.log.size(), 2u);
    EXPECT_TRUE(s.updateEnabled);
}

TEST_F(UpdaterDialog, ADownloadThatCannotBeStoredIsAFileError)
{
    SetLast("041");
    std::filesystem::remove_all(prog + "/act");
    const Shown s = Open(true);
    EXPECT_EQ(Tail(s.log, 4), (Lines{"Error opening a file.", "", kCouldNot, kCheck}));
    // The server answered once, so the error lies in storing last.txt, and the run asks for
    // nothing further.
    EXPECT_EQ(server->Requests(), Lines{"last.txt"});
}

// Looks at the real program folder. The fixture creates act itself, so the other tests would not
// notice if it were not shipped, and downloads would then end in the file error tested above.
TEST(ProgramFolder, ShipsTheUpdatersWorkFolder)
{
    EXPECT_TRUE(std::filesystem::is_directory(PV_PROGRAM_DIR "/act"));
}

TEST_F(UpdaterDialog, AnUnusableStartFileAllowsNoRun)
{
    for (const char* file : {"update.pem", "update.dat", "ver.dat"}) {
        const std::string saved = ReadFile(prog + "/" + file);
        std::remove((prog + "/" + file).c_str());
        // Update is pressed although it should be disabled: a log of one line shows that the press
        // started nothing.
        const Shown s = Open(true);
        EXPECT_EQ(s.log, Lines{"Error opening a file."}) << file;
        EXPECT_FALSE(s.updateEnabled) << file;
        WriteFile(prog + "/" + file, saved);
    }
    // All three files are back in place by now, so only the address can be the reason: one that is
    // not a web address is refused at the start.
    WriteFile(prog + "/update.dat", "file:///etc/passwd");
    EXPECT_FALSE(Open(false).updateEnabled);
    EXPECT_TRUE(server->Requests().empty());
}

TEST_F(UpdaterDialog, TheAboutCommandsOpenTheAboutBox)
{
    // Windows uses the low four bits of a system command itself. Without them 31 becomes 16 and
    // opens the box like 16 does, while 32 stays 32 and must not.
    const struct {
        UINT command;
        bool opens;
    } cases[] = {{16, true}, {31, true}, {32, false}, {0xF060, false}};
    for (const auto& c : cases) {
        bool opened = false;
        std::string caption;
        pv::test::OnNextDialog(CUpdaterAboutDlg::IDD, [&](CDialog& about) {
            opened = true;
            CString text;
            about.GetWindowText(text);
            caption = text.str();
        });
        Open(false, [&](CUpdaterDlg& dlg) { dlg.OnSysCommand(c.command); });
        EXPECT_EQ(opened, c.opens) << c.command;
        if (c.opens) {
            EXPECT_EQ(caption, "PalvendoUpdater");
        } else {
            // An unused script would stay registered and refer to opened and caption after this
            // turn of the loop has ended, so it is taken out.
            std::function<void(CDialog&)> unused;
            pv::test::TakeDialogScript(CUpdaterAboutDlg::IDD, unused);
        }
    }
}
