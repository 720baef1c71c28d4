/*
 * Exercises the file layer on a real temporary folder: paths in the wrong case or with
 * backslashes, reading and writing, folder functions, and replacing a whole file at once. The
 * replacing tests look at the disk with plain system calls and streams instead of the layer under
 * test, so that an error there cannot hide itself. File mode mask and size limit belong to the
 * process, so the tests that change them do so for a limited stretch.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file.h"
#include "platform/module.h"
#include "tests/file_size_limit.h"

namespace {

// Gives each test a fresh folder with a small program tree in mixed case. Path builds the names
// handed to the code under test; m_root is used for what should really be on disk.
class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path().toStdString();
        // Comes first because an ofstream creates no folders. The streams are temporaries, closed
        // at the end of their statements, so the files are complete when a test starts.
        pv::CreateDirectories((m_root + "/Program/Nucleo").c_str());
        std::ofstream(m_root + "/Program/Preferencias.dat") << "01";
        std::ofstream(m_root + "/Program/Nucleo/Nucleo.inx") << "000000";
    }
    CString Path(const char* rel) const { return CString(m_root.c_str()) + rel; }

    QTemporaryDir m_dir;
    std::string m_root;
};

}  // namespace

TEST_F(FileTest, ResolverMatchesCaseAndBackslashes)
{
    // Parts that exist take their spelling from the disk. From the first missing part on, the name
    // stays as written, so a new file lands in the existing "/Program" and not in a second
    // "/program".
    struct Case { const char* written; const char* found; } cases[] = {
        {"/Program/Preferencias.dat", "/Program/Preferencias.dat"},
        {"/program/preferencias.dat", "/Program/Preferencias.dat"},
        {"\\PROGRAM\\nucleo\\NUCLEO.INX", "/Program/Nucleo/Nucleo.inx"},
        {"/program/Nucleo/Nuevo.dat", "/Program/Nucleo/Nuevo.dat"},
        {"/program/Falta/Nuevo.dat", "/Program/Falta/Nuevo.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pv::ResolvePath(Path(c.written)), m_root + c.found) << c.written;
}

TEST_F(FileTest, WriteReadSeekAndStatus)
{
    CFile f;
    ASSERT_TRUE(f.Open(Path("\\program\\data.bin"), CFile::modeCreate | CFile::modeWrite));
    EXPECT_TRUE(f.Write("0123456789", 10));
    EXPECT_TRUE(f.Close());
    ASSERT_TRUE(f.Open(Path("/Program/DATA.BIN"), CFile::modeRead | CFile::shareDenyNone));
    EXPECT_EQ(f.GetLength(), 10);
    // Seek returns the new position, 10 - 3 = 7. Read then gives the 3 bytes left although 8 were
    // asked for, and the zeroed buffer ends the string.
    EXPECT_EQ(f.Seek(-3, CFile::end), 7);
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 8), 3u);
    EXPECT_STREQ(buf, "789");
    CFileStatus st;
    ASSERT_TRUE(f.GetStatus(st));
    EXPECT_EQ(st.m_size, 10);
    f.Close();

    // modeNoTruncate keeps what is there: the length is still 10 although modeCreate is given.
    ASSERT_TRUE(f.Open(Path("/Program/data.bin"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(f.GetLength(), 10);
    f.Close();
    EXPECT_TRUE(CFile::Rename(Path("/program/data.bin"), Path("/Program/moved.bin")));
    EXPECT_TRUE(pv::FileExists(Path("/program/MOVED.bin")));
    EXPECT_TRUE(CFile::Remove(Path("/program/moved.bin")));
    EXPECT_FALSE(pv::FileExists(Path("/Program/moved.bin")));
    EXPECT_FALSE(f.Open(Path("/Program/missing.bin"), CFile::modeRead));
    // The system itself lets a folder be opened for reading, so CFile has to refuse it.
    EXPECT_FALSE(f.Open(Path("/Program/Nucleo"), CFile::modeRead));
}

TEST_F(FileTest, TextLinesDropTheirEnds)
{
    // Covers both line ends, an empty line in the middle, which must not end the loop, and a last
    // line without an end.
    std::ofstream(m_root + "/Program/lines.txt", std::ios::binary) << "uno\r\ndos\n\ntres";
    CStdioFile f;
    ASSERT_TRUE(f.Open(Path("/program/LINES.txt"), CFile::modeRead));
    std::vector<std::string> lines;
    CString line;
    while (f.ReadString(line)) lines.push_back(line.str());
    EXPECT_EQ(lines, (std::vector<std::string>{"uno", "dos", "", "tres"}));
}

TEST_F(FileTest, FoldersAndSearch)
{
    EXPECT_FALSE(pv::CreateDirectory(Path("/Program/Nucleo")));
    EXPECT_TRUE(pv::CreateDirectory(Path("/Program/Calculos")));
    EXPECT_TRUE(pv::IsDirectory(Path("/program/calculos")));
    std::ofstream(m_root + "/Program/a.TXT") << "";
    std::ofstream(m_root + "/Program/b.txt") << "";
    // The pattern ignores case, so a.TXT is found as well; the results are bare names.
    std::vector<CString> found = pv::FindFiles(Path("/program"), "*.txt");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], "a.TXT");
    EXPECT_EQ(found[1], "b.txt");
    EXPECT_TRUE(pv::CreateDirectories(Path("/Program/Calculos/P/Sala 1")));
    EXPECT_TRUE(pv::RemoveDirectory(Path("/Program/Calculos/P/Sala 1")));
}

TEST(Module, ProgramFolderIsTheExecutablesFolder)
{
    CString exe = pv::ModuleFileName();
    ASSERT_FALSE(exe.IsEmpty());
    // Holds only if the folder comes without a trailing slash.
    EXPECT_EQ(pv::ProgramFolder() + "/" + exe.Mid(exe.ReverseFind('/') + 1), exe);
    pv::SetProgramFolderForTests("/tmp/elsewhere");
    EXPECT_EQ(pv::ProgramFolder(), "/tmp/elsewhere");
    pv::SetProgramFolderForTests("");
}

namespace {

// lstat looks at a link itself and not at its target. The mask drops the file type bits, and -1
// means there is no such file.
int ModeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

std::string Contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names in a folder, sorted.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST_F(FileTest, ReplacingWritesMakeTheirOwnNewFileAndKeepTheMode)
{
    // Replacing keeps the old file's mode. A file nobody may write is refused and keeps its
    // contents, while a single write bit, here the group's in 0464, is enough for it to be
    // replaced.
    const struct {
        const char* what;
        int oldMode;   // -1: no old file
        int result;
        int modeAfter;
        const char* contentAfter;
    } cases[] = {
        {"new file", -1, pv::kReplaced, 0644, "new"},
        {"private file", 0600, pv::kReplaced, 0600, "new"},
        {"shared file", 0664, pv::kReplaced, 0664, "new"},
        {"read-only file", 0444, pv::kReplaceReadOnly, 0444, "old"},
        {"read-only for all but the group", 0464, pv::kReplaced, 0464, "new"},
    };
    // A fixed mask makes the new file's mode predictable: 0666 without 022 is 0644. The loop uses
    // EXPECT and not ASSERT, so the old mask is restored even after a failure.
    const mode_t oldMask = ::umask(022);
    for (const auto& c : cases) {
        const std::string folder = m_root + "/modes";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        const std::string target = folder + "/file.dat";
        if (c.oldMode >= 0) {
            // The mode is set by chmod after writing because the mask would cut it at creation,
            // turning 0664 into 0644.
            std::ofstream(target) << "old";
            ::chmod(target.c_str(), mode_t(c.oldMode));
        }
        EXPECT_EQ(pv::ReplaceFileBytes(target, "new"), c.result) << c.what;
        EXPECT_EQ(ModeOf(target), c.modeAfter) << c.what;
        EXPECT_EQ(Contents(target), c.contentAfter) << c.what;
        EXPECT_EQ(Names(folder), std::vector<std::string>{"file.dat"}) << c.what << ": nothing left beside";
    }
    ::umask(oldMask);
}

TEST_F(FileTest, ReplacingWritesNeverFollowALinkBesideTheTarget)
{
    const std::string target = m_root + "/project.pro";
    const std::string victim = m_root + "/victim.txt";
    std::ofstream(target) << "old";
    std::ofstream(victim) << "keep";
    // Links at the names a temporary file could be expected to take.
    for (const std::string& name : {target + ".tmp~", target + "." + std::to_string(::getpid()) + "_0.tmp~",
                                    target + "." + std::to_string(::getpid()) + "_1.tmp~"})
        std::filesystem::create_symlink(victim, name);
    // Three rounds, so that a name built from a running number would meet the links too. A write
    // through one of them would change the victim.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(pv::ReplaceFileBytes(target, "new " + std::to_string(i)), pv::kReplaced);
    EXPECT_EQ(Contents(victim), "keep");
    EXPECT_EQ(Contents(target), "new 2");
    EXPECT_FALSE(std::filesystem::is_symlink(target));
}

TEST_F(FileTest, AFailedReplacingWriteLeavesTheOldFile)
{
    const std::string target = m_root + "/big.dat";
    std::ofstream(target) << "old";
    {
        // The limit makes the write of 5000 bytes fail part way. The inner scope lifts it before
        // the checks.
        pvtest::FileSizeLimit full(1000);
        EXPECT_EQ(pv::ReplaceFileBytes(target, std::string(5000, 'x')), pv::kReplaceWriteFailed);
    }
    EXPECT_EQ(Contents(target), "old");
    EXPECT_EQ(pv::ReplaceFileBytes(m_root + "/no/such/folder/x.dat", "x"), pv::kReplaceCannotCreate);
    // Neither a half-written temporary file nor the missing "no" folder may be left. Capitals sort
    // before small letters, so "Program" comes first.
    EXPECT_EQ(Names(m_root), (std::vector<std::string>{"Program", "big.dat"}));
}
