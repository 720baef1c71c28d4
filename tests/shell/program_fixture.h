// The whole program started in a test: application, frame, document and view, with the
// start-up dialogs answered by a script.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/app.h"
#include "shell/main_frame.h"
#include "shell/view.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_test_app.h"

namespace pv::testing {

// How the user answers the start-up dialogs.
struct StartAnswers {
    int language = 0;          // first-run question: 0, 1, or -1 for Escape
    bool openProject = false;  // start choice: open a project instead of a new one
    CString openPath;          // the file chosen when opening (empty: the dialog is cancelled)
    // Fills the properties dialog of a new project; by default OK without changes.
    std::function<void(CDialog&)> properties;
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program and runs its start-up sequence to the end.
    void Start(const StartAnswers& answers = {});
    // Starts the program on a copy of the installed example project (a run saves it),
    // with the installation's objects and luminaire catalogue beside it; false when the
    // copy could not be made.
    bool StartOnExampleProject();
    // Closes the main window as the user does; TRUE when it closed.
    bool Close();
    // Runs a menu or toolbar command through the frame.
    void Command(UINT id);
    CString WindowTitle() const;
    CString MenuText(UINT id) const;
    CString Summary() const;

    ProgramFolderFixture folder;
    std::vector<UINT> dialogsShown;   // the start-up dialogs, in the order they came
    std::unique_ptr<CPalvendoVXApp> app;
    CMainFrame* frame = nullptr;
    CPalvendoVXView* view = nullptr;
};

// Types the nine properties into an open properties dialog.
void TypeProperties(CDialog& d, const char* name, const char* description, const char* designer);

}  // namespace pv::testing
