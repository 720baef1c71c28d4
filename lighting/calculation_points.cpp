/*
 * Holds the steps that the faithful and the fast calculation share, so that both work on the same
 * points with the same arithmetic. BuildPointSets lays out the points and StartRoomResult sizes
 * the result arrays to match them index by index. For each luminaire and point, EvaluatePair runs
 * TracePair and, if light arrives, hands the geometry found there to PairContribution.
 */
#include <climits>
#include <cmath>

#include "lighting/calculation.h"

// Set s covers setStart[s] up to, but not including, setStart[s + 1]. With N = 2, one route of 3
// points and 2 control points in one set, setStart is 0, 4, 7, 9 and setColumns is 2, 1, 1.
CalcPointSets BuildPointSets(const CRoom& room, bool controlPointsApart)
{
    CalcPointSets sets;
    const Point3D up(0.0, 0.0, 1.0);
    auto beginSet = [&](int columns) {
        sets.setStart.push_back(sets.PointCount());
        sets.setColumns.push_back(columns);
    };
    const int N = std::max(0, room.m_gridPoints);
    beginSet(N);
    const double xmin = room.m_minX, xmax = room.m_maxX, ymin = room.m_minY, ymax = room.m_maxY;
    for (int j = 0; j < N; ++j)
        for (int k = 0; k < N; ++k) {
            // For an extent from 0 to 10 and N = 5 the centres are 1, 3, 5, 7 and 9. With N = 0
            // the loops do not run, so there is no division by zero.
            const double x = xmin + (xmax - xmin) / (2 * N) * (2 * j + 1);
            const double y = ymin + (ymax - ymin) / (2 * N) * (2 * k + 1);
            sets.points.push_back({Point3D(x, y, room.m_workPlane), up});
        }
    const int M = std::max(0, room.m_routePoints);
    for (const EvacuationRoute& route : room.m_routes) {
        // Begun before the vertices are looked at: an empty route still gets an empty set, and set
        // numbers stay in step with the routes.
        beginSet(1);
        if (route.vertices.empty())
            continue;
        // The set holds M points; Resample gives at least two.
        const std::vector<Point3D> resampled = route.ResampledPoints(M);
        for (int i = 0; i < M && i < int(resampled.size()); ++i)
            sets.points.push_back({resampled[size_t(i)], up});
    }
    if (controlPointsApart) {
        for (const ControlPoint& cp : room.m_controlPoints) {
            beginSet(1);
            sets.points.push_back({cp.position, cp.normal});
        }
    } else {
        // This set exists even when the room has no control points.
        beginSet(1);
        for (const ControlPoint& cp : room.m_controlPoints)
            sets.points.push_back({cp.position, cp.normal});
    }
    sets.setStart.push_back(sets.PointCount());
    return sets;
}

const LuminairePlacement* SelectNthLuminaire(const CRoom& room, int q, int modelNumber)
{
    int seen = 0;
    // The count goes up only on a matching model number, and a q below 1 finds nothing. The
    // pointer stays valid only while m_placements is not changed.
    for (const LuminairePlacement& p : room.m_placements)
        if (p.modelNumber == modelNumber && ++seen == q)
            return &p;
    return nullptr;
}

bool LoadModelPhotometry(const LuminaireModel& model, const CString& programFolder, CPhotometry& photometry)
{
    if (model.photometrySource == 0) {
        photometry.ReadCatalogPhotometry(programFolder + CRoom::GetDataFolderName(0) + "Luminarias\\" +
                                         model.POLAR);
    } else if (model.photometrySource == 1) {
        const int result = photometry.ReadEulumdat(model.POLAR);
        if (result != CPhotometry::eulumdatRead && result != CPhotometry::eulumdatResampled)
            photometry.Clear();
    } else {
        photometry.Clear();
    }
    // The plane count decides for both sources; a failed EULUMDAT read has already been cleared by
    // then.
    if (photometry.m_planeCount > 0)
        return true;
    photometry.Clear();
    return false;
}

PairGeometry PairGeometryOf(const Point3D& L, const CalcPoint& point)
{
    const Point3D r = L - point.position;
    PairGeometry g;
    g.d2 = Dot3(r.x, r.y, r.z, r.x, r.y, r.z);
    // The normal is not normalised, so its length scales the result. With L at (0, 3, 4), the
    // point at the origin and a normal of (0, 0, 1), d2 is 25 and the cosine 4 / 5 = 0.8.
    g.cosine = Dot3(r.x, r.y, r.z, point.normal.x, point.normal.y, point.normal.z) / std::sqrt(g.d2);
    return g;
}

PairOutcome TracePair(const Point3D& L, const CalcPoint& point, const SegmentBlocker& blocker, bool transparent,
                      PairGeometry* geometry)
{
    const Point3D& P = point.position;
    *geometry = PairGeometryOf(L, point);
    // Written as a negation so that NaN is skipped as well. That is what 0 / 0 gives when the
    // luminaire sits on the point, so a lit pair never divides by a zero distance.
    if (!(geometry->cosine > 0))
        return PairOutcome::Skipped;
    // Walls are tested in plan, with x and y only, and block even when transparent is set; that
    // option lifts only the panels and objects.
    if (blocker.Walls(L.x, L.y, P.x, P.y) == 1)
        return PairOutcome::Skipped;
    if (!transparent && (blocker.Panels(L, P) != 0 || blocker.Objects(L, P) != 0))
        return PairOutcome::Blocked;
    return PairOutcome::Lit;
}

double PairContribution(const CalcLuminaire& lum, const CalcPoint& point, const PairGeometry& geometry)
{
    const Point3D& L = lum.position;
    const Point3D& P = point.position;
    const double I = lum.photometry->IntensityTowards(L.x, L.y, L.z, P.x, P.y, P.z, lum.angles.x, lum.angles.y,
                                                      lum.angles.z, lum.order);
    // An intensity of 200 with cosine 0.8, k = 4 and d2 = 25 gives 25.6 lux.
    return I * geometry.cosine * lum.k / geometry.d2;
}

PairOutcome EvaluatePair(const CalcLuminaire& lum, const CalcPoint& point, const SegmentBlocker& blocker,
                         bool transparent, double* E)
{
    PairGeometry geometry;
    const PairOutcome outcome = TracePair(lum.position, point, blocker, transparent, &geometry);
    // For other outcomes *E is left untouched, which is why the callers set it to 0 first.
    if (outcome == PairOutcome::Lit)
        *E = PairContribution(lum, point, geometry);
    return outcome;
}

std::vector<int> MarkParticipation(const CRoom& room)
{
    std::vector<int> marks(room.m_placements.size(), 0);
    for (size_t i = 0; i < room.m_placements.size(); ++i) {
        const LuminairePlacement& p = room.m_placements[i];
        // Model numbers start at 1; a placement naming no model keeps mark 0 and must not reach
        // the index below.
        if (p.modelNumber < 1 || p.modelNumber > int(room.m_models.size()))
            continue;
        if (room.m_models[size_t(p.modelNumber - 1)].fluxPercentage != 0 && room.CountLuminairePointsInside(p) > 0)
            marks[i] = 1;
    }
    return marks;
}

RoomCalcResult StartRoomResult(const CRoom& room, const CalcPointSets& sets)
{
    RoomCalcResult result;
    result.participation = MarkParticipation(room);
    result.values.assign(sets.points.size(), 0.0);
    result.reached.assign(sets.points.size(), 0);
    return result;
}

ProgressScale::ProgressScale(int64_t total) : range(std::max<int64_t>(0, total))
{
    // Makes the upper end fit an int: a range of 5000000000 gives divisor 2 + 1 = 3 and upper end
    // 1666666666. The + 1 also keeps the divisor from being 0 for small ranges.
    divisor = range / INT_MAX + 1;
}
