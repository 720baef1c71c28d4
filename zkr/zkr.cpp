/*
 * Flattens nested block references of a drawing into plain lines, and holds the insert transform,
 * unit factors, dialog hooks and texts of the engine. ExpandeBLOCK recurses through m_blocks with
 * a stack of the enclosing references, and each line found is carried outward through
 * DxfInsertPoint. The block indices refer to m_blocks, so that list must be filled first. The
 * dialogs sit in one slot shared by every engine; until InstallDialogs fills it, Open and
 * Propiedades return -1.
 */
#include "zkr/zkr.h"

#include <cmath>

#include "zkr/dxf_ocs.h"

namespace {

// Bounds on expanding nested references: a block that names itself is cut at
// once; deep or wide nesting stops after this many references and lines.
constexpr size_t kMaxBlockDepth = 32;
constexpr size_t kMaxExpansionSteps = 2000000;

CDXF_LINE PlaceLine(const CDXF_INSERT& insert, const CP3D& base, const CDXF_LINE& line)
{
    // Copying first keeps the line's own layer; only the end points change.
    CDXF_LINE placed = line;
    placed.p1 = DxfInsertPoint(insert, base, line.p1);
    placed.p2 = DxfInsertPoint(insert, base, line.p2);
    return placed;
}

// Appends the lines of the block that insert names, and of the blocks it
// references in turn, placed through insert and every outer reference.
void AppendPlacedLines(const std::vector<CDXF_DEFBLOCK>& blocks, const CDXF_INSERT& insert,
                       std::vector<const CDXF_INSERT*>& outer, size_t& steps, std::vector<CDXF_LINE>& out)
{
    // The index is tested before anything reads blocks with it, and the step count comes last so
    // references rejected here cost nothing.
    if (insert.block < 0 || size_t(insert.block) >= blocks.size() || outer.size() >= kMaxBlockDepth
        || ++steps > kMaxExpansionSteps)
        return;
    // Only the current path is searched, so a block may still be used twice side by side.
    for (const CDXF_INSERT* o : outer)
        if (o->block == insert.block)
            return;
    const CDXF_DEFBLOCK& block = blocks[size_t(insert.block)];
    outer.push_back(&insert);
    for (const CDXF_LINE& line : block.m_lines) {
        // Leaves by break, not return, so that outer is popped below.
        if (++steps > kMaxExpansionSteps)
            break;
        CDXF_LINE placed = line;
        // Innermost reference first: with outer = {A, B}, the line goes through B into A's block,
        // then through A.
        for (size_t i = outer.size(); i-- > 0;)
            placed = PlaceLine(*outer[i], blocks[size_t(outer[i]->block)].m_base, placed);
        out.push_back(placed);
    }
    for (const CDXF_INSERT& inner : block.m_inserts)
        AppendPlacedLines(blocks, inner, outer, steps, out);
    outer.pop_back();
}

}  // namespace

CP3D DxfInsertPoint(const CDXF_INSERT& insert, const CP3D& base, const CP3D& p)
{
    // Scaling must precede turning. With base (1,0), p (3,0), sx 2, angle 90 degrees and point
    // (10,5), x becomes 4 and the result is (10,9) before the extrusion is applied.
    const double x = (p.x - base.x) * insert.sx;
    const double y = (p.y - base.y) * insert.sy;
    const double z = (p.z - base.z) * insert.sz;
    const double c = std::cos(insert.angle);
    const double s = std::sin(insert.angle);
    const CP3D placed(insert.point.x + x * c - y * s, insert.point.y + x * s + y * c, insert.point.z + z);
    return DxfOcs(insert.extrusion).ToWorld(placed);
}

double DxfUnitFactor(int selector)
{
    switch (selector) {
    case 1: return 0.01;
    case 2: return 0.001;
    case 3: return 0.3048;
    case 4: return 0.0254;
    default: return 1.0;
    }
}

namespace {

DxfEngineDialogs& Dialogs()
{
    static DxfEngineDialogs dialogs;
    return dialogs;
}

}  // namespace

void CZKR::InstallDialogs(DxfEngineDialogs dialogs)
{
    Dialogs() = std::move(dialogs);
}

int CZKR::Open()
{
    return Dialogs().open ? Dialogs().open(*this) : -1;
}

int CZKR::Propiedades()
{
    return Dialogs().properties ? Dialogs().properties(*this) : -1;
}

void CZKR::RemoveAll()
{
    // Language, units and m_setting survive.
    m_path.Empty();
    m_layerNames.clear();
    m_layerFlags.clear();
    m_minX = m_minY = m_maxX = m_maxY = 0.0;
    m_points.clear();
    m_lines.clear();
    m_arcs.clear();
    m_polylines.clear();
    m_blocks.clear();
    m_inserts.clear();
}

void CZKR::CopyBLOCK(CDXF_DEFBLOCK& copy, const CDXF_DEFBLOCK& source) const
{
    copy = source;
}

void CZKR::ExpandeBLOCK(CDXF_DEFBLOCK& copy) const
{
    std::vector<CDXF_INSERT> inserts;
    // Empties the copy's inserts while keeping them alive for the pointers in outer.
    inserts.swap(copy.m_inserts);
    std::vector<const CDXF_INSERT*> outer;
    // One budget for all inserts together.
    size_t steps = 0;
    for (const CDXF_INSERT& insert : inserts)
        AppendPlacedLines(m_blocks, insert, outer, steps, copy.m_lines);
}

CString CZKR::TT(int n) const
{
    // The engine's own texts, per language (Spanish, English, Portuguese).
    static const char* const kTexts[][3] = {
        {"DXF (*.dxf)|*.dxf||", "DXF (*.dxf)|*.dxf||", "DXF (*.dxf)|*.dxf||"},
        {"Capas del dibujo DXF", "DXF drawing layers", "Camadas do desenho DXF"},
        {"Capas visibles:", "Layers shown:", "Camadas vis\xedveis:"},
        {"Aceptar", "OK", "OK"},
        {"Cancelar", "Cancel", "Cancelar"},
    };
    const int count = int(sizeof kTexts / sizeof kTexts[0]);
    if (n < 1 || n > count) return CString();
    // An unknown language falls back to Spanish.
    return CString(kTexts[n - 1][m_language >= 0 && m_language <= 2 ? m_language : 0]);
}
