// EULUMDAT reader on arbitrary bytes, then queries over the whole sphere.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "lighting/photometry.h"
#include "lighting_fixtures.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    using namespace lighting_test;
    for (int symmetry = 0; symmetry <= 4; ++symmetry) {
        Eulumdat e;
        e.symmetry = symmetry;
        e.mc = 24;
        e.dc = 15;
        e.ng = 19;
        // With symmetry 3 the stated step is 0 although the listed angles are 5 apart, so one seed
        // has no usable step in its header.
        e.dg = symmetry == 3 ? 0 : 5;
        e.cAngles = Steps(0, 15, 24);
        e.gammas = Steps(0, 5, 19);
        // Planes held for each symmetry out of 24: all, one, 24 / 2 + 1 = 13 twice, and 24 / 4 + 1
        // = 7.
        const int held[] = {24, 1, 13, 13, 7};
        for (int i = 0; i < held[symmetry] * 19; ++i) e.values.push_back(100 + i % 37);
        const std::string text = e.Text();
        seeds.emplace_back(text.begin(), text.end());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CPhotometry ph;
    ph.ParseEulumdat(std::string(reinterpret_cast<const char*>(data), size));
    lighting_fuzz::QueryAll(ph);
    return 0;
}
