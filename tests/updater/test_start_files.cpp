/*
 * Tests ReadStartFiles on a temporary program folder. WriteStartFiles fills it with a complete
 * set, and the tests then replace or remove one file at a time, so a changed result comes from
 * that file alone. Missing preferences are tolerated, whereas a missing ver.dat, or an address or
 * key file that is missing or refused, clears `usable`.
 */
#include <gtest/gtest.h>

#include "tests/updater/test_support.h"
#include "updater/start_files.h"
#include "updater/updater_texts.h"

using namespace pv::update;

namespace {

const pvtest::KeyPair& Key()
{
    // One pair serves the whole process, so the key written to a folder can be compared with the
    // one read back.
    static const pvtest::KeyPair pair = pvtest::MakeKeyPair();
    return pair;
}

// The language reads as 1 and the revision as 45. Neither is 0, so a value left unread would show.
void WriteStartFiles(const pvtest::TempFolder& folder)
{
    pvtest::WriteFile(folder / "preferencias.dat", "01\r\nrest");
    pvtest::WriteFile(folder / "ver.dat", "045\r\n2.0\r\n1.5\r\n");
    pvtest::WriteFile(folder / "update.dat", "http://127.0.0.1/pv\r\n");
    pvtest::WriteFile(folder / kPublicKeyFile, Key().publicPem);
}

}  // namespace

TEST(StartFiles, ReadsLanguageRevisionAddressAndKeys)
{
    pvtest::TempFolder folder;
    WriteStartFiles(folder);
    const StartFiles s = ReadStartFiles(folder.path().c_str());
    EXPECT_TRUE(s.usable);
    EXPECT_EQ(s.language, 1);
    EXPECT_EQ(s.installedRevision, 45);
    EXPECT_EQ(s.baseUrl, "http://127.0.0.1/pv");
    ASSERT_EQ(s.keys.size(), 1u);
    EXPECT_EQ(s.keys[0], Key().raw);

    // A revision without padding is read up to its line end.
    pvtest::WriteFile(folder / "ver.dat", "7\n2.0\n");
    EXPECT_EQ(ReadStartFiles(folder.path().c_str()).installedRevision, 7);
}

TEST(StartFiles, TheLanguageNumberPicksTheTextSet)
{
    pvtest::TempFolder folder;
    WriteStartFiles(folder);
    const struct {
        const char* prefs;
        const char* exitText;
    } cases[] = {{"00", "Salir"}, {"01", "Exit"}, {"02", "Quitter"}, {"03", "Exit"}, {"04", "Beenden"}, {"05", "Exit"}};
    for (const auto& c : cases) {
        pvtest::WriteFile(folder / "preferencias.dat", std::string(c.prefs) + "\r\n");
        const StartFiles s = ReadStartFiles(folder.path().c_str());
        // Entry 18 is the exit text, whose word tells the languages apart. Numbers 3 and 5 give
        // the same word as 1.
        EXPECT_EQ(LanguageTexts(s.language)[18], c.exitText) << c.prefs;
    }
}

// The fallback language is 0, the number that gives "Salir" above. The other files are still read,
// so the revision stays 45 and the run is allowed.
TEST(StartFiles, WithoutPreferencesTheLanguageIsSpanish)
{
    pvtest::TempFolder folder;
    WriteStartFiles(folder);
    std::remove((folder / "preferencias.dat").c_str());
    const StartFiles s = ReadStartFiles(folder.path().c_str());
    EXPECT_TRUE(s.usable);
    EXPECT_EQ(s.language, 0);
    EXPECT_EQ(s.installedRevision, 45);
}

TEST(StartFiles, AMissingOrUnusableFileAllowsNoRun)
{
    const struct {
        const char* what;
        const char* file;
        const char* content;  // nullptr: the file is missing
    } cases[] = {
        {"no ver.dat", "ver.dat", nullptr},
        {"no update.dat", "update.dat", nullptr},
        {"a file address", "update.dat", "file:///etc/passwd"},
        {"an ftp address", "update.dat", "ftp://updates.example/pv"},
        {"no key file", kPublicKeyFile, nullptr},
        {"a private key", kPublicKeyFile, Key().privatePem.c_str()},
        {"not a key", kPublicKeyFile, "hello"},
    };
    for (const auto& c : cases) {
        // A new folder for each row keeps the change of an earlier row from causing the refusal.
        pvtest::TempFolder folder;
        WriteStartFiles(folder);
        if (c.content)
            pvtest::WriteFile(folder / c.file, c.content);
        else
            std::remove((folder / c.file).c_str());
        EXPECT_FALSE(ReadStartFiles(folder.path().c_str()).usable) << c.what;
    }
}
