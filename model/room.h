// One room: settings, outline, elements, derived plan geometry and camera.
#pragma once

#include <vector>

#include "model/point3d.h"
#include "model/records.h"
#include "platform/cstring.h"
#include "platform/types.h"

class ObjectCatalogue;

class CRoom {
public:
    CRoom();
    virtual ~CRoom() = default;
    CRoom(const CRoom&) = default;
    CRoom(CRoom&&) noexcept = default;
    CRoom& operator=(const CRoom&) = default;
    CRoom& operator=(CRoom&&) noexcept = default;

    // "\Tessaro\" whatever the argument.
    static CString GetDataFolderName(int = 0);
    void CountLuminairesPerModel();

    // Camera. The camera stays finite and at least kMinEyeDistance from its target.
    static constexpr double kMinEyeDistance = 0.1;
    void FitCamera();
    void UpdateEyeDistance();
    void ZoomCamera(double t);
    void OrbitCamera(double a, double b);
    // keyFlags: 1 left, 2 right, 4 Shift, 8 Ctrl.
    void OnCameraMouse(int keyFlags, int x, int y, CPoint& last);

    // Plan geometry.
    void DiscretizeOutline(int arcSteps);
    // 0 when the floor was triangulated whole, 1 when the outline cannot be
    // triangulated (crossing or collinear): the triangles found so far stay.
    int TriangulateFloor();
    double ComputeFloorArea();
    double ComputeOrientation();
    int IsPointInside(double x, double y, double z) const;
    int ContainsPoint(Point3D p) const { return IsPointInside(p.x, p.y, p.z); }
    // 0 parallel, 1 the segments meet, 2 the lines meet outside them. The
    // first form stores the meeting point in the room; the second only returns it.
    int IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                       double y4);
    static int IntersectLines(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4, double& meetX, double& meetY);
    int IsOutlineSimple() const;
    // The wall ending at outline vertex wall + 1 is an arc.
    bool IsArcWall(int wall) const;

    // Rays and luminaire bodies.
    static Point3D TransformLocalPoint(Point3D offset, Point3D position, double angleX,
                                       double angleY, double angleZ, int order);
    int TraceRay(LuminairePlacement& p) const;
    void TraceRays(LuminairePlacement* placements, int count) const;
    int CountLuminairePointsInside(const LuminairePlacement& p) const;

    // Object meshes from the figures below m_dataFolder + "\obj".
    void LoadObjectMeshes();
    void LoadObjectMeshes(const ObjectCatalogue& catalogue);

    // Room record files: 0 done, 1 the file cannot be opened, 2 a write failed
    // or the record is damaged (the room then stays as it was).
    int WriteRecord(const char* path, int mode) const;
    int ReadRecord(const char* path);

    int m_gridPoints = 20;
    int m_routePoints = 20;
    // The most points a calculation takes: a million floor points (about 60 MB
    // with their values) and a route far finer than any plan shows. Language
    // text 456 names them.
    static constexpr int kMaxGridPoints = 1000;
    static constexpr int kMaxRoutePoints = 10000;
    // Whether the grid points per side and the points per route are within those bounds.
    bool PointCountsFit() const;
    int m_flatCount = 4;  // flattened points, closing point not counted
    int m_wallCount = 4;
    double m_height = 3.0;
    double m_maxY = 10.0;
    double m_maxX = 10.0;
    double m_workPlane = 0.0;
    double m_minY = 0.0;
    double m_minX = 0.0;
    double m_maintenance = 1.0;
    double m_floorArea = 100.0;
    int m_results = 0;
    CString m_name;
    CString m_description;
    CString m_dataFolder;
    std::vector<double> m_outline;  // OutlineVertex layout, closed
    std::vector<int> m_wallColours;  // R, G, B per wall, then floor, ceiling, third
    std::vector<double> m_arcs;  // OutlineArc layout
    std::vector<RoomObject> m_objects;
    std::vector<RoomDoor> m_doors;
    std::vector<LuminaireModel> m_models;
    std::vector<LuminairePlacement> m_placements;
    std::vector<EvacuationRoute> m_routes;
    std::vector<ControlPoint> m_controlPoints;
    std::vector<RoomPanel> m_panels;
    double m_fov = 45.0;
    double m_near = 0.1;
    double m_far = 5000.0;
    Point3D m_eye{14.0, 14.0, 14.0};
    Point3D m_target;
    Point3D m_up{0.0, 0.0, 1.0};
    double m_eyeDistance = 25.0;
    double m_planOriginX = 0.0;
    double m_planOriginY = 0.0;
    RoomTriangulation m_walls;
    std::vector<Point3D> m_floorPoints;
    std::vector<MeshTriangle> m_floorTriangles;
    double m_intersectX = 0.0;
    double m_intersectY = 0.0;
    std::vector<double> m_flatOutline;  // four doubles per point, closed
    std::vector<int> m_wallMap;  // wall of the segment from flattened point i
    RoomDisplaySettings m_display;
    std::vector<ObjectMesh> m_objectMeshes;
    double m_targetPoints = 5.0;
    double m_targetRoutes = 1.0;
    double m_targetRoom = 0.5;
    int m_print = 1;
    int m_orientation = -1;
    int m_zoom = 0;
    int m_zoomBand[4] = {0, 0, 0, 0};  // left, bottom, width, height (pixels)
    double m_zoomOriginX = 0.0;
    double m_zoomOriginY = 0.0;
    double m_zoomSide = 0.0;

private:
    int ArcWallCount() const;
    double FlatX(int i) const { return m_flatOutline[size_t(4 * i)]; }
    double FlatY(int i) const { return m_flatOutline[size_t(4 * i + 1)]; }
    void BuildWallQuads();
    int ClipEars();
};

// Signed shoelace area of n points given as x, y pairs; positive counter-clockwise.
double PolygonArea(const double* xy, int n);
