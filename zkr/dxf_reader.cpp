// Reading a DXF drawing into the engine's lists through dxflib.
#include <cmath>
#include <fstream>
#include <memory>
#include <numbers>

#include <QString>

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include "platform/file.h"
#include "zkr/zkr.h"

namespace {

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

class Reader : public DL_CreationAdapter {
public:
    explicit Reader(CZKR& target) : m_out(target) {}

    bool utf8 = false;

    void setVariableInt(const std::string& key, int value, int) override
    {
        if (key == "$INSUNITS")
            m_out.m_units = UnitSelector(value);
    }

    void setVariableString(const std::string& key, const std::string& value, int) override
    {
        // From AC1021 on, names are UTF-8.
        if (key == "$ACADVER")
            utf8 = value.size() >= 6 && value.compare(0, 2, "AC") == 0 && value.compare(2, 4, "1021") >= 0;
    }

    void addLayer(const DL_LayerData& data) override
    {
        const int index = LayerIndex(data.name);
        // Off (negative colour) and frozen layers start hidden.
        const bool hidden = data.off || getAttributes().getColor() < 0 || (data.flags & 1) != 0;
        m_out.m_layerFlags[size_t(index)] = hidden ? 0 : 1;
    }

    void addBlock(const DL_BlockData& data) override
    {
        EndPolyline();
        m_out.m_blocks.emplace_back();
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
        if (Mirrored()) {
            // Seen from below: x flips and the counter-clockwise run reverses.
            arc.centre.x = -arc.centre.x;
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
        std::vector<CDXF_POLYLINE>& list = m_block ? m_block->m_polylines : m_out.m_polylines;
        list.emplace_back();
        list.back().layer = EntityLayer();
        list.back().closed = (data.flags & 1) ? 1 : 0;
        m_polyline = &list;
        m_polylineMirrored = Mirrored();
    }

    void addVertex(const DL_VertexData& data) override
    {
        if (!m_polyline)
            return;
        CDXF_POLYLINE& polyline = m_polyline->back();
        const double bulge = std::isfinite(data.bulge) ? data.bulge : 0.0;
        polyline.vertices.emplace_back(m_polylineMirrored ? -data.x : data.x, data.y, data.z);
        polyline.bulges.push_back(m_polylineMirrored ? -bulge : bulge);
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
        insert.layer = EntityLayer();
        if (Mirrored()) {
            insert.point.x = -insert.point.x;
            insert.angle = -insert.angle;
            insert.sx = -insert.sx;
        }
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

private:
    // Starts an entity; false for paper-space entities, which are not read.
    bool Begin()
    {
        EndPolyline();
        return !getAttributes().isInPaperSpace();
    }

    void EndPolyline() { m_polyline = nullptr; }

    // Arcs, polylines and inserts lie in a plane of their own: with the
    // extrusion (0, 0, -1) that plane is the drawing's plane seen from below.
    bool Mirrored()
    {
        const DL_Extrusion* e = getExtrusion();
        return e && e->getDirection() && e->getDirection()[2] < 0.0;
    }

    CString Text(const std::string& s) const
    {
        if (utf8)
            return CString::FromUnicode(QString::fromUtf8(s.data(), qsizetype(s.size())));
        return CString(s);
    }

    int EntityLayer() { return LayerIndex(getAttributes().getLayer()); }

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
    bool m_polylineMirrored = false;
};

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

    void AddArc(const CDXF_ARC& arc)
    {
        auto at = [&](double a) { Add(arc.centre.x + arc.radius * std::cos(a), arc.centre.y + arc.radius * std::sin(a)); };
        at(arc.start);
        at(arc.end);
        // The quarter points that the counter-clockwise sweep passes.
        double sweep = std::fmod(arc.end - arc.start, 2.0 * std::numbers::pi);
        if (sweep <= 0.0)
            sweep += 2.0 * std::numbers::pi;
        for (int q = 0; q < 4; ++q) {
            const double a = q * std::numbers::pi / 2.0;
            double from = std::fmod(a - arc.start, 2.0 * std::numbers::pi);
            if (from < 0.0)
                from += 2.0 * std::numbers::pi;
            if (from <= sweep)
                at(a);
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
        for (const CP3D& v : polyline.vertices)
            extent.Add(v.x, v.y);
    for (const CDXF_INSERT& insert : engine.m_inserts) {
        if (insert.block < 0)
            continue;
        CDXF_DEFBLOCK placed;
        placed.m_inserts.push_back(insert);
        engine.ExpandeBLOCK(placed);
        addLines(placed.m_lines);
    }
    extent.Store(engine);
}

}  // namespace

int CZKR::LeeDXF(const CString& path)
{
    const std::string file = pv::ResolvePath(path);
    RemoveAll();
    if (!pv::FileExists(path))
        return 1;

    if (!StartsLikeDxf(file))
        return 2;
    auto fresh = std::make_unique<CZKR>();
    Reader reader(*fresh);
    DL_Dxf dxf;
    if (!dxf.in(file, &reader))
        return 1;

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
    ComputeExtent(*this);
    m_path = path;
    return 0;
}
