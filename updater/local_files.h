// Whole-file reads and replacing writes in the program folder.
#pragma once

#include <string>

#include "platform/cstring.h"

namespace pv::update {

// The bytes of a file (a program path), at most `limit` of them.
bool ReadFileBytes(const CString& path, std::string& bytes, size_t limit = std::string::npos);

// Writes the bytes to a new file beside fsTarget and renames it over fsTarget, so
// that a failed write never leaves a half-written target. A replaced file keeps
// its mode bits.
bool ReplaceFile(const std::string& fsTarget, const std::string& bytes);

// True when fsPath, with every symbolic link on its way followed, lies below fsFolder.
bool LiesInside(const std::string& fsFolder, const std::string& fsPath);

}  // namespace pv::update
