// The layout editor's distribution tools: their menu commands, the apply, calculator
// and back buttons in each step, and the typed panel values.
#include <cmath>

#include "editors/layout_editor_dlg.h"
#include "editors/luminaires/panel_numbers.h"
#include "lib/KPWDLL.h"
#include "model/room.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

namespace {

// Entry i belongs to field i of PanelTexts; ReadPanel and WritePanel rely on this order.
const UINT kPanelEdits[kPanelFieldCount] = {IDC_LAYOUT_VALUE_1, IDC_LAYOUT_VALUE_2, IDC_LAYOUT_VALUE_3,
                                            IDC_LAYOUT_VALUE_4, IDC_LAYOUT_VALUE_5, IDC_LAYOUT_VALUE_6};

// Each of these steps directly follows one in which OnApply computes a distribution, as 113
// follows 112. In them the next Apply commits what was computed.
bool IsPreview(int state)
{
    switch (state) {
    case 113: case 124: case 133: case 144: case 154: case 164: case 173: case 194: return true;
    default: return false;
    }
}

}  // namespace

void CLuminaireLayoutDlg::BindDistributionCommands()
{
    // Each tool owns a run of consecutive step numbers and starts at the one given here; OnApply
    // moves up by one and OnBack down by one. A new step therefore has to fit into its tool's run
    // and into the switches of OnApply and OnCalculate.
    const struct {
        UINT id;
        int first;
    } tools[] = {{ID_LAYOUT_ADD_SINGLE, 100},     {ID_LAYOUT_ADD_CONTINUOUS_LINE, 110},
                 {ID_LAYOUT_ADD_CONTINUOUS_LINE_PARALLEL, 120}, {ID_LAYOUT_ADD_LINE, 130},
                 {ID_LAYOUT_ADD_LINE_PARALLEL, 140}, {ID_LAYOUT_ADD_GRID, 151},
                 {ID_LAYOUT_ADD_GRID_PARALLEL, 160}, {ID_LAYOUT_ADD_ROOM_GRID, 193},
                 {ID_LAYOUT_ADD_CIRCLE, 170}};
    // The step is copied into the handler because the table is gone by the time the command runs.
    for (const auto& t : tools) OnCommandId(t.id, [this, first = t.first] { StartDistribution(first); });
    OnCommandId(IDC_LAYOUT_APPLY, [this] { OnApply(); });
    OnCommandId(IDC_LAYOUT_CALCULATE, [this] { OnCalculate(); });
    OnCommandId(IDC_LAYOUT_BACK, [this] { OnBack(); });
    OnCommandId(IDC_LAYOUT_CANCEL_TOOL, [this] { OnCancelTool(); });
}

void CLuminaireLayoutDlg::StartDistribution(int firstStep)
{
    // While the 3D view is shown nothing may add luminaires.
    if (m_show3D) return;
    // EndTool returns to this state when the tool is finished.
    m_prevToolState = m_toolState;
    m_toolState = firstStep;
    PanelTexts t = ReadPanel();
    if (firstStep == ltSingle) {
        t[kField1010] = PanelNumberText(m_dist.m_mountHeight, 2);
        for (PanelField f : {kField1011, kField1012, kField1013}) t[f] = PanelNumberText(0.0, 2);
    } else if (firstStep == 193) {
        // This tool takes its rectangle from the room's bounds, so it needs no steps for the
        // corners and starts where the grid is computed. A room from (0, 0) to (6, 4) gives the
        // sides (6, 0) and (0, 4). The sides must be set before UpdateGridUnits, and PresetGrid
        // comes last, as in step 162.
        m_dist.m_pointA = Point3D(m_room->m_minX, m_room->m_minY, 0);
        m_dist.m_pointB = Point3D(m_room->m_maxX, m_room->m_maxY, 0);
        m_dist.m_gridU = Point3D(m_dist.m_pointB.x - m_dist.m_pointA.x, 0, 0);
        m_dist.m_gridV = Point3D(0, m_dist.m_pointB.y - m_dist.m_pointA.y, 0);
        m_dist.UpdateGridUnits();
        m_dist.PresetGrid(t);
    }
    WritePanel(t);
    UpdateSidePanel();
    RepaintPlot();
}

PanelTexts CLuminaireLayoutDlg::ReadPanel() const
{
    PanelTexts t;
    for (int i = 0; i < kPanelFieldCount; ++i) GetDlgItemText(kPanelEdits[i], t.field[i]);
    return t;
}

void CLuminaireLayoutDlg::WritePanel(const PanelTexts& t)
{
    for (int i = 0; i < kPanelFieldCount; ++i) {
        CString now;
        GetDlgItemText(kPanelEdits[i], now);
        // A box that already shows the text is not set again.
        if (now != t.field[i]) SetDlgItemText(kPanelEdits[i], t.field[i]);
    }
}

bool CLuminaireLayoutDlg::IsPreviewStep() const
{
    return IsPreview(m_toolState);
}

DistributionContext CLuminaireLayoutDlg::Context() const
{
    DistributionContext c;
    c.roomHeight = m_room->m_height;
    c.modelCount = int(m_room->m_models.size());
    // The lists are not editable; a selection outside them falls back to the first entry.
    const int model = m_modelCombo.GetCurSel();
    // The model number is 1-based while the list is 0-based: selection 2 becomes model 3, and the
    // length below is read at index model - 1.
    c.model = model >= 0 && model < c.modelCount ? model + 1 : 1;
    const int order = m_orderCombo.GetCurSel();
    c.rotationOrder = order >= 0 && order < 6 ? order : 0;
    // Without models c.model is still 1, so the count is tested before indexing. A DIMX of 1200
    // gives a length of 1.2.
    if (c.modelCount > 0) c.luminaireLength = m_room->m_models[size_t(c.model - 1)].DIMX * 0.001;
    c.separate = IsDlgButtonChecked(IDC_LAYOUT_SEPARATE) == BST_CHECKED;
    return c;
}

// Shows the same message for every outcome but Done and returns true, so that OnApply can leave
// and stay in its step.
bool CLuminaireLayoutDlg::Refused(StepOutcome outcome)
{
    if (outcome == StepOutcome::Done) return false;
    Dialogs().Tell(435);
    return true;
}

void CLuminaireLayoutDlg::EndTool()
{
    m_toolState = m_prevToolState;
    UpdateToolRadios();
    RepaintPlot();
}

// Runs the current step on the panel's texts. Steps that finish a tool leave through EndTool; the
// others fall out of the switch, write the texts back and move to the next step if the outcome is
// Done. A refused step keeps m_toolState, so the user can correct the values and apply again.
void CLuminaireLayoutDlg::OnApply()
{
    PanelTexts t = ReadPanel();
    const DistributionContext c = Context();
    const int state = m_toolState;
    StepOutcome outcome = StepOutcome::Done;
    int next = state + 1;
    switch (state) {
    case ltAimAtPoint: {
        const PanelNumber x = ReadPanelNumber(t[kField1006], 2), y = ReadPanelNumber(t[kField1009], 2),
                          z = ReadPanelNumber(t[kField1010], 2);
        t[kField1006] = x.text, t[kField1009] = y.text, t[kField1010] = z.text;
        // Written back before the check, so the panel shows the texts as they were read even when
        // one of them is no number and the tool stays open.
        WritePanel(t);
        if (!x.isNumber || !y.isNumber || !z.isNumber) return;
        // The undo state is saved before the first luminaire is turned, and not at all when none
        // is selected, which would leave an undo step without a change.
        if (CountSelected() > 0) m_edit.SaveUndo();
        for (LuminairePlacement& p : m_placements) {
            if (!p.selected) continue;
            AimLuminaireAt(p, x.value, y.value, z.value);
            // Turning a luminaire changes its ray, so it is traced again before the 3D view is
            // repainted.
            if (m_show3D) m_room->TraceRay(p);
        }
        if (m_show3D) RepaintView3D();
        return EndTool();
    }
    case ltSingle: {
        // New luminaires are collected apart from m_placements, so a refusal changes nothing and
        // saves no undo state.
        Placements added;
        outcome = m_dist.AddSingle(t, c, added);
        WritePanel(t);
        if (Refused(outcome)) return;
        m_edit.SaveUndo();
        m_placements.insert(m_placements.end(), added.begin(), added.end());
        return EndTool();
    }
    case 110: case 121: case 130: case 141: case 151: case 161: case 170:
        outcome = m_dist.ReadPointA(t);
        break;
    case 111:
    case 131:
        outcome = m_dist.ReadPointB(t);
        // The preset fits the step that follows: 112 computes a continuous line, 132 a spaced one.
        if (outcome == StepOutcome::Done) state == 111 ? m_dist.PresetLine(t) : m_dist.PresetSpacedLine(t);
        break;
    case 152: outcome = m_dist.ReadGridCorner(t); break;
    case 162:
        outcome = m_dist.ReadPointB(t);
        // The grid's sides come from the wall, so this needs a valid second point and a chosen
        // wall; a negative m_wallIndex means there is none to index.
        if (outcome == StepOutcome::Done && m_wallIndex >= 0) {
            GridAlongWall(*m_room, m_wallIndex, m_dist.m_pointA, m_dist.m_pointB, m_dist.m_gridU, m_dist.m_gridV);
            m_dist.UpdateGridUnits();
            m_dist.PresetGrid(t);
        }
        break;
    case 171: outcome = m_dist.ReadRadius(t); break;
    case 112: case 123: outcome = m_dist.ComputeContinuousLine(t, c); break;
    case 132: case 143: outcome = m_dist.ComputeLine(t, c); break;
    case 153: case 193: outcome = m_dist.ComputeGrid(t, c, GridKind::AxisAligned); break;
    case 163: outcome = m_dist.ComputeGrid(t, c, GridKind::AlongWall); break;
    case 172: outcome = m_dist.ComputeCircle(t, c); break;
    default:
        // A step that has no case above and is no preview ignores Apply.
        if (!IsPreview(state)) return;
        // The undo save is passed as a callback, which leaves it to CommitPreview to call it in
        // relation to its change of m_placements.
        m_dist.CommitPreview(m_placements, [this] { m_edit.SaveUndo(); });
        return EndTool();
    }
    // The texts go back before the refusal is checked, so whatever the step changed in them is
    // visible in either case.
    WritePanel(t);
    if (Refused(outcome)) return;
    m_toolState = next;
    UpdateSidePanel();
    RepaintPlot();
}

// Works in the same steps in which OnApply computes a distribution, but only updates the panel's
// texts: m_toolState stays, so Apply is still needed to reach the preview. In other steps it
// returns without touching the panel. Only the continuous line reports a refusal.
void CLuminaireLayoutDlg::OnCalculate()
{
    PanelTexts t = ReadPanel();
    const DistributionContext c = Context();
    switch (m_toolState) {
    case 112: case 123: Refused(m_dist.CalculateContinuousLine(t, c)); break;
    case 132: case 143: m_dist.CalculateLine(t); break;
    case 153: case 193: m_dist.CalculateGrid(t, c, GridKind::AxisAligned); break;
    case 163: m_dist.CalculateGrid(t, c, GridKind::AlongWall); break;
    case 172: m_dist.CalculateCircle(t); break;
    default: return;
    }
    WritePanel(t);
}

void CLuminaireLayoutDlg::OnBack()
{
    // Undoes the single step up made by OnApply: from preview 113 it returns to 112, where the
    // values can be changed and computed again.
    m_toolState -= 1;
    UpdateSidePanel();
    RepaintPlot();
}
