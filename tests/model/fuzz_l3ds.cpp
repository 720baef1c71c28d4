// The 3DS loader on arbitrary bytes: no fault, and what it gives holds together.
#include <cstdlib>

#include "model/l3ds.h"
#include "tests/model/l3ds_test_file.h"

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    using namespace l3ds_test;
    seeds.push_back(TwoMeshFile());
    // A unit square cut into two triangles, with one material group covering both.
    seeds.push_back(File({Material("m", 10, 20, 30),
                          Object("box", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0}, {{0, 1, 2}, {0, 2, 3}}, {{"m", {0, 1}}})}));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    L3DS loader;
    if (!loader.LoadBuffer(data, size)) {
        // A refused load must leave no meshes or materials behind, not even those read before the
        // fault was found.
        if (loader.GetMeshCount() != 0 || loader.GetMaterialCount() != 0)
            std::abort();
        return 0;
    }
    // Each triangle's materialId must index the loader's own materials; -1 is the one other value
    // allowed.
    for (int m = 0; m < loader.GetMeshCount(); ++m)
        for (const L3DSTriangle& t : loader.GetMesh(m).triangles)
            if (t.materialId < -1 || t.materialId >= loader.GetMaterialCount())
                std::abort();
    return 0;
}
