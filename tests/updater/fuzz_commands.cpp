// The command-file reader on arbitrary bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "updater/package_files.h"

// Feeds arbitrary bytes to ParseCommands and aborts, which the fuzzer reports as a crash, if a
// returned command has a kind other than R or W, or a path that is empty, starts with a space or
// holds a CR or LF.
extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (const std::string s : {"* comment\r\nR setup.sh\r\nX other\r\nW%HOME%\\bin\\a\r\n", "R\n\nW", "RR\rW\r\n*"})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const pv::update::PackageCommand& c : pv::update::ParseCommands(bytes)) {
        if ((c.kind != 'R' && c.kind != 'W') || c.path.IsEmpty() || c.path.Find('\r') >= 0 ||
            c.path.Find('\n') >= 0 || c.path[0] == ' ')
            std::abort();
    }
    return 0;
}
