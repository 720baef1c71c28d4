// Whole-file reads in the program folder and where a path leads.
#pragma once

#include <string>

#include "platform/cstring.h"

namespace pv::update {

// The bytes of a file (a program path), at most `limit` of them.
bool ReadFileBytes(const CString& path, std::string& bytes, size_t limit = std::string::npos);

// True when fsPath, with every symbolic link on its way followed, lies below fsFolder.
bool LiesInside(const std::string& fsFolder, const std::string& fsPath);

}  // namespace pv::update
