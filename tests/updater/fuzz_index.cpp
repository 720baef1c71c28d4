// The index reader and the path check on arbitrary bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "updater/package_files.h"

// Parses arbitrary bytes as an index and aborts if an accepted one breaks a rule: the number of
// entries equals the leading count, sizes fit eight digits, and a path that passes
// IsSafePackagePath has no parent step, double backslash, colon or control character.
extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (const std::string s : {"2\r\nsub\\dir\\f.dat(00000123,00000456\r\na.txt(00000010x00000020 rest\r\n",
                                "1\n..\\x(00000001,00000001\n", "0\r\n", "1\nC:\\x(     123,00000001",
                                "1\r\na\rb(00000001,00000002\r\n", "1\r0\n"})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<pv::update::IndexEntry> entries;
    if (!pv::update::ParseIndex(bytes, entries)) return 0;
    if (entries.size() != size_t(std::atoi(bytes.c_str()))) std::abort();
    for (const pv::update::IndexEntry& e : entries) {
        if (e.packedSize > 99999999 || e.unpackedSize > 99999999 || e.path.Find('(') >= 0) std::abort();
        if (!pv::update::IsSafePackagePath(e.path)) continue;
        // The added backslashes let one search cover both ends as well: ".." becomes "\..\", and a
        // leading or trailing backslash becomes a double one.
        const std::string p = "\\" + e.path.str() + "\\";
        for (const char* bad : {"\\..\\", "\\\\", "/../", "\\../", "/..\\", ":"})
            if (p.find(bad) != std::string::npos) std::abort();
        for (unsigned char c : p)
            if (c < 0x20) std::abort();
    }
    return 0;
}
