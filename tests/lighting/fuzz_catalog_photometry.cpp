// Catalogue photometry reader on arbitrary bytes, then queries over the whole sphere.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "lighting/photometry.h"
#include "lighting/photometry_code.h"

// Builds well-formed catalogue files with 1, 4 and 24 planes as starting inputs. The header is
// blank-filled, and its fields are written at fixed positions, ending in an asterisk.
extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (int planes : {1, 4, 24}) {
        std::string h(kCatalogHeaderSize, ' ');
        const std::string count = std::to_string(planes) + "*";
        h.replace(0, 8, "LED 1 W*");
        h.replace(50, count.size(), count);
        h.replace(112, 2, "0*");
        h.replace(117, 3, "90*");
        h.replace(122, 2, "5*");
        char group[kPhotometryGroupSize];
        for (int p = 0; p < planes; ++p)
            for (int g = 0; g <= 19; ++g) {
                // Group 0 of a plane holds its angle, and groups 1 to 19 hold falling values from
                // 290 to 110. Angles 0 to 90 in steps of 5 make those 19.
                EncodePhotometryGroup(g == 0 ? p * 360.0 / planes : 300 - 10 * g, 1, group);
                h.append(group, kPhotometryGroupSize);
            }
        seeds.emplace_back(h.begin(), h.end());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CPhotometry ph;
    // The result is ignored on purpose: refused bytes must leave an object that passes QueryAll
    // too.
    ph.ParseCatalogPhotometry(std::string(reinterpret_cast<const char*>(data), size));
    lighting_fuzz::QueryAll(ph);
    return 0;
}
