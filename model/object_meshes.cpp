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

ObjectMesh MeshOf(const L3DS& figure, const RoomObject& o, int objectIndex)
{
    ObjectMesh mesh = FigureMesh(figure);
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

}  // namespace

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
