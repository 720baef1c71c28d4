/*
 * Feeds hand-built 3DS data to L3DS and checks both what it reads and what it refuses. Well-formed
 * buffers come from the shared byte builders. The malformed ones are mostly made from the same
 * two-mesh file, by finding a chunk by its id and overwriting its length or count field, or by
 * cutting the file short. Those cases run through one parameterised test that loads good data
 * first, while the last test goes through LoadFile with real paths in a temporary folder.
 */
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "model/l3ds.h"
#include "tests/model/l3ds_test_file.h"
#include "tests/test_files.h"

namespace {

using namespace l3ds_test;

// Materials and meshes come in file order whatever their names; a face group
// naming no material leaves its faces without one.
TEST(L3dsLoader, KeepsFileOrderColoursAndMaterialIndices)
{
    const Bytes file = TwoMeshFile();
    L3DS loader;
    ASSERT_TRUE(loader.LoadBuffer(file.data(), file.size()));
    ASSERT_EQ(loader.GetMaterialCount(), 2);
    EXPECT_EQ(loader.GetMaterial(0).name, "zinc");
    EXPECT_FLOAT_EQ(loader.GetMaterial(0).diffuse[0], 1.0f);
    EXPECT_FLOAT_EQ(loader.GetMaterial(1).diffuse[1], 0.2f);
    EXPECT_FLOAT_EQ(loader.GetMaterial(1).diffuse[2], 1.0f);

    ASSERT_EQ(loader.GetMeshCount(), 2);
    EXPECT_EQ(loader.GetMesh(0).name, "zz");
    ASSERT_EQ(loader.GetMesh(0).GetTriangleCount(), 1);
    const L3DSTriangle& t = loader.GetMesh(0).GetTriangle(0);
    EXPECT_EQ(t.materialId, 1);
    EXPECT_DOUBLE_EQ(t.vertices[1].x, 1.0);
    EXPECT_DOUBLE_EQ(t.normal.z, 1.0);  // counter-clockwise seen from +z

    ASSERT_EQ(loader.GetMesh(1).GetTriangleCount(), 2);
    EXPECT_EQ(loader.GetMesh(1).GetTriangle(0).materialId, -1);
    EXPECT_EQ(loader.GetMesh(1).GetTriangle(1).materialId, 0);
    EXPECT_DOUBLE_EQ(loader.GetMesh(1).GetTriangle(0).vertices[0].z, 1.0);
    // The z of -1 shows that the normal follows the vertex order: this triangle is wound clockwise
    // seen from +z, unlike the one in the first mesh.
    EXPECT_DOUBLE_EQ(loader.GetMesh(1).GetTriangle(0).normal.z, -1.0);
}

TEST(L3dsLoader, FirstOfEqualMaterialNamesWins)
{
    // Both materials are called "m" and the face group refers to its material by name, so the
    // lookup could give index 0 or 1. The test pins it to 0.
    const Bytes file = File({Material("m", 255, 0, 0), Material("m", 0, 255, 0),
                             Object("o", {0, 0, 0, 1, 0, 0, 0, 1, 0}, {{0, 1, 2}}, {{"m", {0}}})});
    L3DS loader;
    ASSERT_TRUE(loader.LoadBuffer(file.data(), file.size()));
    EXPECT_EQ(loader.GetMesh(0).GetTriangle(0).materialId, 0);
}

// Overwrites the little-endian word or dword at an offset.
Bytes Patched(Bytes b, size_t at, uint32_t value, int width)
{
    // The lowest byte goes first, so 0x1234 with width 2 writes 0x34, then 0x12. The array is a
    // copy, which leaves the caller's file intact. Offsets are not checked: at + width must stay
    // within the array.
    for (int i = 0; i < width; ++i)
        b[at + size_t(i)] = uint8_t(value >> (8 * i));
    return b;
}

// Compares raw bytes at every offset without following the chunk structure, so the result is the
// first place where the two id bytes occur in sequence. Gives b.size() when there is none, which
// is not a usable offset for Patched.
size_t Find(const Bytes& b, uint16_t id, size_t from = 0)
{
    for (size_t i = from; i + 1 < b.size(); ++i)
        if (b[i] == uint8_t(id) && b[i + 1] == uint8_t(id >> 8))
            return i;
    return b.size();
}

struct Corrupt {
    // Becomes the suffix of the generated test's name, so it has to be unique and made of letters,
    // digits or underscores.
    const char* name;
    Bytes bytes;
};

class L3dsCorrupt : public ::testing::TestWithParam<Corrupt> {};

// Malformed input gives false and an empty loader, never a crash or a partial mesh.
TEST_P(L3dsCorrupt, GivesAnEmptyLoader)
{
    L3DS loader;
    const Bytes good = TwoMeshFile();
    // The loader is filled first so that the zero counts below prove that a failed load drops the
    // earlier content. On a fresh loader they would hold anyway.
    ASSERT_TRUE(loader.LoadBuffer(good.data(), good.size()));
    const Bytes& bad = GetParam().bytes;
    EXPECT_FALSE(loader.LoadBuffer(bad.data(), bad.size()));
    EXPECT_EQ(loader.GetMaterialCount(), 0);
    EXPECT_EQ(loader.GetMeshCount(), 0);
}

std::vector<Corrupt> CorruptFiles()
{
    const Bytes good = TwoMeshFile();
    const std::vector<float> tri = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // These offsets point at a chunk's id. Its four-byte length is at +2 and its content at +6,
    // where the point and face chunks keep their counts.
    const size_t faces = Find(good, 0x4120);
    const size_t points = Find(good, 0x4110);
    const size_t group = Find(good, 0x4130);
    const size_t name = Find(good, 0xA000);
    // How some offsets come about: points + 20 is a 6-byte header, a 2-byte count and one 12-byte
    // point, so the file ends after the first point. group + 6 + 6 skips the header and "acero"
    // with its zero byte to reach the face count. A name chunk of length 6 + 4 holds "zinc"
    // without its terminator. A length of 5 is less than the header itself.
    return {
        {"faceVertexPastPointCount", File({Object("o", tri, {{0, 1, 3}}, {})})},
        {"groupFacePastFaceCount", File({Material("m", 1, 2, 3), Object("o", tri, {{0, 1, 2}}, {{"m", {1}}})})},
        {"facesWithoutPoints", Chunk(0x4D4D, Chunk(0x3D3D, Chunk(0x4000, Join({Bytes{'o', 0},
                                     Chunk(0x4100, Chunk(0x4120, Bytes{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}))}))))},
        {"truncatedInPoints", Bytes(good.begin(), good.begin() + long(points + 20))},
        {"truncatedAtEnd", Bytes(good.begin(), good.end() - 1)},
        {"chunkLongerThanParent", Patched(good, faces + 2, 0x00FFFFFF, 4)},
        {"chunkShorterThanHeader", Patched(good, faces + 2, 5, 4)},
        {"pointCountPastChunk", Patched(good, points + 6, 0xFFFF, 2)},
        {"faceCountPastChunk", Patched(good, faces + 6, 0x4000, 2)},
        {"groupCountPastChunk", Patched(good, group + 6 + 6, 0xFFFF, 2)},
        {"nameWithoutEnd", Patched(good, name + 2, 6 + 4, 4)},
        {"notAMainChunk", Patched(good, 0, 0x1234, 2)},
        {"empty", {}},
        {"headerOnly", Bytes{0x4D, 0x4D, 6, 0, 0}},
        {"notANumber", File({Object("o", {0, 0, 0, 1, 0, 0, 0, std::nanf(""), 0}, {{0, 1, 2}}, {})})},
    };
}

INSTANTIATE_TEST_SUITE_P(Files, L3dsCorrupt, ::testing::ValuesIn(CorruptFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// Paths that are not regular files are refused without opening them.
TEST(L3dsLoader, RefusesMissingFilesFoldersAndPipes)
{
    const TempDir temp;
    const std::string& dir = temp.Path();
    const std::string fifo = dir + "/pipe.3ds";
    // Opening a pipe for reading waits for a writer, and there is none here, so a loader that
    // opened it would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    L3DS loader;
    EXPECT_FALSE(loader.LoadFile((dir + "/missing.3ds").c_str()));
    EXPECT_FALSE(loader.LoadFile(dir.c_str()));
    EXPECT_FALSE(loader.LoadFile(fifo.c_str()));

    // A file found under another letter case is read.
    const Bytes good = TwoMeshFile();
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before LoadFile reads it.
    std::ofstream(dir + "/Figure.3ds", std::ios::binary).write(reinterpret_cast<const char*>(good.data()),
                                                                std::streamsize(good.size()));
    EXPECT_TRUE(loader.LoadFile((dir + "/FIGURE.3DS").c_str()));
    EXPECT_EQ(loader.GetMeshCount(), 2);
}

}  // namespace
