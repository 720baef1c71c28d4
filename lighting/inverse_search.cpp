#include "lighting/inverse_search.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <memory>

#include "lighting/occlusion_culling.h"
#include "lighting/result_files.h"
#include "lighting/worker_pool.h"

void CalcPointSet::Reset()
{
    for (CalcSetStats& s : sets) {
        s = CalcSetStats();
        s.minimum = 1e30;
    }
}

CRoom PrepareWorkingRoom(const CRoom& room)
{
    CRoom w;
    w.m_height = room.m_height;
    w.m_workPlane = room.m_workPlane;
    w.m_minX = room.m_minX;
    w.m_maxX = room.m_maxX;
    w.m_minY = room.m_minY;
    w.m_maxY = room.m_maxY;
    w.m_maintenance = room.m_maintenance;
    w.m_gridPoints = room.m_gridPoints;
    w.m_routePoints = room.m_routePoints;
    w.m_wallCount = room.m_wallCount;
    w.m_flatCount = room.m_flatCount;
    w.m_outline = room.m_outline;
    w.m_arcs = room.m_arcs;
    w.m_wallColours = room.m_wallColours;
    w.m_flatOutline = room.m_flatOutline;
    w.m_wallMap = room.m_wallMap;
    w.m_controlPoints = room.m_controlPoints;
    w.m_placements = room.m_placements;
    w.m_models = room.m_models;
    w.m_routes = room.m_routes;
    w.m_name = room.m_name;
    w.ComputeOrientation();
    return w;
}

std::vector<LuminaireModel> FamilyModels(CTableFile& catalogue, const CString& family, const CString& yesText,
                                         const CString& noText)
{
    std::vector<LuminaireModel> models;
    catalogue.Query("FAMILIA=" + family + "@MODELO");
    const int count = catalogue.GetSelectionCount();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            catalogue.Next();
        LuminaireModel m;
        m.fluxPercentage = 100;
        m.photometrySource = 0;
        CString* texts[] = {&m.MODELO, &m.LAMPARAEM, &m.LAMPARASE, &m.IP, &m.IK, &m.AUTONOMIA, &m.ALIMENTACION,
                            &m.BATERIA, &m.FAMILIA, &m.DESCRIPCION, &m.NORMATIVA, &m.POLAR, &m.FOTO};
        const char* names[] = {"MODELO", "LAMPARAEM", "LAMPARASE", "IP", "IK", "AUTONOMIA", "ALIMENTACION",
                               "BATERIA", "FAMILIA", "DESCRIPCION", "NORMATIVA", "POLAR", "FOTO"};
        for (size_t f = 0; f < std::size(names); ++f)
            *texts[f] = catalogue.GetValueText(names[f]);
        m.FLUJO = pv::ParseDouble(catalogue.GetValueText("FLUJO"));
        m.PRECIO = pv::ParseDouble(catalogue.GetValueText("PRECIO"));
        m.POTENCIA = pv::ParseDouble(catalogue.GetValueText("POTENCIA"));
        m.DIMX = pv::ParseInt(catalogue.GetValueText("DIMX"));
        m.DIMY = pv::ParseInt(catalogue.GetValueText("DIMY"));
        m.DIMZ = pv::ParseInt(catalogue.GetValueText("DIMZ"));
        m.COMBINADA = catalogue.GetValueText("COMBINADA") == "1" ? yesText : noText;
        m.PERMANENTE = catalogue.GetValueText("PERMANENTE") == "1" ? yesText : noText;
        models.push_back(m);
    }
    return models;
}

void ComputeStats(const CalcPointSets& sets, const std::vector<double>& values, const std::vector<BYTE>& reached,
                  double f, CalcPointSet& stats)
{
    stats.sets.resize(size_t(sets.SetCount()));
    stats.Reset();
    for (int s = 0; s < sets.SetCount(); ++s) {
        CalcSetStats& st = stats.sets[size_t(s)];
        const int begin = sets.setStart[size_t(s)], end = sets.setStart[size_t(s) + 1];
        st.points = end - begin;
        for (int i = begin; i < end; ++i) {
            if (!reached[size_t(i)])
                continue;
            ++st.reachedPoints;
            const double v = values[size_t(i)];
            if (v > st.maximum)
                st.maximum = v;
            if (v < st.minimum)
                st.minimum = v;
            st.mean += v;
        }
        // Counted from the flags, whatever becomes of the flag files.
        st.reachedCount = st.reachedPoints;
        if (st.reachedPoints > 0)
            st.mean = f * st.mean / st.reachedPoints;
        st.maximum = f * st.maximum;
        st.minimum = f * st.minimum;
    }
}

bool ObjectivesMet(const CRoom& room, const CalcPointSet& stats)
{
    const int R = int(room.m_routes.size());
    for (size_t s = 0; s < stats.sets.size(); ++s) {
        const CalcSetStats& st = stats.sets[s];
        if (s == 0) {
            if (!(st.minimum >= room.m_targetRoom))
                return false;
            continue;
        }
        const double objective = int(s) <= R ? room.m_routes[s - 1].requiredIlluminance
                                              : room.m_controlPoints[s - 1 - size_t(R)].requiredIlluminance;
        if (!(st.minimum >= objective || st.reachedCount == 0))
            return false;
    }
    return true;
}

namespace {

// The illuminance of one step, into values and reached (zeroed by the caller).
// False when a stop was requested.
class StepCalculator {
public:
    virtual ~StepCalculator() = default;
    virtual bool Step(const CRoom& working, const CalcLuminaire& model, std::vector<double>& values,
                      std::vector<BYTE>& reached) = 0;
};

// Every step from nothing, in the order luminaire, set, column, point; the run
// state is polled after each contribution.
class FaithfulStep : public StepCalculator {
public:
    FaithfulStep(const InverseSearchJob& job, const CalcPointSets& sets, std::atomic<int>& run)
        : m_job(job), m_sets(sets), m_run(run)
    {
    }

    bool Step(const CRoom& working, const CalcLuminaire& model, std::vector<double>& values,
              std::vector<BYTE>& reached) override
    {
        const bool transparent = m_job.transparentObjects != 0;
        OcclusionScene scene = OcclusionScene::FromRoom(m_job.room, ParallelRule::AtMost);
        if (!transparent)
            BuildObjectBoxes(scene);
        const ExactBlocker blocker(scene);
        const int count = working.m_models.empty() ? 0 : working.m_models[0].placedCount;
        for (int n = 1; n <= count; ++n) {
            const LuminairePlacement* p = SelectNthLuminaire(working, n, 1);
            if (!p || p->selected != 1)
                continue;
            CalcLuminaire lum = model;
            lum.position = p->position;
            lum.angles = p->angles;
            lum.order = p->rotationOrder;
            for (int s = 0; s < m_sets.SetCount(); ++s) {
                const int begin = m_sets.setStart[size_t(s)];
                const int size = m_sets.setStart[size_t(s) + 1] - begin;
                const int columns = m_sets.setColumns[size_t(s)];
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
class FastStep : public StepCalculator {
public:
    FastStep(const InverseSearchJob& job, const CalcPointSets& sets, std::atomic<int>& run)
        : m_job(job), m_sets(sets), m_run(run), m_pool(job.threads),
          m_scene(OcclusionScene::FromRoom(job.room, ParallelRule::AtMost))
    {
        if (job.transparentObjects == 0)
            BuildObjectBoxes(m_scene);
        m_culled = std::make_unique<CulledScene>(m_scene);
        const size_t T = size_t(sets.PointCount());
        m_words = (T + 63) / 64;
        m_inside.assign(T, 0);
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
        std::vector<Key> fresh;
        for (const LuminairePlacement& p : working.m_placements) {
            const Key key = KeyOf(p.position);
            if (!m_reach.count(key) && std::find(fresh.begin(), fresh.end(), key) == fresh.end())
                fresh.push_back(key);
        }
        if ((m_reach.size() + fresh.size()) * m_words > kBudgetWords)
            m_reach.clear();
        const bool keepFresh = fresh.size() * m_words <= kBudgetWords;
        std::vector<StepLuminaire> lums;
        for (const LuminairePlacement& p : working.m_placements) {
            if (p.selected != 1 || p.modelNumber != 1)
                continue;
            CalcLuminaire lum = model;
            lum.position = p.position;
            lum.angles = p.angles;
            lum.order = p.rotationOrder;
            const Key key = KeyOf(p.position);
            auto found = m_reach.find(key);
            if (found != m_reach.end()) {
                lums.push_back({lum, found->second.data(), false});
            } else if (keepFresh) {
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
                        if (!(s.bits[i / 64] & bit))
                            continue;
                        g = PairGeometryOf(s.lum.position, point);
                    } else {
                        if (TracePair(s.lum.position, point, *m_culled, transparent, &g) != PairOutcome::Lit)
                            continue;
                        if (s.bits)
                            s.bits[i / 64] |= bit;
                    }
                    sum += PairContribution(s.lum, point, g);
                    lit = 1;
                }
                values[i] = sum;
                reached[i] = lit;
            }
        });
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
    OcclusionScene m_scene;
    std::unique_ptr<CulledScene> m_culled;
    size_t m_words = 0;
    std::vector<BYTE> m_inside;
    std::map<Key, std::vector<uint64_t>> m_reach;
};

bool WriteStepFiles(const InverseSearchJob& job, const CRoom& working, const CalcPointSets& sets,
                    const std::vector<double>& values, const std::vector<BYTE>& reached)
{
    const double f = working.m_maintenance;
    RoomResultFiles files;
    files.gridPoints = working.m_gridPoints;
    files.routePoints = working.m_routePoints;
    const int R = int(working.m_routes.size());
    files.routeValues.resize(size_t(R));
    files.routeFlags.resize(size_t(R));
    for (int s = 0; s < sets.SetCount(); ++s) {
        std::vector<double>& v = s == 0 ? files.gridValues : s <= R ? files.routeValues[size_t(s - 1)] : files.controlValues;
        std::vector<BYTE>& fl = s == 0 ? files.gridFlags : s <= R ? files.routeFlags[size_t(s - 1)] : files.controlFlags;
        for (int i = sets.setStart[size_t(s)]; i < sets.setStart[size_t(s) + 1]; ++i) {
            v.push_back(f * values[size_t(i)]);
            fl.push_back(reached[size_t(i)] ? 0 : 1);
        }
    }
    const CString folder = RoomResultFolder(job.baseFolder, "TCalculos", job.projectName, working.m_name);
    return files.Write(folder, [&](const char* path) { return working.WriteRecord(path, 1) == 0; });
}

void EndSearch(InverseCalcHost& host, const CString& status)
{
    host.SetStatusText(status);
    host.RunState() = runStopped;
    host.UpdateRunButton();
}

}  // namespace

void RunInverseSearch(InverseSearchJob& job)
{
    InverseCalcHost& host = *job.host;
    CRoom working = job.working;
    const CalcPointSets sets = BuildPointSets(working, true);
    std::unique_ptr<StepCalculator> calculator;
    if (job.faithful)
        calculator = std::make_unique<FaithfulStep>(job, sets, host.RunState());
    else
        calculator = std::make_unique<FastStep>(job, sets, host.RunState());

    // The fast search writes the files of a step only when nothing follows it:
    // its model is done, or a stop came during the next step. Nobody reads them
    // meanwhile, and they end as the faithful search leaves them.
    struct Pending {
        bool waiting = false;
        CRoom working;
        std::vector<double> values;
        std::vector<BYTE> reached;
    } pending;
    auto writePending = [&] {
        if (pending.waiting)
            WriteStepFiles(job, pending.working, sets, pending.values, pending.reached);
        pending.waiting = false;
    };

    std::vector<CString> unreadable;
    CPhotometry photometry;
    std::vector<double> values(size_t(sets.PointCount()));
    std::vector<BYTE> reached(size_t(sets.PointCount()));
    for (const LuminaireModel& model : job.models) {
        working.m_models = {model};
        // A model without readable photometry would light nothing however many
        // luminaires it had: it is left out and named at the end.
        if (!LoadModelPhotometry(model, job.baseFolder, photometry)) {
            unreadable.push_back(model.MODELO);
            continue;
        }
        const CalcLuminaire lum{Point3D(), Point3D(), 0, model.FLUJO * 0.001, &photometry};
        InverseGrowth growth(int(working.m_routes.size()));
        for (;;) {
            GrowLayout(growth, job.distribution, working);
            BuildInverseLayout(working, growth, job.mountingHeight);
            std::fill(values.begin(), values.end(), 0.0);
            std::fill(reached.begin(), reached.end(), 0);
            if (!calculator->Step(working, lum, values, reached)) {
                writePending();
                EndSearch(host, host.LanguageText(280));
                return;
            }
            InverseModelResult result;
            ComputeStats(sets, values, reached, working.m_maintenance, result.stats);
            if (job.faithful) {
                WriteStepFiles(job, working, sets, values, reached);
            } else {
                pending.waiting = true;
                pending.working = working;
                pending.values = values;
                pending.reached = reached;
            }
            if (ObjectivesMet(job.room, result.stats)) {
                writePending();
                result.model = model;
                result.model.placedCount = int(working.m_placements.size());
                result.layout = working.m_placements;
                host.AddResultRows(result);
                break;
            }
        }
    }
    CString status = host.LanguageText(281);
    if (!unreadable.empty()) {
        status += " " + host.LanguageText(49);
        for (size_t i = 0; i < unreadable.size(); ++i)
            status += (i == 0 ? " " : ", ") + unreadable[i];
    }
    EndSearch(host, status);
}

unsigned InverseCalcThreadProc(void* parameter)
{
    RunInverseSearch(*static_cast<InverseSearchJob*>(parameter));
    return 0;
}
