/*
 * Searches, for each model in turn, for the first growing layout that meets the illuminance
 * objectives. Each step grows the counts, rebuilds the working room's placements, lets the step
 * calculator fill values and reached flags, and reduces these to statistics per point set, which
 * are compared with the targets. A model's loop ends when its objectives are met; a step that
 * reports failure ends the whole search. Results, status and run state go through the job's host,
 * and the value files are written either at each step or only for the last completed one.
 */
#include "lighting/inverse_search.h"

#include <algorithm>
#include <memory>

#include "lighting/inverse_steps.h"
#include "lighting/result_files.h"

void CalcPointSet::Reset()
{
    for (CalcSetStats& s : sets) {
        s = CalcSetStats();
        // Lets the first reached value become the minimum. The number of sets is left as it is, so
        // the caller sizes the vector first.
        s.minimum = 1e30;
    }
}

CRoom PrepareWorkingRoom(const CRoom& room)
{
    // Copies field by field, so a new room field that the calculation needs must be added here.
    // The room's target is not copied, which is why the objectives are checked against the job's
    // own room.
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
    // Runs after the outline and walls are in place.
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
        // The first row is read straight after the query; advancing before it would skip a model.
        if (i > 0)
            catalogue.Next();
        LuminaireModel m;
        m.fluxPercentage = 100;
        m.photometrySource = 0;
        // Paired by index with the names below: a field added to one list needs the same place in
        // the other.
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
        // Any text other than "1", an empty one included, reads as no.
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
        // setStart holds one entry more than there are sets, so a set ends where the next one
        // begins.
        const int begin = sets.setStart[size_t(s)], end = sets.setStart[size_t(s) + 1];
        st.points = end - begin;
        for (int i = begin; i < end; ++i) {
            // Unreached points count in points but not in the mean: 10, 20 and an unreached one
            // with f = 0.8 give a minimum of 8 and a mean of 0.8 * 30 / 2 = 12.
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
        // With no reached point the minimum stays a huge number, so such a set passes a comparison
        // with an ordinary target.
        st.minimum = f * st.minimum;
    }
}

bool ObjectivesMet(const CRoom& room, const CalcPointSet& stats)
{
    const int R = int(room.m_routes.size());
    for (size_t s = 0; s < stats.sets.size(); ++s) {
        const CalcSetStats& st = stats.sets[s];
        if (s == 0) {
            // Written as a negated comparison so that a minimum that is not a number fails.
            if (!(st.minimum >= room.m_targetRoom))
                return false;
            continue;
        }
        // The sets are expected as the room, its routes, then one per control point: with two
        // routes, set 3 is control point 0.
        const double objective = int(s) <= R ? room.m_routes[s - 1].requiredIlluminance
                                              : room.m_controlPoints[s - 1 - size_t(R)].requiredIlluminance;
        // A route or control point that no light reaches counts as met.
        if (!(st.minimum >= objective || st.reachedCount == 0))
            return false;
    }
    return true;
}

namespace {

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
        // The grid and each route have their own lists, while all control point sets are appended
        // to one.
        std::vector<double>& v = s == 0 ? files.gridValues : s <= R ? files.routeValues[size_t(s - 1)] : files.controlValues;
        std::vector<BYTE>& fl = s == 0 ? files.gridFlags : s <= R ? files.routeFlags[size_t(s - 1)] : files.controlFlags;
        for (int i = sets.setStart[size_t(s)]; i < sets.setStart[size_t(s) + 1]; ++i) {
            v.push_back(f * values[size_t(i)]);
            // The files use the reverse of the reached flag: 0 for a reached point, 1 for an
            // unreached one.
            fl.push_back(reached[size_t(i)] ? 0 : 1);
        }
    }
    const CString folder = RoomResultFolder(job.baseFolder, "TCalculos", job.projectName, working.m_name);
    return files.Write(folder, [&](const char* path) { return working.WriteRecord(path, 1) == 0; });
}

bool AnyPointInside(const CRoom& working, const CalcPointSets& sets)
{
    for (const CalcPoint& point : sets.points)
        if (working.IsPointInside(point.position.x, point.position.y, point.position.z))
            return true;
    return false;
}

void EndSearch(InverseCalcHost& host, const CString& status)
{
    host.SetStatusText(status);
    // The state changes before the button is updated, so an update that reads it finds the search
    // stopped.
    host.RunState() = runStopped;
    host.UpdateRunButton();
}

}  // namespace

void RunInverseSearch(InverseSearchJob& job)
{
    InverseCalcHost& host = *job.host;
    CRoom working = job.working;
    // Built once: the same points serve all models and steps, and the value buffers below are
    // sized to them.
    const CalcPointSets sets = BuildPointSets(working, true);
    // A layout that lights none of the room's points (a luminaire on a wall, say,
    // whose light that wall stops) is no answer, although its sets count as met.
    const bool roomHasPoints = AnyPointInside(working, sets);
    const std::unique_ptr<InverseStepCalculator> calculator = MakeStepCalculator(job, sets, host.RunState());

    // The fast search writes the files of a step only when nothing follows it:
    // its model is done, or a stop came during the next step. Nobody reads them
    // meanwhile, and they end as the faithful search leaves them.
    struct Pending {
        // Holds copies, because the next step overwrites the room, values and flags.
        bool waiting = false;
        CRoom working;
        std::vector<double> values;
        std::vector<BYTE> reached;
    } pending;
    auto writePending = [&] {
        if (pending.waiting)
            WriteStepFiles(job, pending.working, sets, pending.values, pending.reached);
        // Clearing the mark keeps a stop during the next model's first step from writing the same
        // files again.
        pending.waiting = false;
    };

    std::vector<CString> unreadable;
    CPhotometry photometry;
    std::vector<double> values(size_t(sets.PointCount()));
    std::vector<BYTE> reached(size_t(sets.PointCount()));
    for (const LuminaireModel& model : job.models) {
        // The placements all refer to model number 1, so the room holds just the model being
        // tried.
        working.m_models = {model};
        // A model without readable photometry would light nothing however many
        // luminaires it had: it is left out and named at the end.
        if (!LoadModelPhotometry(model, job.baseFolder, photometry)) {
            unreadable.push_back(model.MODELO);
            continue;
        }
        // FLUJO is scaled to thousands, so 350 becomes 0.35. The luminaire keeps the address of
        // photometry, which must outlive it and is loaded anew for each model.
        const CalcLuminaire lum{Point3D(), Point3D(), 0, model.FLUJO * 0.001, &photometry};
        // Each model starts again from empty counts.
        InverseGrowth growth(int(working.m_routes.size()));
        // There is no upper limit on the luminaires: only met objectives or a failed step leave
        // this loop.
        for (;;) {
            GrowLayout(growth, job.distribution, working);
            BuildInverseLayout(working, growth, job.mountingHeight);
            // Cleared so that nothing from the previous layout remains in the new step's values
            // and flags.
            std::fill(values.begin(), values.end(), 0.0);
            std::fill(reached.begin(), reached.end(), 0);
            // The unfinished step is discarded; what gets written is the last complete one, if it
            // is still waiting. In faithful mode nothing waits, as its files are already written.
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
            // A layout without a single reached point would otherwise pass, since its minimum is
            // still the huge starting value. If the room has no point inside, an unlit layout is
            // accepted, as waiting for light could go on forever.
            const bool lit = std::find(reached.begin(), reached.end(), BYTE(1)) != reached.end();
            if ((lit || !roomHasPoints) && ObjectivesMet(job.room, result.stats)) {
                writePending();
                result.model = model;
                // Taken after luminaires outside the room were dropped, so it matches the layout
                // handed over.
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
        // The names follow the text after a space and are separated by commas.
        for (size_t i = 0; i < unreadable.size(); ++i)
            status += (i == 0 ? " " : ", ") + unreadable[i];
    }
    EndSearch(host, status);
}

unsigned InverseCalcThreadProc(void* parameter)
{
    // The job and its host are only borrowed, so both must stay alive until the thread has ended.
    RunInverseSearch(*static_cast<InverseSearchJob*>(parameter));
    return 0;
}
