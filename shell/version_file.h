// "ver.dat" of the program folder: the installed revision, the version text and the
// DXF engine's version text, one per line.
#pragma once

#include "platform/cstring.h"

struct VersionLines {
    CString revision, version, engine;
};

// Missing lines (or a missing file) read as empty.
VersionLines ReadVersionFile(const char* path);
// The About box's release text: version, "   R. ", revision.
CString ReleaseText(const VersionLines& lines);
