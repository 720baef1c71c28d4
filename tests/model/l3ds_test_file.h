// Builds small 3DS files chunk by chunk for the loader's tests and fuzz seeds.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace l3ds_test {

using Bytes = std::vector<uint8_t>;

// Low byte first, as the format stores numbers: 0x4130 becomes 30 41.
inline void PutWord(Bytes& b, uint16_t w) { b.insert(b.end(), {uint8_t(w), uint8_t(w >> 8)}); }
inline void PutDword(Bytes& b, uint32_t d)
{
    // Shifting instead of copying memory gives the same low-byte-first order on any host.
    for (int i = 0; i < 4; ++i)
        b.push_back(uint8_t(d >> (8 * i)));
}
inline void PutFloat(Bytes& b, float f)
{
    uint32_t bits;
    // Copies the bit pattern rather than converting the value: 1.0 is 0x3F800000 and is written as
    // 00 00 80 3F.
    std::memcpy(&bits, &f, 4);
    PutDword(b, bits);
}
// The extra one in the length takes in the terminating zero, which is how a reader finds the end
// of the name.
inline void PutName(Bytes& b, const std::string& s) { b.insert(b.end(), s.c_str(), s.c_str() + s.size() + 1); }

inline Bytes Chunk(uint16_t id, const Bytes& payload)
{
    Bytes b;
    PutWord(b, id);
    // The length counts the chunk's own header as well, two bytes of id and four of length, so a
    // payload of 3 bytes gives 9.
    PutDword(b, uint32_t(payload.size() + 6));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

inline Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes b;
    for (const Bytes& p : parts)
        b.insert(b.end(), p.begin(), p.end());
    return b;
}

inline Bytes Material(const std::string& name, uint8_t r, uint8_t g, uint8_t b)
{
    Bytes n;
    PutName(n, name);
    // The colour is a chunk inside a chunk: three bytes make an inner chunk of 9, and the outer
    // one around it has 15.
    return Chunk(0xAFFF, Join({Chunk(0xA000, n), Chunk(0xA020, Chunk(0x0011, Bytes{r, g, b}))}));
}

struct Face {
    uint16_t a, b, c;
};

// The numbers in faces are positions in the object's list of faces, not vertices.
struct Group {
    std::string material;
    std::vector<uint16_t> faces;
};

inline Bytes Object(const std::string& name, const std::vector<float>& xyz, const std::vector<Face>& faces,
                    const std::vector<Group>& groups)
{
    Bytes points;
    // The stored count is of points, so xyz needs three values for each one; it has 16 bits and
    // would wrap above 65535.
    PutWord(points, uint16_t(xyz.size() / 3));
    for (float v : xyz)
        PutFloat(points, v);
    Bytes faceData;
    PutWord(faceData, uint16_t(faces.size()));
    // Each face takes four words, three vertex indexes and one more, so a reader advances 8 bytes
    // per face.
    for (const Face& f : faces) {
        PutWord(faceData, f.a);
        PutWord(faceData, f.b);
        PutWord(faceData, f.c);
        PutWord(faceData, 7);
    }
    for (const Group& g : groups) {
        Bytes group;
        PutName(group, g.material);
        PutWord(group, uint16_t(g.faces.size()));
        for (uint16_t f : g.faces)
            PutWord(group, f);
        // The groups follow the face records inside the same chunk, so they have to be added
        // before Chunk computes its length.
        faceData = Join({faceData, Chunk(0x4130, group)});
    }
    Bytes object;
    PutName(object, name);
    // The object's name comes first as plain bytes, and the mesh chunk with its points and faces
    // follows it.
    return Chunk(0x4000, Join({object, Chunk(0x4100, Join({Chunk(0x4110, points), Chunk(0x4120, faceData)}))}));
}

inline Bytes File(std::initializer_list<Bytes> editorItems)
{
    Bytes editor;
    for (const Bytes& item : editorItems)
        editor = Join({editor, item});
    return Chunk(0x4D4D, Chunk(0x3D3D, editor));
}

// Two materials named out of alphabetical order, two meshes likewise: a unit
// right triangle in the xy plane and a second one lifted by 1 in z.
inline Bytes TwoMeshFile()
{
    const std::vector<float> tri = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    // The object using these points has two faces over the same three corners in opposite order.
    // Face 1 gets "zinc", while face 0 names a material that the file does not define.
    const std::vector<float> lifted = {0, 0, 1, 0, 1, 1, 1, 0, 1};
    return File({Material("zinc", 255, 0, 0), Material("acero", 0, 51, 255),
                 Object("zz", tri, {{0, 1, 2}}, {{"acero", {0}}}),
                 Object("aa", lifted, {{0, 1, 2}, {0, 2, 1}}, {{"zinc", {1}}, {"missing", {0}}})});
}

}  // namespace l3ds_test
