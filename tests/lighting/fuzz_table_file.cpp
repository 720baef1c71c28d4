// Table file reader on arbitrary bytes: open, walk, order and query.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_common.h"
#include "lighting/table_file.h"

namespace {

void Put32(std::string& out, int32_t v)
{
    for (int i = 0; i < 4; ++i) out += char(uint32_t(v) >> (8 * i) & 0xFF);
}

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    // Fields FAMILIA (text 4), NUM (int), REAL (double); three records.
    std::string t = "VQD";
    Put32(t, 3);
    const char* names[] = {"FAMILIA", "NUM", "REAL"};
    const uint8_t types[] = {0, 1, 2}, sizes[] = {4, 4, 8};
    for (int f = 0; f < 3; ++f) {
        std::string name = names[f];
        name.resize(25, '\0');
        t += name;
        t += char(types[f]);
        t += char(sizes[f]);
    }
    Put32(t, 3);
    const char* fam[] = {"B", "A", "B"};
    for (int r = 0; r < 3; ++r) {
        std::string f = fam[r];
        f.resize(4, '\0');
        t += f;
        Put32(t, 3 - r);
        t += std::string(7, '\0') + char(0x40 + r);
    }
    for (int r : {1, 0, 2, 2, 1, 0, 0, 1, 2}) Put32(t, r);
    seeds.emplace_back(t.begin(), t.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTableFile table;
    table.Open(lighting_fuzz::WriteInput("table.vqd", data, size).c_str());
    for (const char* q : {"FAMILIA=B@NUM", "NUM=2@FAMILIA", "REAL=2", "familia=A", "", "X=1"}) {
        table.Query(q);
        int guard = 0;
        for (table.First(); !table.AtEnd() && guard < 100; table.Next(), ++guard) table.GetValueText("FAMILIA");
    }
    table.OrderByName("NUM");
    table.Move(2);
    table.Move(-7);
    table.Next();
    return 0;
}
