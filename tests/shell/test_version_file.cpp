// "ver.dat" as the About box reads it.

#include <gtest/gtest.h>

#include "shell/version_file.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Reads "ver.dat" from written samples and from the program's own folder. The lines hold revision,
// version and engine in that order, but ReleaseText puts the version first: 012 and 2.0 become
// "2.0   R. 012". Missing lines give empty fields, so the fixed "   R. " remains even without a
// file.
TEST(VersionFile, Lines)
{
    struct Case {
        const char* what;
        const char* bytes;   // null: no file
        const char* release;
        const char* engine;
    } cases[] = {
        {"three lines", "012\r\n2.0\r\n1.5\r\n", "2.0   R. 012", "1.5"},
        {"LF line ends, no final end", "012\n2.0\n1.5", "2.0   R. 012", "1.5"},
        {"one line", "012\r\n", "   R. 012", ""},
        {"empty file", "", "   R. ", ""},
        {"no file", nullptr, "   R. ", ""},
    };
    for (const Case& c : cases) {
        pv::testing::ProgramFolderFixture folder;
        // Null writes no file, while an empty string creates one of zero bytes; both must read
        // alike.
        if (c.bytes) folder.Write("ver.dat", c.bytes);
        VersionLines lines = ReadVersionFile(folder.File("ver.dat"));
        EXPECT_STREQ(ReleaseText(lines), c.release) << c.what;
        EXPECT_STREQ(lines.engine, c.engine) << c.what;
    }
}

TEST(VersionFile, InstalledFileServesTheAboutBoxAndTheUpdater)
{
    std::string path = std::string(PV_PROGRAM_DIR) + "/ver.dat";
    VersionLines lines = ReadVersionFile(path.c_str());
    // The loop below indexes three characters, so a different length has to stop the test first.
    ASSERT_EQ(lines.revision.GetLength(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(lines.revision[i] >= '0' && lines.revision[i] <= '9');
    EXPECT_FALSE(lines.version.IsEmpty());
    EXPECT_FALSE(lines.engine.IsEmpty());
}

}  // namespace
