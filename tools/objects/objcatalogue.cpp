// Writes the object catalogue's list files from a UTF-8 table:
//   objcatalogue <catalogue.tsv> <folder>
// Table columns: figure, name in languages 0, 1 and 2, default size x, y, z (metres).
// Written: Objetos.fig, Objetos.dat, Objetos1.dat, Objetos2.dat (Windows-1252)
// and defsize.dat, one CR LF line per object in table order.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <QString>

#include "platform/cstring.h"

namespace {

// Prints the reason to the error stream and ends the program with exit code 1, so callers need no
// path for a failed check.
[[noreturn]] void Fail(const std::string& what)
{
    std::cerr << "objcatalogue: " << what << "\n";
    std::exit(1);
}

// A tab at the very end adds no empty cell: "a\tb\t" gives two cells, so a row with an empty last
// column has six and is refused in main.
std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    return cells;
}

// Converts and then reads the result back. A character that doesn't survive the round trip stops
// the program, so no altered name reaches a list file.
std::string To1252(const std::string& utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    const CString bytes = CString::FromUnicode(text);
    if (bytes.ToUnicode() != text)
        Fail("not a Windows-1252 text: " + utf8);
    return bytes.str();
}

// x in columns 0-4, y in 6-10, z in 12-16.
std::string SizeLine(const std::vector<std::string>& cells)
{
    char line[64];
    const double x = pv::ParseDouble(cells[4].c_str());
    const double y = pv::ParseDouble(cells[5].c_str());
    const double z = pv::ParseDouble(cells[6].c_str());
    std::snprintf(line, sizeof line, "%5.2f %5.2f %5.2f", x, y, z);
    if (std::string(line).size() != 17 || x <= 0 || y <= 0 || z <= 0)
        Fail("size out of range: " + cells[0]);
    return line;
}

void Save(const std::string& path, const std::vector<std::string>& lines)
{
    // Binary mode keeps the CR LF written below exactly as it is on each platform.
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines)
        out << l << "\r\n";
    // A failed open also leaves the stream in error, so this one test covers opening and writing.
    if (!out.flush())
        Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        Fail("usage: objcatalogue <catalogue.tsv> <folder>");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
        Fail(std::string("cannot read ") + argv[1]);
    std::vector<std::string> figures, names[3], sizes;
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        // The first line that is neither blank nor a # comment is taken as the column titles and
        // dropped unchecked.
        if (header) {
            header = false;
            continue;
        }
        const std::vector<std::string> cells = Split(line);
        if (cells.size() != 7)
            Fail("seven columns expected: " + line);
        figures.push_back(cells[0]);
        for (int k = 0; k < 3; ++k)
            names[k].push_back(To1252(cells[size_t(1 + k)]));
        sizes.push_back(SizeLine(cells));
    }
    // Saving starts after the whole table has passed its checks, so a bad row leaves the old files
    // untouched.
    const std::string folder = argv[2];
    Save(folder + "/Objetos.fig", figures);
    Save(folder + "/Objetos.dat", names[0]);
    Save(folder + "/Objetos1.dat", names[1]);
    Save(folder + "/Objetos2.dat", names[2]);
    Save(folder + "/defsize.dat", sizes);
    return 0;
}
