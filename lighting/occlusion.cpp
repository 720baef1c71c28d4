/*
 * Decides whether walls, panels or object meshes cut off the straight ray between two points. A
 * scene copied from the room holds the obstacles and the rule for near-parallel rays, and the ray
 * tests read it without changing it. Walls are tested in plan; panels and triangles by meeting the
 * ray's line with their plane and then checking that the hit lies between the ends and within the
 * shape. Objects pass a box test first, so the boxes must be built beforehand: a mesh without a
 * box is passed over.
 */
#include "lighting/occlusion.h"

#include <algorithm>
#include <cmath>

#include "model/room.h"

namespace {

inline double Dot(const Point3D& a, const Point3D& b) { return Dot3(a.x, a.y, a.z, b.x, b.y, b.z); }

inline bool InRange(double v, double lo, double hi) { return lo <= v && v <= hi; }

bool InBox(const Point3D& p, const MeshBounds& b)
{
    return InRange(p.x, b.minX, b.maxX) && InRange(p.y, b.minY, b.maxY) && InRange(p.z, b.minZ, b.maxZ);
}

}  // namespace

void MeshBounds::SetFromMesh(const ObjectMesh& mesh)
{
    if (mesh.triangles.empty()) {
        // An inverted box contains no point, so RayHitsBox returns 0 for an empty mesh.
        minX = minY = minZ = 1.0;
        maxX = maxY = maxZ = -1.0;
        return;
    }
    const Point3D& first = mesh.triangles[0].vertex[0];
    minX = maxX = first.x;
    minY = maxY = first.y;
    minZ = maxZ = first.z;
    for (const MeshTriangle& t : mesh.triangles) {
        for (const Point3D& v : t.vertex) {
            minX = std::min(minX, v.x);
            maxX = std::max(maxX, v.x);
            minY = std::min(minY, v.y);
            maxY = std::max(maxY, v.y);
            minZ = std::min(minZ, v.z);
            maxZ = std::max(maxZ, v.z);
        }
    }
}

Point3D Cross3(const Point3D& a, const Point3D& b)
{
    return Point3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// Solves a*x + b*y + c*z = d along P1 + t * (P2 - P1). From z = 3 to z = 0 the plane z = 1 gives t
// = (1 - 3) / -3 = 2/3. t is not held to 0..1, so callers check the ends themselves.
int IntersectLinePlane(const Point3D& P1, const Point3D& P2, double a, double b, double c, double d,
                       Point3D* X, ParallelRule rule)
{
    const Point3D dP = P2 - P1;
    const double den = Dot3(a, b, c, dP.x, dP.y, dP.z);
    const double absDen = std::fabs(den);
    // The rules differ when absDen equals the tolerance: Below goes on, the other reports no hit.
    // X is left unset on 0.
    if (rule == ParallelRule::Below ? absDen < kOcclusionTolerance : absDen <= kOcclusionTolerance)
        return 0;
    const double t = (d - Dot3(a, b, c, P1.x, P1.y, P1.z)) / den;
    // A coordinate that hardly changes is taken from P1 as it is, so rounding cannot push it out
    // of a range it lies on.
    X->x = std::fabs(dP.x) < kOcclusionTolerance ? P1.x : P1.x + t * dP.x;
    X->y = std::fabs(dP.y) < kOcclusionTolerance ? P1.y : P1.y + t * dP.y;
    X->z = std::fabs(dP.z) < kOcclusionTolerance ? P1.z : P1.z + t * dP.z;
    return 1;
}

// Seen from a point inside, the three cross products point the same way, whatever the vertex
// order. On an edge one of them is zero, and >= 0 counts that as inside.
int PointInTriangle(const MeshTriangle& T, const Point3D& X)
{
    const Point3D a = T.vertex[0] - X;
    const Point3D b = T.vertex[1] - X;
    const Point3D c = T.vertex[2] - X;
    const Point3D c1 = Cross3(a, b);
    const Point3D c2 = Cross3(b, c);
    const Point3D c3 = Cross3(c, a);
    return Dot(c1, c2) >= 0 && Dot(c2, c3) >= 0 && Dot(c3, c1) >= 0 ? 1 : 0;
}

int RayHitsTriangle(const Point3D& A, const Point3D& B, const MeshTriangle& T, Point3D* hit,
                    ParallelRule rule)
{
    const Point3D& n = T.normal;
    const double d = Dot(n, T.vertex[0]);
    if (!IntersectLinePlane(A, B, n.x, n.y, n.z, d, hit, rule))
        return 0;
    const Point3D D = B - A;
    // Strict at both ends, so a surface on which A or B lies does not block there. *hit has been
    // written even when the result is 0.
    if (!(Dot(*hit - A, D) > 0 && Dot(*hit - B, D) < 0))
        return 0;
    return PointInTriangle(T, *hit);
}

int RayHitsBox(const Point3D& A, const Point3D& B, const MeshBounds* box, ParallelRule rule)
{
    const MeshBounds& b = *box;
    if (InBox(A, b) || InBox(B, b))
        return 1;
    const Point3D D = B - A;
    // Faces in the order z max, x max, x min, y max, y min, z min: axis and value.
    const struct { int axis; double value; } faces[6] = {
        {2, b.maxZ}, {0, b.maxX}, {0, b.minX}, {1, b.maxY}, {1, b.minY}, {2, b.minZ}};
    for (const auto& f : faces) {
        Point3D X;
        const double na = f.axis == 0 ? 1.0 : 0.0;
        const double nb = f.axis == 1 ? 1.0 : 0.0;
        const double nc = f.axis == 2 ? 1.0 : 0.0;
        if (!IntersectLinePlane(A, B, na, nb, nc, f.value, &X, rule))
            continue;
        const bool within = f.axis == 0   ? InRange(X.y, b.minY, b.maxY) && InRange(X.z, b.minZ, b.maxZ)
                            : f.axis == 1 ? InRange(X.x, b.minX, b.maxX) && InRange(X.z, b.minZ, b.maxZ)
                                          : InRange(X.x, b.minX, b.maxX) && InRange(X.y, b.minY, b.maxY);
        // Checks the A side alone. A box beyond B passes too, which costs triangle tests but no
        // wrong answer, as RayHitsTriangle checks both ends.
        if (within && Dot(X - A, D) > 0)
            return 1;
    }
    return 0;
}

void BuildObjectBoxes(OcclusionScene& scene)
{
    scene.boxes.clear();
    scene.boxes.resize(scene.meshes.size());
    for (size_t i = 0; i < scene.meshes.size(); ++i)
        scene.boxes[i].SetFromMesh(scene.meshes[i]);
}

OcclusionScene OcclusionScene::FromRoom(const CRoom& room, ParallelRule rule)
{
    OcclusionScene scene;
    const int count = room.m_flatCount;
    // The outline has four numbers per corner, x and y first. The <= takes one corner more than
    // m_flatCount, since wall w runs from corner w to w + 1.
    for (int i = 0; i <= count && 4 * size_t(i) + 1 < room.m_flatOutline.size(); ++i) {
        scene.wallX.push_back(room.m_flatOutline[4 * size_t(i)]);
        scene.wallY.push_back(room.m_flatOutline[4 * size_t(i) + 1]);
    }
    scene.panels = room.m_panels;
    scene.meshes = room.m_objectMeshes;
    scene.rule = rule;
    return scene;
}

OcclusionScene OcclusionScene::ForCalculation(const CRoom& room, ParallelRule rule, bool transparent)
{
    OcclusionScene scene = FromRoom(room, rule);
    // Without boxes ObjectBlocksRay looks at no mesh; this is how transparent objects are left out
    // of its test.
    if (!transparent)
        BuildObjectBoxes(scene);
    return scene;
}

int WallBlocksRay(const OcclusionScene& scene, int skipWall1, double x1, double y1, int skipWall2,
                  double x2, double y2)
{
    // Heights play no part, so a wall blocks at any z. A skip number of -1 matches no wall.
    for (int w = scene.WallCount() - 1; w >= 0; --w) {
        if (w == skipWall1 || w == skipWall2)
            continue;
        double mx, my;
        if (CRoom::IntersectLines(x1, y1, x2, y2, scene.wallX[w + 1], scene.wallY[w + 1], scene.wallX[w],
                                  scene.wallY[w], mx, my) == 1)
            return 1;
    }
    return 0;
}

int PanelBlocksSegment(const RoomPanel& panel, const Point3D& A, const Point3D& B, ParallelRule rule)
{
    const Point3D& pa = panel.corner[0];
    const Point3D& pb = panel.corner[1];
    const double ex = pb.x - pa.x;
    const double ey = pb.y - pa.y;
    Point3D X;
    // The upright plane through the panel's foot: corners (0,0) and (4,0) give 4y = 0, and the ray
    // from (1,-1,1) to (1,1,1) meets it at t = 4 / 8, X = (1,0,1).
    if (!IntersectLinePlane(A, B, -ey, ex, 0.0, ex * pa.y - ey * pa.x, &X, rule))
        return 0;
    auto withinFoot = [](double v, double a, double b) {
        // A panel parallel to an axis has no width in the other coordinate, so a plain range test
        // could miss it through rounding.
        if (std::fabs(a - b) <= kOcclusionTolerance)
            return std::fabs(v - a) <= kOcclusionTolerance;
        return std::min(a, b) <= v && v <= std::max(a, b);
    };
    if (!withinFoot(X.x, pa.x, pb.x) || !withinFoot(X.y, pa.y, pb.y))
        return 0;
    // The panel stands from z = 0 up to the z of corner 1; the z of corner 0 is not used.
    if (!(0 <= X.z && X.z <= pb.z))
        return 0;
    const Point3D D = B - A;
    const Point3D XA = X - A;
    // The ends count here, unlike in RayHitsTriangle. Comparing squared lengths avoids a root.
    return Dot(XA, D) >= 0 && Dot(XA, XA) <= Dot(D, D) ? 1 : 0;
}

int PanelBlocksRay(const OcclusionScene& scene, const Point3D& A, const Point3D& B)
{
    for (const RoomPanel& panel : scene.panels)
        if (PanelBlocksSegment(panel, A, B, scene.rule))
            return 1;
    return 0;
}

int ObjectBlocksRay(const OcclusionScene& scene, const Point3D& A, const Point3D& B, int skipMesh1,
                    int skipTriangle1, int skipMesh2, int skipTriangle2, Point3D* hit)
{
    for (size_t i = 0; i < scene.meshes.size() && i < scene.boxes.size(); ++i) {
        if (!RayHitsBox(A, B, &scene.boxes[i], scene.rule))
            continue;
        const std::vector<MeshTriangle>& tris = scene.meshes[i].triangles;
        for (size_t j = 0; j < tris.size(); ++j) {
            const int mi = int(i), tj = int(j);
            if ((mi == skipMesh1 && tj == skipTriangle1) || (mi == skipMesh2 && tj == skipTriangle2))
                continue;
            // Stops at the first triangle hit in storage order, so *hit need not be the nearest;
            // after a 0 it has no meaning.
            if (RayHitsTriangle(A, B, tris[j], hit, scene.rule))
                return 1;
        }
    }
    return 0;
}

int ExactBlocker::Walls(double x1, double y1, double x2, double y2) const
{
    return WallBlocksRay(m_scene, -1, x1, y1, -1, x2, y2);
}

int ExactBlocker::Panels(const Point3D& A, const Point3D& B) const
{
    return PanelBlocksRay(m_scene, A, B);
}

int ExactBlocker::Objects(const Point3D& A, const Point3D& B) const
{
    // Needed as an output argument and then dropped; the -1 arguments skip no triangle.
    Point3D hit;
    return ObjectBlocksRay(m_scene, A, B, -1, -1, -1, -1, &hit);
}
