/*
 * Decides whether a segment is blocked in two stages: box comparisons discard what it cannot meet,
 * and the exact tests settle the rest. The constructor stores a widened box per wall, panel and
 * mesh and builds a triangle tree for each mesh that has triangles; the trees share m_nodes and
 * m_order. The queries read these arrays together with the scene, so its geometry has to stay
 * unchanged once the boxes exist. Objects also needs the scene's own mesh boxes and tests no mesh
 * that lacks one.
 */
#include "lighting/occlusion_culling.h"

#include <algorithm>
#include <cmath>

#include "model/room.h"

namespace {

// Wall segments meet only within 0.001 of both segments' ranges.
constexpr double kWallMargin = 0.003;
// Panels, meshes and triangles: far above the rounding of any intersection point.
constexpr double kMargin = 1e-4;
constexpr int kLeafSize = 4;

// The ends start inverted, so the first Extend sets both. A box that gets no point keeps its
// infinities through Widen and overlaps no finite segment.
CullBox EmptyBox()
{
    CullBox b;
    for (int i = 0; i < 3; ++i) {
        b.lo[i] = HUGE_VAL;
        b.hi[i] = -HUGE_VAL;
    }
    return b;
}

void Extend(CullBox& b, const Point3D& p)
{
    const double v[3] = {p.x, p.y, p.z};
    for (int i = 0; i < 3; ++i) {
        b.lo[i] = std::min(b.lo[i], v[i]);
        b.hi[i] = std::max(b.hi[i], v[i]);
    }
}

void Widen(CullBox& b, double margin)
{
    for (int i = 0; i < 3; ++i) {
        b.lo[i] -= margin;
        b.hi[i] += margin;
    }
}

CullBox SegmentBox(const Point3D& A, const Point3D& B)
{
    CullBox b = EmptyBox();
    Extend(b, A);
    Extend(b, B);
    return b;
}

bool Overlap(const CullBox& a, const CullBox& b, int axes)
{
    for (int i = 0; i < axes; ++i)
        if (a.hi[i] < b.lo[i] || b.hi[i] < a.lo[i])
            return false;
    return true;
}

// Whether the segment A + t D, 0 <= t <= 1, meets the (widened) box.
bool SegmentMeetsBox(const Point3D& A, const Point3D& D, const CullBox& b)
{
    const double a[3] = {A.x, A.y, A.z};
    const double d[3] = {D.x, D.y, D.z};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 3; ++i) {
        // Without extent on this axis the segment lies within the slab or misses the box; dividing
        // would give infinities, or NaN for a start exactly on a face.
        if (d[i] == 0.0) {
            if (a[i] < b.lo[i] || a[i] > b.hi[i])
                return false;
            continue;
        }
        // Parameters where the segment crosses the two faces: from 2 with a step of 4, a box 3..4
        // gives 0.25 and 0.5. A negative step yields them in reverse, hence the swap.
        double tn = (b.lo[i] - a[i]) / d[i];
        double tf = (b.hi[i] - a[i]) / d[i];
        if (tn > tf)
            std::swap(tn, tf);
        t0 = std::max(t0, tn);
        t1 = std::min(t1, tf);
        if (t0 > t1)
            return false;
    }
    return true;
}

}  // namespace

CulledScene::CulledScene(const OcclusionScene& scene) : m_scene(scene)
{
    for (int w = 0; w < scene.WallCount(); ++w) {
        CullBox b = EmptyBox();
        Extend(b, Point3D(scene.wallX[w], scene.wallY[w], 0.0));
        Extend(b, Point3D(scene.wallX[w + 1], scene.wallY[w + 1], 0.0));
        Widen(b, kWallMargin);
        m_wallBoxes.push_back(b);
    }
    for (const RoomPanel& p : scene.panels) {
        CullBox b = EmptyBox();
        Extend(b, Point3D(p.corner[0].x, p.corner[0].y, 0.0));
        Extend(b, Point3D(p.corner[1].x, p.corner[1].y, p.corner[1].z));
        Widen(b, kMargin);
        m_panelBoxes.push_back(b);
    }
    for (const ObjectMesh& mesh : scene.meshes) {
        CullBox b = EmptyBox();
        for (const MeshTriangle& t : mesh.triangles)
            for (const Point3D& v : t.vertex)
                Extend(b, v);
        Widen(b, kMargin);
        m_meshBoxes.push_back(b);
        // m_order runs on from mesh to mesh, but its entries count from 0 within each, so a range
        // has meaning only with the triangles of its own mesh.
        const int begin = int(m_order.size());
        for (int j = 0; j < int(mesh.triangles.size()); ++j)
            m_order.push_back(j);
        m_roots.push_back(mesh.triangles.empty() ? -1 : BuildNode(mesh.triangles, begin, int(m_order.size())));
    }
}

int CulledScene::BuildNode(const std::vector<MeshTriangle>& tris, int begin, int end)
{
    // Held as an index because the recursive calls append to m_nodes and may move its storage,
    // which would leave a reference dangling.
    const int index = int(m_nodes.size());
    m_nodes.emplace_back();
    CullBox box = EmptyBox();
    CullBox centres = EmptyBox();
    for (int k = begin; k < end; ++k) {
        const MeshTriangle& t = tris[size_t(m_order[k])];
        for (const Point3D& v : t.vertex)
            Extend(box, v);
        Extend(centres, Point3D((t.vertex[0].x + t.vertex[1].x + t.vertex[2].x) / 3,
                                (t.vertex[0].y + t.vertex[1].y + t.vertex[2].y) / 3,
                                (t.vertex[0].z + t.vertex[1].z + t.vertex[2].z) / 3));
    }
    Widen(box, kMargin);
    m_nodes[index].box = box;
    // A count above 0 marks a leaf for TreeBlocks, so the range must not be empty; the constructor
    // builds no tree for a mesh without triangles.
    if (end - begin <= kLeafSize) {
        m_nodes[index].first = begin;
        m_nodes[index].count = end - begin;
        return index;
    }
    int axis = 0;
    for (int i = 1; i < 3; ++i)
        if (centres.hi[i] - centres.lo[i] > centres.hi[axis] - centres.lo[axis])
            axis = i;
    auto centre = [&](int j) {
        const MeshTriangle& t = tris[size_t(j)];
        const double v[3][3] = {{t.vertex[0].x, t.vertex[0].y, t.vertex[0].z},
                                {t.vertex[1].x, t.vertex[1].y, t.vertex[1].z},
                                {t.vertex[2].x, t.vertex[2].y, t.vertex[2].z}};
        return v[0][axis] + v[1][axis] + v[2][axis];
    };
    const int mid = (begin + end) / 2;
    // Halving by count keeps the tree shallow even where centres coincide: 1000 triangles take 8
    // splits to reach leaves of at most 4.
    std::nth_element(m_order.begin() + begin, m_order.begin() + mid, m_order.begin() + end,
                     [&](int a, int b) { return centre(a) < centre(b); });
    const int left = BuildNode(tris, begin, mid);
    const int right = BuildNode(tris, mid, end);
    m_nodes[index].left = left;
    m_nodes[index].right = right;
    return index;
}

int CulledScene::Walls(double x1, double y1, double x2, double y2) const
{
    const CullBox seg = SegmentBox(Point3D(x1, y1, 0.0), Point3D(x2, y2, 0.0));
    for (int w = 0; w < int(m_wallBoxes.size()); ++w) {
        if (!Overlap(seg, m_wallBoxes[w], 2))
            continue;
        double mx, my;
        if (CRoom::IntersectLines(x1, y1, x2, y2, m_scene.wallX[w + 1], m_scene.wallY[w + 1],
                                  m_scene.wallX[w], m_scene.wallY[w], mx, my) == 1)
            return 1;
    }
    return 0;
}

int CulledScene::Panels(const Point3D& A, const Point3D& B) const
{
    const CullBox seg = SegmentBox(A, B);
    for (size_t i = 0; i < m_panelBoxes.size(); ++i) {
        if (!Overlap(seg, m_panelBoxes[i], 3))
            continue;
        if (PanelBlocksSegment(m_scene.panels[i], A, B, m_scene.rule))
            return 1;
    }
    return 0;
}

bool CulledScene::TreeBlocks(int mesh, const Point3D& A, const Point3D& B) const
{
    const Point3D D = B - A;
    const std::vector<MeshTriangle>& tris = m_scene.meshes[size_t(mesh)].triangles;
    // Visiting an inner node takes one entry off and puts two on, so the stack grows by at most
    // one per level. As the tree halves an int count, 64 entries are enough.
    int stack[64];
    int top = 0;
    stack[top++] = m_roots[size_t(mesh)];
    while (top > 0) {
        const Node& node = m_nodes[size_t(stack[--top])];
        if (!SegmentMeetsBox(A, D, node.box))
            continue;
        if (node.count > 0) {
            for (int k = node.first; k < node.first + node.count; ++k) {
                Point3D hit;
                if (RayHitsTriangle(A, B, tris[size_t(m_order[k])], &hit, m_scene.rule))
                    return true;
            }
            continue;
        }
        stack[top++] = node.left;
        stack[top++] = node.right;
    }
    return false;
}

int CulledScene::Objects(const Point3D& A, const Point3D& B) const
{
    const CullBox seg = SegmentBox(A, B);
    const size_t meshes = std::min(m_scene.meshes.size(), m_scene.boxes.size());
    for (size_t i = 0; i < meshes; ++i) {
        if (m_roots[i] < 0 || !Overlap(seg, m_meshBoxes[i], 3))
            continue;
        // The exact test looks at a mesh's triangles only when this pre-filter passes, so leaving
        // it out could report a hit that ObjectBlocksRay does not.
        if (!RayHitsBox(A, B, &m_scene.boxes[i], m_scene.rule))
            continue;
        if (TreeBlocks(int(i), A, B))
            return 1;
    }
    return 0;
}
