// The two files a run reads before any signature is checked: a revision's sizes file
// and "last.txt".
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "updater/package_files.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (const std::string s : {"00000123000045600000789", "     123    4567       8\r\n", "042\r\n", "7\n",
                                "-0000001999999999999999", "abc"})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Eight characters hold no more than eight digits or a sign and seven.
    const pv::update::PackageSizes sizes = pv::update::ParseSizesFile(bytes);
    for (long v : {sizes.n, sizes.d, sizes.e})
        if (v < -9999999 || v > 99999999) std::abort();
    const int newest = pv::update::ParseLeadingNumber(bytes, 3);
    if (newest < -99 || newest > 999) std::abort();
    return 0;
}
