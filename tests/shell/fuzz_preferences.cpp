// "Preferencias.dat" as a user's folder may hold it: what is read is written back
// and read again unchanged.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "shell/preferences.h"

namespace {

bool Same(const PreferenceValues& a, const PreferenceValues& b)
{
    if (a.language != b.language) return false;
    for (int i = 0; i < kRecentFileCount; ++i)
        if (a.recent[i].str() != b.recent[i].str()) return false;
    for (int i = 0; i < kStoredReportOptions; ++i)
        if (a.reportOptions[i] != b.reportOptions[i]) return false;
    return true;
}

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    // The seeds cover a full file, one with blank lines, bare line feeds, an empty file and a
    // negative language.
    for (const std::string s : {"01\r\nC:\\OBRAS\\A.PRO\r\n/home/ana/b.pro\r\n\r\n\r\n1111111111100",
                                "00\r\n\r\n\r\n\r\n\r\n", "2\nX.PRO\n", "", "-7\r\n"})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PreferenceValues first;
    // Refusing the input is a valid outcome, so only accepted contents are checked further.
    if (!ParsePreferences(std::string(reinterpret_cast<const char*>(data), size), first)) return 0;
    // An accepted option must be a single decimal digit; aborting is how a broken rule is reported
    // to the fuzzer.
    for (int i = 0; i < kStoredReportOptions; ++i)
        if (first.reportOptions[i] < 0 || first.reportOptions[i] > 9) std::abort();
    PreferenceValues again;
    // The two parsed values are compared, not the bytes, since the input may use other line ends
    // than the writer does.
    if (!ParsePreferences(SerializePreferences(first), again) || !Same(first, again)) std::abort();
    return 0;
}
