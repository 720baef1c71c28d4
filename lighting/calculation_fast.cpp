// The calculation spread over a pool of threads by points. Each point runs the
// luminaires in model, then placement order, as the faithful calculation adds
// them, so its sum is the same double at any thread count.
#include <memory>

#include "lighting/calculation.h"
#include "lighting/occlusion_culling.h"
#include "lighting/worker_pool.h"

namespace {

constexpr size_t kChunk = 32;

}  // namespace

// Gathers the luminaires on the calling thread, then lets the pool work through ranges of points.
// Each point writes only its own entries of values and reached, so no lock is needed as long as
// the pool's ranges do not overlap.
RoomCalcResult CalculateRoomFast(const CRoom& room, const RoomCalcOptions& options, WorkerPool& pool)
{
    CalcRoomsHost& host = *options.host;
    const OcclusionScene scene = OcclusionScene::ForCalculation(room, ParallelRule::Below, options.transparent);
    const CulledScene culled(scene);

    const CalcPointSets sets = BuildPointSets(room, false);
    const size_t T = size_t(sets.PointCount());
    RoomCalcResult result = StartRoomResult(room, sets);

    // Every participating luminaire in model, then placement order, with its
    // model's photometry read once.
    std::vector<std::unique_ptr<CPhotometry>> photometries;
    // Holds raw pointers into photometries. Each object has its own heap allocation, so growth of
    // that vector does not move it, but both vectors must outlive pool.Run.
    std::vector<CalcLuminaire> lums;
    for (size_t m = 0; m < room.m_models.size(); ++m) {
        const LuminaireModel& model = room.m_models[m];
        if (model.fluxPercentage == 0)
            continue;
        auto photometry = std::make_unique<CPhotometry>();
        if (!LoadModelPhotometry(model, options.programFolder, *photometry)) {
            result.unreadableModels.push_back(model.MODELO);
            continue;
        }
        const double k = model.fluxPercentage * model.FLUJO * 1e-5;
        for (int q = 1; q <= model.placedCount; ++q) {
            const LuminairePlacement* placement = SelectNthLuminaire(room, q, int(m) + 1);
            if (!placement || result.participation[size_t(placement - room.m_placements.data())] == 0)
                continue;
            lums.push_back({placement->position, placement->angles, placement->rotationOrder, k, photometry.get()});
        }
        photometries.push_back(std::move(photometry));
    }

    const int64_t placements = int64_t(room.m_placements.size());
    // Same range as the faithful calculation. Here done counts points, so it is multiplied by the
    // placements: with 4 placements and 1000 points, 250 points done give 1000 of 4000.
    const ProgressScale scale(placements * int64_t(T));
    host.SetRoomProgressRange(scale.Upper());
    host.SetRoomProgress(0);

    std::atomic<size_t> done{0};
    // Set by the first range that sees the stop request; the others leave at their next point.
    std::atomic<bool> stop{false};
    std::atomic<int>& runState = host.RunState();
    auto body = [&](size_t begin, size_t end) {
        for (size_t i = begin; i < end; ++i) {
            if (stop.load(std::memory_order_relaxed))
                return;
            if (runState.load(std::memory_order_relaxed) == runStopRequested) {
                stop = true;
                return;
            }
            const CalcPoint& point = sets.points[i];
            // A point outside keeps the 0 and the unreached mark given by StartRoomResult.
            if (!room.IsPointInside(point.position.x, point.position.y, point.position.z))
                continue;
            // Starting at 0 and following the order of lums matters, because floating-point
            // addition in another order can change the last bits.
            double sum = 0.0;
            BYTE reached = 0;
            for (const CalcLuminaire& lum : lums) {
                double E = 0.0;
                if (EvaluatePair(lum, point, culled, options.transparent, &E) == PairOutcome::Lit) {
                    sum += E;
                    reached = 1;
                }
            }
            result.values[i] = sum;
            result.reached[i] = reached;
        }
        // Added once per finished range, including its points outside the room; a range left early
        // adds nothing.
        done.fetch_add(end - begin, std::memory_order_relaxed);
    };
    pool.Run(T, kChunk, body, [&] { host.SetRoomProgress(scale.Position(int64_t(done.load()) * placements)); });
    // The second test catches a request made after the last point had read the run state; the
    // result then counts as stopped.
    if (stop || runState.load() == runStopRequested) {
        result.stopped = true;
        return result;
    }
    host.SetRoomProgress(scale.Upper());
    return result;
}
