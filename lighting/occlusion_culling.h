// Conservative culling in front of the exact occlusion tests: walls, panels,
// meshes and triangles that a segment cannot meet are skipped by box tests with
// a margin far above rounding, and whatever remains goes through the exact test.
// The answers are those of WallBlocksRay, PanelBlocksRay and ObjectBlocksRay
// (nothing skipped) for every segment.
#pragma once

#include <vector>

#include "lighting/occlusion.h"

struct CullBox {
    double lo[3];
    double hi[3];
};

class CulledScene : public SegmentBlocker {
public:
    // The scene's boxes must have been built (BuildObjectBoxes) unless objects
    // are not tested. The scene must outlive this object.
    explicit CulledScene(const OcclusionScene& scene);

    int Walls(double x1, double y1, double x2, double y2) const override;
    int Panels(const Point3D& A, const Point3D& B) const override;
    int Objects(const Point3D& A, const Point3D& B) const override;

private:
    // A box tree over the triangles of one mesh: a leaf holds count > 0 entries of
    // m_order from first; an inner node has two children.
    struct Node {
        CullBox box;
        int left = -1;
        int right = -1;
        int first = 0;
        int count = 0;
    };

    int BuildNode(const std::vector<MeshTriangle>& tris, int begin, int end);
    bool TreeBlocks(int mesh, const Point3D& A, const Point3D& B) const;

    const OcclusionScene& m_scene;
    std::vector<CullBox> m_wallBoxes;
    std::vector<CullBox> m_panelBoxes;
    std::vector<CullBox> m_meshBoxes;
    std::vector<int> m_roots;  // per mesh, its tree's root node (-1 without triangles)
    std::vector<Node> m_nodes;
    std::vector<int> m_order;  // triangle indices within their mesh, grouped by leaf
};
