/*
 * Feeds literal texts to the parsers of the update's small files and compares the results, without
 * touching the disk. The index reader is strict on counts and sizes but doesn't judge paths: it
 * accepts an entry that IsSafePackagePath then refuses, so a caller needs both. CR LF and LF both
 * work as line ends.
 */
#include <gtest/gtest.h>

#include "updater/package_files.h"

using namespace pv::update;

// Reading covers the first `count` bytes and stops at a character that is no digit: "0429" with 3
// gives 42, and "7\n2.0\n" gives 7. A text without a leading digit gives 0.
TEST(RevisionNumber, ReadsTheFirstBytesAlone)
{
    const struct {
        const char* text;
        int count;
        int expected;
    } cases[] = {
        {"045", 3, 45}, {"7\n2.0\n", 3, 7}, {"042 and more", 3, 42}, {"0429", 3, 42},
        {"<html>", 3, 0}, {"", 3, 0}, {"02rest", 2, 2}, {"4", 2, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLeadingNumber(c.text, c.count), c.expected) << c.text;
}

// The fields are cut by position, with no separator: characters 0 to 7 are n, 8 to 15 are d and 16
// to 23 are e.
TEST(SizesFile, ReadsThreeEightCharacterFields)
{
    const PackageSizes s = ParseSizesFile("000000570000002800000003");
    EXPECT_EQ(s.n, 57);
    EXPECT_EQ(s.d, 28);
    EXPECT_EQ(s.e, 3);
    // A file that ends after the first field is still read, with 0 for the missing d.
    const PackageSizes shortFile = ParseSizesFile("00001000");
    EXPECT_EQ(shortFile.n, 1000);
    EXPECT_EQ(shortFile.d, 0);
}

// The character between the two sizes need not be a comma, as the x shows, and text after the
// second size is ignored. The packed size comes first: 00000123 is 123 packed, 00000456 is 456
// unpacked.
TEST(Index, ReadsPathsAndSizes)
{
    std::vector<IndexEntry> entries;
    ASSERT_TRUE(ParseIndex("2\r\nsub\\dir\\f.dat(00000123,00000456\r\na.txt(00000010x00000020 rest\r\n", entries));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].path, "sub\\dir\\f.dat");
    EXPECT_EQ(entries[0].packedSize, 123u);
    EXPECT_EQ(entries[0].unpackedSize, 456u);
    EXPECT_EQ(entries[1].path, "a.txt");
    EXPECT_EQ(entries[1].packedSize, 10u);
    EXPECT_EQ(entries[1].unpackedSize, 20u);
    // The vector still holds two entries from the first call. Each call replaces them, so entry 0
    // becomes "name" and a count of zero leaves the list empty.
    ASSERT_TRUE(ParseIndex("1\nname(00000001,00000002(more\n", entries));
    EXPECT_EQ(entries[0].path, "name");
    ASSERT_TRUE(ParseIndex("0\r\n", entries));
    EXPECT_TRUE(entries.empty());
}

// The count must match the entry lines exactly, and each size must be a number of zero or more in
// eight characters. One bad line refuses the whole index.
TEST(Index, RefusesMalformedIndexes)
{
    const char* cases[] = {
        "",                                           // no count
        "x\na(00000001,00000001\n",                    // count not a number
        "-1\n",                                       // negative count
        "3\na(00000001,00000001\nb(00000001,00000001\n", // fewer lines than the count
        "1\na(00000001,00000001\nb(00000001,00000001\n", // more lines than the count
        "2\na(00000001,00000001\n\nb(00000001,00000001\n", // an empty line among the entries
        "1\na.txt 00000001,00000001\n",               // no "("
        "1\na(0000001,00000001\n",                    // a size too short
        "1\na(0000x001,00000001\n",                   // a size not a number
        "1\na(00000001,-0000001\n",                   // a negative size
        "1\na(        ,00000001\n",                   // a blank size
    };
    for (const char* text : cases) {
        std::vector<IndexEntry> entries;
        EXPECT_FALSE(ParseIndex(text, entries)) << text;
    }
}

// A line ends at LF or CR LF. A CR elsewhere stays in the path, where the path check refuses it as
// a control character, while in a count or size it spoils the number.
TEST(Index, ALoneCrIsACharacterOfItsLine)
{
    std::vector<IndexEntry> entries;
    ASSERT_TRUE(ParseIndex("1\r\na\rb(00000001,00000002\r\n", entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].path, "a\rb");
    EXPECT_FALSE(IsSafePackagePath(entries[0].path));
    const char* refused[] = {
        "1\r0\n",                          // the count holds a CR
        "1\na(00000001,0000000\r1\n",       // a size holds a CR
        "0\r",                              // a CR at the end is no line end
    };
    for (const char* text : refused) {
        EXPECT_FALSE(ParseIndex(text, entries)) << text;
    }
}

// R and W lines are kept in order, with blanks before the path and any CR inside it dropped:
// "Rset\rup.sh" gives "setup.sh". The comment, the X line, the bare R and the empty line give no
// command, which leaves 4.
TEST(Commands, KeepsOnlyRunLines)
{
    const std::vector<PackageCommand> commands =
        ParseCommands("* R not.this\r\nRset\rup.sh\r\nX anything\r\nR  tools\\post.sh\r\nW%HOME%\\bin\\a\nR\n\nW /usr/bin/true");
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, 'R');
    EXPECT_EQ(commands[0].path, "setup.sh");
    EXPECT_EQ(commands[1].path, "tools\\post.sh");
    EXPECT_EQ(commands[2].kind, 'W');
    EXPECT_EQ(commands[2].path, "%HOME%\\bin\\a");
    EXPECT_EQ(commands[3].path, "/usr/bin/true");
}

// Both slash kinds separate parts. A part of exactly two dots is refused, while "a..b" is an
// ordinary name; a leading or trailing separator, a colon, an empty part and a control character,
// 0x7F included, are refused too.
TEST(PackagePath, RefusesPathsThatLeaveTheProgramFolder)
{
    const struct {
        const char* path;
        bool safe;
    } cases[] = {
        {"a.txt", true},
        {"sub\\dir\\f.dat", true},
        {"sub/dir/f.dat", true},
        {"a..b\\c", true},
        {"Nucleo\\Nucleo1", true},
        {"..\\x", false},
        {"a\\..\\..\\x", false},
        {"a\\..", false},
        {"../x", false},
        {"\\x", false},
        {"/x", false},
        {"C:\\x", false},
        {"C:x", false},
        {"\\\\srv\\s\\x", false},
        {"a\\\\b", false},
        {"a\\", false},
        {"", false},
        {"a\x01" "b", false},
        {"a\tb", false},
        {"a\x7f", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsSafePackagePath(c.path), c.safe) << c.path;
}

// The new number has three digits whatever the old line's length: "7" becomes "042" and "0400"
// becomes "041". The line end stays as it was, CR LF or LF, and a text without one gains none.
TEST(VerDat, OnlyTheFirstLineChanges)
{
    const struct {
        const char* before;
        int revision;
        const char* after;
    } cases[] = {
        {"040\r\n2.0\r\n1.5\r\n", 42, "042\r\n2.0\r\n1.5\r\n"},
        {"7\n2.0\n1.5\n", 42, "042\n2.0\n1.5\n"},
        {"0400\nrest", 41, "041\nrest"},
        {"040", 5, "005"},
        {"", 1, "001"},
        {"\nsecond", 12, "012\nsecond"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplaceRevisionLine(c.before, c.revision), c.after) << c.before;
}

TEST(BaseUrl, AcceptsOnlyHttpAndHttps)
{
    const struct {
        const char* text;
        const char* url;  // nullptr: refused
    } cases[] = {
        {"http://updates.example/pv", "http://updates.example/pv"},
        {"https://updates.example/pv\r\n", "https://updates.example/pv"},
        {"  HTTP://127.0.0.1:8080/x \n", "HTTP://127.0.0.1:8080/x"},
        {"file:///etc/passwd", nullptr},
        {"ftp://updates.example/pv", nullptr},
        {"updates.example/pv", nullptr},
        {"http://", nullptr},
        {"http:///path", nullptr},
        {"http://a b/", nullptr},
        {"", nullptr},
    };
    for (const auto& c : cases) {
        CString url;
        EXPECT_EQ(ParseBaseUrl(c.text, url), c.url != nullptr) << c.text;
        if (c.url) {
            EXPECT_EQ(url, c.url);
        }
    }
}
