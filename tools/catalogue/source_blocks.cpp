/*
 * Splits source text line by line into blocks of key and value pairs, kept in file order and
 * looked up by linear search. ReadSourceFile loads the whole file, passes it to ParseSourceBlocks
 * and puts the path before its message. Blocks are appended to the caller's vector, and those
 * parsed before a bad line stay there.
 */
#include "tools/catalogue/source_blocks.h"

#include <fstream>
#include <sstream>

#include "platform/cstring.h"

namespace {

std::string Trim(const std::string& s)
{
    // The carriage return counts as blank because files are opened in binary mode and may bring CR
    // LF endings.
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::string SourceBlock::Get(const std::string& key) const
{
    // The first of duplicate keys wins.
    for (const auto& [k, v] : values)
        if (k == key) return v;
    return "";
}

double SourceBlock::Number(const std::string& key) const { return pv::ParseDouble(Get(key).c_str()); }

bool ParseSourceBlocks(const std::string& text, std::vector<SourceBlock>& blocks, std::string& error)
{
    std::istringstream in(text);
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            blocks.push_back({Trim(line.substr(1, line.size() - 2)), {}});
            continue;
        }
        // Only the first "=" divides, so "a = b=c" has the value "b=c".
        const size_t eq = line.find('=');
        if (eq == std::string::npos || blocks.empty()) {
            error = "line " + std::to_string(number) + ": " + line;
            return false;
        }
        blocks.back().values.emplace_back(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)));
    }
    return true;
}

bool ReadSourceFile(const std::string& path, std::vector<SourceBlock>& blocks, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (!ParseSourceBlocks(text.str(), blocks, error)) {
        error = path + ", " + error;
        return false;
    }
    return true;
}
