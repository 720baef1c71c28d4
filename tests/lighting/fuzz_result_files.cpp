// Result reader on arbitrary bytes: the input is cut into puntos.dat, a value
// file and its flag file.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "lighting/calc_results.h"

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
    // The set read (the grid, a route or the control points), then the two cuts.
    const int kind = data[0] % 3;
    const size_t rest = size - 3;
    const size_t a = std::min<size_t>(data[1], rest), b = std::min<size_t>(a + data[2], rest);
    const char* body = reinterpret_cast<const char*>(data + 3);
    CCalcResults results;
    if (results.ParseResultSet(kind, std::string(body, a), std::string(body + a, b - a), std::string(body + b, rest - b)) &&
        (results.m_values.size() != results.m_flags.size() ||
         results.m_values.size() != size_t(results.m_columns) * size_t(results.m_rows)))
        __builtin_trap();
    return 0;
}
