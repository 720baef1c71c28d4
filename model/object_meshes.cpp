// Object meshes in room coordinates, built from the objects' 3DS figures.
#include <cmath>

#include "model/l3ds.h"
#include "model/object_catalogue.h"
#include "model/room.h"

namespace {

Point3D ToPoint(const L3DSVector& v)
{
    return Point3D(v.x, v.y, v.z);
}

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
    ObjectMesh mesh;
    mesh.objectIndex = objectIndex;
    for (int i = 0; i < figure.GetMaterialCount(); i++) {
        const float* d = figure.GetMaterial(i).diffuse;
        mesh.materialColours.emplace_back(d[0], d[1], d[2]);
    }
    for (int m = 0; m < figure.GetMeshCount(); m++) {
        const L3DSMesh& source = figure.GetMesh(m);
        for (int k = 0; k < source.GetTriangleCount(); k++) {
            const L3DSTriangle& s = source.GetTriangle(k);
            MeshTriangle t;
            for (int c = 0; c < 3; c++) {
                Point3D v = ToPoint(s.vertices[c]).Scale(o.size.x, o.size.y, o.size.z);
                t.vertex[c] = o.angle != 0.0 ? CRoom::TransformLocalPoint(v, o.position, 0, 0, o.angle, 4)
                                             : v + o.position;
            }
            // Turned or stretched faces face another way than the file says.
            t.normal = FaceNormal(t);
            t.material = s.materialId;
            mesh.triangles.push_back(t);
        }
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
