#include <cmath>
#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "model/l3ds.h"
#include "platform/cstring.h"
#include "tests/zkr/zkr_test_util.h"

// The tolerance of this file's comparisons of computed values.
constexpr double kTolerance = 1e-6;

namespace {

const std::string kObjects = std::string(PV_PROGRAM_DIR) + "/obj/";
const std::string kMesh3ds = std::string(PV_BINARY_DIR) + "/hostbin/mesh3ds";

// Lines with their CR LF ends; false when a line lacks the CR.
bool CrLfLines(const std::string& path, std::vector<std::string>& lines)
{
    const std::string text = ReadAll(path);
    lines.clear();
    size_t from = 0;
    while (from < text.size()) {
        const size_t end = text.find("\r\n", from);
        if (end == std::string::npos || text.find('\n', from) < end)
            return false;
        lines.push_back(text.substr(from, end - from));
        from = end + 2;
    }
    return true;
}

// What `assimp info` counts: meshes, materials, faces; false when it cannot read the file.
bool AssimpCounts(const std::string& file, int& meshes, int& materials, int& faces)
{
    std::string out;
    if (!RunCommand("assimp info '" + file + "' 2>&1", out))
        return false;
    auto count = [&](const char* key) {
        std::smatch m;
        return std::regex_search(out, m, std::regex(std::string("\n") + key + ":\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
    };
    meshes = count("Meshes");
    materials = count("Materials");
    faces = count("Faces");
    return true;
}

int TriangleCount(const L3DS& figure)
{
    int n = 0;
    for (int m = 0; m < figure.GetMeshCount(); ++m)
        n += figure.GetMesh(m).GetTriangleCount();
    return n;
}

// Six times the enclosed volume: positive when the faces turn outwards.
double SignedVolume6(const L3DSMesh& mesh)
{
    double v = 0.0;
    for (const L3DSTriangle& t : mesh.triangles) {
        const L3DSVector& a = t.vertices[0];
        const L3DSVector& b = t.vertices[1];
        const L3DSVector& c = t.vertices[2];
        v += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return v;
}

// A footprint: length 10 + 20k, k >= 1, every five-character field a number in [-0.5, 0.5].
void ExpectUnitFootprint(const std::string& path)
{
    const std::string bytes = ReadAll(path);
    ASSERT_GE(bytes.size(), 30u) << path;
    EXPECT_EQ((bytes.size() - 10) % 20, 0u) << path;
    for (size_t at = 0; at + 5 <= bytes.size(); at += 5) {
        const std::string field = bytes.substr(at, 5);
        EXPECT_TRUE(std::regex_match(field, std::regex(" *-?[0-9]\\.[0-9][0-9]"))) << path << " '" << field << "'";
        EXPECT_LE(std::fabs(pv::ParseDouble(field.c_str())), 0.5) << path;
    }
}

TEST(ObjectsCatalogue, ListFilesAgreeLineByLine)
{
    std::vector<std::string> figures, names, sizes;
    ASSERT_TRUE(CrLfLines(kObjects + "Objetos.fig", figures));
    ASSERT_GE(figures.size(), 8u);
    for (const char* list : {"Objetos.dat", "Objetos1.dat", "Objetos2.dat"}) {
        ASSERT_TRUE(CrLfLines(kObjects + list, names)) << list;
        EXPECT_EQ(names.size(), figures.size()) << list;
        for (const std::string& n : names)
            EXPECT_FALSE(n.empty()) << list;
    }
    ASSERT_TRUE(CrLfLines(kObjects + "Objetos.dat", names));
    EXPECT_EQ(names[6], "Estanter\xED" "a");  // Windows-1252, not UTF-8

    ASSERT_TRUE(CrLfLines(kObjects + "defsize.dat", sizes));
    ASSERT_EQ(sizes.size(), figures.size());
    for (const std::string& line : sizes)
        for (size_t column : {0u, 6u, 12u})
            EXPECT_GT(pv::ParseDouble(line.substr(column, 5).c_str()), 0.0) << line;
    ExpectUnitFootprint(kObjects + "imported.3dsp");
}

// Every figure of the catalogue: readable by our loader and by assimp with the
// same counts, closed meshes facing outwards inside the unit cube, materials
// for every face, and a footprint beside it.
TEST(ObjectsCatalogue, EveryFigureIsReadableAndWellFormed)
{
    std::vector<std::string> figures;
    ASSERT_TRUE(CrLfLines(kObjects + "Objetos.fig", figures));
    for (const std::string& name : figures) {
        const std::string file = kObjects + name;
        SCOPED_TRACE(file);
        L3DS figure;
        ASSERT_TRUE(figure.LoadFile(file.c_str()));
        ASSERT_GT(figure.GetMeshCount(), 0);
        for (int m = 0; m < figure.GetMeshCount(); ++m) {
            const L3DSMesh& mesh = figure.GetMesh(m);
            ASSERT_GT(mesh.GetTriangleCount(), 0);
            EXPECT_GT(SignedVolume6(mesh), 0.0) << "mesh " << m;
            for (const L3DSTriangle& t : mesh.triangles) {
                EXPECT_GE(t.materialId, 0);
                EXPECT_LT(t.materialId, figure.GetMaterialCount());
                for (const L3DSVector& v : t.vertices)
                    EXPECT_TRUE(std::fabs(v.x) <= 0.5 + kTolerance && std::fabs(v.y) <= 0.5 + kTolerance
                                && std::fabs(v.z) <= 0.5 + kTolerance);
            }
        }
        int meshes = 0, materials = 0, faces = 0;
        ASSERT_TRUE(AssimpCounts(file, meshes, materials, faces));
        EXPECT_EQ(meshes, figure.GetMeshCount());
        EXPECT_EQ(materials, figure.GetMaterialCount());
        EXPECT_EQ(faces, TriangleCount(figure));
        ExpectUnitFootprint(file + "p");
    }
}

// The figure tool's output, read back by our loader and by assimp.
TEST(ObjectsFigureTool, WritesWhatTheDescriptionSays)
{
    TempDir dir;
    WriteAll(dir.File("thing.shape"),
             "# two parts\n"
             "material red 1.0 0.5 0.0\n"
             "material blue 0 0 1\n"
             "box blue -0.5 -0.25 -0.5  0.5 0.25 0.0\n"
             "cylinder red 0 0 0 0.5 0.25 8\n"
             "reference 0.1 -0.2\n"
             "outline -0.5 -0.25  0.5 -0.25  0.5 0.25\n");
    std::string out;
    ASSERT_TRUE(RunCommand(kMesh3ds + " " + dir.File("thing.shape") + " " + dir.File("thing.3ds") + " 2>&1", out))
        << out;

    L3DS figure;
    ASSERT_TRUE(figure.LoadFile(dir.File("thing.3ds").c_str()));
    ASSERT_EQ(figure.GetMaterialCount(), 2);
    EXPECT_EQ(figure.GetMaterial(0).name, "red");
    EXPECT_NEAR(figure.GetMaterial(0).diffuse[1], 0.5f, 1.0f / 255);
    EXPECT_FLOAT_EQ(figure.GetMaterial(1).diffuse[2], 1.0f);
    ASSERT_EQ(figure.GetMeshCount(), 2);
    const L3DSMesh& box = figure.GetMesh(0);
    ASSERT_EQ(box.GetTriangleCount(), 12);
    double minY = 1, maxZ = -1;
    for (const L3DSTriangle& t : box.triangles) {
        EXPECT_EQ(t.materialId, 1);
        for (const L3DSVector& v : t.vertices) {
            minY = std::min(minY, v.y);
            maxZ = std::max(maxZ, v.z);
        }
        // Each face normal of the box is one of the six axis directions, pointing away from its centre.
        const L3DSVector& v = t.vertices[0];
        EXPECT_GT(t.normal.x * v.x + t.normal.y * v.y + t.normal.z * (v.z + 0.25), 0.0);
        EXPECT_NEAR(std::fabs(t.normal.x) + std::fabs(t.normal.y) + std::fabs(t.normal.z), 1.0, 1e-9);
    }
    EXPECT_DOUBLE_EQ(minY, -0.25);
    EXPECT_DOUBLE_EQ(maxZ, 0.0);
    EXPECT_NEAR(SignedVolume6(box) / 6.0, 0.25, kTolerance);  // 1 x 0.5 x 0.5, faces outwards
    EXPECT_EQ(figure.GetMesh(1).GetTriangleCount(), 32);
    EXPECT_EQ(figure.GetMesh(1).GetTriangle(0).materialId, 0);

    int meshes = 0, materials = 0, faces = 0;
    ASSERT_TRUE(AssimpCounts(dir.File("thing.3ds"), meshes, materials, faces));
    EXPECT_EQ(meshes, 2);
    EXPECT_EQ(materials, 2);
    EXPECT_EQ(faces, 44);

    // A closed triangle: three segments after the reference point.
    EXPECT_EQ(ReadAll(dir.File("thing.3dsp")), " 0.10-0.20-0.50-0.25 0.50-0.25 0.50-0.25 0.50 0.25 0.50 0.25-0.50-0.25");
}

}  // namespace
