// Result reader on arbitrary files: the input is cut into puntos.dat, a value
// file and its flag file.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "lighting/calc_results.h"
#include "platform/file.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    // The grid, its cuts, then N = 2, M = 3, K = 2 and a 2 x 2 grid with its flags.
    std::vector<uint8_t> s = {0, 12, 32, 2, 0, 0, 0, 3, 0, 0, 0, 2, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        const uint8_t d[8] = {0, 0, 0, 0, 0, 0, uint8_t(0xf0 + i), 0x3f};
        s.insert(s.end(), d, d + 8);
    }
    s.insert(s.end(), {0, 1, 0, 0});
    seeds.push_back(s);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3) return 0;
    const std::string folder = lighting_fuzz::TempPath("results");
    pv::CreateDirectories(folder.c_str());
    // The set read (the grid, the first route or the control points), then the two cuts.
    const int kind = data[0] % 3;
    const size_t rest = size - 3;
    const size_t a = std::min<size_t>(data[1], rest), b = std::min<size_t>(a + data[2], rest);
    const uint8_t* body = data + 3;
    const char* names[3] = {"recinto.dat", "R00000.dat", "info.dat"};
    lighting_fuzz::WriteInput("results/puntos.dat", body, a);
    lighting_fuzz::WriteInput((std::string("results/") + names[kind]).c_str(), body + a, b - a);
    lighting_fuzz::WriteInput((std::string("results/F") + names[kind]).c_str(), body + b, rest - b);
    CCalcResults results;
    results.m_folder = folder.c_str();
    if (results.ReadResultFile(0, kind) &&
        (results.m_values.size() != results.m_flags.size() ||
         results.m_values.size() != size_t(results.m_columns) * size_t(results.m_rows)))
        __builtin_trap();
    return 0;
}
