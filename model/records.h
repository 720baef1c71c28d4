// The element records of a room. Every field that no constructor sets starts at 0.
#pragma once

#include <vector>

#include "model/point3d.h"
#include "platform/cstring.h"
#include "platform/types.h"

class ObjectCatalogue;

// Layout of one outline vertex in CRoom::m_outline (four doubles per vertex).
struct OutlineVertex {
    double x = 0.0;
    double y = 0.0;
    double arcMarker = 0.0;  // > 0: the wall ending at this vertex is an arc
    double height = 0.0;
};

// Layout of one arc wall in CRoom::m_arcs (four doubles per arc).
struct OutlineArc {
    double centreX = 0.0;
    double centreY = 0.0;
    double throughX = 0.0;
    double throughY = 0.0;
};

struct RoomDoor {
    Point3D hinge;
    Point3D swingA;
    Point3D swingB;
    double width = 0.8;
    double height = 2.1;
    int selected = 0;  // the room editor's door template keeps its side flag here
};

struct RoomPanel {
    Point3D corner[4];  // 0 foot point A (z 0), 1 point B (z = height)
    COLORREF colour = 0;
    int selected = 0;
};

class RoomObject {
public:
    RoomObject() = default;
    RoomObject(const RoomObject&) = default;
    RoomObject(RoomObject&&) noexcept = default;
    RoomObject& operator=(RoomObject&&) noexcept = default;
    // Copies everything but the selected flag: the target keeps its own.
    RoomObject& operator=(const RoomObject& o);

    // Catalogue operations: folder is the object folder (program folder + "\obj").
    CString GetFigurePath(const CString& folder) const;
    CString GetDisplayName(const CString& folder, int language) const;
    bool LoadFootprint(const CString& folder);
    // The same from a catalogue read once, for many objects.
    CString GetFigurePath(const ObjectCatalogue& catalogue) const;
    bool LoadFootprint(const ObjectCatalogue& catalogue);
    void ClearFootprint() { footprint.clear(); }

    CString name;  // for an imported object the path of its 3DS file
    Point3D position;
    Point3D size;  // scale factors along x, y, z
    double angle = 0.0;  // degrees about z
    int selected = 0;
    int catalogueIndex = 0;  // line of the catalogue files; -1 imported
    std::vector<Point3D> footprint;  // segment ends taken in pairs
    Point3D referencePoint;
    COLORREF colour = 0;
};

struct MeshTriangle {
    Point3D vertex[3];
    Point3D normal;
    int material = 0;
    int spare = 0;
};

struct ObjectMesh {
    std::vector<MeshTriangle> triangles;
    std::vector<Point3D> materialColours;  // diffuse r, g, b in 0..1 per material
    int objectIndex = 0;
};

// Wall surfaces: one quad per flattened outline segment.
struct RoomTriangulation {
    Point3D offset;
    std::vector<RoomPanel> quads;
    std::vector<int> quadColours;  // R, G, B per quad
};

struct RoomDisplaySettings {
    int surfaceMode = 1;  // 1 filled, 0 wire frame
    int showObjects = 1;
    int aimingLines = 1;  // 0 none, 1 selected luminaire, 2 all
    int background[3] = {255, 255, 255};
    int luminaireColour[3] = {0, 0, 0};
    int selectedColour[3] = {255, 0, 0};
};

struct LuminaireModel {
    CString MODELO;
    CString LAMPARAEM;
    CString LAMPARASE;
    double FLUJO = 0.0;
    CString IP;
    CString IK;
    CString AUTONOMIA;
    CString ALIMENTACION;
    CString BATERIA;
    double PRECIO = 0.0;
    int DIMX = 0;
    int DIMY = 0;
    int DIMZ = 0;
    CString FAMILIA;
    CString DESCRIPCION;
    CString NORMATIVA;
    double POTENCIA = 0.0;
    CString POLAR;
    CString FOTO;
    CString PERMANENTE;
    CString COMBINADA;
    int placedCount = 0;
    int fluxPercentage = 0;  // the catalogue gives new models 100
    int photometrySource = 0;  // 0 catalogue file named by POLAR, 1 EULUMDAT path
    int spare = 0;
};

// Names of the rotation orders, by the int of LuminairePlacement::rotationOrder.
extern const char* const kRotationOrderNames[6];

struct LuminairePlacement {
    Point3D position;
    Point3D angles;  // degrees about x, y and z
    Point3D aimingPoint;
    int aimingCode = 0;  // wall index, -1 floor, -2 ceiling, -99 nothing
    int modelNumber = 0;  // 1-based into the room's models
    int selected = 0;
    int rotationOrder = 0;  // 0..5: "123", "132", "213", "231", "312", "321"
};

class EvacuationRoute {
public:
    // n points at equal plan distances, first and last vertex kept, all at the
    // first vertex's z. Reads only the route.
    std::vector<Point3D> ResampledPoints(int n) const;
    void Resample(int n) { resampled = ResampledPoints(n); }

    CString name;
    int pointCount = 0;  // kept equal to vertices.size()
    std::vector<Point3D> vertices;
    std::vector<Point3D> resampled;
    double requiredIlluminance = 0.0;
    int selected = 0;
};

struct ControlPoint {
    Point3D position;
    Point3D normal;
    CString name;
    double requiredIlluminance = 0.0;
    int selected = 0;
};
