/*
 * Converts the preferences between a value structure and their text form, reads and writes that
 * text as a file, and keeps the list of recent projects in order. The text is positional: a
 * language line, one line per recent file, then one character per report switch. Parser and
 * serializer must therefore change together.
 */
#include "shell/preferences.h"

#include "platform/file.h"

#include <algorithm>

namespace {

// Splits off the next line (without LF or CR LF); FALSE at the end of the bytes.
BOOL NextLine(const std::string& bytes, size_t& pos, CString& line)
{
    // For "AB\r\nC" the LF is at 3, the CR shortens the line to "AB", and pos moves on to 4. A
    // last line without LF is returned too.
    if (pos >= bytes.size()) return FALSE;
    size_t end = bytes.find('\n', pos);
    size_t stop = end == std::string::npos ? bytes.size() : end;
    size_t len = stop - pos;
    if (len > 0 && bytes[stop - 1] == '\r') --len;
    line = CString(bytes.substr(pos, len));
    pos = end == std::string::npos ? bytes.size() : end + 1;
    return TRUE;
}

}  // namespace

BOOL ParsePreferences(const std::string& bytes, PreferenceValues& values)
{
    size_t pos = 0;
    CString line;
    if (!NextLine(bytes, pos, line)) return FALSE;
    values.language = pv::ParseInt(line);
    for (int i = 0; i < kRecentFileCount; ++i) {
        if (!NextLine(bytes, pos, line)) return TRUE;
        values.recent[i] = line;
    }
    // The switches follow without separators; a character that is not a digit counts as 0.
    for (int i = 0; i < kStoredReportOptions && pos < bytes.size(); ++i, ++pos) {
        char c = bytes[pos];
        values.reportOptions[i] = c >= '0' && c <= '9' ? c - '0' : 0;
    }
    return TRUE;
}

std::string SerializePreferences(const PreferenceValues& values)
{
    CString out;
    out.Format("%02d\r\n", values.language);
    // Empty entries are written as empty lines, since a skipped one would shift all that follows.
    for (const CString& r : values.recent) out += r + "\r\n";
    for (int i = 0; i < kStoredReportOptions; ++i) {
        CString digit;
        digit.Format("%d", values.reportOptions[i]);
        // Exactly one character per switch keeps the positions the parser relies on.
        out += digit[0];
    }
    return out.str();
}

BOOL ReadPreferencesFile(const char* path, PreferenceValues& values, BOOL& languageRead)
{
    languageRead = FALSE;
    CFile f;
    if (!f.Open(path, CFile::modeRead | CFile::shareDenyNone)) return FALSE;
    std::string bytes;
    char buf[4096];
    for (UINT n; (n = f.Read(buf, sizeof buf)) > 0;) bytes.append(buf, n);
    f.Close();
    // The file can open and still hold no language line, for instance when empty: the result is
    // then TRUE with languageRead FALSE.
    languageRead = ParsePreferences(bytes, values);
    return TRUE;
}

BOOL WritePreferencesFile(const char* path, const PreferenceValues& values)
{
    return pv::ReplaceFileBytes(pv::ResolvePath(path), SerializePreferences(values)) == pv::kReplaced;
}

void AddRecentFile(CString recent[kRecentFileCount], int position, const CString& path)
{
    // With A B C D, position 2 gives C A B D, while -1 with E gives E A B C and D drops out.
    if (position < 0 || position >= kRecentFileCount) {
        for (int i = kRecentFileCount - 1; i > 0; --i) recent[i] = recent[i - 1];
        recent[0] = path;
        return;
    }
    CString moved = recent[position];
    for (int i = position; i > 0; --i) recent[i] = recent[i - 1];
    recent[0] = moved;
}

int FindRecentFile(const CString recent[kRecentFileCount], const CString& path)
{
    int found = -1;
    for (int i = 0; i < kRecentFileCount; ++i)
        if (recent[i] == path) found = i;
    return found;
}

CString FileNameOf(const CString& path)
{
    int cut = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return cut < 0 ? path : path.Mid(cut + 1);
}
