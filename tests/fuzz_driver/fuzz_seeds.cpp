// Gives libFuzzer the target's own seeds, the ones the replay driver starts from.
// A run without a corpus folder works in a temporary folder filled with them and
// removed at exit; an empty corpus folder given on the command line is filled with them.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds) __attribute__((weak));

namespace {

namespace fs = std::filesystem;

std::string g_temporary;

void WriteSeeds(const fs::path& folder)
{
    std::vector<std::vector<uint8_t>> seeds;
    if (PvFuzzSeeds) PvFuzzSeeds(seeds);
    for (size_t i = 0; i < seeds.size(); ++i) {
        std::ofstream out(folder / ("seed" + std::to_string(i)), std::ios::binary);
        out.write(reinterpret_cast<const char*>(seeds[i].data()), std::streamsize(seeds[i].size()));
    }
}

void RemoveTemporary()
{
    std::error_code ec;
    fs::remove_all(g_temporary, ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    for (int i = 1; i < *argc; ++i) {
        const char* arg = (*argv)[i];
        if (arg[0] == '-') continue;
        std::error_code ec;
        if (fs::is_directory(arg, ec) && fs::is_empty(arg, ec)) WriteSeeds(arg);
        return 0;   // the first folder is the corpus libFuzzer writes to
    }
    std::string pattern = (fs::temp_directory_path() / "pvfuzz.XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 0;
    g_temporary = pattern;
    std::atexit(RemoveTemporary);
    WriteSeeds(g_temporary);
    // argv stays valid for the whole run: a copy with the folder added.
    static std::vector<char*> args;
    args.assign(*argv, *argv + *argc);
    args.push_back(g_temporary.data());
    args.push_back(nullptr);
    *argc += 1;
    *argv = args.data();
    return 0;
}
