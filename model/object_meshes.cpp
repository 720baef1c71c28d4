// Object meshes in room coordinates, built from the objects' 3DS figures.
#include <cmath>

#include "model/figure_mesh.h"
#include "model/l3ds.h"
#include "model/object_catalogue.h"
#include "model/room.h"

namespace {

// The unit normal of a triangle as it stands; 0 for a degenerate one.
Point3D FaceNormal(const MeshTriangle& t)
{
    Point3D u = t.vertex[1] - t.vertex[0];
    Point3D v = t.vertex[2] - t.vertex[0];
    Point3D n(u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x);
    double length = std::sqrt(Dot3(n.x, n.y, n.z, n.x, n.y, n.z));
    return length > 0.0 ? n.Scale(1 / length, 1 / length, 1 / length) : Point3D();
}

// A mesh in the figure's unit coordinates placed as the object stands in the room.
ObjectMesh Placed(ObjectMesh mesh, const RoomObject& o, int objectIndex)
{
    mesh.objectIndex = objectIndex;
    for (MeshTriangle& t : mesh.triangles) {
        for (Point3D& v : t.vertex) {
            Point3D scaled = v.Scale(o.size.x, o.size.y, o.size.z);
            v = o.angle != 0.0 ? CRoom::TransformLocalPoint(scaled, o.position, 0, 0, o.angle, 4) : scaled + o.position;
        }
        // Turned or stretched faces face another way than the file says.
        t.normal = FaceNormal(t);
    }
    return mesh;
}

ObjectMesh MeshOf(const L3DS& figure, const RoomObject& o, int objectIndex)
{
    return Placed(FigureMesh(figure), o, objectIndex);
}

// The unit cube about the origin, as the catalogue's box figure, in one colour.
ObjectMesh UnitBox(COLORREF colour)
{
    ObjectMesh box;
    box.materialColours = {Point3D(GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0)};
    auto corner = [](int k) { return Point3D(k & 1 ? 0.5 : -0.5, k & 2 ? 0.5 : -0.5, k & 4 ? 0.5 : -0.5); };
    // Two triangles per face, each face given by its four corners in turn.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& f : faces)
        for (int half = 0; half < 2; ++half) {
            MeshTriangle t;
            t.vertex[0] = corner(f[0]);
            t.vertex[1] = corner(f[half + 1]);
            t.vertex[2] = corner(f[half + 2]);
            box.triangles.push_back(t);
        }
    return box;
}

}  // namespace

ObjectMesh ObjectBoxMesh(const RoomObject& o, int objectIndex)
{
    return Placed(UnitBox(o.colour), o, objectIndex);
}

void CRoom::LoadObjectMeshes()
{
    LoadObjectMeshes(ObjectCatalogue(m_dataFolder + "\\obj"));
}

void CRoom::LoadObjectMeshes(const ObjectCatalogue& catalogue)
{
    m_objectMeshes.clear();
    std::vector<CString> paths, keys;
    for (const RoomObject& o : m_objects) {
        paths.push_back(o.GetFigurePath(catalogue));
        keys.push_back(CString(paths.back()).MakeUpper());
    }
    std::vector<bool> done(m_objects.size(), false);
    L3DS figure;
    for (size_t i = 0; i < m_objects.size(); i++) {
        if (done[i]) continue;
        // A figure that cannot be read leaves the loader empty: empty meshes.
        figure.LoadFile(paths[i]);
        for (size_t j = i; j < m_objects.size(); j++) {
            if (done[j] || keys[j] != keys[i]) continue;
            done[j] = true;
            m_objectMeshes.push_back(MeshOf(figure, m_objects[j], int(j)));
        }
    }
}
