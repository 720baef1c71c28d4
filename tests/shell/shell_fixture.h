// Test fixtures of the shell: language files whose text n reads "<prefix><n>", and a
// temporary program folder holding them.
#pragma once

#include <QTemporaryDir>

#include <string>

#include "platform/cstring.h"

namespace pv::testing {

// Writes base + ".inx" and base + ".dat" with texts 0 .. 599 reading prefix + n.
void WriteNumberedLanguage(const std::string& base, const char* prefix);

// Language 0 "T<n>" in a temporary folder, made current for the object's life.
class NumberedLanguage {
public:
    NumberedLanguage();
    ~NumberedLanguage();

private:
    QTemporaryDir m_dir;
};

// A temporary program folder with "Nucleo\Nucleo" ("T<n>") and "Nucleo\Nucleo1" ("E<n>")
// and nothing else; the program folder of the running program while the object lives.
class ProgramFolderFixture {
public:
    ProgramFolderFixture();
    ~ProgramFolderFixture();
    CString Path() const;
    CString File(const char* name) const { return Path() + "/" + name; }
    std::string Read(const char* name) const;
    void Write(const char* name, const std::string& bytes) const;

private:
    QTemporaryDir m_dir;
};

}  // namespace pv::testing
