// The program's reader of "ver.dat" on any file contents: three lines at most, none
// holding a line end.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/version_file.h"
#include "tests/fuzz_driver/fuzz_file.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (const std::string s : {"012\r\n2.0\r\n1.5\r\n", "7\n2.0\n", "045", "\r\n\r\n\r\n\r\n"})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = pvtest::WriteFuzzFile("ver.dat", data, size);
    const VersionLines lines = ReadVersionFile(path.c_str());
    for (const CString* line : {&lines.revision, &lines.version, &lines.engine})
        if (line->str().find('\n') != std::string::npos || line->GetLength() > int(size)) std::abort();
    if (lines.engine.GetLength() + lines.version.GetLength() + lines.revision.GetLength() > int(size)) std::abort();
    return 0;
}
