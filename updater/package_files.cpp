/*
 * Turns the text files of an update into values, working on bytes already in memory. The index is
 * read strictly, and a malformed line fails the whole of it, whereas unknown lines of a command
 * file are skipped. SplitLines serves both, differing only in how it treats stray CRs. The path
 * check and the index reader are separate: ParseIndex does not call IsSafePackagePath, so its
 * callers have to apply it to the paths.
 */
#include "updater/package_files.h"

#include <cstdio>

namespace pv::update {

namespace {

// Text lines as a text-mode read gives them: LF or CR LF ends a line, and any other
// CR is a character of its line. With dropEveryCr, every CR goes.
std::vector<std::string> SplitLines(const std::string& bytes, bool dropEveryCr)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r' || (!dropEveryCr && (i + 1 == bytes.size() || bytes[i + 1] != '\n')))
            lines.back() += c;
    }
    // A final line end opens one empty line, which is dropped; "a\n\n" still gives "a" and an
    // empty line.
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Blanks, then at least one digit, up to the end of the field.
bool ParseSizeField(const std::string& field, uint32_t& value)
{
    size_t i = 0;
    while (i < field.size() && field[i] == ' ') ++i;
    if (i == field.size()) return false;
    value = 0;
    for (; i < field.size(); ++i) {
        if (!IsDigit(field[i])) return false;
        // Callers pass at most 8 characters, so the largest value, 99999999, fits in 32 bits.
        value = value * 10 + uint32_t(field[i] - '0');
    }
    return true;
}

bool ParseCount(const std::string& line, size_t& count)
{
    size_t i = 0, end = line.size();
    while (i < end && line[i] == ' ') ++i;
    while (end > i && line[end - 1] == ' ') --end;
    if (i == end || end - i > 6) return false;
    count = 0;
    for (; i < end; ++i) {
        if (!IsDigit(line[i])) return false;
        count = count * 10 + size_t(line[i] - '0');
    }
    return true;
}

bool ParseIndexLine(const std::string& line, IndexEntry& entry)
{
    const size_t open = line.find('(');
    // The sizes take 8 characters each with one between them, from open + 1 to open + 17. For
    // "a.txt(" open is 5, so the line needs at least 23 characters.
    if (open == std::string::npos || line.size() < open + 18) return false;
    entry.path = CString(line.substr(0, open));
    return ParseSizeField(line.substr(open + 1, 8), entry.packedSize) &&
           ParseSizeField(line.substr(open + 10, 8), entry.unpackedSize);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int ParseLeadingNumber(const std::string& bytes, int count)
{
    return pv::ParseInt(bytes.substr(0, size_t(count)).c_str());
}

PackageSizes ParseSizesFile(const std::string& bytes)
{
    PackageSizes s;
    // A field beyond the end of a short file counts as 0.
    auto field = [&](size_t at) { return bytes.size() > at ? pv::ParseInt(bytes.substr(at, 8).c_str()) : 0; };
    s.n = field(0);
    s.d = field(8);
    s.e = field(16);
    return s;
}

bool ParseIndex(const std::string& bytes, std::vector<IndexEntry>& entries)
{
    entries.clear();
    const std::vector<std::string> lines = SplitLines(bytes, false);
    size_t count = 0;
    // The first line is the count, so at most lines.size() - 1 entries can follow.
    if (lines.empty() || !ParseCount(lines[0], count) || count > lines.size() - 1) return false;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (i > count) {
            // After the counted entries only empty lines may follow. On failure, entries may
            // already hold the earlier lines, so the result has to be checked first.
            if (!lines[i].empty()) return false;
            continue;
        }
        IndexEntry entry;
        if (!ParseIndexLine(lines[i], entry)) return false;
        entries.push_back(entry);
    }
    return true;
}

std::vector<PackageCommand> ParseCommands(const std::string& bytes)
{
    std::vector<PackageCommand> commands;
    for (const std::string& line : SplitLines(bytes, true)) {
        if (line.empty() || (line[0] != 'R' && line[0] != 'W')) continue;
        size_t start = 1;
        while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
        if (start == line.size()) continue;
        commands.push_back({line[0], CString(line.substr(start))});
    }
    return commands;
}

bool IsSafePackagePath(const CString& path)
{
    const std::string& p = path.str();
    if (p.empty() || p[0] == '\\' || p[0] == '/') return false;
    std::string segment;
    for (size_t i = 0; i <= p.size(); ++i) {
        // An imagined backslash after the end closes the last segment too. "bin\tool.exe" passes,
        // while "bin\" leaves an empty segment and is refused, as is "a\..\b".
        const char c = i < p.size() ? p[i] : '\\';
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ':') return false;
        if (c != '\\' && c != '/') {
            segment += c;
            continue;
        }
        if (segment.empty() || segment == "..") return false;
        segment.clear();
    }
    return true;
}

std::string ReplaceRevisionLine(const std::string& verDat, int revision)
{
    char first[16];
    std::snprintf(first, sizeof first, "%03d", revision);
    size_t end = verDat.find('\n');
    if (end == std::string::npos) return first;
    // Stepping back over the CR keeps the line ending as it was: "041\r\nx" with revision 42
    // becomes "042\r\nx".
    if (end > 0 && verDat[end - 1] == '\r') --end;
    return first + verDat.substr(end);
}

bool ParseBaseUrl(const std::string& bytes, CString& url)
{
    std::string s = bytes.substr(0, 259);
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    s = s.substr(b, e - b);
    for (char c : s)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    // The lower-case copy serves only to recognise the scheme; url receives the address in its own
    // case.
    CString lower(s);
    lower.MakeLower();
    size_t rest = 0;
    if (lower.Find("http://") == 0)
        rest = 7;
    else if (lower.Find("https://") == 0)
        rest = 8;
    if (rest == 0 || s.size() == rest || s[rest] == '/') return false;
    url = CString(s);
    return true;
}

}  // namespace pv::update
