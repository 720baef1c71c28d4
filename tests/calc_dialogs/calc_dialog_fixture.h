// The calculation dialogs driven as the user drives them: an application, numbered
// language texts ("T<n>") or the installed ones, and helpers to wait for a worker.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lib/KPWDLL.h"
#include "platform/file.h"
#include "platform/testhooks.h"
#include "tests/lighting/test_calc_scene.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_test_app.h"

class CalcDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureShellTestApp();
        KPWidioma = folder.Path() + "\\Nucleo\\Nucleo";
    }
    void TearDown() override { KPWidioma = ""; }

    std::vector<CString> ShownTexts() const
    {
        std::vector<CString> texts;
        for (const auto& box : pv::test::ShownMessageBoxes()) texts.push_back(box.text);
        return texts;
    }
    static CString Text(const CWnd& w)
    {
        CString s;
        w.GetWindowText(s);
        return s;
    }
    // The file below the program folder, as the file system names it.
    static std::string Resolved(const CString& path) { return pv::ResolvePath(path); }

    // Saves the dialog as a picture in the build tree, for looking at it.
    static void SavePicture(CWnd& dialog, const char* name)
    {
        QImage image = pv::test::GrabWindow(&dialog);
        ASSERT_FALSE(image.isNull());
        image.save(QString(PV_BINARY_DIR "/") + name);
    }

    // The installed language files: 0 Spanish, 1 English.
    static void InstalledLanguage(int language)
    {
        KPWidioma = language == 0 ? PV_PROGRAM_DIR "/Nucleo/Nucleo" : PV_PROGRAM_DIR "/Nucleo/Nucleo1";
    }

    pv::testing::ProgramFolderFixture folder;
};
