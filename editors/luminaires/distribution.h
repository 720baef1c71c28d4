// The arithmetic of the luminaire layout's distribution tools, apart from any window:
// what the apply and calculator buttons do in each step, the grid's side vectors and
// how a preview joins the room's luminaires. The editor copies its side panel's texts
// into PanelTexts, calls a step and copies the (rewritten) texts back; a refused step
// shows text 435 and stays.
#pragma once

#include <functional>
#include <vector>

#include "model/point3d.h"
#include "model/records.h"
#include "platform/cstring.h"

// The side panel's value edits in panel order: 1006, 1009, 1010, 1011, 1012, 1013.
enum PanelField { kField1006, kField1009, kField1010, kField1011, kField1012, kField1013, kPanelFieldCount };

struct PanelTexts {
    CString field[kPanelFieldCount];
    CString& operator[](PanelField f) { return field[f]; }
    const CString& operator[](PanelField f) const { return field[f]; }
};

// What a step needs of the editor and its room.
struct DistributionContext {
    double roomHeight = 0.0;
    double luminaireLength = 0.0;  // metres: DIMX * 0.001 of the chosen model
    int model = 1;                 // 1-based, combo 1061's selection + 1
    int modelCount = 1;            // the room's models
    int rotationOrder = 0;         // 0-5, combo 1075's selection (single luminaire)
    bool separate = false;         // check box 1053 "Separar"
};

enum class StepOutcome { Done, Refused };

// A preview holds at most this many luminaires; a larger one is refused.
constexpr int kMaxPreviewLuminaires = 10000;

enum class GridKind {
    AxisAligned,  // square grid and grid over the whole room: sides |U.x| and |V.y|
    AlongWall,    // parallel to a wall: sides the plan lengths of U and V, turned with U
};

class LuminaireDistribution {
public:
    // Point steps: X (1006) and Y (1009) typed instead of a click, into A (with B := A)
    // or into B; the points keep what was read even when the step is refused.
    StepOutcome ReadPointA(PanelTexts& t);
    StepOutcome ReadPointB(PanelTexts& t);
    // The presets of the step that follows a second point or the radius.
    void PresetLine(PanelTexts& t) const;        // count 0, height
    void PresetSpacedLine(PanelTexts& t) const;  // count 0, height, spacing 1
    void PresetGrid(PanelTexts& t) const;        // counts 1 and 1, spacings 1 and 1, height
    // The square grid's corner B: sides along x and y from A, then its presets.
    StepOutcome ReadGridCorner(PanelTexts& t);
    // The circle's radius (1006); then its presets: count 1, start 0, step 30, height.
    StepOutcome ReadRadius(PanelTexts& t);

    // One luminaire at X, Y, Z (1006, 1009, 1010) with rotations 1011-1013; no range
    // test. Appended to placements; the mounting height becomes Z.
    StepOutcome AddSingle(PanelTexts& t, const DistributionContext& c, std::vector<LuminairePlacement>& placements);
    // The previews: count (1006) and height (1009) for lines, also spacing (1010) for
    // spaced lines; counts 1006 (along V) and 1009 (along U), spacings 1010 and 1011 and
    // height 1012 for grids; count, start angle, angle step and height (1006, 1009,
    // 1010, 1011) for the circle. A count above what fits is lowered and written back.
    StepOutcome ComputeContinuousLine(PanelTexts& t, const DistributionContext& c);
    StepOutcome ComputeLine(PanelTexts& t, const DistributionContext& c);
    StepOutcome ComputeGrid(PanelTexts& t, const DistributionContext& c, GridKind kind);
    StepOutcome ComputeCircle(PanelTexts& t, const DistributionContext& c);
    // Saves the undo copy (always, even for an empty preview), then appends the preview
    // in order and empties it.
    void CommitPreview(std::vector<LuminairePlacement>& placements, const std::function<void()>& saveUndo);

    // The calculators: the count that fits a continuous line, the spacing of a line's
    // count, a grid's spacings for its counts, a circle's angle step for its count.
    StepOutcome CalculateContinuousLine(PanelTexts& t, const DistributionContext& c) const;
    void CalculateLine(PanelTexts& t) const;
    void CalculateGrid(PanelTexts& t, const DistributionContext& c, GridKind kind);
    void CalculateCircle(PanelTexts& t) const;

    // unit U and V: the side vectors divided by their plan lengths (0 for a side of
    // length 0).
    void UpdateGridUnits();
    Point3D GridOffset(double a, double b) const;

    Point3D m_pointA, m_pointB;
    Point3D m_gridU, m_gridV, m_unitU, m_unitV;
    double m_radius = 0.0;
    double m_mountHeight = 0.0;
    int m_separate = 0;
    std::vector<LuminairePlacement> m_preview;

private:
    double LineLength() const;
    void GridSides(GridKind kind, double& lenU, double& lenV) const;
    StepOutcome BuildLine(int count, double step, double height, int model);
};
