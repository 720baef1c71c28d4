// The DXF engine: reads a drawing into entity lists, writes luminaire exports.
#pragma once

#include <functional>
#include <vector>

#include "platform/cstring.h"
#include "platform/types.h"

class CP3D {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    CP3D() = default;
    CP3D(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
};

// Entities as read, in drawing units and world coordinates (the plan is x, y).
// Layer indices select m_layerFlags.
struct CDXF_POINT {
    CP3D p;
    int layer = 0;
};

struct CDXF_LINE {
    CP3D p1;
    CP3D p2;
    int layer = 0;
};

// Runs counter-clockwise from start to end in the plan; angles in radians.
// An arc whose plane is tilted against the plan is read as a polyline of its points.
struct CDXF_ARC {
    CP3D centre;
    double radius = 0.0;
    double start = 0.0;
    double end = 0.0;
    int layer = 0;
};

// A bulged stretch in a plane tilted against the plan is read as straight
// stretches through its points.
struct CDXF_POLYLINE {
    std::vector<CP3D> vertices;
    std::vector<double> bulges;  // one per vertex: the stretch to the next vertex
    int layer = 0;
    int closed = 0;
};

// Block reference: the block's contents, moved from its base point, scaled,
// turned by angle (radians, counter-clockwise about the extrusion) and moved
// to point, all in the object coordinates of the extrusion, then brought to
// world coordinates.
struct CDXF_INSERT {
    CString name;
    int block = -1;  // index into the block list, -1 when no such block
    CP3D point;
    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
    double angle = 0.0;
    CP3D extrusion{0.0, 0.0, 1.0};
    int layer = 0;
};

class CDXF_DEFBLOCK {
public:
    CString m_name;
    CP3D m_base;
    std::vector<CDXF_LINE> m_lines;
    std::vector<CDXF_ARC> m_arcs;
    std::vector<CDXF_POLYLINE> m_polylines;
    std::vector<CDXF_INSERT> m_inserts;  // nested references, block indices of the engine
};

// A luminaire export: one block per name, one insert per point (metres).
class CDXF_EXPORT {
public:
    struct Insert {
        CP3D point;
        int block = 0;  // index into m_blockNames
    };

    CString m_name;
    std::vector<CString> m_blockNames;
    std::vector<Insert> m_inserts;
};

// A block point p (block base point base) placed by an insert.
CP3D DxfInsertPoint(const CDXF_INSERT& insert, const CP3D& base, const CP3D& p);

// True when the file is a binary DXF, which is not read.
bool DxfIsBinary(const CString& path);

// Exact factor from drawing units to metres for a unit selector 0-4
// (metres, centimetres, millimetres, feet, inches); 1 for any other value.
double DxfUnitFactor(int selector);

class CZKR;

// The engine's dialogs: they live on the window side, which installs them once.
struct DxfEngineDialogs {
    std::function<int(CZKR&)> open;
    std::function<int(CZKR&)> properties;
};

class CZKR {
public:
    CZKR() = default;

    // 0 read; 1 the file cannot be opened or is a binary DXF (DxfIsBinary);
    // 2 it is not a readable DXF. On failure the engine holds no drawing.
    int LeeDXF(const CString& path);
    // The engine's file and layer dialogs, as installed (-1 while none are).
    // Open: 1 a drawing is linked (the one chosen, or the one held before when the
    // user cancelled), 0 none is, -1 the chosen file could not be read (the engine
    // then holds what it held). Propiedades: the layer flags as the user chose
    // them; 1 on OK, 0 on Cancel, -1 without a linked drawing read.
    int Open();
    int Propiedades();
    static void InstallDialogs(DxfEngineDialogs dialogs);
    // Forgets the drawing: path, layers, entities, extents.
    void RemoveAll();
    void CopyBLOCK(CDXF_DEFBLOCK& copy, const CDXF_DEFBLOCK& source) const;
    // Replaces the copy's nested inserts by the lines of the blocks they name,
    // placed in the copy's coordinates; cycles are cut, depth and size bounded.
    void ExpandeBLOCK(CDXF_DEFBLOCK& copy) const;
    // 0 written; 1 a name or index is unusable; 2 the file cannot be written.
    // Points are written in metres, as the record holds them, whatever the
    // drawing's units; an earlier file at the path stays unless the new one is whole.
    int Exportar(const CString& path, const CDXF_EXPORT& record) const;
    // Engine texts in the engine's language: 1 the file-dialog filter for DXF
    // files, 2 to 5 its layer dialog's caption, list label, OK and Cancel.
    CString TT(int n) const;
    // Factor of the current unit selector.
    double UnitFactor() const { return DxfUnitFactor(m_units); }

    CString m_path;
    int m_language = 0;
    int m_units = 0;    // drawing-unit selector 0-4
    int m_setting = 0;  // second drawing setting, kept for the project file
    std::vector<CString> m_layerNames;
    std::vector<BYTE> m_layerFlags;  // one per layer, 1 = shown
    // Extent of the drawing in drawing units (0 when nothing is held).
    double m_minX = 0.0;
    double m_minY = 0.0;
    double m_maxX = 0.0;
    double m_maxY = 0.0;
    std::vector<CDXF_POINT> m_points;
    std::vector<CDXF_LINE> m_lines;
    std::vector<CDXF_ARC> m_arcs;
    std::vector<CDXF_POLYLINE> m_polylines;
    std::vector<CDXF_DEFBLOCK> m_blocks;
    std::vector<CDXF_INSERT> m_inserts;
};
