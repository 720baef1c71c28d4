#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>

#include "platform/file.h"
#include "platform/module.h"

namespace {

class FileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path().toStdString();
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
    EXPECT_EQ(f.Seek(-3, CFile::end), 7);
    char buf[8] = {};
    EXPECT_EQ(f.Read(buf, 8), 3u);
    EXPECT_STREQ(buf, "789");
    CFileStatus st;
    ASSERT_TRUE(f.GetStatus(st));
    EXPECT_EQ(st.m_size, 10);
    f.Close();

    ASSERT_TRUE(f.Open(Path("/Program/data.bin"), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(f.GetLength(), 10);
    f.Close();
    EXPECT_TRUE(CFile::Rename(Path("/program/data.bin"), Path("/Program/moved.bin")));
    EXPECT_TRUE(pv::FileExists(Path("/program/MOVED.bin")));
    EXPECT_TRUE(CFile::Remove(Path("/program/moved.bin")));
    EXPECT_FALSE(pv::FileExists(Path("/Program/moved.bin")));
    EXPECT_FALSE(f.Open(Path("/Program/missing.bin"), CFile::modeRead));
    EXPECT_FALSE(f.Open(Path("/Program/Nucleo"), CFile::modeRead));
}

TEST_F(FileTest, TextLinesDropTheirEnds)
{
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
    EXPECT_EQ(pv::ProgramFolder() + "/" + exe.Mid(exe.ReverseFind('/') + 1), exe);
    pv::SetProgramFolderForTests("/tmp/elsewhere");
    EXPECT_EQ(pv::ProgramFolder(), "/tmp/elsewhere");
    pv::SetProgramFolderForTests("");
}
