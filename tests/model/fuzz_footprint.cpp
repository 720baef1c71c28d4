// The footprint reader on arbitrary file contents.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/records.h"
#include "tests/test_files.h"

namespace {

// A scratch folder for the run, removed at exit.
const std::string& Folder()
{
    static const TempDir scratch;
    return scratch.Path();
}

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    // Numbers take five characters each with no separator needed, so "0.10-0.20" in the second
    // seed is two of them. The seeds are 30 and 50 bytes long, which makes 2 and 4 points.
    const std::string one = "  0.0  0.0  0.0  0.0  1.0  0.0";
    const std::string two = " 0.10-0.20-0.50-0.25 0.50-0.25 0.50-0.25 0.50 0.25";
    seeds.emplace_back(one.begin(), one.end());
    seeds.emplace_back(two.begin(), two.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = Folder() + "/imported.3dsp";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    RoomObject o;
    // A negative index makes the object use the imported.3dsp just written to the folder.
    o.catalogueIndex = -1;
    const bool valid = o.LoadFootprint(Folder().c_str());
    // A valid file is 10 bytes plus one or more blocks of 20. With 50 bytes, 40 remain after the
    // first 10, and 40 / 10 gives 4 footprint points. A refused file must leave the footprint
    // empty.
    const bool layout = size >= 30 && (size - 10) % 20 == 0;
    if (valid != layout || (valid && o.footprint.size() != (size - 10) / 10) || (!valid && !o.footprint.empty()))
        std::abort();
    return 0;
}
