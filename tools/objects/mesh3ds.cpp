// Writes an object figure from its readable description:
//   mesh3ds <description.shape> <figure.3ds>
// The figure (a binary 3DS file) is written when the description has shapes,
// its footprint (<figure.3ds>p) when it has a footprint.
//
// Description lines (figure units; '#' starts a comment):
//   material <name> <r> <g> <b>                      diffuse colour, 0..1
//   box <material> <x0> <y0> <z0> <x1> <y1> <z1>     axis-aligned box
//   cylinder <material> <cx> <cy> <z0> <z1> <r> <n>  upright cylinder of n sides
//   reference <x> <y>                                footprint reference point
//   outline <x1> <y1> ... <xn> <yn>                  closed footprint polygon
//   segment <x1> <y1> <x2> <y2>                      single footprint segment
//   circle <cx> <cy> <r> <n>                         footprint circle of n segments
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "model/l3ds_writer.h"

namespace {

struct Material {
    std::string name;
    double rgb[3];
};

// Refers to its material by name; Read checks the name once the whole description is in.
struct Mesh {
    std::string material;
    std::vector<float> points;        // x, y, z
    std::vector<uint16_t> triangles;  // three point indices each
};

// Shapes and footprint are independent, and either may be empty. The segments form one flat list,
// four numbers each, which outlines, circles and single segments all append to.
struct Figure {
    std::vector<Material> materials;
    std::vector<Mesh> meshes;
    double reference[2] = {0.0, 0.0};
    std::vector<double> segments;  // x1 y1 x2 y2 per segment
};

// Ends the process with status 1, so the callers need no error path and may rely on their checks
// afterwards.
[[noreturn]] void Fail(const std::string& what)
{
    std::cerr << "mesh3ds: " << what << "\n";
    std::exit(1);
}

// Returns the new point's index, which the triangles use; three floats make one point.
int AddPoint(Mesh& m, double x, double y, double z)
{
    m.points.insert(m.points.end(), {float(x), float(y), float(z)});
    return int(m.points.size() / 3 - 1);
}

// The indices are cut to 16 bits here; Write3ds refuses a mesh with more than 65535 points before
// it can be saved.
void AddTriangle(Mesh& m, int a, int b, int c)
{
    m.triangles.insert(m.triangles.end(), {uint16_t(a), uint16_t(b), uint16_t(c)});
}

// Counter-clockwise seen from outside.
void AddQuad(Mesh& m, int a, int b, int c, int d)
{
    // Both halves share the diagonal a-c and keep the quad's direction of turn.
    AddTriangle(m, a, b, c);
    AddTriangle(m, a, c, d);
}

// v holds x0 y0 z0 x1 y1 z1. The faces turn outwards when the first corner is the lower one on
// each axis.
Mesh Box(const std::string& material, const double v[6])
{
    Mesh m{material, {}, {}};
    int p[8];
    // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is
    // therefore x1, y0, z1, and the face lists below depend on this numbering.
    for (int i = 0; i < 8; ++i)
        p[i] = AddPoint(m, v[(i & 1) ? 3 : 0], v[(i & 2) ? 4 : 1], v[(i & 4) ? 5 : 2]);
    // Runs 0, 2, 3, 1, which is clockwise from above and so counter-clockwise from below, the
    // outer side.
    AddQuad(m, p[0], p[2], p[3], p[1]);  // bottom
    AddQuad(m, p[4], p[5], p[7], p[6]);  // top
    AddQuad(m, p[0], p[1], p[5], p[4]);  // y0
    AddQuad(m, p[2], p[6], p[7], p[3]);  // y1
    AddQuad(m, p[0], p[4], p[6], p[2]);  // x0
    AddQuad(m, p[1], p[3], p[7], p[5]);  // x1
    return m;
}

Mesh Cylinder(const std::string& material, double cx, double cy, double z0, double z1, double r, int n)
{
    Mesh m{material, {}, {}};
    // The two centres take indices 0 and 1, so the rim starts at 2.
    const int bottom = AddPoint(m, cx, cy, z0);
    const int top = AddPoint(m, cx, cy, z1);
    for (int i = 0; i < n; ++i) {
        // Each step adds a bottom and a top point, which puts the bottom rim on even indices and
        // the top rim on odd ones.
        const double a = 2.0 * M_PI * i / n;
        AddPoint(m, cx + r * std::cos(a), cy + r * std::sin(a), z0);
        AddPoint(m, cx + r * std::cos(a), cy + r * std::sin(a), z1);
    }
    // The remainder closes the ring: with 8 sides the last step joins b0 = 16 to b1 = 2. Such a
    // cylinder has 18 points and 32 triangles.
    for (int i = 0; i < n; ++i) {
        const int b0 = 2 + 2 * i, t0 = b0 + 1;
        const int b1 = 2 + 2 * ((i + 1) % n), t1 = b1 + 1;
        // The bottom fan takes its rim points in reverse order to face downwards; the top fan
        // keeps the forward order.
        AddTriangle(m, bottom, b1, b0);
        AddTriangle(m, top, t0, t1);
        AddQuad(m, b0, b1, t1, t0);
    }
    return m;
}

// Reads up to the end of the line or the first word that is no number. A count of 0 accepts any
// amount; otherwise a different amount ends the program, so callers can index the result without
// checking.
std::vector<double> Numbers(std::istringstream& in, size_t count, const std::string& line)
{
    std::vector<double> v;
    double x;
    while (in >> x)
        v.push_back(x);
    if (count && v.size() != count)
        Fail("wrong number of values: " + line);
    return v;
}

Figure Read(const char* path)
{
    std::ifstream file(path);
    if (!file)
        Fail(std::string("cannot read ") + path);
    file.imbue(std::locale::classic());
    Figure f;
    std::string line;
    while (std::getline(file, line)) {
        // Without a "#" find gives npos and substr keeps the whole line.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        // Keeps the point as decimal sign whatever the global locale is.
        in.imbue(std::locale::classic());
        std::string word, material;
        if (!(in >> word))
            continue;
        if (word == "material") {
            Material m;
            in >> m.name;
            // Exactly three values come back, as many as rgb holds.
            const std::vector<double> v = Numbers(in, 3, line);
            std::copy(v.begin(), v.end(), m.rgb);
            f.materials.push_back(m);
        } else if (word == "box") {
            in >> material;
            // The temporary vector lives until the full statement ends, so the pointer stays valid
            // while Box runs.
            f.meshes.push_back(Box(material, Numbers(in, 6, line).data()));
        } else if (word == "cylinder") {
            in >> material;
            const std::vector<double> v = Numbers(in, 6, line);
            f.meshes.push_back(Cylinder(material, v[0], v[1], v[2], v[3], v[4], int(v[5])));
        } else if (word == "reference") {
            const std::vector<double> v = Numbers(in, 2, line);
            f.reference[0] = v[0];
            f.reference[1] = v[1];
        } else if (word == "outline") {
            const std::vector<double> v = Numbers(in, 0, line);
            if (v.size() < 6 || v.size() % 2)
                Fail("an outline needs three points or more: " + line);
            // The remainder joins the last point to the first: with three points, i = 4 takes its
            // end from v[0] and v[1].
            for (size_t i = 0; i < v.size(); i += 2)
                f.segments.insert(f.segments.end(), {v[i], v[i + 1], v[(i + 2) % v.size()], v[(i + 3) % v.size()]});
        } else if (word == "segment") {
            const std::vector<double> v = Numbers(in, 4, line);
            f.segments.insert(f.segments.end(), v.begin(), v.end());
        } else if (word == "circle") {
            const std::vector<double> v = Numbers(in, 4, line);
            const int n = int(v[3]);
            for (int i = 0; i < n; ++i) {
                const double a0 = 2.0 * M_PI * i / n, a1 = 2.0 * M_PI * (i + 1) / n;
                f.segments.insert(f.segments.end(), {v[0] + v[2] * std::cos(a0), v[1] + v[2] * std::sin(a0),
                                                     v[0] + v[2] * std::cos(a1), v[1] + v[2] * std::sin(a1)});
            }
        } else {
            Fail("unknown line: " + line);
        }
    }
    // Checked after the last line, so a material may be declared below the shapes that use it.
    for (const Mesh& m : f.meshes) {
        bool known = false;
        for (const Material& mat : f.materials)
            known = known || mat.name == m.material;
        if (!known)
            Fail("unknown material " + m.material);
    }
    return f;
}

// Writes the colour as a 24-bit chunk inside the chunk given by id. Components are clamped before
// scaling, so 1.2 gives 255 and 0.5 rounds to 128.
void Colour(L3DSChunkWriter& c, uint16_t id, const double rgb[3])
{
    const size_t chunk = c.Open(id);
    const size_t bytes24 = c.Open(0x0011);
    for (int i = 0; i < 3; ++i)
        c.bytes.push_back(uint8_t(std::lround(std::fmin(1.0, std::fmax(0.0, rgb[i])) * 255.0)));
    c.Close(bytes24);
    c.Close(chunk);
}

// Chunks nest, and each is closed with the value its own Open returned, inner ones before the
// outer. Version, materials and objects come in that order, so each material is defined before a
// mesh names it.
std::vector<uint8_t> Write3ds(const Figure& f)
{
    L3DSChunkWriter c;
    const size_t main = c.Open(0x4D4D);
    const size_t version = c.Open(0x0002);
    c.Dword(3);
    c.Close(version);
    const size_t editor = c.Open(0x3D3D);
    const size_t meshVersion = c.Open(0x3D3E);
    c.Dword(3);
    c.Close(meshVersion);
    for (const Material& m : f.materials) {
        const size_t mat = c.Open(0xAFFF);
        const size_t name = c.Open(0xA000);
        c.Name(m.name);
        c.Close(name);
        // The ambient colour is 30 per cent of the diffuse one: 0.8 becomes 0.24.
        const double ambient[3] = {m.rgb[0] * 0.3, m.rgb[1] * 0.3, m.rgb[2] * 0.3};
        Colour(c, 0xA010, ambient);
        Colour(c, 0xA020, m.rgb);
        c.Close(mat);
    }
    for (size_t i = 0; i < f.meshes.size(); ++i) {
        const Mesh& m = f.meshes[i];
        // Both counts are stored as 16-bit words, and a larger one would wrap.
        if (m.points.size() / 3 > 65535 || m.triangles.size() / 3 > 65535)
            Fail("mesh too large");
        const size_t object = c.Open(0x4000);
        c.Name("part" + std::to_string(i + 1));
        const size_t tri = c.Open(0x4100);
        const size_t points = c.Open(0x4110);
        c.Word(uint16_t(m.points.size() / 3));
        for (float v : m.points)
            c.Float(v);
        c.Close(points);
        const size_t matrix = c.Open(0x4160);
        // Entries 0, 4 and 8 are 1 and the last three, the origin, are 0: an identity matrix that
        // leaves the points where the description puts them.
        for (int k = 0; k < 12; ++k)
            c.Float((k < 9 && k % 4 == 0) ? 1.0f : 0.0f);
        c.Close(matrix);
        const size_t faces = c.Open(0x4120);
        const size_t n = m.triangles.size() / 3;
        c.Word(uint16_t(n));
        for (size_t t = 0; t < n; ++t) {
            for (int k = 0; k < 3; ++k)
                c.Word(m.triangles[3 * t + k]);
            c.Word(7);  // all three edges visible
        }
        // The material group belongs inside the face chunk, so it is closed first. It lists every
        // face, as a mesh has a single material.
        const size_t group = c.Open(0x4130);
        c.Name(m.material);
        c.Word(uint16_t(n));
        for (size_t t = 0; t < n; ++t)
            c.Word(uint16_t(t));
        c.Close(group);
        c.Close(faces);
        c.Close(tri);
        c.Close(object);
    }
    c.Close(editor);
    c.Close(main);
    return c.bytes;
}

// Five characters per number, two decimals.
std::string Field(double v)
{
    // The fields are joined without separators, so each must be exactly five characters: 1.5 gives
    // " 1.50" and -1.25 fits, but 100 gives six and is refused.
    char text[32];
    std::snprintf(text, sizeof text, "%5.2f", v);
    if (std::strlen(text) != 5)
        Fail("footprint value out of range: " + std::string(text));
    return text;
}

std::string Footprint(const Figure& f)
{
    // The reference point takes the first 10 characters and each segment 20 more; a four-sided
    // outline makes 90.
    std::string out = Field(f.reference[0]) + Field(f.reference[1]);
    for (double v : f.segments)
        out += Field(v);
    return out;
}

void Save(const std::string& path, const void* data, size_t size)
{
    std::ofstream out(path, std::ios::binary);
    out.write(static_cast<const char*>(data), std::streamsize(size));
    // Catches a file that could not be opened as well, since the failed open leaves the stream in
    // error through the write.
    if (!out.flush())
        Fail("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        Fail("usage: mesh3ds <description.shape> <figure.3ds>");
    // The whole description is read and checked before any file is written.
    const Figure figure = Read(argv[1]);
    if (!figure.meshes.empty()) {
        const std::vector<uint8_t> bytes = Write3ds(figure);
        Save(argv[2], bytes.data(), bytes.size());
    }
    // A reference point alone writes no footprint.
    if (!figure.segments.empty()) {
        const std::string footprint = Footprint(figure);
        Save(std::string(argv[2]) + "p", footprint.data(), footprint.size());
    }
    return 0;
}
