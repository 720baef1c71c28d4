// The language-file tool and the language files it installs.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <sys/wait.h>

#include "lib/KPWDLL.h"
#include "tests/test_files.h"

namespace {

// Each test gets its own temporary folder for the table, the tool's output and its messages. The
// tool runs as a separate process, so it is judged by its exit status, its error output and the
// files it leaves.
class LangfileTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    std::string Path(const char* name) const { return m_dir.path().toStdString() + "/" + name; }

    // Runs the tool on a table (UTF-8, without header) into the folder "out";
    // returns its exit status and keeps its messages.
    int Run(const std::string& rows)
    {
        // The header line is added here, so the rows passed in start directly with a number.
        WriteAll(Path("table.tsv"), "number\tes\ten\tpt\n" + rows);
        // The quotes keep paths with blanks whole. Only the error stream is captured, and each run
        // replaces the messages of the one before.
        const std::string command = std::string("'") + PV_LANGFILE_TOOL + "' '" + Path("table.tsv") + "' '" +
                                    Path("out") + "' 2> '" + Path("messages") + "'";
        const int status = std::system(command.c_str());
        m_messages = ReadAll(Path("messages"));
        // std::system returns a wait status, from which the exit code has to be extracted. A tool
        // ended by a signal gives -1, so it can't pass for success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QTemporaryDir m_dir;
    std::string m_messages;
};

TEST_F(LangfileTest, WritesTheLayoutByteForByte)
{
    // Numbers 0 and 2 are left out on purpose, one Spanish and one English cell are partly or
    // wholly outside ASCII or empty, and the last row ends in CR LF, whose CR must not become part
    // of the text "C".
    ASSERT_EQ(Run("1\tAño\tYear\tAno\n3\t€ 5\\nx\t\tC\r\n"), 0) << m_messages;
    struct Expected {
        const char* base;
        // The index holds six-digit byte offsets, one per number from 0 and a final end. For
        // Nucleo, the empty text 0 takes 2 bytes, "Año" with its line end 5 (2 -> 7), the empty
        // text 2 another 2 (-> 9) and text 3 takes 8 (-> 17), the euro sign being one byte.
        std::string index, texts;
    } files[] = {
        {"Nucleo", "000000000002000007000009000017", "\r\nA\xf1o\r\n\r\n\x80 5\\nx\r\n"},
        {"Nucleo1", "000000000002000008000010000012", "\r\nYear\r\n\r\n\r\n"},
        {"Nucleo2", "000000000002000007000009000012", "\r\nAno\r\n\r\nC\r\n"},
    };
    for (const Expected& f : files) {
        EXPECT_EQ(ReadAll(Path("out/") + f.base + ".inx"), f.index) << f.base;
        EXPECT_EQ(ReadAll(Path("out/") + f.base + ".dat"), f.texts) << f.base;
    }
}

TEST_F(LangfileTest, RefusesWhatTheFilesCannotHold)
{
    const std::string b151(151, 'b');
    std::string e151;
    for (int i = 0; i < 151; ++i)
        e151 += "é";  // two bytes in UTF-8, one in the files
    // The limit is 151 bytes after conversion to the code page, in whichever column: e151 has 302
    // bytes in UTF-8 and still fits.
    struct Case {
        const char* what;
        std::string rows;
        bool accepted;
    } cases[] = {
        {"151 bytes", "7\t" + b151 + "\tb\tb\n", true},
        {"151 accented letters", "7\ta\t" + e151 + "\ta\n", true},
        {"152 bytes", "7\ta\ta\t" + b151 + "b\n", false},
        {"152 accented letters", "7\t" + e151 + "é\ta\ta\n", false},
        {"a letter outside the code page", "7\ta\tΩ\ta\n", false},
        {"a number given twice", "7\ta\ta\ta\n7\tb\tb\tb\n", false},
        {"a missing column", "7\ta\ta\n", false},
        {"a bad number", "x7\ta\ta\ta\n", false},
    };
    for (const Case& c : cases) {
        // Without this, the index written by an accepted case would still be there and make a
        // later refusal look as if it had written files.
        std::filesystem::remove_all(Path("out"));
        const int status = Run(c.rows);
        const bool written = std::filesystem::exists(Path("out/Nucleo.inx"));
        if (c.accepted) {
            EXPECT_EQ(status, 0) << c.what << ": " << m_messages;
            EXPECT_TRUE(written) << c.what;
        } else {
            EXPECT_NE(status, 0) << c.what;
            EXPECT_FALSE(m_messages.empty()) << c.what;
            EXPECT_FALSE(written) << c.what;
        }
    }
}

TEST_F(LangfileTest, ToolOutputReadsBack)
{
    const std::string b151(151, 'b');
    ASSERT_EQ(Run("0\tcero\tzero\tzero\n2\tuno\\ndos\\ntres\tone\ttwo\n5\t" + b151 + "\tx\ty\n"), 0) << m_messages;
    // KPWT takes the base path from this global, so assigning it selects the language for the
    // calls that follow.
    KPWidioma = Path("out/Nucleo").c_str();
    EXPECT_EQ(KPWT(0), "cero");
    EXPECT_EQ(KPWT(1), "");
    // Only the first backslash-n pair becomes a blank and a line feed; the second stays as two
    // characters.
    EXPECT_EQ(KPWT(2), "uno \ndos\\ntres");
    EXPECT_EQ(KPWT(5), CString(b151));
    EXPECT_EQ(KPWT(6), "");
    KPWidioma = Path("out/Nucleo2").c_str();
    EXPECT_EQ(KPWT(2), "two");
    // The global would otherwise still name the temporary folder after the fixture has removed it.
    KPWidioma.Empty();
}

// Rows of the program's text table: number -> the three texts in 1252.
std::map<int, std::array<CString, 3>> ReadTextTable()
{
    std::map<int, std::array<CString, 3>> rows;
    std::ifstream in(std::string(PV_SOURCE_DIR) + "/data/lang/texts.tsv", std::ios::binary);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream cells(line);
        std::string number, text;
        std::getline(cells, number, '\t');
        // Keyed by number, the map is in ascending order whatever the order of the file, so its
        // last key is the highest number.
        auto& row = rows[std::stoi(number)];
        for (CString& t : row) {
            std::getline(cells, text, '\t');
            t = CString::FromUnicode(QString::fromUtf8(text.c_str()));
        }
    }
    return rows;
}

TEST(InstalledLanguageFiles, HoldEveryUsedText)
{
    const auto rows = ReadTextTable();
    ASSERT_FALSE(rows.empty());
    const char* const bases[3] = {"\\Nucleo\\Nucleo", "\\Nucleo\\Nucleo1", "\\Nucleo\\Nucleo2"};
    const int highest = rows.rbegin()->first;
    // Pins the size of the table: adding a text above 457 means changing this number too.
    EXPECT_EQ(highest, 457);
    for (int lang = 0; lang < 3; ++lang) {
        KPWidioma = CString(PV_PROGRAM_DIR) + bases[lang];
        // Runs one past the highest number, so that reading beyond the last text is checked as
        // well as the gaps.
        for (int n = 0; n <= highest + 1; ++n) {
            const auto row = rows.find(n);
            if (row == rows.end()) {
                EXPECT_EQ(KPWT(n), "") << "unused text " << n << " of language " << lang;
                continue;
            }
            CString expected = row->second[size_t(lang)];
            // Repeats the change KPWT makes on reading: the first pair, two characters in the
            // table, becomes a blank and a line feed, hence Mid(pair + 2).
            const int pair = expected.Find("\\n");
            if (pair >= 0)
                expected = expected.Left(pair) + " \n" + expected.Mid(pair + 2);
            // Checked separately because KPWT also returns an empty text for a missing file or
            // entry, which would equal an empty cell.
            EXPECT_FALSE(expected.IsEmpty()) << "text " << n << " of language " << lang;
            EXPECT_EQ(KPWT(n), expected) << "text " << n << " of language " << lang;
        }
    }
    KPWidioma.Empty();
}

}  // namespace
