// Reading texts by number from an index and a text file.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <climits>
#include <string>
#include <unistd.h>

#include "lib/KPWDLL.h"
#include "platform/file.h"

namespace {

// modeCreate empties an existing file, which lets tests rewrite the same language. A failed ASSERT
// leaves only this helper; the calling test goes on with its failure recorded.
void WriteBytes(const std::string& path, const std::string& bytes)
{
    CFile f;
    ASSERT_TRUE(f.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
    ASSERT_TRUE(f.Write(bytes.data(), UINT(bytes.size())));
    f.Close();
}

// One language: base + ".inx" and base + ".dat".
void WriteLanguage(const std::string& base, const std::string& index, const std::string& texts)
{
    WriteBytes(base + ".inx", index);
    WriteBytes(base + ".dat", texts);
}

// The language is chosen through the global KPWidioma, which Use sets to a base path without
// extension. TearDown empties it so that it does not point into a deleted folder.
class TextsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { KPWidioma.Empty(); }
    std::string Base(const char* name) const { return m_dir.path().toStdString() + "/" + name; }
    void Use(const std::string& base) { KPWidioma = base.c_str(); }

    QTemporaryDir m_dir;
};

// Three fields 0, 7, 13: two texts, the second with a line break.
const char kIndex[] = "000000000007000013";
// "Hello" and its line end fill bytes 0 to 6, the second text bytes 7 to 12, and 13 is the end.
// The pair in the second text is a backslash and an n, not a line feed.
const char kTexts[] = "Hello\r\nA\\nB\r\n";

TEST_F(TextsTest, TwoTextsByNumber)
{
    WriteLanguage(Base("es"), kIndex, kTexts);
    Use(Base("es"));
    struct Case {
        // Text n needs fields n and n + 1, so three fields give two texts and number 2 has a start
        // but no end. The extreme values check that computing the field's position does not go
        // wrong by overflow.
        int n;
        const char* text;
    } cases[] = {
        {0, "Hello"}, {1, "A \nB"}, {2, ""}, {3, ""}, {-1, ""}, {INT_MIN, ""}, {INT_MAX, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KPWT(c.n), c.text) << "n = " << c.n;
}

// Text 0 of an index and text file that describe it in the given way.
TEST_F(TextsTest, OffsetsAndContents)
{
    const std::string long152(152, 'x');
    // The text length is end - start - 2, the 2 being the line end. An end one byte after the
    // start gives -1 and so an empty text; 154 - 0 - 2 = 152 is cut to 151.
    struct Case {
        const char* what;
        std::string index;
        std::string texts;
        std::string expected;
    } cases[] = {
        {"empty text", "000000000002", "\r\n", ""},
        {"blank-padded fields", "     0     7", "Hello\r\n", "Hello"},
        {"field ending in other characters", "0     7abcde", "Hello\r\n", "Hello"},
        {"only the first line break pair", "000000000009", "a\\nb\\nc\r\n", "a \nb\\nc"},
        {"text starting with the pair", "000000000004", "\\n\r\n", " \n"},
        {"end one byte after start", "000003000004", "abc\r\n", ""},
        {"end before start", "000004000001", "abc\r\n", ""},
        {"end beyond the text file", "000000000050", "Hello\r\n", ""},
        {"start beyond the text file", "000040000050", "Hello\r\n", ""},
        {"negative start", "-00003000005", "abc\r\n", ""},
        {"index of one field", "000000", "Hello\r\n", ""},
        {"index one byte short", "00000000007", "Hello\r\n", ""},
        {"151 bytes", "000000000153", std::string(151, 'y') + "\r\n", std::string(151, 'y')},
        {"152 bytes are cut", "000000000154", long152 + "\r\n", std::string(151, 'x')},
        {"1000 bytes are cut", "000000001002", std::string(1000, 'z') + "\r\n", std::string(151, 'z')},
        {"1252 bytes kept", "000000000005", "\xe1\xf1\x80\r\n", "\xe1\xf1\x80"},
    };
    for (const Case& c : cases) {
        // All cases reuse one pair of files, which works because KPWT reads them anew on each
        // call.
        WriteLanguage(Base("t"), c.index, c.texts);
        Use(Base("t"));
        EXPECT_EQ(KPWT(0), CString(c.expected)) << c.what;
    }
}

TEST_F(TextsTest, MissingFilesGiveEmptyTexts)
{
    // Each of these languages lacks one half of the pair, and neither half alone may yield a text.
    WriteBytes(Base("only_index") + ".inx", kIndex);
    WriteBytes(Base("only_texts") + ".dat", kTexts);
    for (const char* name : {"only_index", "only_texts", "absent"}) {
        Use(Base(name));
        EXPECT_EQ(KPWT(0), "") << name;
    }
}

TEST_F(TextsTest, EmptyLanguageReadsNoFile)
{
    // Files named only by their extension in the working folder.
    WriteLanguage(Base(""), kIndex, kTexts);
    // With a null buffer getcwd allocates the string, so it is freed below, after the last chdir
    // that needs it.
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(m_dir.path().toLocal8Bit().constData()), 0);
    KPWidioma.Empty();
    // Results are kept and compared only after returning to the previous folder, so a failed
    // comparison can't leave the process in the temporary one. Merely adding the extensions to the
    // empty base would find the files and give "Hello".
    const CString text0 = KPWT(0);
    const CString text1 = KPWT(1);
    ASSERT_EQ(chdir(previous), 0);
    free(previous);
    EXPECT_EQ(text0, "");
    EXPECT_EQ(text1, "");
}

TEST_F(TextsTest, SwitchingLanguageTakesEffectAtOnce)
{
    WriteLanguage(Base("es"), "000000000007", "Adios\r\n");
    WriteLanguage(Base("en"), "000000000006", "Bye!\r\n");
    Use(Base("es"));
    EXPECT_EQ(KPWT(0), "Adios");
    Use(Base("en"));
    EXPECT_EQ(KPWT(0), "Bye!");
    Use(Base("es"));
    EXPECT_EQ(KPWT(0), "Adios");
    // A changed file is read again on the next call.
    WriteLanguage(Base("es"), "000000000006", "Hola\r\n");
    // The new text is a byte shorter, so both the index and the text file must be read again: 6 -
    // 2 = 4 bytes.
    EXPECT_EQ(KPWT(0), "Hola");
}

TEST_F(TextsTest, LanguagePathWrittenTheWindowsWay)
{
    ASSERT_TRUE(pv::CreateDirectory((m_dir.path().toStdString() + "/Nucleo").c_str()));
    WriteLanguage(Base("Nucleo/Nucleo1"), kIndex, kTexts);
    // Folder and file are spelled in a different case from the ones on disk and separated by
    // backslashes; both must still be found.
    KPWidioma = (m_dir.path().toStdString() + "\\NUCLEO\\nucleo1").c_str();
    EXPECT_EQ(KPWT(0), "Hello");
}

}  // namespace
