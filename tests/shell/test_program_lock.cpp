// The main program's start beside the updater: the lock lies in the executable's folder.

#include <gtest/gtest.h>

#include <QDir>

#include "platform/module.h"
#include "platform/testhooks.h"
#include "shell/program_lock.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_test_app.h"

namespace {

// Plays the updater and the main program in one process, each with its own InstanceLock. The
// updater's lock is taken first on the path for its folder, then TakeProgramLock tries for the
// executable's folder. The start fails, with one message box, just in the cases where both folders
// are the same.
TEST(ProgramLock, AnUpdateRunningKeepsTheProgramFromStarting)
{
    EnsureShellTestApp();
    pv::test::SetScripting(true);
    pv::testing::ProgramFolderFixture folder;
    folder.Write("Preferencias.dat", "01\r\n");
    QDir(QString::fromStdString(folder.Path().str())).mkpath("Release");
    const struct {
        const char* what;
        const char* exeFolder;   // below the fixture's folder
        const char* heldIn;      // where the updater holds the lock; null: nowhere
        bool starts;
    } cases[] = {
        {"no update", "", nullptr, true},
        {"an update", "", "", false},
        {"an update beside a Release executable", "/Release", "/Release", false},
        {"the folder above a Release executable", "/Release", "", true},
    };
    for (const auto& c : cases) {
        pv::test::ClearMessageBoxes();
        // Both locks live for one pass only, so the next case can take the same path again.
        pv::InstanceLock updater;
        if (c.heldIn) {
            ASSERT_TRUE(updater.Take(pv::MainProgramLockPath(folder.Path() + c.heldIn)));
        }
        pv::SetProgramFolderForTests(folder.Path() + c.exeFolder);
        pv::InstanceLock program;
        EXPECT_EQ(TakeProgramLock(program), c.starts) << c.what;
        EXPECT_EQ(program.IsHeld(), c.starts) << c.what;
        const auto& boxes = pv::test::ShownMessageBoxes();
        if (c.starts) {
            EXPECT_TRUE(boxes.empty()) << c.what;
        } else {
            // A wrong count must end the test here, because boxes[0] below needs an entry.
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0].text, "E438") << c.what;
        }
    }
}

}  // namespace
