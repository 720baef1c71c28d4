// 3DS figure loader: materials with diffuse colours and triangle meshes, in file order.
// Files are untrusted: the chunk tree is checked and rebuilt before it is decoded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct L3DSVector {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct L3DSMaterial {
    std::string name;
    float diffuse[3] = {0.0f, 0.0f, 0.0f};  // r, g, b in 0..1
};

struct L3DSTriangle {
    L3DSVector vertices[3];
    L3DSVector normal;     // unit face normal (0 for a degenerate face)
    int materialId = -1;   // index into the materials, -1 without a known material
};

struct L3DSMesh {
    std::string name;
    std::vector<L3DSTriangle> triangles;

    int GetTriangleCount() const { return int(triangles.size()); }
    const L3DSTriangle& GetTriangle(int i) const { return triangles[size_t(i)]; }
};

class L3DS {
public:
    // Replaces the content with the file's materials and meshes. A file that
    // cannot be read or is malformed leaves the loader empty and gives false.
    bool LoadFile(const char* path);
    bool LoadBuffer(const uint8_t* data, size_t size);
    void Clear();

    int GetMaterialCount() const { return int(m_materials.size()); }
    const L3DSMaterial& GetMaterial(int i) const { return m_materials[size_t(i)]; }
    int GetMeshCount() const { return int(m_meshes.size()); }
    const L3DSMesh& GetMesh(int i) const { return m_meshes[size_t(i)]; }

private:
    std::vector<L3DSMaterial> m_materials;
    std::vector<L3DSMesh> m_meshes;
};
