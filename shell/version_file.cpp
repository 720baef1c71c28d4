/*
 * Reads the version lines in a fixed order and joins two of them for display.
 */
#include "shell/version_file.h"

#include "platform/file.h"

VersionLines ReadVersionFile(const char* path)
{
    VersionLines lines;
    CStdioFile f;
    if (!f.Open(path, CFile::modeRead | CFile::shareDenyNone | CFile::typeText)) return lines;
    // Reading stops at the first missing line, so the later texts stay empty.
    if (f.ReadString(lines.revision) && f.ReadString(lines.version)) f.ReadString(lines.engine);
    f.Close();
    return lines;
}

CString ReleaseText(const VersionLines& lines)
{
    return lines.version + "   R. " + lines.revision;
}
