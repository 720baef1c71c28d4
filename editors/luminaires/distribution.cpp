/*
 * Turns the panel's texts into luminaires, step by step. ReadPointA comes first, then ReadPointB,
 * ReadGridCorner or ReadRadius completes the shape; a Compute method fills m_preview from it and
 * CommitPreview appends that to the real list. The Calculate methods only write suggested values
 * into the texts. The same fields mean different things in different steps, so each preset must
 * follow the reading of the old values. m_mountHeight carries the last height into the next
 * preset.
 */
#include "editors/luminaires/distribution.h"

#include <algorithm>
#include <cmath>

#include "editors/luminaires/panel_numbers.h"
#include "model/direction_angle.h"

namespace {

// Radians per degree as the circle tool has always turned its luminaires (3.141592 / 180).
constexpr double kCircleRadiansPerDegree = 0.01745328888888889;

// Reads a number into the panel's text; clears ok when the text holds none.
double Number(PanelTexts& t, PanelField f, int decimals, bool& ok)
{
    // The text is rewritten even if it holds no number. ok is only ever cleared, so a caller can
    // read several fields and test it once.
    PanelNumber n = ReadPanelNumber(t[f], decimals);
    t[f] = n.text;
    ok = ok && n.isNumber;
    return n.value;
}

int Count(PanelTexts& t, PanelField f, bool& ok)
{
    PanelCount n = ReadPanelCount(t[f]);
    t[f] = n.text;
    ok = ok && n.isNumber;
    return n.value;
}

double PlanLength(const Point3D& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

bool HeightFits(double h, const DistributionContext& c)
{
    // Floor and ceiling both count as inside; NaN fails.
    return h >= 0 && h <= c.roomHeight;
}

bool ModelFits(const DistributionContext& c)
{
    return c.model >= 1 && c.model <= c.modelCount;
}

// 1 + trunc(1.01 length / step), or trunc(1.01 length / step) for whole cells only.
double Fitting(double length, double step, bool wholeCellsOnly)
{
    // The extra 1% absorbs rounding of the step. Seven luminaires on 10 need 10 / 6, shown as
    // 1.667; 10 / 1.667 truncates to 5, but 10.1 / 1.667 gives 6, and so 7 again.
    return std::trunc(1.01 * length / step) + (wholeCellsOnly ? 0 : 1);
}

LuminairePlacement Placement(const Point3D& at, double rotZ, int order, int model)
{
    LuminairePlacement p;
    p.position = at;
    p.angles = Point3D(0, 0, rotZ);
    p.rotationOrder = order;
    p.modelNumber = model;
    return p;
}

// A count at or below what fits; the lowered count is written back.
int Capped(PanelTexts& t, PanelField f, int count, double fit)
{
    // Compared as a double, so the conversion below happens only for values smaller than an int.
    // With whole cells the result can be 0, when the step is longer than the side.
    if (fit >= count) return count;
    t[f] = PanelCountText(int(fit));
    return int(fit);
}

}  // namespace

StepOutcome LuminaireDistribution::ReadPointA(PanelTexts& t)
{
    bool ok = true;
    m_pointA.x = Number(t, kField1006, 2, ok);
    m_pointA.y = Number(t, kField1009, 2, ok);
    // Until B is read the line has no length, instead of reaching to a point from an earlier run.
    m_pointB = m_pointA;
    return ok ? StepOutcome::Done : StepOutcome::Refused;
}

StepOutcome LuminaireDistribution::ReadPointB(PanelTexts& t)
{
    bool ok = true;
    m_pointB.x = Number(t, kField1006, 2, ok);
    m_pointB.y = Number(t, kField1009, 2, ok);
    return ok ? StepOutcome::Done : StepOutcome::Refused;
}

void LuminaireDistribution::PresetLine(PanelTexts& t) const
{
    // The field held an x coordinate until now and becomes the count. ComputeContinuousLine and
    // ComputeLine refuse 0, so a count has to be entered or calculated first.
    t[kField1006] = PanelCountText(0);
    t[kField1009] = PanelNumberText(m_mountHeight, 2);
}

void LuminaireDistribution::PresetSpacedLine(PanelTexts& t) const
{
    PresetLine(t);
    t[kField1010] = PanelNumberText(1.0, 2);
}

void LuminaireDistribution::PresetGrid(PanelTexts& t) const
{
    t[kField1006] = PanelCountText(1);
    t[kField1009] = PanelCountText(1);
    t[kField1010] = PanelNumberText(1.0, 3);
    t[kField1011] = PanelNumberText(1.0, 3);
    t[kField1012] = PanelNumberText(m_mountHeight, 2);
}

StepOutcome LuminaireDistribution::ReadGridCorner(PanelTexts& t)
{
    if (ReadPointB(t) == StepOutcome::Refused) return StepOutcome::Refused;
    // The differences keep their sign, so the grid grows from A towards B: A (5, 5) and B (1, 8)
    // give U (-4, 0) and V (0, 3).
    m_gridU = Point3D(m_pointB.x - m_pointA.x, 0, 0);
    m_gridV = Point3D(0, m_pointB.y - m_pointA.y, 0);
    UpdateGridUnits();
    // Comes last because it overwrites the fields the corner was read from.
    PresetGrid(t);
    return StepOutcome::Done;
}

StepOutcome LuminaireDistribution::ReadRadius(PanelTexts& t)
{
    bool ok = true;
    m_radius = Number(t, kField1006, 2, ok);
    if (!ok) return StepOutcome::Refused;
    // The radius has been stored, so its field can now take the count; start angle, step and
    // height follow.
    t[kField1006] = PanelCountText(1);
    t[kField1009] = PanelNumberText(0, 0);
    t[kField1010] = PanelNumberText(30, 0);
    t[kField1011] = PanelNumberText(m_mountHeight, 2);
    return StepOutcome::Done;
}

StepOutcome LuminaireDistribution::AddSingle(PanelTexts& t, const DistributionContext& c,
                                             std::vector<LuminairePlacement>& placements)
{
    bool ok = true;
    double v[6];
    // Uses the field as the index, so the fields from kField1006 to kField1013 must be numbered 0
    // to 5 without gaps.
    for (int f = kField1006; f <= kField1013; f++) v[f] = Number(t, PanelField(f), 2, ok);
    if (!ok || !ModelFits(c) || c.rotationOrder < 0 || c.rotationOrder > 5) return StepOutcome::Refused;
    LuminairePlacement p = Placement(Point3D(v[0], v[1], v[2]), v[5], c.rotationOrder, c.model);
    p.angles.x = v[3];
    p.angles.y = v[4];
    placements.push_back(p);
    m_mountHeight = v[2];
    return StepOutcome::Done;
}

double LuminaireDistribution::LineLength() const
{
    return PlanLength(m_pointB - m_pointA);
}

StepOutcome LuminaireDistribution::BuildLine(int count, double step, double height, int model)
{
    // Tested before the preview is cleared, so a refusal keeps the previous one.
    if (count > kMaxPreviewLuminaires) return StepOutcome::Refused;
    const double len = LineLength();
    // A to B shortened or stretched to one step: from (0, 0) to (3, 4) with step 2 it is (1.2,
    // 1.6). Coinciding points give a zero vector and no division.
    const Point3D along = len > 0 ? (m_pointB - m_pointA).Scale(step / len, step / len, 0) : Point3D();
    const double rotZ = len > 0 ? DirectionAngle(m_pointA.x, m_pointA.y, m_pointB.x, m_pointB.y, 0) : 0.0;
    m_preview.clear();
    for (int i = 0; i < count; i++) {
        Point3D at(m_pointA.x + i * along.x, m_pointA.y + i * along.y, height);
        m_preview.push_back(Placement(at, rotZ, 4, model));
    }
    return StepOutcome::Done;
}

StepOutcome LuminaireDistribution::ComputeContinuousLine(PanelTexts& t, const DistributionContext& c)
{
    bool ok = true;
    int n = Count(t, kField1006, ok);
    m_mountHeight = Number(t, kField1009, 2, ok);
    if (!ok || n <= 0 || !HeightFits(m_mountHeight, c) || !ModelFits(c)) return StepOutcome::Refused;
    const double len = LineLength();
    // Points that coincide give the one luminaire at A; a model without length fits none.
    if (len > 0 && !(c.luminaireLength > 0)) return StepOutcome::Refused;
    // On a line of 10 with a length of 1.5, 10.1 / 1.5 truncates to 6, so at most 7 fit; a request
    // for 10 becomes 7 in the panel too.
    n = Capped(t, kField1006, n, len > 0 ? Fitting(len, c.luminaireLength, false) : 1);
    // The step is the luminaire's own length, which sets them end to end.
    return BuildLine(n, c.luminaireLength, m_mountHeight, c.model);
}

StepOutcome LuminaireDistribution::ComputeLine(PanelTexts& t, const DistributionContext& c)
{
    bool ok = true;
    int n = Count(t, kField1006, ok);
    m_mountHeight = Number(t, kField1009, 2, ok);
    double s = Number(t, kField1010, 3, ok);
    if (!ok || n <= 0 || s < 0 || !HeightFits(m_mountHeight, c) || !ModelFits(c)) return StepOutcome::Refused;
    const double len = LineLength();
    // A zero step is accepted only for coinciding points, where Fitting and its division are not
    // reached.
    if (len > 0 && s == 0) return StepOutcome::Refused;
    n = Capped(t, kField1006, n, len > 0 ? Fitting(len, s, false) : 1);
    return BuildLine(n, s, m_mountHeight, c.model);
}

void LuminaireDistribution::GridSides(GridKind kind, double& lenU, double& lenV) const
{
    if (kind == GridKind::AxisAligned) {
        // The sides may point in the negative direction, but Fitting needs lengths.
        lenU = std::fabs(m_gridU.x);
        lenV = std::fabs(m_gridV.y);
    } else {
        lenU = PlanLength(m_gridU);
        lenV = PlanLength(m_gridV);
    }
}

StepOutcome LuminaireDistribution::ComputeGrid(PanelTexts& t, const DistributionContext& c, GridKind kind)
{
    bool ok = true;
    // In both pairs of fields V comes before U; swapping them would transpose the grid.
    int nV = Count(t, kField1006, ok);
    int nU = Count(t, kField1009, ok);
    double sV = Number(t, kField1010, 3, ok);
    double sU = Number(t, kField1011, 3, ok);
    m_mountHeight = Number(t, kField1012, 2, ok);
    if (!ok || nV <= 0 || nU <= 0 || !(sU > 0) || !(sV > 0) || !HeightFits(m_mountHeight, c) || !ModelFits(c))
        return StepOutcome::Refused;
    double lenU = 0, lenV = 0;
    GridSides(kind, lenU, lenV);
    // Only a grid along a wall turns its luminaires, to the direction of U; the others keep angle
    // 0.
    const double a =
        kind == GridKind::AlongWall && PlanLength(m_gridU) > 0 ? DirectionAngle(0, 0, m_gridU.x, m_gridU.y, 0) : 0.0;
    m_separate = c.separate ? 1 : 0;
    nV = Capped(t, kField1006, nV, Fitting(lenV, sV, c.separate));
    nU = Capped(t, kField1009, nU, Fitting(lenU, sU, c.separate));
    // Multiplied in 64 bits, as 50000 x 50000 would overflow an int. The check uses the capped
    // counts, which are already in the panel.
    if (int64_t(nU) * nV > kMaxPreviewLuminaires) return StepOutcome::Refused;
    // Half a step moves each luminaire to the middle of its cell. On a side of 4 with spacing 2,
    // separate cells give positions 1 and 3, otherwise 0, 2 and 4.
    const double shift = c.separate ? 0.5 : 0.0;
    m_preview.clear();
    for (int j = 0; j < nV; j++) {
        for (int i = 0; i < nU; i++) {
            Point3D offset = GridOffset((i + shift) * sU, (j + shift) * sV);
            m_preview.push_back(Placement(Point3D(m_pointA.x + offset.x, m_pointA.y + offset.y, m_mountHeight), a,
                                          0, c.model));
        }
    }
    return StepOutcome::Done;
}

StepOutcome LuminaireDistribution::ComputeCircle(PanelTexts& t, const DistributionContext& c)
{
    bool ok = true;
    int n = Count(t, kField1006, ok);
    double start = Number(t, kField1009, 0, ok);
    double step = Number(t, kField1010, 0, ok);
    m_mountHeight = Number(t, kField1011, 2, ok);
    // The count is held to the preview limit directly, since no length caps it here.
    if (!ok || !HeightFits(m_mountHeight, c) || n <= 0 || !(step > 0) || start < 0 || start >= 360 ||
        !ModelFits(c) || n > kMaxPreviewLuminaires)
        return StepOutcome::Refused;
    m_preview.clear();
    for (int j = 0; j < n; j++) {
        // Degrees from the x axis: start 0 and step 30 put the fourth luminaire, j = 3, at 90,
        // straight along y from the centre.
        double angle = (j * step + start) * kCircleRadiansPerDegree;
        Point3D at(m_pointA.x + m_radius * std::cos(angle), m_pointA.y + m_radius * std::sin(angle), m_mountHeight);
        m_preview.push_back(Placement(at, 0.0, 0, c.model));
    }
    return StepOutcome::Done;
}

void LuminaireDistribution::CommitPreview(std::vector<LuminairePlacement>& placements,
                                          const std::function<void()>& saveUndo)
{
    // Runs before the insertion, so the saved state is the list without the new luminaires.
    if (saveUndo) saveUndo();
    placements.insert(placements.end(), m_preview.begin(), m_preview.end());
    // A second commit without a new computation adds nothing.
    m_preview.clear();
}

StepOutcome LuminaireDistribution::CalculateContinuousLine(PanelTexts& t, const DistributionContext& c) const
{
    if (!(c.luminaireLength > 0)) return StepOutcome::Refused;
    double fit = std::trunc(LineLength() / c.luminaireLength) + 1;
    // Limited while still a double, because converting a value beyond int's range is undefined.
    t[kField1006] = PanelCountText(int(std::min(fit, double(INT32_MAX))));
    return StepOutcome::Done;
}

void LuminaireDistribution::CalculateLine(PanelTexts& t) const
{
    bool ok = true;
    int n = Count(t, kField1006, ok);
    // n luminaires have n - 1 gaps: 4 on a length of 9 gives 3.00. Fewer than two have no gap, so
    // 0 is written.
    t[kField1010] = PanelNumberText(n >= 2 ? LineLength() / (n - 1) : 0.0, 2);
}

void LuminaireDistribution::CalculateGrid(PanelTexts& t, const DistributionContext& c, GridKind kind)
{
    bool ok = true;
    int nV = Count(t, kField1006, ok);
    int nU = Count(t, kField1009, ok);
    double lenU = 0, lenV = 0;
    GridSides(kind, lenU, lenV);
    m_separate = c.separate ? 1 : 0;
    auto spacing = [&](double len, int n) {
        // Separate cells divide the side by the count, otherwise by the gaps between: 3 on a side
        // of 6 gives 2 or 3.
        if (c.separate) return n >= 1 ? len / n : 0.0;
        return n - 1 > 0 ? len / (n - 1) : 0.0;
    };
    t[kField1010] = PanelNumberText(spacing(lenV, nV), 3);
    t[kField1011] = PanelNumberText(spacing(lenU, nU), 3);
}

void LuminaireDistribution::CalculateCircle(PanelTexts& t) const
{
    bool ok = true;
    int n = Count(t, kField1006, ok);
    // No count, no step: 0 rather than a division by zero.
    t[kField1010] = PanelNumberText(n > 0 ? double(360 / n) : 0.0, 0);
}

// Has to run after m_gridU or m_gridV changes, as GridOffset reads only the unit vectors. A side
// without length gets a zero vector, so steps along it do not move.
void LuminaireDistribution::UpdateGridUnits()
{
    auto unit = [](const Point3D& v) {
        double len = PlanLength(v);
        return len > 0 ? v.Scale(1 / len, 1 / len, 1 / len) : Point3D();
    };
    m_unitU = unit(m_gridU);
    m_unitV = unit(m_gridV);
}

Point3D LuminaireDistribution::GridOffset(double a, double b) const
{
    // a runs along U and b along V. Height is left at 0, since ComputeGrid sets it.
    return Point3D(a * m_unitU.x + b * m_unitV.x, a * m_unitU.y + b * m_unitV.y, 0);
}
