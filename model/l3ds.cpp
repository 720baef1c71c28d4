/*
 * Loads a 3DS model into materials and triangle meshes by way of a checked intermediate form.
 * LoadFile reads the bytes and hands them to LoadBuffer, where Parse walks the nested chunks and
 * checks sizes and indexes. Rebuild then writes just the accepted content as a new small file,
 * which lib3ds decodes from memory. The generated names in that file carry indexes, which lead
 * each decoded material and mesh back to its parsed entry and original name. A failed load leaves
 * the object empty.
 */
#include "model/l3ds.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>

#include <lib3ds/file.h>
#include <lib3ds/io.h>
#include <lib3ds/material.h>
#include <lib3ds/mesh.h>

#include "model/l3ds_writer.h"
#include "platform/file.h"

namespace {

// 64 MiB, applied both while a file is being read and to a buffer passed in directly.
constexpr size_t kMaxFileSize = 64u << 20;

// Chunk ids the parser acts on; chunks with other ids are stepped over by their length.
enum : uint16_t {
    kMain = 0x4D4D,
    kEditor = 0x3D3D,
    kMaterial = 0xAFFF,
    kMaterialName = 0xA000,
    kDiffuse = 0xA020,
    kColorFloat = 0x0010,
    kColorByte = 0x0011,
    kLinColorByte = 0x0012,
    kLinColorFloat = 0x0013,
    kObject = 0x4000,
    kTriMesh = 0x4100,
    kPoints = 0x4110,
    kFaces = 0x4120,
    kFaceMaterial = 0x4130,
};

// Assembling values from single bytes works at odd addresses and on hosts of either byte order.
uint16_t Word(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t Dword(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
float Float(const uint8_t* p)
{
    const uint32_t bits = Dword(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

// A view that owns nothing; it is valid while the buffer given to LoadBuffer exists.
struct Span {
    const uint8_t* data = nullptr;
    size_t size = 0;
};

// Walks the sub-chunks of a payload; a header that does not fit makes the walk fail.
class ChunkWalker {
public:
    explicit ChunkWalker(Span payload) : m_rest(payload) {}

    // false at the end; sets ok to false on a malformed chunk.
    bool Next(uint16_t& id, Span& payload)
    {
        if (m_rest.size == 0 || !ok)
            return false;
        // A header takes six bytes: a two-byte id and a four-byte length that includes the header
        // itself.
        if (m_rest.size < 6) {
            ok = false;
            return false;
        }
        id = Word(m_rest.data);
        const uint32_t length = Dword(m_rest.data + 2);
        // A length of 10 means 4 payload bytes. The lower limit also guarantees progress, since a
        // length of 0 would return the same chunk forever.
        if (length < 6 || length > m_rest.size) {
            ok = false;
            return false;
        }
        payload = {m_rest.data + 6, length - 6};
        m_rest = {m_rest.data + length, m_rest.size - length};
        return true;
    }

    // Next returns false both at the regular end and on damage, so callers must look at this after
    // their loop.
    bool ok = true;

private:
    Span m_rest;
};

// A NUL-terminated name at the start of a payload; false when it has no end.
bool ReadName(Span& s, std::string& name)
{
    const void* end = std::memchr(s.data, 0, s.size);
    if (!end)
        return false;
    const size_t n = size_t(static_cast<const uint8_t*>(end) - s.data);
    name.assign(reinterpret_cast<const char*>(s.data), n);
    // Moves the payload past the terminator, so that the caller goes on with what follows the
    // name: "Box" advances it by 4 bytes.
    s = {s.data + n + 1, s.size - n - 1};
    return true;
}

struct RawFace {
    uint16_t v[3];
    int material = -1;
};

struct RawMesh {
    std::string name;
    std::vector<float> points;  // x, y, z per point
    std::vector<RawFace> faces;
    // Each entry is a material name with the indexes of the faces that use it. Names are resolved
    // later, in Rebuild, because materials may come after the mesh.
    std::vector<std::pair<std::string, std::vector<uint16_t>>> groups;
};

// The checked content of a file, before it is rebuilt for the decoder.
struct Parsed {
    std::vector<L3DSMaterial> materials;
    std::vector<RawMesh> meshes;
};

// Limits a colour component to 0..1 and turns NaN and infinities into 0.
float Unit(float v) { return std::isfinite(v) ? std::fmin(1.0f, std::fmax(0.0f, v)) : 0.0f; }

bool ParseColour(Span payload, float rgb[3])
{
    ChunkWalker walk(payload);
    uint16_t id;
    Span c;
    bool found = false;
    while (walk.Next(id, c)) {
        // The first usable colour wins, but the walk goes on so that a malformed chunk after it
        // still fails the file.
        if (found)
            continue;
        if ((id == kColorFloat || id == kLinColorFloat) && c.size >= 12) {
            for (int i = 0; i < 3; ++i)
                rgb[i] = Unit(Float(c.data + 4 * i));
            found = true;
        } else if ((id == kColorByte || id == kLinColorByte) && c.size >= 3) {
            // Bytes are scaled so that 255 becomes 1; 51 gives 0.2.
            for (int i = 0; i < 3; ++i)
                rgb[i] = c.data[i] / 255.0f;
            found = true;
        }
    }
    return walk.ok;
}

bool ParseMaterial(Span payload, Parsed& out)
{
    L3DSMaterial m;
    ChunkWalker walk(payload);
    uint16_t id;
    Span c;
    while (walk.Next(id, c)) {
        if (id == kMaterialName && !ReadName(c, m.name))
            return false;
        if (id == kDiffuse && !ParseColour(c, m.diffuse))
            return false;
    }
    // Added even when the walk failed; the false result makes LoadBuffer discard everything
    // parsed.
    out.materials.push_back(m);
    return walk.ok;
}

bool ParseFaces(Span payload, RawMesh& mesh)
{
    if (payload.size < 2)
        return false;
    const size_t n = Word(payload.data);
    // Two bytes of count, then 8 bytes per face: three vertex indexes and a fourth word that is
    // not read. Twelve faces need 98 bytes.
    if (payload.size < 2 + 8 * n)
        return false;
    mesh.faces.resize(n);
    for (size_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            mesh.faces[i].v[k] = Word(payload.data + 2 + 8 * i + 2 * k);
    // Sub-chunks such as the material groups start right behind the face array.
    ChunkWalker walk({payload.data + 2 + 8 * n, payload.size - 2 - 8 * n});
    uint16_t id;
    Span c;
    while (walk.Next(id, c)) {
        if (id != kFaceMaterial)
            continue;
        std::string name;
        if (!ReadName(c, name) || c.size < 2)
            return false;
        const size_t count = Word(c.data);
        if (c.size < 2 + 2 * count)
            return false;
        std::vector<uint16_t> faces(count);
        for (size_t i = 0; i < count; ++i) {
            faces[i] = Word(c.data + 2 + 2 * i);
            // Face indexes can be checked at once because n is known; vertex indexes have to wait
            // for ParseTriMesh.
            if (faces[i] >= n)
                return false;
        }
        mesh.groups.emplace_back(std::move(name), std::move(faces));
    }
    return walk.ok;
}

bool ParseTriMesh(Span payload, const std::string& name, Parsed& out)
{
    RawMesh mesh;
    mesh.name = name;
    bool havePoints = false, haveFaces = false;
    ChunkWalker walk(payload);
    uint16_t id;
    Span c;
    while (walk.Next(id, c)) {
        // The first point list and the first face list count; repeated ones are ignored.
        if (id == kPoints && !havePoints) {
            if (c.size < 2)
                return false;
            const size_t n = Word(c.data);
            if (c.size < 2 + 12 * n)
                return false;
            mesh.points.resize(3 * n);
            for (size_t i = 0; i < 3 * n; ++i) {
                mesh.points[i] = Float(c.data + 2 + 4 * i);
                // One NaN or infinite coordinate rejects the whole file.
                if (!std::isfinite(mesh.points[i]))
                    return false;
            }
            havePoints = true;
        } else if (id == kFaces && !haveFaces) {
            if (!ParseFaces(c, mesh))
                return false;
            haveFaces = true;
        }
    }
    if (!walk.ok)
        return false;
    // Checked after the walk because the face chunk may come before the points. A mesh with faces
    // but no points fails here.
    const size_t pointCount = mesh.points.size() / 3;
    for (const RawFace& f : mesh.faces)
        for (uint16_t v : f.v)
            if (v >= pointCount)
                return false;
    out.meshes.push_back(std::move(mesh));
    return true;
}

bool ParseObject(Span payload, Parsed& out)
{
    std::string name;
    // Advances payload past the object's name, to where its sub-chunks begin.
    if (!ReadName(payload, name))
        return false;
    ChunkWalker walk(payload);
    uint16_t id;
    Span c;
    bool done = false;
    // An object without a triangle mesh adds nothing and is no error; after the first mesh,
    // further ones are ignored.
    while (walk.Next(id, c))
        if (id == kTriMesh && !done) {
            if (!ParseTriMesh(c, name, out))
                return false;
            done = true;
        }
    return walk.ok;
}

bool Parse(Span file, Parsed& out)
{
    ChunkWalker top(file);
    uint16_t id;
    Span main;
    // The main chunk has to come first. Bytes behind it are not examined.
    if (!top.Next(id, main) || id != kMain)
        return false;
    ChunkWalker walk(main);
    Span editor;
    while (walk.Next(id, editor)) {
        if (id != kEditor)
            continue;
        ChunkWalker items(editor);
        Span c;
        while (items.Next(id, c)) {
            if (id == kMaterial && !ParseMaterial(c, out))
                return false;
            if (id == kObject && !ParseObject(c, out))
                return false;
        }
        if (!items.ok)
            return false;
    }
    return walk.ok;
}

// Rebuilds the checked content as a minimal file for the decoder. Names become
// "M00000", "O00000", ... so that their sorted order is the file order and
// duplicates cannot be confused; a face group names its material that way.
std::string RebuiltName(char prefix, size_t index)
{
    char name[32];
    // Index 7 with prefix M gives M00007. The leading zeros keep text order equal to number order
    // up to 99999.
    std::snprintf(name, sizeof name, "%c%05zu", prefix, index);
    return name;
}

std::vector<uint8_t> Rebuild(const Parsed& p)
{
    std::map<std::string, size_t> materialByName;
    // Runs backwards so that earlier materials overwrite later ones: for names A, B, A the entry
    // for A ends as 0.
    for (size_t i = p.materials.size(); i-- > 0;)
        materialByName[p.materials[i].name] = i;  // the first of equal names wins

    L3DSChunkWriter b;
    const size_t main = b.Open(kMain);
    const size_t editor = b.Open(kEditor);
    for (size_t i = 0; i < p.materials.size(); ++i) {
        const size_t m = b.Open(kMaterial);
        const size_t name = b.Open(kMaterialName);
        b.Name(RebuiltName('M', i));
        b.Close(name);
        const size_t diffuse = b.Open(kDiffuse);
        const size_t colour = b.Open(kColorFloat);
        for (float v : p.materials[i].diffuse)
            b.Float(v);
        b.Close(colour);
        b.Close(diffuse);
        b.Close(m);
    }
    for (size_t i = 0; i < p.meshes.size(); ++i) {
        const RawMesh& mesh = p.meshes[i];
        const size_t object = b.Open(kObject);
        b.Name(RebuiltName('O', i));
        const size_t tri = b.Open(kTriMesh);
        const size_t points = b.Open(kPoints);
        // The counts fit 16 bits because they were read from 16-bit fields.
        b.Word(uint16_t(mesh.points.size() / 3));
        for (float v : mesh.points)
            b.Float(v);
        b.Close(points);
        const size_t faces = b.Open(kFaces);
        b.Word(uint16_t(mesh.faces.size()));
        for (const RawFace& f : mesh.faces) {
            for (uint16_t v : f.v)
                b.Word(v);
            // Fills the fourth word of the face record, which ParseFaces skipped.
            b.Word(0);
        }
        for (const auto& [name, list] : mesh.groups) {
            const auto found = materialByName.find(name);
            // A group whose material is not defined is left out, so the rebuilt file gives its
            // faces no material from it.
            if (found == materialByName.end())
                continue;
            const size_t group = b.Open(kFaceMaterial);
            b.Name(RebuiltName('M', found->second));
            b.Word(uint16_t(list.size()));
            for (uint16_t f : list)
                b.Word(f);
            b.Close(group);
        }
        // The face chunk is closed after the groups because they are nested inside it and count
        // towards its length.
        b.Close(faces);
        b.Close(tri);
        b.Close(object);
    }
    b.Close(editor);
    b.Close(main);
    return std::move(b.bytes);
}

// The decoder reads the rebuilt bytes from memory.
struct MemoryIo {
    const std::vector<uint8_t>* bytes;
    // Stays within 0..size: Seek refuses other targets and Read advances by no more than what is
    // left. Read's subtraction depends on this.
    long position = 0;

    static Lib3dsBool Error(void*) { return LIB3DS_FALSE; }
    static long Seek(void* self, long offset, Lib3dsIoSeek origin)
    {
        MemoryIo& io = *static_cast<MemoryIo*>(self);
        const long size = long(io.bytes->size());
        const long base = origin == LIB3DS_SEEK_SET ? 0 : origin == LIB3DS_SEEK_CUR ? io.position : size;
        const long target = base + offset;
        // A target equal to the size is allowed and means the end, where Read returns 0 bytes.
        if (target < 0 || target > size)
            return -1;
        io.position = target;
        return 0;
    }
    static long Tell(void* self) { return static_cast<MemoryIo*>(self)->position; }
    static size_t Read(void* self, void* buffer, size_t size)
    {
        MemoryIo& io = *static_cast<MemoryIo*>(self);
        const size_t left = io.bytes->size() - size_t(io.position);
        const size_t n = size < left ? size : left;
        std::memcpy(buffer, io.bytes->data() + io.position, n);
        io.position += long(n);
        return n;
    }
    // Loading needs no output, so a write reports that nothing was stored.
    static size_t Write(void*, const void*, size_t) { return 0; }
};

// The index encoded in a rebuilt name, or -1.
int NameIndex(const char* name, char prefix, size_t count)
{
    if (name[0] != prefix)
        return -1;
    char* end = nullptr;
    const long i = std::strtol(name + 1, &end, 10);
    // The whole rest of the name must be a number below count: with count 20, M00012 gives 12,
    // while M00020 and M12x give -1.
    if (end == name + 1 || *end != 0 || i < 0 || size_t(i) >= count)
        return -1;
    return int(i);
}

L3DSVector FaceNormal(const L3DSVector v[3])
{
    const double ax = v[1].x - v[0].x, ay = v[1].y - v[0].y, az = v[1].z - v[0].z;
    const double bx = v[2].x - v[0].x, by = v[2].y - v[0].y, bz = v[2].z - v[0].z;
    // Cross product of the edges from v[0] to v[1] and v[2], so the winding decides the side:
    // (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
    L3DSVector n{ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx};
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // A triangle with no area has length 0 and gets the default vector instead of a division by
    // zero.
    if (length > 0.0 && std::isfinite(length))
        n = {n.x / length, n.y / length, n.z / length};
    else
        n = {};
    return n;
}

}  // namespace

void L3DS::Clear()
{
    m_materials.clear();
    m_meshes.clear();
}

bool L3DS::LoadFile(const char* path)
{
    Clear();
    if (!pv::FileExists(path))
        return false;
    std::ifstream in(pv::ResolvePath(path), std::ios::binary);
    std::vector<uint8_t> bytes;
    char buffer[65536];
    // The last, partly filled block makes read fail but leaves gcount above 0, so it is still
    // appended; the next attempt reads nothing and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + in.gcount());
        // Tested after each block, so an oversized file is given up early rather than held whole
        // in memory.
        if (bytes.size() > kMaxFileSize)
            return false;
    }
    return LoadBuffer(bytes.data(), bytes.size());
}

bool L3DS::LoadBuffer(const uint8_t* data, size_t size)
{
    Clear();
    Parsed parsed;
    // An empty buffer fails too, as Parse finds no main chunk in it.
    if (size > kMaxFileSize || !Parse({data, size}, parsed))
        return false;
    std::vector<uint8_t> clean = Rebuild(parsed);

    // memory and the rebuilt bytes must live until lib3ds_file_read returns, because the callbacks
    // read through these pointers.
    MemoryIo memory{&clean};
    Lib3dsIo* io = lib3ds_io_new(&memory, MemoryIo::Error, MemoryIo::Seek, MemoryIo::Tell, MemoryIo::Read,
                                 MemoryIo::Write);
    Lib3dsFile* file = lib3ds_file_new();
    const bool read = io && file && lib3ds_file_read(file, io);
    // Decoding is over at this point, so the io object is released on both the success and the
    // failure path.
    if (io)
        lib3ds_io_free(io);
    if (!read) {
        if (file)
            lib3ds_file_free(file);
        return false;
    }

    // Brings back the original names, which the rebuilt file does not contain; the decoded colours
    // then replace the parsed ones.
    m_materials = parsed.materials;
    for (Lib3dsMaterial* m = file->materials; m; m = m->next) {
        const int i = NameIndex(m->name, 'M', m_materials.size());
        if (i < 0)
            continue;
        for (int k = 0; k < 3; ++k)
            m_materials[size_t(i)].diffuse[k] = Unit(m->diffuse[k]);
    }
    // Sized before the loop so that each mesh lands at its file position whatever order the
    // decoder's list has. A mesh the decoder does not return stays empty.
    m_meshes.resize(parsed.meshes.size());
    for (Lib3dsMesh* mesh = file->meshes; mesh; mesh = mesh->next) {
        const int i = NameIndex(mesh->name, 'O', m_meshes.size());
        if (i < 0)
            continue;
        L3DSMesh& out = m_meshes[size_t(i)];
        out.name = parsed.meshes[size_t(i)].name;
        for (Lib3dsDword f = 0; f < mesh->faces; ++f) {
            const Lib3dsFace& face = mesh->faceL[f];
            L3DSTriangle t;
            bool inside = true;
            for (int k = 0; k < 3; ++k) {
                // Tested against the decoder's own point count before pointL is read; a face with
                // one index outside is dropped whole.
                if (face.points[k] >= mesh->points) {
                    inside = false;
                    break;
                }
                const Lib3dsVector& p = mesh->pointL[face.points[k]].pos;
                t.vertices[k] = {p[0], p[1], p[2]};
            }
            if (!inside)
                continue;
            t.normal = FaceNormal(t.vertices);
            // Gives -1 when the face's material name is not one of the generated ones.
            t.materialId = NameIndex(face.material, 'M', m_materials.size());
            out.triangles.push_back(t);
        }
    }
    // Names, vertices and colours have been copied by now, so nothing in the object refers to the
    // decoder's memory.
    lib3ds_file_free(file);
    return true;
}
