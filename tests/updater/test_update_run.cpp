/*
 * Runs updates without a window against a loopback server and checks the result code, the program
 * folder, the requests sent and the lines the observer recorded. A test puts revisions on the
 * server with Publish or PublishRaw, names the newest one with SetLast and then calls Run with the
 * revision taken as installed. Packages are only looked at when last.txt names a higher revision,
 * so SetLast has to come before Run. Tests that loop over cases keep one server and one program
 * folder, so a case must leave both as the next one expects them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "tests/updater/update_fixture.h"

using namespace pvtest;
using pv::update::UpdateResult;
namespace fs = std::filesystem;

extern char** environ;

namespace {

// The same bytes SetUp writes to ver.dat, so a match shows that a failed run changed neither the
// revision nor the two lines after it.
const char* kVerDat = "040\r\n2.0\r\n1.5\r\n";

std::string Script(const std::string& body) { return "#!/bin/sh\n" + body + "\n"; }

int Mode(const std::string& path)
{
    // Zeroed so that a failed stat does not leave the mode uninitialised.
    struct stat st {};
    ::stat(path.c_str(), &st);
    return int(st.st_mode & 0777);
}

// The count line always fits the lines given, so cases that need a wrong count write or append
// index text by hand.
std::string Index(const std::vector<std::string>& lines)
{
    std::string text = std::to_string(lines.size()) + "\r\n";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// One index entry with both sizes padded to eight digits and no closing bracket: a.txt with 13 and
// 5 gives "a.txt(00000013,00000005".
std::string Line(const std::string& path, size_t packed, size_t unpacked)
{
    char sizes[32];
    std::snprintf(sizes, sizeof sizes, "(%08zu,%08zu", packed, unpacked);
    return path + sizes;
}

}  // namespace

TEST_F(UpdateFixture, InstallsEveryNewerRevisionThenRunsTheirCommands)
{
    // The package spells this path NUCLEO\NUCLEO.TXT. The update has to find the existing file in
    // spite of the case and must not create a second folder.
    WriteFile(prog + "/Nucleo/Nucleo.txt", "old");
    // The mode 0750 set next is checked after the run: replacing the content must keep the
    // permission bits.
    WriteFile(prog + "/tool.sh", "old");
    ::chmod((prog + "/tool.sh").c_str(), 0750);
    WriteFile(temp / "outside/w.sh", Script("echo W >> marker.txt"));
    ::chmod((temp / "outside/w.sh").c_str(), 0755);
    ::setenv("PV_UPDATE_TEST_DIR", (temp / "outside").c_str(), 1);
    const std::string big(10000, 'x');
    // The sleep would let run42.sh write its line first if the run did not wait for run41.sh, and
    // cat would print v41 if commands ran before revision 42 was in place. The line starting with
    // * is a remark and runs nothing.
    Publish(41,
            {{"a.txt", "v41"},
             {"sub\\dir\\f.dat", big},
             {"NUCLEO\\NUCLEO.TXT", "new"},
             {"run41.sh", Script("sleep 0.3; echo \"41 $(cat a.txt)\" >> marker.txt")}},
            "* R run42.sh\r\nR run41.sh\r\n");
    // Two of these four lines leave a mark. The unknown letter X and the missing script are passed
    // over without failing the run, the doubled blank after R is accepted, and W expands the
    // environment variable and turns the backslash into a path outside the program folder.
    Publish(42, {{"a.txt", "v42"}, {"tool.sh", "v42"}, {"run42.sh", Script("echo \"42 $(cat a.txt)\" >> marker.txt")}},
            "X run42.sh\r\nR missing.sh\r\nR  run42.sh\r\nW%PV_UPDATE_TEST_DIR%\\w.sh\r\n");
    SetLast("042\r\n");

    ASSERT_EQ(Run(40), UpdateResult::kUpdateDone);

    // The sizes files of both revisions are fetched before the first package, and the signature is
    // the last file of each package.
    EXPECT_EQ(server->Requests(),
              (std::vector<std::string>{"last.txt", "dat041t.txt", "dat042t.txt", "dat041n.txt", "dat041d.txt",
                                        "dat041e.txt", "dat041s.txt", "dat042n.txt", "dat042d.txt", "dat042e.txt",
                                        "dat042s.txt"}));
    EXPECT_EQ(ReadFile(prog + "/a.txt"), "v42");
    EXPECT_EQ(ReadFile(prog + "/sub/dir/f.dat"), big);
    EXPECT_EQ(ReadFile(prog + "/Nucleo/Nucleo.txt"), "new");
    EXPECT_FALSE(Exists(prog + "/NUCLEO"));
    EXPECT_EQ(Mode(prog + "/tool.sh"), 0750);
    // Both command files ran after both revisions were installed, in the program folder,
    // each waited for before the next.
    EXPECT_EQ(ReadFile(prog + "/marker.txt"), "41 v42\n42 v42\nW\n");
    // Only the first line moves from 040 to 042; the other two are carried over.
    EXPECT_EQ(ReadFile(prog + "/ver.dat"), "042\r\n2.0\r\n1.5\r\n");
    EXPECT_TRUE(ListTree(prog + "/act").empty());
    for (const std::string& name : Installed()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;

    const pv::update::UpdaterTexts& t = texts;
    // The two install lines are literals and not entries of texts; \xF3 is the single Latin-1 byte
    // for an accented o.
    EXPECT_EQ(observer.log,
              (std::vector<std::string>{t[3].str(), "2 " + t[4].str(), t[5].str() + "1/2", t[7].str(),
                                        t[5].str() + "2/2", t[7].str(), "Instalando actualizaci\xF3n 1/2", t[7].str(),
                                        "Instalando actualizaci\xF3n 2/2", t[7].str(), t[9].str(), "", t[10].str()}));
    EXPECT_EQ(observer.steps,
              (std::vector<std::string>{"Registry  1/3", "Registry  2/3", "Registry  3/3", "Registry  1/3",
                                        "Registry  2/3", "Registry  3/3", "Installating...", ""}));
    // Three downloads with progress per revision, then one bar per installed revision.
    ASSERT_EQ(observer.ranges.size(), 8u);
    // Two revisions with three downloads each fill indexes 0 to 5, so 6 and 7 are the install
    // bars. Revision 41 has four files and 42 has three, and the bar moves one step per file.
    EXPECT_EQ(observer.ranges[6], std::make_pair(0, 4));
    EXPECT_EQ(observer.stepsPerRange[6], 4);
    EXPECT_EQ(observer.ranges[7], std::make_pair(0, 3));
}

TEST_F(UpdateFixture, NothingNewWhenTheServerIsNotAhead)
{
    // Equal to the installed revision, behind it, and an answer that is no number: all three count
    // as nothing new, not as an error.
    for (const char* last : {"040", "039", "<html>not found</html>"}) {
        SetLast(last);
        // The recorder keeps adding to its lists, so a fresh one is needed to see the log of a
        // single run.
        observer = RecordingObserver();
        EXPECT_EQ(Run(40), UpdateResult::kUpdateNothingNew) << last;
        EXPECT_EQ(observer.log, std::vector<std::string>{texts[3].str()}) << last;
    }
    // The server's list does grow over the loop: one last.txt per run and no sizes file.
    EXPECT_EQ(server->Requests(), (std::vector<std::string>{"last.txt", "last.txt", "last.txt"}));
}

TEST_F(UpdateFixture, AFailedDownloadStopsTheRunAndKeepsTheOldRevision)
{
    Publish(41, {{"a.txt", "v41"}});
    Publish(42, {{"b.txt", "v42"}});
    const struct {
        const char* what;
        std::string name;  // file on the server
        const char* fault; // nullptr: the file is missing
    } cases[] = {
        {"no last.txt", "last.txt", nullptr},
        {"sizes file 404", "dat042t.txt", "404"},
        {"index 500", "dat042n.txt", "500"},
        {"data file missing", "dat042d.txt", nullptr},
        {"data file cut", "dat041d.txt", "cut"},
        {"no signature", "dat042s.txt", nullptr},
    };
    for (const auto& c : cases) {
        SetLast("042");
        // Kept so that the file can be put back below; each case damages one file and leaves the
        // rest published.
        const std::string original = ReadFile(www + "/" + c.name);
        if (c.fault)
            server->SetFault(c.name, c.fault);
        else
            fs::remove(www + "/" + c.name);
        EXPECT_EQ(Run(40), UpdateResult::kUpdateDownloadError) << c.what;
        // In four cases only a file of revision 42 fails, yet 41 is not installed either:
        // everything must be downloaded before anything is installed.
        EXPECT_EQ(Installed(), (std::vector<std::string>{"ver.dat"})) << c.what;
        EXPECT_EQ(ReadFile(prog + "/ver.dat"), kVerDat) << c.what;
        // Files fetched before the failure stay in act. The first case is left out because
        // last.txt itself never arrived there.
        if (c.name != "last.txt") {
            EXPECT_TRUE(Exists(prog + "/act/last.txt")) << c.what;
        }
        WriteFile(www + "/" + c.name, original);
        // A fault is tied to a file name and would otherwise still stop the following cases.
        server->SetFault(c.name, "none");
    }
    fs::remove_all(prog + "/act");
    SetLast("042");
    // The server answered: a download that cannot be stored is a file error.
    EXPECT_EQ(Run(40), UpdateResult::kUpdateFileError) << "no act folder";
}

TEST_F(UpdateFixture, APackageNotSignedAsPublishedInstallsNothing)
{
    const std::vector<pv::publish::PackageInput> files41 = {{"a.txt", "v41"}, {"run.sh", Script("touch ran")}};
    const KeyPair stranger = MakeKeyPair();
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"data file changed", [&] {
             std::string d = ReadFile(ServerFile(41, 'd'));
             // One flipped bit keeps the length, so a check of sizes alone would not notice it.
             d[d.size() / 2] ^= 1;
             WriteFile(ServerFile(41, 'd'), d);
         }},
        {"index changed", [&] { WriteFile(ServerFile(42, 'n'), ReadFile(ServerFile(42, 'n')) + "\r\n"); }},
        {"command added", [&] { WriteFile(ServerFile(42, 'e'), ReadFile(ServerFile(42, 'e')) + "W/bin/true\r\n"); }},
        {"signed by another key", [&] { Publish(42, {{"b.txt", "v42"}}, "R run.sh", stranger); }},
        {"revision 41 served as 42", [&] {
             // Each file is intact and carries a valid signature. Only the revision number inside
             // the signed manifest shows that they belong to 41.
             for (char kind : {'n', 'd', 'e', 't', 's'}) WriteFile(ServerFile(42, kind), ReadFile(ServerFile(41, kind)));
         }},
        {"signature not hex", [&] { WriteFile(ServerFile(42, 's'), "not a signature\n"); }},
    };
    for (const auto& c : cases) {
        // Publishing both again undoes what the previous case spoiled.
        Publish(41, files41, "R run.sh");
        Publish(42, {{"b.txt", "v42"}}, "R run.sh");
        c.spoil();
        SetLast("042");
        EXPECT_EQ(Run(40), UpdateResult::kUpdatePackageError) << c.what;
        // Revision 41 is intact in all cases but the first and still must not appear, so every
        // package has to pass before any file is written. A file named ran would show that a
        // command was run.
        EXPECT_EQ(Installed(), (std::vector<std::string>{"ver.dat"})) << c.what;
        EXPECT_EQ(ReadFile(prog + "/ver.dat"), kVerDat) << c.what;
    }
}

TEST_F(UpdateFixture, UnsafePathsAreRefusedBeforeAnythingIsWritten)
{
    fs::create_directories(temp / "outside");
    // Points out of the program folder, so anything written through it would turn up in outside.
    fs::create_symlink(temp / "outside", prog + "/link");
    // Parent steps, absolute paths, drive letters, a network path, an empty path part, a control
    // character, a path through the link and the link itself.
    const char* paths[] = {"..\\x", "a\\..\\..\\x", "\\x", "/x", "C:\\x", "C:x", "\\\\srv\\s\\x",
                           "a\\\\x", "a\x01x", "link\\x", "link"};
    for (const char* path : paths) {
        // The package is properly signed, so only the path can cause the refusal. good.txt comes
        // first and would already be on disk if paths were checked one by one during the install.
        Publish(41, {{"good.txt", "g"}, {path, "x"}});
        SetLast("041");
        EXPECT_EQ(Run(40), UpdateResult::kUpdatePackageError) << path;
        EXPECT_EQ(Installed(), (std::vector<std::string>{"link", "ver.dat"})) << path;
        EXPECT_TRUE(ListTree(temp / "outside").empty()) << path;
    }
    // R commands are held to the program folder as well; a program elsewhere needs W, as in the
    // first test.
    for (const char* command : {"R ..\\..\\bin\\true", "R link\\x.sh", "R /bin/true"}) {
        Publish(41, {{"good.txt", "g"}}, command);
        SetLast("041");
        EXPECT_EQ(Run(40), UpdateResult::kUpdatePackageError) << command;
        EXPECT_EQ(Installed(), (std::vector<std::string>{"link", "ver.dat"})) << command;
    }
}

TEST_F(UpdateFixture, ALinkThatStaysInsideTheProgramFolderIsFollowed)
{
    fs::create_directories(prog + "/Data");
    // A link is judged by where it leads: this one ends below prog, so the file must arrive in
    // Data.
    fs::create_symlink(prog + "/Data", prog + "/current");
    Publish(41, {{"current\\f.txt", "v41"}});
    SetLast("041");
    EXPECT_EQ(Run(40), UpdateResult::kUpdateDone);
    EXPECT_EQ(ReadFile(prog + "/Data/f.txt"), "v41");
}

// PublishRaw signs the bytes as they are, so these packages pass the signature check and must be
// refused for their content.
TEST_F(UpdateFixture, AnIndexThatDisagreesWithItsDataIsRefused)
{
    const std::string a = Packed("alpha"), b = Packed("bravo!");
    // In the shifted case one packed size is one too large and the other one too small, so their
    // sum still fits the data and only unpacking reveals the error. The last two cases declare 4
    // and 6 bytes for the five of "alpha".
    const struct {
        const char* what;
        std::string index;
        std::string data;
    } cases[] = {
        {"count above the lines", "3\r\n" + Line("a.txt", a.size(), 5) + "\r\n", a},
        {"count below the lines", Index({Line("a.txt", a.size(), 5)}) + Line("b.txt", b.size(), 6) + "\r\n", a + b},
        {"size not a number", Index({"a.txt(0000000x,00000005"}), a},
        {"data longer than the index says", Index({Line("a.txt", a.size(), 5)}), a + b},
        {"data shorter than the index says", Index({Line("a.txt", a.size(), 5), Line("b.txt", b.size(), 6)}), a},
        {"packed sizes shifted", Index({Line("a.txt", a.size() + 1, 5), Line("b.txt", b.size() - 1, 6)}), a + b},
        {"not a zlib stream", Index({Line("a.txt", 5, 5)}), "alpha"},
        {"unpacked size too small", Index({Line("a.txt", a.size(), 4)}), a},
        {"unpacked size too large", Index({Line("a.txt", a.size(), 6)}), a},
    };
    for (const auto& c : cases) {
        PublishRaw(41, c.index, c.data);
        SetLast("041");
        EXPECT_EQ(Run(40), UpdateResult::kUpdatePackageError) << c.what;
        EXPECT_EQ(ReadFile(prog + "/ver.dat"), kVerDat) << c.what;
    }
}

TEST_F(UpdateFixture, AFileThatCannotBeWrittenFailsTheRun)
{
    // A folder bearing the name of a packaged file blocks the write even when the tests run as
    // root, which a read-only file would not.
    fs::create_directories(prog + "/blocked");
    WriteFile(prog + "/keep.txt", "old");
    // blocked stands first in the package, so keep.txt must still be old after the failure, and
    // run.sh must neither be installed nor run.
    Publish(41, {{"blocked", "x"}, {"keep.txt", "new"}, {"run.sh", Script("touch ran")}}, "R run.sh");
    SetLast("041");
    EXPECT_EQ(Run(40), UpdateResult::kUpdateFileError);
    EXPECT_EQ(ReadFile(prog + "/ver.dat"), kVerDat);
    EXPECT_EQ(ReadFile(prog + "/keep.txt"), "old");
    EXPECT_EQ(Installed(), (std::vector<std::string>{"blocked", "keep.txt", "ver.dat"}));
}

TEST_F(UpdateFixture, ThePublishersToolMakesARevisionTheUpdaterInstalls)
{
    // The key and the command list lie beside the release folder so that they are not packed with
    // it; the count of 2 checked below covers Nucleo1 and post.sh.
    WriteFile(temp / "key.pem", Publisher().privatePem);
    WriteFile(temp / "release/Nucleo/Nucleo1", "texts");
    WriteFile(temp / "release/post.sh", Script("echo done > post.txt"));
    WriteFile(temp / "commands.txt", "* after the install\r\nR post.sh\r\n");
    // Named strings keep the pointers in argv valid until the tool has been started.
    const std::string key = temp / "key.pem", folder = temp / "release", commands = temp / "commands.txt";
    const char* argv[] = {PV_PUBLISH_TOOL, folder.c_str(), "41", key.c_str(), www.c_str(), commands.c_str(), nullptr};
    pid_t pid = -1;
    ASSERT_EQ(posix_spawn(&pid, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    // A failed waitpid leaves -1 here, which WIFEXITED does not take for a normal exit. The status
    // matters because posix_spawn returning 0 only means that the tool was started.
    int status = -1;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadFile(www + "/dat041n.txt").substr(0, 3), "2\r\n");
    SetLast("041");

    EXPECT_EQ(Run(40), UpdateResult::kUpdateDone);
    EXPECT_EQ(ReadFile(prog + "/Nucleo/Nucleo1"), "texts");
    EXPECT_EQ(ReadFile(prog + "/post.txt"), "done\n");
    EXPECT_EQ(ReadFile(prog + "/ver.dat"), "041\r\n2.0\r\n1.5\r\n");
}
