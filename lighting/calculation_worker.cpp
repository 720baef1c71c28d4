// The illuminance worker: calculates every selected room and writes its result
// files; the room itself is updated by the dialog when the worker reports it done.
#include <algorithm>
#include <memory>

#include "lighting/calculation.h"
#include "lighting/result_files.h"
#include "lighting/worker_pool.h"

namespace {

// Values times the maintenance factor, flags 0 for a reached point.
void CopySet(const RoomCalcResult& result, const CalcPointSets& sets, int set, double factor,
             std::vector<double>& values, std::vector<BYTE>& flags)
{
    // setStart holds one more entry than there are sets, so each set ends where the next begins.
    // With starts 0, 12, 20, set 1 copies indices 12 to 19.
    const int begin = sets.setStart[size_t(set)];
    const int end = sets.setStart[size_t(set) + 1];
    for (int i = begin; i < end; ++i) {
        // A value of 500 with a maintenance factor of 0.8 is stored as 400. An unreached point
        // still gets a value, so both arrays keep one entry per point.
        values.push_back(result.values[size_t(i)] * factor);
        flags.push_back(result.reached[size_t(i)] ? 0 : 1);
    }
}

// Splits the flat result array back into grid, routes and control points. The sets are rebuilt
// from the same room, since their offsets must match the order of the values in result.
bool WriteRoomResults(const CRoom& room, const RoomCalcResult& result, const CalcRoomsJob& job)
{
    const CalcPointSets sets = BuildPointSets(room, false);
    const double f = room.m_maintenance;
    RoomResultFiles files;
    files.gridPoints = room.m_gridPoints;
    files.routePoints = room.m_routePoints;
    CopySet(result, sets, 0, f, files.gridValues, files.gridFlags);
    const int routes = int(room.m_routes.size());
    files.routeValues.resize(size_t(routes));
    files.routeFlags.resize(size_t(routes));
    // Set 0 is the grid and the routes follow it. With two routes they are sets 1 and 2, and the
    // control points are set 3.
    for (int r = 0; r < routes; ++r)
        CopySet(result, sets, 1 + r, f, files.routeValues[size_t(r)], files.routeFlags[size_t(r)]);
    CopySet(result, sets, 1 + routes, f, files.controlValues, files.controlFlags);
    const CString folder = RoomResultFolder(job.programFolder, "Calculos", job.projectName, room.m_name);
    // WriteRecord reports success as 0, while the writer is given a bool.
    return files.Write(folder, [&](const char* path) { return room.WriteRecord(path, 1) == 0; });
}

void AddNames(std::vector<CString>& names, const std::vector<CString>& more)
{
    // Names keep the order in which they were first met, and a model shared by several rooms is
    // listed once.
    for (const CString& name : more)
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
}

void AppendNames(CString& message, const CString& title, const std::vector<CString>& names)
{
    if (names.empty())
        return;
    message += "\n\n" + title;
    for (const CString& name : names)
        message += "\n" + name;
}

// The state changes before the button update is requested, because the dialog picks the icon from
// the state when it handles that request.
void EndRun(CalcRoomsHost& host)
{
    host.RunState() = runStopped;
    host.UpdateRunButton();
    host.SetStatusText(host.LanguageText(372) + ":");
}

}  // namespace

void RunCalcRooms(CalcRoomsJob& job)
{
    CalcRoomsHost& host = *job.host;
    std::unique_ptr<WorkerPool> pool;
    if (!job.faithful)
        pool = std::make_unique<WorkerPool>(job.threads);
    std::vector<CString> unreadable;
    std::vector<CString> tooManyPoints;
    for (int i = 0; i < int(job.rooms.size()); ++i) {
        const CRoom& room = job.rooms[size_t(i)];
        host.SetStatusText(room.m_name);
        // A skipped room does not step the total bar. With 2 of 5 rooms selected the bar reaches 2
        // and is set to 5 at the end.
        if (!host.IsRoomSelected(i))
            continue;
        // Such a room (an old file, say) would take more memory than there is.
        if (!room.PointCountsFit()) {
            tooManyPoints.push_back(room.m_name);
            host.StepTotalProgress();
            continue;
        }
        const RoomCalcOptions options{job.programFolder, job.transparentObjects != 0, &host};
        RoomCalcResult result = job.faithful ? CalculateRoomFaithful(room, options)
                                             : CalculateRoomFast(room, options, *pool);
        // A stopped room is dropped unwritten and unreported, and no closing message appears.
        // Rooms finished earlier keep their files.
        if (result.stopped) {
            host.SetRoomProgress(0);
            host.SetTotalProgress(0);
            EndRun(host);
            return;
        }
        AddNames(unreadable, result.unreadableModels);
        const bool written = WriteRoomResults(room, result, job);
        // The index i also identifies the room in the dialog's own list, so job.rooms must keep
        // that list's order.
        host.RoomDone(i, result.participation, written);
        host.StepTotalProgress();
    }
    host.SetTotalProgress(int(job.rooms.size()));
    host.SetRoomProgressRange(1);
    host.SetRoomProgress(1);
    // The run ends before the message is shown, so the dialog already counts as stopped while the
    // box is open.
    EndRun(host);
    CString message = host.LanguageText(281);
    AppendNames(message, host.LanguageText(49), unreadable);
    AppendNames(message, host.LanguageText(457), tooManyPoints);
    host.ShowMessage(message);
}

unsigned CalcRoomsThreadProc(void* parameter)
{
    RunCalcRooms(*static_cast<CalcRoomsJob*>(parameter));
    return 0;
}
