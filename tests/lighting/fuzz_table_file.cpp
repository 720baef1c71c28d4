// Table file reader on arbitrary bytes: open, walk, order and query.
#include <cstdint>
#include <string>
#include <vector>

#include "lighting/table_file.h"
#include "table_bytes.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    using namespace lighting_test;
    const std::string tables[] = {
        // Fields FAMILIA (text 4), NUM (int), REAL (double); three records.
        MakeTable({{"FAMILIA", 0, 4}, {"NUM", 1, 4}, {"REAL", 2, 8}},
                  {{"B", 3, 2.0}, {"A", 2, 2.5}, {"B", 1, 3.0}}),
        // Text fields of size 0 only: records of no bytes.
        MakeTable({{"FAMILIA", 0, 0}, {"NUM", 0, 0}}, {{"", ""}, {"", ""}}),
    };
    for (const std::string& t : tables) seeds.emplace_back(t.begin(), t.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTableFile table;
    table.OpenBytes(std::string(reinterpret_cast<const char*>(data), size));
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
