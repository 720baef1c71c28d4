// Any bytes: the BMP reader returns a code and never reads outside them; a
// picture it accepts holds every row its header declares.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "reports/bmp_reader.h"
#include "tests/reports/bmp_fixture.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (int bits : {1, 4, 8, 24}) {
        BmpSpec spec;
        spec.bits = bits;
        spec.width = 5;
        spec.height = 3;
        spec.topDown = bits == 8;
        if (bits != 24)
            spec.palette = GreyPalette(1 << bits);
        const std::string bmp = MakeBmp(spec);
        seeds.emplace_back(bmp.begin(), bmp.end());
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    DibPicture picture;
    if (ParseBmp(std::string(reinterpret_cast<const char*>(data), size), picture) == BmpResult::ok &&
        picture.rows.size() != size_t(DibRowBytes(picture.bits, picture.width)) * size_t(picture.height))
        __builtin_trap();
    return 0;
}
