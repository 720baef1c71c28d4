// Where the program's data lives, worked out from the executable's path.
#pragma once

#include "platform/cstring.h"

// The folder of an executable path: up to its last separator ("\" or "/").
CString ExecutableFolderOf(const CString& exePath);
// The part before "\release\" (which wins), else before "\debug\", else the executable's
// folder. The tokens are found without regard to case and with either separator; the
// result keeps the path's own letters, so that it names the folder on a case-sensitive
// file system.
CString ProgramFolderOf(const CString& exePath);
// The program folder of the running program, by the rule above (a folder set for tests
// stands in for the executable's own).
CString RunningProgramFolder();
// Path and base name of the language files of a language (0 Spanish, 1 English,
// 2 Portuguese) in a program folder.
CString LanguageFileBase(const CString& programFolder, int language);
