/*
 * Works out the light that one trial layout throws on the calculation points, in two
 * interchangeable ways. The plain way traces the luminaire and point pairs afresh on each call.
 * The fast way hands chunks of points to a thread pool and remembers which points a luminaire
 * position reaches. Those reach bits depend on position, point and obstacles, not on angles, k or
 * photometry, so they stay usable when the model changes. A stop request makes a step return false
 * with its values partly written, and the fast way then drops the bits it had begun.
 */
#include "lighting/inverse_steps.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>

#include "lighting/occlusion_culling.h"
#include "lighting/worker_pool.h"

namespace {

// The model's luminaire (k and photometry) at a placement.
CalcLuminaire PlacedAt(const CalcLuminaire& model, const LuminairePlacement& p)
{
    CalcLuminaire lum = model;
    lum.position = p.position;
    lum.angles = p.angles;
    lum.order = p.rotationOrder;
    return lum;
}

// Every step from nothing, in the order luminaire, set, column, point; the run
// state is polled after each contribution.
class FaithfulStep : public InverseStepCalculator {
public:
    FaithfulStep(const InverseSearchJob& job, const CalcPointSets& sets, std::atomic<int>& run)
        : m_job(job), m_sets(sets), m_run(run)
    {
    }

    bool Step(const CRoom& working, const CalcLuminaire& model, std::vector<double>& values,
              std::vector<BYTE>& reached) override
    {
        const bool transparent = m_job.transparentObjects != 0;
        // Obstacles come from the job's room, since the working copy carries no panels or meshes.
        const OcclusionScene scene = OcclusionScene::ForCalculation(m_job.room, ParallelRule::AtMost, transparent);
        const ExactBlocker blocker(scene);
        const int count = working.m_models.empty() ? 0 : working.m_models[0].placedCount;
        for (int n = 1; n <= count; ++n) {
            const LuminairePlacement* p = SelectNthLuminaire(working, n, 1);
            if (!p || p->selected != 1)
                continue;
            const CalcLuminaire lum = PlacedAt(model, *p);
            for (int s = 0; s < m_sets.SetCount(); ++s) {
                const int begin = m_sets.setStart[size_t(s)];
                const int size = m_sets.setStart[size_t(s) + 1] - begin;
                const int columns = m_sets.setColumns[size_t(s)];
                // A set without columns gives 0, which avoids a division by zero. Points lie
                // column after column: with begin 20 and 5 points per column, point 3 of column 2
                // has index 20 + 2 * 5 + 3 = 33.
                const int perColumn = columns > 0 ? size / columns : 0;
                for (int j = 0; j < columns; ++j)
                    for (int i = 0; i < perColumn; ++i) {
                        const size_t index = size_t(begin + j * perColumn + i);
                        const CalcPoint& point = m_sets.points[index];
                        if (!working.IsPointInside(point.position.x, point.position.y, point.position.z))
                            continue;
                        double E = 0.0;
                        if (EvaluatePair(lum, point, blocker, transparent, &E) != PairOutcome::Lit)
                            continue;
                        // Adds to what is there, so a vector that was not zeroed would carry the
                        // previous step's light into this one.
                        values[index] += E;
                        reached[index] = 1;
                        if (m_run.load() == runStopRequested)
                            return false;
                    }
            }
        }
        return true;
    }

private:
    const InverseSearchJob& m_job;
    const CalcPointSets& m_sets;
    std::atomic<int>& m_run;
};

// Points spread over a pool; the inside test once per point; for each luminaire
// position seen, one bit per point telling whether its light reaches the point.
class FastStep : public InverseStepCalculator {
public:
    FastStep(const InverseSearchJob& job, const CalcPointSets& sets, std::atomic<int>& run)
        : m_job(job), m_sets(sets), m_run(run), m_pool(job.threads),
          m_scene(OcclusionScene::ForCalculation(job.room, ParallelRule::AtMost, job.transparentObjects != 0)),
          m_culled(m_scene)
    {
        const size_t T = size_t(sets.PointCount());
        // Rounds up to whole 64-bit words: 130 points need (130 + 63) / 64 = 3.
        m_words = (T + 63) / 64;
        m_inside.assign(T, 0);
        // The test reads the job's working copy, not the one later passed to Step, so the result
        // holds as long as both have the same geometry.
        m_pool.Run(T, kChunk, [&](size_t begin, size_t end) {
            for (size_t i = begin; i < end; ++i) {
                const Point3D& p = sets.points[i].position;
                m_inside[i] = BYTE(job.working.IsPointInside(p.x, p.y, p.z));
            }
        });
    }

    bool Step(const CRoom& working, const CalcLuminaire& model, std::vector<double>& values,
              std::vector<BYTE>& reached) override
    {
        // The layout's luminaires with their reach bits: known, new (filled by this
        // step), or null when they do not fit the budget (traced point by point).
        struct StepLuminaire {
            CalcLuminaire lum;
            uint64_t* bits;
            bool fill;
        };
        // Positions not yet in the cache, listed once even when several luminaires share one, so
        // that the budget can be settled before an entry is made.
        std::vector<Key> fresh;
        for (const LuminairePlacement& p : working.m_placements) {
            const Key key = KeyOf(p.position);
            if (!m_reach.count(key) && std::find(fresh.begin(), fresh.end(), key) == fresh.end())
                fresh.push_back(key);
        }
        // The whole cache goes when the new positions do not fit beside the old, and this layout's
        // known positions are then traced again too. With 10,000 points a position takes 157
        // words, so about 26,700 positions fit. Clearing has to come before the pointers into the
        // entries are taken below.
        if ((m_reach.size() + fresh.size()) * m_words > kBudgetWords)
            m_reach.clear();
        const bool keepFresh = fresh.size() * m_words <= kBudgetWords;
        std::vector<StepLuminaire> lums;
        for (const LuminairePlacement& p : working.m_placements) {
            if (p.selected != 1 || p.modelNumber != 1)
                continue;
            const CalcLuminaire lum = PlacedAt(model, p);
            const Key key = KeyOf(p.position);
            // A second luminaire at the same position finds the entry the first has just made and
            // gets fill = false. That works because the point loop runs through lums in order: the
            // first has set the point's bit before the second reads it.
            auto found = m_reach.find(key);
            if (found != m_reach.end()) {
                lums.push_back({lum, found->second.data(), false});
            } else if (keepFresh) {
                // A map entry stays in place when others are inserted, so the pointer kept in lums
                // remains valid during the step.
                std::vector<uint64_t>& bits = m_reach[key];
                bits.assign(m_words, 0);
                lums.push_back({lum, bits.data(), true});
            } else {
                lums.push_back({lum, nullptr, true});
            }
        }

        const bool transparent = m_job.transparentObjects != 0;
        std::atomic<bool> stop{false};
        m_pool.Run(size_t(m_sets.PointCount()), kChunk, [&](size_t begin, size_t end) {
            // A stop is noticed at the start of a chunk; chunks already running finish.
            if (m_run.load(std::memory_order_relaxed) == runStopRequested) {
                stop = true;
                return;
            }
            for (size_t i = begin; i < end; ++i) {
                if (!m_inside[i])
                    continue;
                const CalcPoint& point = m_sets.points[i];
                const uint64_t bit = uint64_t(1) << (i % 64);
                double sum = 0.0;
                BYTE lit = 0;
                for (StepLuminaire& s : lums) {
                    PairGeometry g;
                    if (s.bits && !s.fill) {
                        // In a known entry a clear bit stands for an outcome other than Lit and
                        // the pair is skipped; a set bit needs just the geometry, without tracing.
                        if (!(s.bits[i / 64] & bit))
                            continue;
                        g = PairGeometryOf(s.lum.position, point);
                    } else {
                        if (TracePair(s.lum.position, point, m_culled, transparent, &g) != PairOutcome::Lit)
                            continue;
                        if (s.bits)
                            s.bits[i / 64] |= bit;
                    }
                    sum += PairContribution(s.lum, point, g);
                    lit = 1;
                }
                // Overwrites rather than adds; points outside the room were skipped above and keep
                // the caller's zeros.
                values[i] = sum;
                reached[i] = lit;
            }
        });
        // A skipped chunk leaves its bits at 0, which a later step would read as unlit.
        if (stop) {
            // The new entries may be incomplete.
            for (StepLuminaire& s : lums)
                if (s.fill && s.bits)
                    m_reach.erase(KeyOf(s.lum.position));
            return false;
        }
        return true;
    }

private:
    using Key = std::array<uint64_t, 3>;
    // Chunks of 64 points: each thread writes whole words of the reach bits.
    static constexpr size_t kChunk = 64;
    static constexpr size_t kBudgetWords = size_t(1) << 22;  // 32 MiB of reach bits

    // Positions match by the exact bits of their doubles. 0.0 and -0.0 are different keys, which
    // costs a second trace but does not change the light.
    static Key KeyOf(const Point3D& p)
    {
        Key k;
        std::memcpy(&k[0], &p.x, 8);
        std::memcpy(&k[1], &p.y, 8);
        std::memcpy(&k[2], &p.z, 8);
        return k;
    }
    const InverseSearchJob& m_job;
    const CalcPointSets& m_sets;
    std::atomic<int>& m_run;
    WorkerPool m_pool;
    // Must stay declared before m_culled, which is built from it: members are initialised in
    // declaration order.
    const OcclusionScene m_scene;
    const CulledScene m_culled;
    size_t m_words = 0;
    std::vector<BYTE> m_inside;
    std::map<Key, std::vector<uint64_t>> m_reach;
};

}  // namespace

// Both calculators keep references to the arguments, so job, sets and runState must outlive the
// result.
std::unique_ptr<InverseStepCalculator> MakeStepCalculator(const InverseSearchJob& job, const CalcPointSets& sets,
                                                          std::atomic<int>& runState)
{
    if (job.faithful)
        return std::make_unique<FaithfulStep>(job, sets, runState);
    return std::make_unique<FastStep>(job, sets, runState);
}
