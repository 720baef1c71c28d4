// The single-thread calculation, in the order model, luminaire, set, column,
// point, with the inside test of every point for every luminaire.
#include "lighting/calculation.h"

// Adds one luminaire at a time to the whole array of points. The counter c stands for placement
// and point pairs dealt with, including those passed over, so that it keeps pace with the range of
// placements x points. On a stop request the partial sums are returned with stopped set.
RoomCalcResult CalculateRoomFaithful(const CRoom& room, const RoomCalcOptions& options)
{
    CalcRoomsHost& host = *options.host;
    const OcclusionScene scene = OcclusionScene::ForCalculation(room, ParallelRule::Below, options.transparent);
    const ExactBlocker blocker(scene);

    const CalcPointSets sets = BuildPointSets(room, false);
    const int64_t T = sets.PointCount();
    RoomCalcResult result = StartRoomResult(room, sets);

    const ProgressScale scale(int64_t(room.m_placements.size()) * T);
    host.SetRoomProgressRange(scale.Upper());
    host.SetRoomProgress(0);
    int64_t c = 0;

    // One object is reloaded for each model. The luminaires keep a pointer to it, which works
    // because a model's placements are finished before the next load.
    CPhotometry photometry;
    for (size_t m = 0; m < room.m_models.size(); ++m) {
        const LuminaireModel& model = room.m_models[m];
        host.SetRoomProgress(scale.Position(c));
        if (model.fluxPercentage == 0) {
            // Skipped work still counts: 3 placed luminaires and 100 points move c on by 300.
            c += model.placedCount * T;
            continue;
        }
        // 1e-5 joins the 1/100 of the percentage and the 1/1000 of cd/klm: 80 percent with FLUJO
        // 5000 gives k = 4.
        const double k = model.fluxPercentage * model.FLUJO * 1e-5;
        if (!LoadModelPhotometry(model, options.programFolder, photometry)) {
            result.unreadableModels.push_back(model.MODELO);
            c += model.placedCount * T;
            continue;
        }
        for (int q = 1; q <= model.placedCount; ++q) {
            host.SetRoomProgress(scale.Position(c));
            const LuminairePlacement* placement = SelectNthLuminaire(room, q, int(m) + 1);
            // The result points into m_placements, so subtracting data() gives the placement's
            // index in participation.
            if (!placement || result.participation[size_t(placement - room.m_placements.data())] == 0) {
                c += T;
                continue;
            }
            const CalcLuminaire lum{placement->position, placement->angles, placement->rotationOrder, k,
                                    &photometry};
            for (int s = 0; s < sets.SetCount(); ++s) {
                const int begin = sets.setStart[size_t(s)];
                const int count = sets.setStart[size_t(s) + 1] - begin;
                const int columns = sets.setColumns[size_t(s)];
                // The grid gives N x N / N = N points per column; the other sets have one column
                // holding all their points.
                const int perColumn = columns > 0 ? count / columns : 0;
                for (int j = 0; j < columns; ++j) {
                    host.SetRoomProgress(scale.Position(c));
                    for (int i = 0; i < perColumn; ++i) {
                        const size_t index = size_t(begin + j * perColumn + i);
                        const CalcPoint& point = sets.points[index];
                        // Counted before the inside test, so points outside the room move the bar
                        // as well.
                        ++c;
                        if (!room.IsPointInside(point.position.x, point.position.y, point.position.z))
                            continue;
                        double E = 0.0;
                        const PairOutcome outcome = EvaluatePair(lum, point, blocker, options.transparent, &E);
                        if (outcome == PairOutcome::Skipped)
                            continue;
                        if (outcome == PairOutcome::Lit) {
                            result.values[index] += E;
                            result.reached[index] = 1;
                        }
                        // Reached only by Lit and Blocked pairs; the run state is not read for
                        // pairs that were skipped.
                        if (host.RunState().load() == runStopRequested) {
                            result.stopped = true;
                            return result;
                        }
                    }
                }
            }
        }
    }
    host.SetRoomProgress(scale.Upper());
    return result;
}
