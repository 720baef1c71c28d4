// "Preferencias.dat" bytes, the recent-file list and file names.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "shell/preferences.h"
#include "tests/test_files.h"

namespace {

const std::string kCrLf = "\r\n";

// The layout is a language line, four recent-file lines and 13 switch characters. Input that ends
// early leaves the remaining fields as they were, and the result tells whether there was a
// language line, even one without digits, which reads as 0.
TEST(Preferences, ParseCases)
{
    struct Case {
        const char* what;
        std::string bytes;
        BOOL languageRead;
        int language;
        const char* recent[4];
        std::string switches;   // 13 expected digits
    } cases[] = {
        {"language 1, empty entries, all switches", "01\r\n\r\n\r\n\r\n\r\n1010101010101", TRUE, 1,
         {"", "", "", ""}, "1010101010101"},
        {"paths kept as stored, LF only", "00\nC:\\P\\A.PRO\n-\n/home/u/b.pro\nX\n0000000000000", TRUE, 0,
         {"C:\\P\\A.PRO", "-", "/home/u/b.pro", "X"}, "0000000000000"},
        {"non-digit switches read 0", "07\r\na\r\nb\r\nc\r\nd\r\n1x1 1\r111111111", TRUE, 7, {"a", "b", "c", "d"},
         "1010101111111"},
        {"a language line without digits", "xx\r\na\r\nb\r\nc\r\nd\r\n", TRUE, 0, {"a", "b", "c", "d"},
         "1111111111100"},
        {"ends after two entries", "01\r\nA\r\nB\r\n", TRUE, 1, {"A", "B", "old2", "old3"}, "1111111111100"},
        {"ends inside the switches", "02\r\nA\r\nB\r\nC\r\nD\r\n0000", TRUE, 2, {"A", "B", "C", "D"},
         "0000111111100"},
        {"empty file", "", FALSE, 9, {"old0", "old1", "old2", "old3"}, "1111111111100"},
    };
    for (const Case& c : cases) {
        PreferenceValues v;
        // Language 9 and the names old0 to old3 mark what parsing left alone: the file with two
        // entries keeps old2 and old3. The switches are not seeded, so short files show the
        // defaults, eleven ones and two zeros.
        v.language = 9;
        for (int i = 0; i < 4; ++i) v.recent[i].Format("old%d", i);
        EXPECT_EQ(ParsePreferences(c.bytes, v), c.languageRead) << c.what;
        EXPECT_EQ(v.language, c.language) << c.what;
        for (int i = 0; i < 4; ++i) EXPECT_STREQ(v.recent[i], c.recent[i]) << c.what << " entry " << i;
        // Each of the first 13 characters is one switch, a CR included: "1x1 1\r1..." gives
        // 1,0,1,0,1,0,1, and characters after the thirteenth are ignored.
        for (int i = 0; i < 13; ++i) EXPECT_EQ(v.reportOptions[i], c.switches[size_t(i)] - '0') << c.what << " " << i;
        // The last option has no character in the file.
        EXPECT_EQ(v.reportOptions[13], 0) << c.what;
    }
}

// The language takes two digits, empty entries keep their lines, and no line end follows the
// switches.
TEST(Preferences, SerializedBytesAreExact)
{
    PreferenceValues v;
    v.language = 1;
    v.recent[0] = "C:\\P\\A.PRO";
    int switches[13] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0};
    std::copy(switches, switches + 13, v.reportOptions);
    v.reportOptions[13] = 1;   // never stored
    EXPECT_EQ(SerializePreferences(v), "01\r\nC:\\P\\A.PRO\r\n\r\n\r\n\r\n1111111111100");
    v.language = 0;
    EXPECT_EQ(SerializePreferences(v).substr(0, 2), "00");
}

TEST(Preferences, FileRoundTripKeepsEveryByte)
{
    const TempDir dir;
    std::string path = dir.File("Preferencias.dat");
    PreferenceValues v;
    v.language = 1;
    v.recent[0] = "/TMP/A/X.PRO";
    v.recent[1] = "-";
    v.recent[3] = "C:\\OLD\\Y.PRO";
    v.reportOptions[4] = 0;
    ASSERT_TRUE(WritePreferencesFile(path.c_str(), v));
    // Binary mode keeps the CR LF pairs as they are on disk.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(bytes.str(), SerializePreferences(v));

    PreferenceValues back;
    BOOL languageRead = FALSE;
    ASSERT_TRUE(ReadPreferencesFile(path.c_str(), back, languageRead));
    EXPECT_TRUE(languageRead);
    // Comparing the serialized forms covers all stored fields at once, including the empty third
    // entry between two filled ones.
    EXPECT_EQ(SerializePreferences(back), SerializePreferences(v));

    PreferenceValues untouched;
    untouched.language = 5;
    // A missing file is reported by the result and must not disturb the values passed in.
    EXPECT_FALSE(ReadPreferencesFile(dir.File("missing.dat").c_str(), untouched, languageRead));
    EXPECT_EQ(untouched.language, 5);
}

// Position -1 puts the new name in front and drops the last entry. Positions 0 to 3 move that
// entry to the front and ignore the name, so "NEW" does not appear: position 2 turns A,B,C,D into
// C,A,B,D.
TEST(RecentFiles, AddAndMove)
{
    struct Case {
        int position;
        const char* expected[4];
    } cases[] = {
        {-1, {"NEW", "A", "B", "C"}},
        {0, {"A", "B", "C", "D"}},
        {1, {"B", "A", "C", "D"}},
        {2, {"C", "A", "B", "D"}},
        {3, {"D", "A", "B", "C"}},
    };
    for (const Case& c : cases) {
        // The call edits the list in place, so each row needs a fresh one.
        CString recent[4] = {"A", "B", "C", "D"};
        AddRecentFile(recent, c.position, "NEW");
        for (int i = 0; i < 4; ++i) EXPECT_STREQ(recent[i], c.expected[i]) << "position " << c.position;
    }
}

// Case counts, and among equal entries the highest index wins: "A.PRO" stands at 0 and 2 and gives
// 2. A name not in the list gives -1.
TEST(RecentFiles, FindTakesTheLastExactMatch)
{
    CString recent[4] = {"A.PRO", "a.pro", "A.PRO", "-"};
    EXPECT_EQ(FindRecentFile(recent, "A.PRO"), 2);
    EXPECT_EQ(FindRecentFile(recent, "a.pro"), 1);
    EXPECT_EQ(FindRecentFile(recent, "B.PRO"), -1);
}

// The name starts after the last slash or backslash, whichever comes later, so a path that ends in
// a separator has an empty name.
TEST(RecentFiles, FileNameOf)
{
    struct Case {
        const char* path;
        const char* name;
    } cases[] = {
        {"C:\\P\\A.PRO", "A.PRO"}, {"/home/u/b.pro", "b.pro"}, {"c.pro", "c.pro"},
        {"-", "-"},                {"", ""},                   {"/mixed\\dir/d.pro", "d.pro"},
        {"C:\\dir\\", ""},
    };
    for (const Case& c : cases) EXPECT_STREQ(FileNameOf(c.path), c.name) << c.path;
}

}  // namespace
