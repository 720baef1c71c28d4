// The direct illuminance of a room's luminaires on its calculation points: the
// floor grid, the points along each evacuation route and the control points.
//
// Two calculations give the same doubles: the faithful one runs on one thread in
// the order model, luminaire, set, column, point; the fast one spreads the points
// over a pool of threads, tests each point's inside once and culls obstacles
// before the exact tests. Each point sums its luminaires in model, then
// placement order in both, starting from 0.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "lighting/calc_interface.h"
#include "lighting/occlusion.h"
#include "lighting/photometry.h"
#include "model/room.h"

class WorkerPool;

struct CalcPoint {
    Point3D position;
    Point3D normal;  // as stored, not normalised
};

// The points of one room, set after set.
struct CalcPointSets {
    std::vector<CalcPoint> points;
    std::vector<int> setStart;    // first point of each set; one more entry: the total
    std::vector<int> setColumns;  // columns of each set (the floor grid has N)

    int SetCount() const { return int(setColumns.size()); }
    int PointCount() const { return int(points.size()); }
};

// Floor grid (cell centres of the plan extent at the working-plane height, index
// j x N + k), each route resampled to the room's points per route, then the
// control points: one set of all of them, or with controlPointsApart one set each.
CalcPointSets BuildPointSets(const CRoom& room, bool controlPointsApart);

// The q-th (1-based) placement of the room with the given 1-based model number,
// in placement order; null when there are fewer.
const LuminairePlacement* SelectNthLuminaire(const CRoom& room, int q, int modelNumber);

// Reads the model's photometry (source 0: the catalogue file programFolder +
// "\Tessaro\Luminarias\" + POLAR; source 1: the EULUMDAT file POLAR). False,
// with the object cleared, when nothing usable was read.
bool LoadModelPhotometry(const LuminaireModel& model, const CString& programFolder, CPhotometry& photometry);

// One luminaire as the calculation uses it.
struct CalcLuminaire {
    Point3D position;
    Point3D angles;
    int order = 0;
    double k = 0.0;  // lux = k x intensity (cd/klm) x cos / d^2
    const CPhotometry* photometry = nullptr;
};

enum class PairOutcome {
    Skipped,  // the point does not face the luminaire, or a wall is in the way
    Blocked,  // a panel or an object is in the way
    Lit,      // *E holds the contribution
};

struct PairGeometry {
    double d2 = 0.0;      // squared distance from the point to the luminaire
    double cosine = 0.0;  // of the angle between the point's normal and the luminaire
};

PairGeometry PairGeometryOf(const Point3D& L, const CalcPoint& point);
// Whether light from L reaches a point that lies inside the room (Lit), with the geometry.
PairOutcome TracePair(const Point3D& L, const CalcPoint& point, const SegmentBlocker& blocker, bool transparent,
                      PairGeometry* geometry);
// Lux from a luminaire whose light reaches the point.
double PairContribution(const CalcLuminaire& lum, const CalcPoint& point, const PairGeometry& geometry);
// TracePair, then for a lit point *E := PairContribution.
PairOutcome EvaluatePair(const CalcLuminaire& lum, const CalcPoint& point, const SegmentBlocker& blocker,
                         bool transparent, double* E);

struct RoomCalcResult {
    std::vector<double> values;   // per point, lux before the maintenance factor
    std::vector<BYTE> reached;    // 1 when a luminaire contributed
    std::vector<int> participation;  // per placement
    std::vector<CString> unreadableModels;  // models whose photometry could not be read
    bool stopped = false;         // a stop was requested: values incomplete
};

struct RoomCalcOptions {
    CString programFolder;
    bool transparent = false;
    CalcRoomsHost* host = nullptr;  // progress and run state
};

// Participation marks of the room's placements: 1 when the model's flux
// percentage is not 0 and the body has a test point inside the room.
std::vector<int> MarkParticipation(const CRoom& room);

// A result before any luminaire is added: the participation marked, every
// point of the sets at 0 and not reached.
RoomCalcResult StartRoomResult(const CRoom& room, const CalcPointSets& sets);

RoomCalcResult CalculateRoomFaithful(const CRoom& room, const RoomCalcOptions& options);
RoomCalcResult CalculateRoomFast(const CRoom& room, const RoomCalcOptions& options, WorkerPool& pool);

// Progress of a room: the bar's range is placements x points, scaled into an int.
struct ProgressScale {
    int64_t range = 0;
    int64_t divisor = 1;
    explicit ProgressScale(int64_t total);
    int Upper() const { return int(range / divisor); }
    int Position(int64_t count) const { return int(count / divisor); }
};

// What the illuminance worker calculates: copies of the rooms taken on the
// user-interface thread when the run starts.
struct CalcRoomsJob {
    std::vector<CRoom> rooms;
    CString programFolder;
    CString projectName;
    int transparentObjects = 0;
    int threads = 0;         // threads of the fast calculation; 0 one per hardware thread
    bool faithful = false;   // the single-thread calculation instead of the fast one
    CalcRoomsHost* host = nullptr;
};

// The illuminance worker; parameter: a CalcRoomsJob. Always returns 0.
unsigned CalcRoomsThreadProc(void* parameter);
void RunCalcRooms(CalcRoomsJob& job);
