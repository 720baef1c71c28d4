// Writes the language files of the program from a UTF-8 table.
//
//   langfile <table.tsv> <folder> [--explanations]
//
// The table has a header line and then one row per text number: number, Spanish,
// English and Portuguese text, separated by tabs. For each language the tool
// writes an index (<base>.inx: one 6-character offset field per text number and
// one for the end of the last text) and the texts (<base>.dat: each text in
// Windows-1252 followed by CR LF). Numbers without a row get empty texts.
// With --explanations it writes the editors' explanation files instead: <base>.exi and
// <base>.exp, each text (at most 1024 bytes) followed by 6 separator bytes.

#include <QList>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "lib/kpw_texts.h"
#include "platform/cstring.h"

namespace {

constexpr int kLanguages = 3;
const char* const kBaseNames[kLanguages] = {"Nucleo", "Nucleo1", "Nucleo2"};
const char* const kLanguageNames[kLanguages] = {"Spanish", "English", "Portuguese"};
constexpr int kFieldWidth = 6;
constexpr long kMaxOffset = 999999;

using Texts = std::map<int, std::string>;  // number -> 1252 bytes

// What sets the two kinds of files apart.
struct FileKind {
    const char* indexExtension;
    const char* textExtension;
    const char* separator;
    int longest;
};
const FileKind kLanguageFiles{".inx", ".dat", "\r\n", KPW_MAX_TEXT};
const FileKind kExplanationFiles{".exi", ".exp", "\r\n----", 1024};

bool Fail(const std::string& message)
{
    std::fprintf(stderr, "langfile: %s\n", message.c_str());
    return false;
}

std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        cells.push_back(std::string());
    return cells;
}

// The text in Windows-1252; false when a character has no byte there.
bool ToCp1252(const std::string& utf8, std::string& out)
{
    out.clear();
    for (char32_t cp : QString::fromUtf8(utf8.data(), qsizetype(utf8.size())).toUcs4()) {
        const int byte = pv::UnicodeToCp1252(cp);
        if (byte < 0)
            return false;
        out += char(byte);
    }
    return true;
}

bool ParseNumber(const std::string& cell, int& n)
{
    if (cell.empty() || cell.size() > 5 || cell.find_first_not_of("0123456789") != std::string::npos)
        return false;
    n = std::stoi(cell);
    return true;
}

bool ReadTable(const char* path, int longest, Texts (&texts)[kLanguages])
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return Fail(std::string("cannot read ") + path);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (lineNo == 1 || line.empty())
            continue;
        const std::string where = std::string(path) + ":" + std::to_string(lineNo) + ": ";
        const std::vector<std::string> cells = SplitTabs(line);
        int n = 0;
        if (cells.size() != 1 + kLanguages)
            return Fail(where + "expected a number and " + std::to_string(kLanguages) + " texts");
        if (!ParseNumber(cells[0], n))
            return Fail(where + "bad text number \"" + cells[0] + "\"");
        if (texts[0].count(n))
            return Fail(where + "text " + cells[0] + " appears twice");
        for (int lang = 0; lang < kLanguages; ++lang) {
            std::string bytes;
            const std::string what = where + "text " + cells[0] + " (" + kLanguageNames[lang] + ")";
            if (!ToCp1252(cells[1 + lang], bytes))
                return Fail(what + " has a character that Windows-1252 cannot hold");
            if (int(bytes.size()) > longest)
                return Fail(what + " is " + std::to_string(bytes.size()) + " bytes; at most " +
                            std::to_string(longest) + " fit");
            texts[lang][n] = bytes;
        }
    }
    return true;
}

// Index and text bytes of one language for the numbers 0..last.
bool Build(const Texts& texts, int last, const char* separator, std::string& index, std::string& data)
{
    for (int n = 0; n <= last + 1; ++n) {
        if (long(data.size()) > kMaxOffset)
            return Fail("the texts do not fit in 6-digit offsets");
        const std::string offset = std::to_string(data.size());
        index += std::string(kFieldWidth - offset.size(), '0') + offset;
        if (n <= last) {
            const auto it = texts.find(n);
            if (it != texts.end())
                data += it->second;
            data += separator;
        }
    }
    return true;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.close();
    return out ? true : Fail("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv)
{
    const bool explanations = argc == 4 && std::string(argv[3]) == "--explanations";
    if (argc != 3 && !explanations) {
        std::fprintf(stderr, "usage: langfile <table.tsv> <folder> [--explanations]\n");
        return 2;
    }
    const FileKind& kind = explanations ? kExplanationFiles : kLanguageFiles;
    Texts texts[kLanguages];
    if (!ReadTable(argv[1], kind.longest, texts))
        return 1;
    const int last = texts[0].empty() ? -1 : texts[0].rbegin()->first;

    std::string index[kLanguages], data[kLanguages];
    for (int lang = 0; lang < kLanguages; ++lang)
        if (!Build(texts[lang], last, kind.separator, index[lang], data[lang]))
            return 1;

    const std::filesystem::path folder(argv[2]);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (int lang = 0; lang < kLanguages; ++lang) {
        const std::string base = kBaseNames[lang];
        if (!WriteFile(folder / (base + kind.indexExtension), index[lang]) ||
            !WriteFile(folder / (base + kind.textExtension), data[lang]))
            return 1;
    }
    return 0;
}
