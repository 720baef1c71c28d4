// The outline file's reader on arbitrary bytes: what it accepts holds whole vertices
// and arc numbers that name its arcs; the crossing test and the writer run on it.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "editors/room/outline_crossing.h"
#include "editors/room/outline_file.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    OutlineFileData room{{0, 0, 0, 0, 10, 0, 0, 0, 10, 10, 1, 0, 0, 10, 0, 0, 0, 0, 2, 0},
                         {12, 5, 11.5, 5, -2, 5, -1.25, 5.5}, 2.85, 0.75};
    std::string bytes;
    if (!FormatOutlineFile(room, bytes)) std::abort();
    seeds.emplace_back(bytes.begin(), bytes.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    OutlineFileData read;
    if (!ParseOutlineFile(bytes, read)) return 0;
    if (read.outline.size() % 4 != 0 || read.arcs.size() % 4 != 0) std::abort();
    for (size_t i = 0; i < read.outline.size(); i += 4)
        if (read.outline[i + 2] * 4 > double(read.arcs.size())) std::abort();
    CheckImportedOutline(read.outline, read.arcs);
    std::string again;
    FormatOutlineFile(read, again);
    return 0;
}
