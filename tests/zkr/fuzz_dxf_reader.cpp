// The DXF reader on arbitrary file contents, with block expansion.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/test_files.h"
#include "zkr/zkr.h"

namespace {

// A small complete drawing that gives the fuzzer a start in the header unit, the layer table,
// blocks and entities with and without extrusions. Block B holds an INSERT of B, so expansion
// meets a cycle from the first run.
const char kSeed[] =
    "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
    "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nWALLS\n70\n0\n62\n7\n6\nCONTINUOUS\n"
    "0\nENDTAB\n0\nENDSEC\n"
    "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nB\n70\n0\n10\n1.0\n20\n0.0\n30\n0.0\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n"
    "0\nINSERT\n8\n0\n2\nB\n10\n1\n20\n1\n30\n0\n0\nENDBLK\n8\n0\n0\nENDSEC\n"
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\nWALLS\n10\n100\n20\n200\n30\n0\n11\n300\n21\n200\n31\n0\n"
    "0\nARC\n8\nWALLS\n10\n10\n20\n20\n30\n0\n40\n5\n50\n0\n51\n90\n"
    "0\nARC\n8\nWALLS\n10\n10\n20\n20\n30\n1\n40\n5\n50\n300\n51\n90\n210\n0.021\n220\n0.324\n230\n0.946\n"
    "0\nLWPOLYLINE\n8\nWALLS\n90\n3\n70\n1\n10\n0\n20\n0\n42\n1.0\n10\n2\n20\n0\n10\n2\n20\n2\n42\n-0.5\n"
    "0\nLWPOLYLINE\n8\nWALLS\n90\n2\n70\n1\n38\n2\n10\n0\n20\n0\n42\n1.0\n10\n2\n20\n0\n42\n0.3\n"
    "210\n0.6\n220\n-0.8\n230\n0\n"
    "0\nINSERT\n8\nWALLS\n2\nB\n10\n10\n20\n10\n30\n0\n41\n2\n42\n3\n50\n90\n"
    "0\nINSERT\n8\nWALLS\n2\nB\n10\n10\n20\n10\n30\n0\n50\n30\n210\n0\n220\n0\n230\n-1\n"
    "0\nPOINT\n8\nWALLS\n10\n7\n20\n8\n30\n0\n"
    "0\nENDSEC\n0\nEOF\n";

// The input's file, in a folder of the run removed at exit.
const std::string& File()
{
    // Both are static, so the folder and path are made once per process and each input overwrites
    // the same file. The path is derived from dir, which must therefore come first.
    static const TempDir dir;
    static const std::string file = dir.File("drawing.dxf");
    return file;
}

}  // namespace

extern "C" void PvFuzzSeeds(std::vector<std::vector<uint8_t>>& seeds)
{
    // The -1 drops the terminating zero, so the seed ends with the newline after EOF.
    seeds.emplace_back(kSeed, kSeed + sizeof kSeed - 1);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* f = std::fopen(File().c_str(), "wb");
    if (!f)
        std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    CZKR engine;
    // Refusal is a normal outcome for arbitrary bytes; the conditions below are asked only of a
    // drawing that was accepted.
    if (engine.LeeDXF(File().c_str()) != 0)
        return 0;
    // The two lists are parallel: one layer number indexes both.
    if (engine.m_layerFlags.size() != engine.m_layerNames.size())
        std::abort();
    // bulges[i] belongs to the stretch that starts at vertices[i], so unequal lengths would send a
    // reader past the end.
    for (const CDXF_POLYLINE& p : engine.m_polylines)
        if (p.bulges.size() != p.vertices.size())
            std::abort();
    // Expansion rewrites the block it is given, so each runs on a copy and m_blocks stays as read
    // for the blocks that follow.
    for (const CDXF_DEFBLOCK& block : engine.m_blocks) {
        CDXF_DEFBLOCK copy;
        engine.CopyBLOCK(copy, block);
        engine.ExpandeBLOCK(copy);
    }
    return 0;
}
