/*
 * Copies a loaded 3DS figure into a single ObjectMesh, dropping the division into meshes. Colours
 * are added in material order, so a triangle's material index still points to its own colour.
 */
#include "model/figure_mesh.h"

#include "model/l3ds.h"

namespace {

Point3D ToPoint(const L3DSVector& v)
{
    return Point3D(v.x, v.y, v.z);
}

}  // namespace

ObjectMesh FigureMesh(const L3DS& figure)
{
    ObjectMesh mesh;
    for (int i = 0; i < figure.GetMaterialCount(); i++) {
        const float* d = figure.GetMaterial(i).diffuse;
        mesh.materialColours.emplace_back(d[0], d[1], d[2]);
    }
    for (int m = 0; m < figure.GetMeshCount(); m++) {
        const L3DSMesh& source = figure.GetMesh(m);
        for (int k = 0; k < source.GetTriangleCount(); k++) {
            const L3DSTriangle& s = source.GetTriangle(k);
            MeshTriangle t;
            for (int c = 0; c < 3; c++) t.vertex[c] = ToPoint(s.vertices[c]);
            t.normal = ToPoint(s.normal);
            // Can be -1, for a face without a known material; it is passed on unchanged.
            t.material = s.materialId;
            mesh.triangles.push_back(t);
        }
    }
    return mesh;
}
