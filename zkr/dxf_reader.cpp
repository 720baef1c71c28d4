// Reading a DXF drawing into the engine's lists through dxflib.
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>

#include <QString>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "platform/file.h"
#include "zkr/dxf_arc_points.h"
#include "zkr/dxf_ocs.h"
#include "zkr/zkr.h"

namespace {

// dxflib hands over arc and insert angles in degrees; the engine's lists hold radians.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// $INSUNITS code -> unit selector (metres, cm, mm, feet, inches); others read as metres.
int UnitSelector(int insunits)
{
    switch (insunits) {
    case 5: return 1;
    case 4: return 2;
    case 2: return 3;
    case 1: return 4;
    default: return 0;
    }
}

// True when the stretch from vertex i to the next (from the last back to the
// first of a closed polyline) is an arc.
bool ArcStretch(const CDXF_POLYLINE& polyline, size_t i)
{
    // A lone vertex has no stretch, and neither has the last vertex of an open polyline, so a
    // bulge stored there is ignored: with 4 vertices, index 3 counts only when closed is 1.
    const size_t k = polyline.vertices.size();
    return k >= 2 && i < polyline.bulges.size() && !DxfStraight(polyline.bulges[i])
        && (i + 1 < k || polyline.closed == 1);
}

// The vertex a stretch from vertex i ends at.
size_t NextVertex(const CDXF_POLYLINE& polyline, size_t i)
{
    return i + 1 < polyline.vertices.size() ? i + 1 : 0;
}

// A polyline of an object plane (vertices at the elevation) in world
// coordinates. Seen from below the bulges change sign; under a tilted axis a
// bulged stretch, part of an ellipse in the plan, becomes straight stretches
// through its points.
CDXF_POLYLINE PolylineToWorld(const CDXF_POLYLINE& polyline, const DxfOcs& ocs, double elevation)
{
    CDXF_POLYLINE out;
    out.layer = polyline.layer;
    out.closed = polyline.closed;
    const size_t k = polyline.vertices.size();
    auto object = [&](size_t i) { return CP3D(polyline.vertices[i].x, polyline.vertices[i].y, elevation); };
    for (size_t i = 0; i < k; ++i) {
        out.vertices.push_back(ocs.ToWorld(object(i)));
        // Needs one bulge per vertex; addVertex adds them in pairs, and the pushes below keep
        // out's two lists equally long too.
        const double bulge = polyline.bulges[i];
        if (ocs.IsMirrored()) {
            out.bulges.push_back(-bulge);
            continue;
        }
        out.bulges.push_back(0.0);
        if (!ArcStretch(polyline, i))
            continue;
        const DxfBulgeArc arc = BulgeArc(object(i), object(NextVertex(polyline, i)), bulge);
        const std::vector<CP3D> points = DxfArcPoints(ocs, arc.centre, arc.radius, arc.start, arc.sweep);
        // The first and last points are vertex i and the next one, which the outer loop adds
        // itself. A half circle (bulge 1) is cut into 64 steps, so at least 63 inner points go in
        // here, each with a zero bulge.
        for (size_t j = 1; j + 1 < points.size(); ++j) {
            out.vertices.push_back(points[j]);
            out.bulges.push_back(0.0);
        }
    }
    return out;
}

// dxflib calls these methods in file order, and the reader keeps the state between calls: the
// block being filled and the polyline still open. Lines, arcs, polylines and inserts go to the
// block's lists between addBlock and endBlock, otherwise to the engine's own. Layer names become
// indices at once; block names wait for LeeDXF, because an insert may come before its block.
class Reader : public DL_CreationAdapter {
public:
    explicit Reader(CZKR& target) : m_out(target) {}

    bool utf8 = false;

    void setVariableInt(const std::string& key, int value, int) override
    {
        if (key == "$INSUNITS")
            m_out.m_units = UnitSelector(value);
    }

    // Text decodes names by utf8, so the version has to arrive before the first name. With four
    // digits on both sides text order is number order: AC1015 leaves utf8 false, AC1027 sets it.
    void setVariableString(const std::string& key, const std::string& value, int) override
    {
        // From AC1021 on, names are UTF-8.
        if (key == "$ACADVER")
            utf8 = value.size() >= 6 && value.compare(0, 2, "AC") == 0 && value.compare(2, 4, "1021") >= 0;
    }

    void addLayer(const DL_LayerData& data) override
    {
        // An entity or an earlier entry may have added the layer already; its flag is then
        // overwritten, so the last entry for a name decides.
        const int index = LayerIndex(data.name);
        // Off (negative colour) and frozen layers start hidden.
        const bool hidden = data.off || getAttributes().getColor() < 0 || (data.flags & 1) != 0;
        m_out.m_layerFlags[size_t(index)] = hidden ? 0 : 1;
    }

    void addBlock(const DL_BlockData& data) override
    {
        // Must precede emplace_back: m_polyline may point into a block's list, and growing
        // m_blocks can move that block.
        EndPolyline();
        m_out.m_blocks.emplace_back();
        // Stays valid until the next addBlock, the only place where m_blocks grows.
        m_block = &m_out.m_blocks.back();
        m_block->m_name = Text(data.name);
        m_block->m_base = CP3D(data.bpx, data.bpy, data.bpz);
    }

    void endBlock() override
    {
        EndPolyline();
        m_block = nullptr;
    }

    void addPoint(const DL_PointData& data) override
    {
        if (!Begin())
            return;
        if (!m_block)  // points inside blocks are not kept
            m_out.m_points.push_back({CP3D(data.x, data.y, data.z), EntityLayer()});
    }

    void addLine(const DL_LineData& data) override
    {
        if (!Begin())
            return;
        CDXF_LINE line{CP3D(data.x1, data.y1, data.z1), CP3D(data.x2, data.y2, data.z2), EntityLayer()};
        (m_block ? m_block->m_lines : m_out.m_lines).push_back(line);
    }

    void addArc(const DL_ArcData& data) override
    {
        if (!Begin())
            return;
        CDXF_ARC arc{CP3D(data.cx, data.cy, data.cz), data.radius, data.angle1 * kRadiansPerDegree,
                     data.angle2 * kRadiansPerDegree, EntityLayer()};
        const DxfOcs ocs(Extrusion());
        if (!ocs.IsWorld() && !ocs.IsMirrored()) {
            // Under a tilted axis the arc is part of an ellipse in the plan: kept as its points.
            CDXF_POLYLINE points;
            points.layer = arc.layer;
            points.vertices = DxfArcPoints(ocs, arc.centre, arc.radius, arc.start, DxfCcwSweep(arc.start, arc.end));
            points.bulges.assign(points.vertices.size(), 0.0);
            Polylines().push_back(std::move(points));
            return;
        }
        if (ocs.IsMirrored()) {
            // Seen from below: x flips and the counter-clockwise run reverses.
            arc.centre = ocs.ToWorld(arc.centre);
            // The old start is saved because it is overwritten before arc.end needs it. An arc
            // from 0 to 90 degrees comes out as 90 to 180: the new start is the old end mirrored,
            // so the run is counter-clockwise again.
            const double start = arc.start;
            arc.start = std::numbers::pi - arc.end;
            arc.end = std::numbers::pi - start;
        }
        (m_block ? m_block->m_arcs : m_out.m_arcs).push_back(arc);
    }

    void addPolyline(const DL_PolylineData& data) override
    {
        if (!Begin())
            return;
        // Polygon meshes and polyface meshes are not outlines.
        if (data.flags & (16 | 64))
            return;
        std::vector<CDXF_POLYLINE>& list = Polylines();
        list.emplace_back();
        list.back().layer = EntityLayer();
        list.back().closed = (data.flags & 1) ? 1 : 0;
        // Points to the list, not to its new element. addVertex and EndPolyline work on back(), so
        // nothing else may be added to this list until EndPolyline has run, which Begin sees to.
        m_polyline = &list;
        // 3D polylines hold world coordinates; the others lie in their object plane.
        m_polylineOcs = DxfOcs((data.flags & 8) ? CP3D(0.0, 0.0, 1.0) : Extrusion());
        m_polylineElevation = getExtrusion() ? getExtrusion()->getElevation() : 0.0;
    }

    void addVertex(const DL_VertexData& data) override
    {
        // Vertices of a skipped polyline (paper space or a mesh) find none open and are dropped.
        if (!m_polyline)
            return;
        CDXF_POLYLINE& polyline = m_polyline->back();
        // An infinite bulge would pass as an arc and give BulgeArc a centre that is not a number,
        // so it becomes a straight stretch.
        const double bulge = std::isfinite(data.bulge) ? data.bulge : 0.0;
        polyline.vertices.emplace_back(data.x, data.y, data.z);
        polyline.bulges.push_back(bulge);
    }

    void endSequence() override { EndPolyline(); }

    void addInsert(const DL_InsertData& data) override
    {
        if (!Begin())
            return;
        CDXF_INSERT insert;
        insert.name = Text(data.name);
        insert.point = CP3D(data.ipx, data.ipy, data.ipz);
        insert.sx = data.sx;
        insert.sy = data.sy;
        insert.sz = data.sz;
        insert.angle = data.angle * kRadiansPerDegree;
        insert.extrusion = Extrusion();
        insert.layer = EntityLayer();
        (m_block ? m_block->m_inserts : m_out.m_inserts).push_back(insert);
    }

    // Every other entity ends an open polyline as well.
    void addCircle(const DL_CircleData&) override { EndPolyline(); }
    void addEllipse(const DL_EllipseData&) override { EndPolyline(); }
    void addText(const DL_TextData&) override { EndPolyline(); }
    void addMText(const DL_MTextData&) override { EndPolyline(); }
    void addSpline(const DL_SplineData&) override { EndPolyline(); }
    void addHatch(const DL_HatchData&) override { EndPolyline(); }
    void addSolid(const DL_SolidData&) override { EndPolyline(); }
    void add3dFace(const DL_3dFaceData&) override { EndPolyline(); }

    // Ends the polyline being read, in world coordinates.
    void EndPolyline()
    {
        // World-plane polylines stay as they were read. Clearing m_polyline makes a second call do
        // nothing, so callers need not know whether one is open.
        if (m_polyline && !m_polylineOcs.IsWorld())
            m_polyline->back() = PolylineToWorld(m_polyline->back(), m_polylineOcs, m_polylineElevation);
        m_polyline = nullptr;
    }

private:
    // Starts an entity; false for paper-space entities, which are not read.
    bool Begin()
    {
        // Runs before the paper-space test, so that a skipped entity closes the open polyline too
        // and its vertices cannot join it.
        EndPolyline();
        return !getAttributes().isInPaperSpace();
    }

    std::vector<CDXF_POLYLINE>& Polylines() { return m_block ? m_block->m_polylines : m_out.m_polylines; }

    // Arcs, polylines and inserts lie in the object plane of this direction.
    CP3D Extrusion()
    {
        const DL_Extrusion* e = getExtrusion();
        if (!e || !e->getDirection())
            return CP3D(0.0, 0.0, 1.0);
        return CP3D(e->getDirection()[0], e->getDirection()[1], e->getDirection()[2]);
    }

    CString Text(const std::string& s) const
    {
        if (utf8)
            return CString::FromUnicode(QString::fromUtf8(s.data(), qsizetype(s.size())));
        return CString(s);
    }

    int EntityLayer() { return LayerIndex(getAttributes().getLayer()); }

    // Finds the layer or adds it, ignoring case: after "Walls", "WALLS" gives the same index and
    // the first spelling stays. An empty name counts as layer "0". New layers start shown, and
    // names and flags grow together so that one index serves both.
    int LayerIndex(const std::string& raw)
    {
        const CString name = Text(raw.empty() ? std::string("0") : raw);
        for (size_t i = 0; i < m_out.m_layerNames.size(); ++i)
            if (m_out.m_layerNames[i].CompareNoCase(name) == 0)
                return int(i);
        m_out.m_layerNames.push_back(name);
        m_out.m_layerFlags.push_back(1);
        return int(m_out.m_layerNames.size() - 1);
    }

    CZKR& m_out;
    CDXF_DEFBLOCK* m_block = nullptr;
    std::vector<CDXF_POLYLINE>* m_polyline = nullptr;
    DxfOcs m_polylineOcs{CP3D(0.0, 0.0, 1.0)};
    double m_polylineElevation = 0.0;
};

// A binary DXF starts with this sentinel, its terminating zero included.
constexpr char kBinarySentinel[] = "AutoCAD Binary DXF\r\n\x1a";

// The 22 bytes compared include the terminating zero; a file that is shorter or cannot be opened
// gives false.
bool StartsBinary(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    char head[sizeof kBinarySentinel] = {};
    return in.read(head, sizeof head) && std::equal(head, head + sizeof head, kBinarySentinel);
}

// A text DXF starts with its first section, after optional comments.
bool StartsLikeDxf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::string code, value;
    auto trimmed = [](std::string s) {
        const size_t a = s.find_first_not_of(" \t\r");
        const size_t b = s.find_last_not_of(" \t\r");
        return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    // Lines come in pairs, a group code and its value. Comment pairs (code 999) are passed over
    // and the first other pair decides; 64 comment pairs in a row give false. Binary mode leaves
    // the carriage return on lines of Windows files, which trimmed removes along with the padding
    // before a code.
    for (int pair = 0; pair < 64 && std::getline(in, code) && std::getline(in, value); ++pair) {
        code = trimmed(code);
        if (code == "999")
            continue;
        return code == "0" && trimmed(value) == "SECTION";
    }
    return false;
}

int FindBlock(const std::vector<CDXF_DEFBLOCK>& blocks, const CString& name)
{
    for (size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].m_name.CompareNoCase(name) == 0)
            return int(i);
    return -1;
}

void ResolveInserts(std::vector<CDXF_INSERT>& inserts, const std::vector<CDXF_DEFBLOCK>& blocks)
{
    for (CDXF_INSERT& insert : inserts)
        insert.block = FindBlock(blocks, insert.name);
}

class Extent {
public:
    void Add(double x, double y)
    {
        // The first point sets all four limits; otherwise the initial zeros would stretch the box
        // to the origin.
        if (m_empty) {
            m_minX = m_maxX = x;
            m_minY = m_maxY = y;
            m_empty = false;
            return;
        }
        m_minX = std::min(m_minX, x);
        m_maxX = std::max(m_maxX, x);
        m_minY = std::min(m_minY, y);
        m_maxY = std::max(m_maxY, y);
    }

    // The ends alone are not enough: around centre (0, 0), an arc of radius 1 from 45 to 135
    // degrees ends at y 0.71 but reaches 1 at 90 degrees.
    void AddArc(const CDXF_ARC& arc)
    {
        AddAt(arc.centre, arc.radius, arc.start);
        AddAt(arc.centre, arc.radius, arc.end);
        AddExtremes(arc.centre, arc.radius, arc.start, DxfCcwSweep(arc.start, arc.end));
    }

    // Vertices and the arcs of bulged stretches.
    void AddPolyline(const CDXF_POLYLINE& polyline)
    {
        for (size_t i = 0; i < polyline.vertices.size(); ++i) {
            const CP3D& v = polyline.vertices[i];
            Add(v.x, v.y);
            if (!ArcStretch(polyline, i))
                continue;
            const DxfBulgeArc arc = BulgeArc(v, polyline.vertices[NextVertex(polyline, i)], polyline.bulges[i]);
            // The ends of the stretch are vertices, which this loop adds, so only the extremes are
            // missing.
            AddExtremes(arc.centre, arc.radius, arc.start, arc.sweep);
        }
    }

    void Store(CZKR& engine) const
    {
        engine.m_minX = m_empty ? 0.0 : m_minX;
        engine.m_minY = m_empty ? 0.0 : m_minY;
        engine.m_maxX = m_empty ? 0.0 : m_maxX;
        engine.m_maxY = m_empty ? 0.0 : m_maxY;
    }

private:
    void AddAt(const CP3D& centre, double radius, double angle)
    {
        Add(centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle));
    }

    // The points of a plan arc where x or y is largest or smallest.
    void AddExtremes(const CP3D& centre, double radius, double start, double sweep)
    {
        for (double a : DxfPlanExtremes(CP3D(1.0, 0.0, 0.0), CP3D(0.0, 1.0, 0.0), start, sweep))
            AddAt(centre, radius, a);
    }

    bool m_empty = true;
    double m_minX = 0.0, m_minY = 0.0, m_maxX = 0.0, m_maxY = 0.0;
};

void ComputeExtent(CZKR& engine)
{
    Extent extent;
    for (const CDXF_POINT& p : engine.m_points)
        extent.Add(p.p.x, p.p.y);
    auto addLines = [&](const std::vector<CDXF_LINE>& lines) {
        for (const CDXF_LINE& line : lines) {
            extent.Add(line.p1.x, line.p1.y);
            extent.Add(line.p2.x, line.p2.y);
        }
    };
    addLines(engine.m_lines);
    for (const CDXF_ARC& arc : engine.m_arcs)
        extent.AddArc(arc);
    for (const CDXF_POLYLINE& polyline : engine.m_polylines)
        extent.AddPolyline(polyline);
    for (const CDXF_INSERT& insert : engine.m_inserts) {
        if (insert.block < 0)
            continue;
        CDXF_DEFBLOCK placed;
        // The insert is wrapped in a block of its own so that ExpandeBLOCK can be applied to it;
        // the lines left there are then measured.
        placed.m_inserts.push_back(insert);
        engine.ExpandeBLOCK(placed);
        addLines(placed.m_lines);
    }
    extent.Store(engine);
}

}  // namespace

// Returns 0 when the drawing was read, 1 when the file is missing, binary or refused by dxflib,
// and 2 when it does not begin like a DXF. RemoveAll comes before these checks, so it has run
// whatever the result.
int CZKR::LeeDXF(const CString& path)
{
    const std::string file = pv::ResolvePath(path);
    RemoveAll();
    if (!pv::FileExists(path))
        return 1;

    if (StartsBinary(file))
        return 1;
    if (!StartsLikeDxf(file))
        return 2;
    // The file is read into a separate engine, so what a failed read leaves behind does not reach
    // this one.
    auto fresh = std::make_unique<CZKR>();
    Reader reader(*fresh);
    DL_Dxf dxf;
    if (!dxf.in(file, &reader))
        return 1;
    // A polyline can still be open at the end of the file and must be converted before the lists
    // move.
    reader.EndPolyline();

    // Waits for the whole file, because an insert may name a block defined after it.
    ResolveInserts(fresh->m_inserts, fresh->m_blocks);
    for (CDXF_DEFBLOCK& block : fresh->m_blocks)
        ResolveInserts(block.m_inserts, fresh->m_blocks);

    m_units = fresh->m_units;
    m_layerNames = std::move(fresh->m_layerNames);
    m_layerFlags = std::move(fresh->m_layerFlags);
    m_points = std::move(fresh->m_points);
    m_lines = std::move(fresh->m_lines);
    m_arcs = std::move(fresh->m_arcs);
    m_polylines = std::move(fresh->m_polylines);
    m_blocks = std::move(fresh->m_blocks);
    m_inserts = std::move(fresh->m_inserts);
    // Comes after the moves because it expands the inserts through this engine.
    ComputeExtent(*this);
    m_path = path;
    return 0;
}

// Tells a binary file apart from the other causes of LeeDXF's result 1.
bool DxfIsBinary(const CString& path)
{
    return StartsBinary(pv::ResolvePath(path));
}
