/*
 * Writes language files with predictable texts and makes them current while a fixture object
 * lives. Each language is a pair: the .dat file holds the texts one after another and the .inx
 * file holds their byte offsets. The destructors undo the global settings before the temporary
 * folder is removed.
 */
#include "tests/shell/shell_fixture.h"

#include <gtest/gtest.h>

#include <QDir>

#include <fstream>
#include <sstream>

#include "lib/KPWDLL.h"
#include "platform/module.h"

namespace pv::testing {

void WriteNumberedLanguage(const std::string& base, const char* prefix)
{
    std::string index, texts;
    char field[16];
    for (int n = 0; n < 600; ++n) {
        // Offsets are six digits with leading zeros: "T0" and its line end take 4 bytes, so text 1
        // starts at 000004 and text 10 at 000040.
        std::snprintf(field, sizeof field, "%06d", int(texts.size()));
        index += field;
        texts += prefix + std::to_string(n) + "\r\n";
    }
    // A final offset marks the end of the last text, making 601 entries for 600 texts.
    std::snprintf(field, sizeof field, "%06d", int(texts.size()));
    index += field;
    // Binary mode keeps the line ends at two bytes, on which the offsets depend.
    std::ofstream(base + ".inx", std::ios::binary) << index;
    std::ofstream(base + ".dat", std::ios::binary) << texts;
}

NumberedLanguage::NumberedLanguage()
{
    std::string base = m_dir.path().toStdString() + "/Nucleo";
    WriteNumberedLanguage(base, "T");
    KPWidioma = base.c_str();
}

NumberedLanguage::~NumberedLanguage()
{
    KPWidioma.Empty();
}

ProgramFolderFixture::ProgramFolderFixture()
{
    QDir(m_dir.path()).mkpath("Nucleo");
    std::string nucleo = m_dir.path().toStdString() + "/Nucleo/";
    WriteNumberedLanguage(nucleo + "Nucleo", "T");
    WriteNumberedLanguage(nucleo + "Nucleo1", "E");
    pv::SetProgramFolderForTests(Path());
}

ProgramFolderFixture::~ProgramFolderFixture()
{
    // The body runs before m_dir is destroyed, so the program folder never points at a deleted
    // directory.
    pv::SetProgramFolderForTests("");
    KPWidioma.Empty();
}

CString ProgramFolderFixture::Path() const
{
    return CString(m_dir.path().toStdString());
}

std::string ProgramFolderFixture::Read(const char* name) const
{
    std::ifstream in(std::string(File(name)), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void ProgramFolderFixture::Write(const char* name, const std::string& bytes) const
{
    std::ofstream(std::string(File(name)), std::ios::binary) << bytes;
}

}  // namespace pv::testing
