// Where the running program lives.
#pragma once

#include "platform/cstring.h"

namespace pv {

// Full path of the running executable.
CString ModuleFileName();
// The folder of the executable (or the one set for tests), without a trailing slash.
CString ProgramFolder();
void SetProgramFolderForTests(const char* folder);

}  // namespace pv
