/*
 * Runs the distribution tools as a state machine on the dialog's m_toolState. Press fixes a point
 * or wall and advances the state by one, Move updates the same fields as a live preview of the
 * next click, and Draw paints from them. The tool keeps no state of its own: points, grid vectors
 * and radius live in the dialog's m_dist, and the picked wall in its m_wallIndex. A wall step must
 * therefore come before the steps that build a line or grid along that wall.
 */
#include "editors/tools/distribution_step_tool.h"

#include <cmath>

#include "editors/layout_editor_dlg.h"
#include "editors/layout_marks.h"
#include "editors/luminaires/panel_numbers.h"
#include "editors/plan_canvas.h"
#include "editors/plan_pens.h"
#include "model/room.h"
#include "platform/dc.h"
#include "resources/control_ids.h"

namespace {

// The direction of wall i (vertex i to vertex i + 1).
Point3D WallDirection(const CRoom& room, int wall)
{
    // A vertex takes four numbers, so a[4] and a[5] are the next vertex's x and y. Callers check
    // WallKnown first, as nothing here tests the bounds.
    const double* a = room.m_outline.data() + 4 * size_t(wall);
    return Point3D(a[4] - a[0], a[5] - a[1], 0);
}

bool WallKnown(const CRoom& room, int wall)
{
    // Both end vertices must exist: an outline of 20 numbers has 5 vertices and walls 0 to 3.
    // There is no wrap from the last vertex to the first.
    return wall >= 0 && 4 * size_t(wall + 2) <= room.m_outline.size();
}

bool InRange(int state, int low, int high)
{
    return state >= low && state <= high;
}

}  // namespace

void GridAlongWall(const CRoom& room, int wall, const Point3D& a, const Point3D& b, Point3D& u, Point3D& v)
{
    // Splits the diagonal from a to b into a part along the wall and a part at right angles to it.
    // For a wall running along x, a (1, 1) and b (4, 3) give u (3, 0) and v (0, 2), so a + u + v
    // is b again.
    const Point3D d = WallDirection(room, wall);
    const Point3D fu = PerpendicularFoot(b.x, b.y, a.x, a.y, a.x + d.x, a.y + d.y);
    const Point3D fv = PerpendicularFoot(b.x, b.y, a.x, a.y, a.x - d.y, a.y + d.x);
    u = Point3D(fu.x - a.x, fu.y - a.y, 0);
    v = Point3D(fv.x - a.x, fv.y - a.y, 0);
}

Point3D DistributionStepTool::OnParallel(const Point3D& q) const
{
    const LuminaireDistribution& s = m_d.m_dist;
    const Point3D d = WallDirection(*m_d.m_room, m_d.m_wallIndex);
    return PerpendicularFoot(q.x, q.y, s.m_pointA.x, s.m_pointA.y, s.m_pointA.x + d.x, s.m_pointA.y + d.y);
}

void DistributionStepTool::PickWall(const PlanInput& in)
{
    const WallHit hit = FindNearestWall(*m_d.m_room, in.world.x, in.world.y);
    m_d.m_wallIndex = hit.wall;
    m_d.m_wallFoot = hit.foot;
    m_d.ShowCursorCoordinates(in.world.x, in.world.y);
}

void DistributionStepTool::Press(const PlanInput& in)
{
    LuminaireDistribution& s = m_d.m_dist;
    const Point3D p = in.taken;
    // A reference, so advancing it moves the dialog itself to the next step.
    int& state = m_d.m_toolState;
    // Taken before the click changes anything; the cases work on this copy and WritePanel puts it
    // back after the switch.
    PanelTexts t = m_d.ReadPanel();
    switch (state) {
    case 100:
        m_d.SetEditText(IDC_LAYOUT_VALUE_1, PanelNumberText(p.x, 2));
        m_d.SetEditText(IDC_LAYOUT_VALUE_2, PanelNumberText(p.y, 2));
        // Returning here skips WritePanel, whose texts were read before these two fields were
        // filled.
        return m_d.OnApply();
    case 110:
    case 130:
    case 121:
    case 141:
    case 151:
        // B starts on A, so a line tool's next step draws a line of no length until the mouse
        // moves, not one to an old end point.
        s.m_pointA = s.m_pointB = Point3D(p.x, p.y, 0);
        ++state;
        break;
    case 161:
    case 170:
        s.m_pointA = Point3D(p.x, p.y, 0);
        ++state;
        break;
    case 111:
        s.m_pointB = Point3D(p.x, p.y, 0);
        s.PresetLine(t);
        ++state;
        break;
    case 131:
        s.m_pointB = Point3D(p.x, p.y, 0);
        s.PresetSpacedLine(t);
        ++state;
        break;
    case 120:
    case 140:
    case 160:
        PickWall(in);
        // A click that finds no wall leaves the step waiting for another.
        if (m_d.m_wallIndex >= 0) ++state;
        break;
    case 122:
    case 142:
        // Checked again because WallDirection would read past the outline if the index no longer
        // fits it; the step then stays.
        if (!WallKnown(*m_d.m_room, m_d.m_wallIndex)) return;
        s.m_pointB = OnParallel(in.world);
        if (state == 122) s.PresetLine(t);
        else s.PresetSpacedLine(t);
        ++state;
        break;
    case 152:
        // The corner travels as panel text, so ReadGridCorner is given the formatted numbers and
        // the panel shows the same ones.
        t[kField1006] = PanelNumberText(p.x, 2);
        t[kField1009] = PanelNumberText(p.y, 2);
        s.ReadGridCorner(t);
        ++state;
        break;
    case 162:
        if (!WallKnown(*m_d.m_room, m_d.m_wallIndex)) return;
        s.m_pointB = Point3D(p.x, p.y, 0);
        GridAlongWall(*m_d.m_room, m_d.m_wallIndex, s.m_pointA, s.m_pointB, s.m_gridU, s.m_gridV);
        s.UpdateGridUnits();
        s.PresetGrid(t);
        ++state;
        break;
    case 171:
        // The radius is the distance from the centre A: A (1, 1) and a click at (4, 5) give 5.
        t[kField1006] = PanelNumberText(std::hypot(p.x - s.m_pointA.x, p.y - s.m_pointA.y), 2);
        s.ReadRadius(t);
        ++state;
        break;
    default: return;
    }
    m_d.WritePanel(t);
    m_d.UpdateSidePanel();
    m_d.RepaintPlot();
}

void DistributionStepTool::Move(const PlanInput& in)
{
    LuminaireDistribution& s = m_d.m_dist;
    const Point3D p = in.taken;
    const int state = m_d.m_toolState;
    switch (state) {
    case 111:
    case 131:
    case 152:
    case 162:
        s.m_pointB = Point3D(p.x, p.y, 0);
        if (state == 152) {
            // This frame follows the plan axes: A (1, 2) and B (4, 6) give sides (3, 0) and (0,
            // 4).
            s.m_gridU = Point3D(s.m_pointB.x - s.m_pointA.x, 0, 0);
            s.m_gridV = Point3D(0, s.m_pointB.y - s.m_pointA.y, 0);
        } else if (state == 162 && WallKnown(*m_d.m_room, m_d.m_wallIndex)) {
            GridAlongWall(*m_d.m_room, m_d.m_wallIndex, s.m_pointA, s.m_pointB, s.m_gridU, s.m_gridV);
        }
        // The units are refreshed after both side vectors have changed, as Press does for the wall
        // grid.
        if (state == 152 || state == 162) s.UpdateGridUnits();
        m_d.ShowCursorCoordinates(p.x, p.y);
        break;
    case 122:
    case 142:
        if (!WallKnown(*m_d.m_room, m_d.m_wallIndex)) return;
        s.m_pointB = OnParallel(in.world);
        m_d.ShowCursorCoordinates(s.m_pointB.x, s.m_pointB.y);
        break;
    case 171:
        s.m_pointB = Point3D(p.x, p.y, 0);
        s.m_radius = std::hypot(p.x - s.m_pointA.x, p.y - s.m_pointA.y);
        m_d.SetEditText(IDC_LAYOUT_VALUE_1, PanelNumberText(s.m_radius, 2));
        break;
    case 120:
    case 140:
    case 160: PickWall(in); break;
    // In these steps the points are already fixed, so the mouse changes neither the coordinates
    // nor the plot.
    case 112: case 113: case 123: case 124: case 132: case 133: case 143: case 144:
    case 153: case 154: case 163: case 164: case 172: case 173: case 193: case 194: return;
    // Steps still waiting for a first point, such as 110 or 151, have no shape to follow the
    // mouse, so the plot is not repainted.
    default: return m_d.ShowCursorCoordinates(p.x, p.y);
    }
    m_d.RepaintPlot();
}

void DistributionStepTool::Draw(CDC* dc, const CPlanCanvas& c, PlanPens& pens) const
{
    const LuminaireDistribution& s = m_d.m_dist;
    const int state = m_d.m_toolState;
    const CRoom& room = *m_d.m_room;
    if ((state == 120 || state == 140 || state == 160) && m_d.m_wallIndex >= 0)
        DrawWallMark(dc, c, pens, m_d.m_wallFoot);
    dc->SelectObject(&pens.pen[PlanPens::kDashedBlue]);
    // The ranges begin where the second point follows the mouse and run on through later steps,
    // keeping the shape visible.
    if (InRange(state, 111, 113) || InRange(state, 122, 124) || InRange(state, 131, 133) || InRange(state, 142, 144))
        c.DrawLine(dc, s.m_pointA, s.m_pointB);
    if (InRange(state, 171, 173)) DrawCircle(dc, c, s.m_pointA, s.m_radius);
    if (InRange(state, 152, 154) || InRange(state, 162, 164) || InRange(state, 193, 194)) {
        const Point3D a = s.m_pointA, u = a + s.m_gridU, v = a + s.m_gridV, b = u + s.m_gridV;
        c.DrawLine(dc, a, u);
        c.DrawLine(dc, u, b);
        c.DrawLine(dc, b, v);
        c.DrawLine(dc, v, a);
    }
    if (m_d.IsPreviewStep()) {
        dc->SelectObject(&pens.pen[PlanPens::kGreen]);
        DrawLuminaires(dc, c, room, s.m_preview);
    }
}
