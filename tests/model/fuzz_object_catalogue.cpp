// The object catalogue files ("Objetos.fig" and the name lists) on any contents: the
// catalogue read whole and a line read by its number agree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/object_catalogue.h"
#include "model/records.h"
#include "tests/fuzz_driver/fuzz_file.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    for (const std::string s : {"armario.3ds\r\ncaja.3ds\r\n", "mesa.3ds\nsilla.3ds", "\r\n\r\nx.3ds\r\n", ""})
        seeds.emplace_back(s.begin(), s.end());
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (const char* name : {"Objetos.fig", "Objetos.dat"}) pvtest::WriteFuzzFile(name, data, size);
    const CString folder(pvtest::FuzzFolder().c_str());
    const ObjectCatalogue catalogue(folder);
    RoomObject object;
    for (int i = -1; i < 8; ++i) {
        const CString whole = catalogue.FigureName(i);
        if (whole.str() != ReadCatalogueLine(folder + "\\Objetos.fig", i).str()) std::abort();
        if (whole.str().find('\n') != std::string::npos) std::abort();
        object.catalogueIndex = i < 0 ? 0 : i;
        if (object.GetDisplayName(folder, 0).str() != catalogue.FigureName(object.catalogueIndex).str())
            std::abort();
    }
    return 0;
}
