// Whether the straight segment from a luminaire A to a calculation point B is
// blocked by a wall (in plan), a vertical panel or an object mesh.
//
// The tests read an OcclusionScene: the obstacles of one room copied once, so
// that any number of threads may test segments against it at the same time.
#pragma once

#include <vector>

#include "model/point3d.h"
#include "model/records.h"

class CRoom;

// The axis-aligned box of one object mesh.
struct MeshBounds {
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
    double minZ = 0.0;
    double maxZ = 0.0;

    // Min and max over every vertex of the mesh. A mesh without triangles gets an
    // empty box (min above max) that no segment meets.
    void SetFromMesh(const ObjectMesh& mesh);
};

// Below this a line's step along a plane normal or an axis, or a panel foot's
// extent along an axis, counts as none.
constexpr double kOcclusionTolerance = 1e-6;

// How IntersectLinePlane treats a line nearly parallel to the plane: the
// illuminance calculation takes |n . dP| < kOcclusionTolerance as parallel, the
// inverse search |n . dP| <= kOcclusionTolerance.
enum class ParallelRule { Below, AtMost };

Point3D Cross3(const Point3D& a, const Point3D& b);

// Intersection of the line through P1 and P2 with the plane a x + b y + c z = d.
// 0 when the line is parallel to the plane (X untouched).
int IntersectLinePlane(const Point3D& P1, const Point3D& P2, double a, double b, double c, double d,
                       Point3D* X, ParallelRule rule = ParallelRule::Below);

// 1 when X lies inside triangle T or on its border.
int PointInTriangle(const MeshTriangle& T, const Point3D& X);

// 1 when the segment crosses triangle T strictly between A and B; hit receives the
// intersection with the triangle's plane.
int RayHitsTriangle(const Point3D& A, const Point3D& B, const MeshTriangle& T, Point3D* hit,
                    ParallelRule rule = ParallelRule::Below);

// Pre-filter: 1 when A or B lies in the box, or the line from A towards B meets a face.
int RayHitsBox(const Point3D& A, const Point3D& B, const MeshBounds* box,
               ParallelRule rule = ParallelRule::Below);

// Obstacles of one room.
struct OcclusionScene {
    std::vector<double> wallX;  // flattened outline, closed: point count + 1 entries
    std::vector<double> wallY;
    std::vector<RoomPanel> panels;
    std::vector<ObjectMesh> meshes;
    std::vector<MeshBounds> boxes;  // one per mesh, filled by BuildObjectBoxes
    ParallelRule rule = ParallelRule::Below;

    int WallCount() const { return wallX.empty() ? 0 : int(wallX.size()) - 1; }

    // Copies the room's flattened outline, panels and object meshes (boxes empty).
    // The meshes' triangle normals are those the room computed from the placed
    // vertices when it loaded them.
    static OcclusionScene FromRoom(const CRoom& room, ParallelRule rule);
    // FromRoom with the object boxes built, unless objects are transparent to
    // the calculation.
    static OcclusionScene ForCalculation(const CRoom& room, ParallelRule rule, bool transparent);
};

// Empties the box array and fills one box per mesh of the scene.
void BuildObjectBoxes(OcclusionScene& scene);

// 1 when a wall of the flattened outline (other than the two skipped) crosses the
// plan segment (x1, y1)-(x2, y2); touching ends count.
int WallBlocksRay(const OcclusionScene& scene, int skipWall1, double x1, double y1, int skipWall2,
                  double x2, double y2);

// 1 when the panel blocks the segment A-B; a segment ending on the panel is blocked.
int PanelBlocksSegment(const RoomPanel& panel, const Point3D& A, const Point3D& B, ParallelRule rule);

// 1 when a panel blocks the segment A-B.
int PanelBlocksRay(const OcclusionScene& scene, const Point3D& A, const Point3D& B);

// 1 when a triangle of a mesh whose box the segment meets lies strictly between A and B.
int ObjectBlocksRay(const OcclusionScene& scene, const Point3D& A, const Point3D& B, int skipMesh1,
                    int skipTriangle1, int skipMesh2, int skipTriangle2, Point3D* hit);

// The three segment tests of the calculations (nothing skipped); the exact form
// reads the scene as it stands, the culled form (occlusion_culling.h) gives the
// same answers.
class SegmentBlocker {
public:
    virtual ~SegmentBlocker() = default;
    virtual int Walls(double x1, double y1, double x2, double y2) const = 0;
    virtual int Panels(const Point3D& A, const Point3D& B) const = 0;
    virtual int Objects(const Point3D& A, const Point3D& B) const = 0;
};

class ExactBlocker : public SegmentBlocker {
public:
    explicit ExactBlocker(const OcclusionScene& scene) : m_scene(scene) {}
    int Walls(double x1, double y1, double x2, double y2) const override;
    int Panels(const Point3D& A, const Point3D& B) const override;
    int Objects(const Point3D& A, const Point3D& B) const override;

private:
    const OcclusionScene& m_scene;
};
