// The program folder from the executable's path.

#include <gtest/gtest.h>

#include "shell/program_folder.h"

namespace {

TEST(ProgramFolder, Rule)
{
    struct Case {
        const char* exe;
        const char* folder;
    } cases[] = {
        {"c:\\prog\\release\\x.exe", "c:\\prog"},
        {"c:\\prog\\debug\\release\\x.exe", "c:\\prog\\debug"},
        {"c:\\prog\\release\\debug\\x.exe", "c:\\prog"},
        {"c:\\prog\\x.exe", "c:\\prog"},
        {"c:\\a\\release\\b\\x.exe", "c:\\a"},
        {"c:\\a\\debug\\x.exe", "c:\\a"},
        {"C:\\A\\RELEASE\\X.EXE", "C:\\A"},
        {"/opt/Palvendo/PalvendoVX", "/opt/Palvendo"},
        {"/work/b/Release/PalvendoVX", "/work/b"},
        {"/work/debugger/PalvendoVX", "/work/debugger"},
        {"x.exe", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(ProgramFolderOf(c.exe), c.folder) << c.exe;
}

}  // namespace
