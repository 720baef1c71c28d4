// The illuminance worker over several rooms: what it shows, what it reports
// done, the files it writes, and a stop in the middle of a room.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "lighting/calculation.h"
#include "lighting/result_files.h"
#include "platform/file.h"
#include "test_calc_fixtures.h"

using namespace calc_test;

namespace {

const Point3D kUp(0, 0, 1);

std::vector<double> Doubles(const std::string& path)
{
    const std::vector<char> bytes = FileBytes(path);
    std::vector<double> out(bytes.size() / 8);
    std::memcpy(out.data(), bytes.data(), out.size() * 8);
    return out;
}

std::string ResultFolder(const std::string& program, const char* project, const CString& room)
{
    return pv::ResolvePath(RoomResultFolder(program.c_str(), "Calculos", project, room));
}

// A 4 x 4 m room with one isotropic luminaire of 1000 lm at (2, 2, 2.5), a 2 x 2
// grid, one route and two control points.
CRoom WorkerRoom(const char* name)
{
    CRoom room = SquareRoom(4);
    room.m_name = name;
    room.m_gridPoints = 2;
    room.m_routePoints = 3;
    room.m_maintenance = 0.8;
    room.m_models.push_back(IsotropicModel("ISO", 1000));
    room.m_placements.push_back(Placement(2, 2, 2.5, 1));
    room.CountLuminairesPerModel();
    room.m_routes.push_back(Route("R", {{0.5, 2, 0}, {3.5, 2, 0}}));
    room.m_controlPoints.push_back(Control("below", {2, 2, 0}, kUp));
    room.m_controlPoints.push_back(Control("away", {2, 2, 0}, {0, 0, -1}));
    return room;
}

class CalcWorker : public ::testing::TestWithParam<bool> {
protected:
    CalcRoomsJob Job(const std::string& program, RecordingCalcHost& host)
    {
        CalcRoomsJob job;
        job.rooms = {WorkerRoom("Aula"), WorkerRoom("Pasillo"), WorkerRoom("Hall")};
        job.programFolder = program.c_str();
        job.projectName = "Obra";
        job.faithful = GetParam();
        job.threads = 2;
        job.host = &host;
        return job;
    }
};

TEST_P(CalcWorker, CalculatesTheSelectedRoomsAndWritesTheirFiles)
{
    const std::string program = FreshFolder(GetParam() ? "worker_run_faithful" : "worker_run_fast");
    RecordingCalcHost host;
    host.selected = {true, false, true};
    CalcRoomsJob job = Job(program, host);
    RunCalcRooms(job);

    // Every room's name is shown, selected or not, then the end text.
    ASSERT_EQ(host.status.size(), 4u);
    EXPECT_EQ(host.status[0], CString("Aula"));
    EXPECT_EQ(host.status[1], CString("Pasillo"));
    EXPECT_EQ(host.status[2], CString("Hall"));
    EXPECT_EQ(host.status[3], CString("<372>:"));
    ASSERT_EQ(host.done.size(), 2u);
    EXPECT_EQ(host.done[0].room, 0);
    EXPECT_EQ(host.done[1].room, 2);
    EXPECT_TRUE(host.done[0].written);
    EXPECT_EQ(host.done[0].participation, std::vector<int>{1});
    EXPECT_EQ(host.state.load(), runStopped);
    EXPECT_GE(host.runButtonUpdates, 1);
    EXPECT_EQ(host.totalPosition, 3);
    EXPECT_EQ(host.roomRange, 1);
    EXPECT_EQ(host.roomPosition, 1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], CString("<281>"));

    const std::string aula = ResultFolder(program, "Obra", "Aula");
    EXPECT_FALSE(std::filesystem::exists(ResultFolder(program, "Obra", "Pasillo")));
    const std::vector<char> puntos = FileBytes(aula + "/puntos.dat");
    const int32_t nmk[3] = {2, 3, 2};
    ASSERT_EQ(puntos.size(), 12u);
    EXPECT_EQ(std::memcmp(puntos.data(), nmk, 12), 0);
    EXPECT_GT(FileBytes(aula + "/pro.dat").size(), 0u);
    // Values times the maintenance factor; flags 0 where light arrived.
    const std::vector<double> info = Doubles(aula + "/info.dat");
    ASSERT_EQ(info.size(), 2u);
    EXPECT_DOUBLE_EQ(info[0], 0.8 / (2.5 * 2.5));
    EXPECT_EQ(info[1], 0.0);
    EXPECT_EQ(FileBytes(aula + "/Finfo.dat"), (std::vector<char>{0, 1}));
    EXPECT_EQ(Doubles(aula + "/recinto.dat").size(), 4u);
    const std::vector<double> route = Doubles(aula + "/R00000.dat");
    ASSERT_EQ(route.size(), 3u);
    EXPECT_DOUBLE_EQ(route[1], 0.8 / (2.5 * 2.5));  // the route's middle point lies below the luminaire
    EXPECT_EQ(FileBytes(aula + "/FR00000.dat"), (std::vector<char>{0, 0, 0}));
}

TEST_P(CalcWorker, CompletionMessageNamesUnreadableModels)
{
    const std::string program = FreshFolder(GetParam() ? "worker_unreadable_faithful" : "worker_unreadable_fast");
    RecordingCalcHost host;
    CalcRoomsJob job = Job(program, host);
    job.rooms[0].m_models[0].MODELO = "LOST-1";
    job.rooms[0].m_models[0].POLAR = "/nonexistent/lost.ldt";
    job.rooms[2].m_models[0] = job.rooms[0].m_models[0];
    RunCalcRooms(job);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], CString("<281>\n\n<49>\nLOST-1"));
    // The room is still written: every point unreached.
    EXPECT_EQ(FileBytes(ResultFolder(program, "Obra", "Aula") + "/Finfo.dat"), (std::vector<char>{1, 1}));
}

// A room record asking for more points than its bounds (an old file) is not
// calculated but named at the end; the other rooms are.
TEST_P(CalcWorker, RoomsWithTooManyPointsAreSkippedAndNamed)
{
    const std::string program = FreshFolder(GetParam() ? "worker_points_faithful" : "worker_points_fast");
    RecordingCalcHost host;
    CalcRoomsJob job = Job(program, host);
    job.rooms[0].m_gridPoints = CRoom::kMaxGridPoints + 1;
    job.rooms[2].m_routePoints = CRoom::kMaxRoutePoints + 1;
    RunCalcRooms(job);
    ASSERT_EQ(host.done.size(), 1u);
    EXPECT_EQ(host.done[0].room, 1);
    EXPECT_EQ(host.totalPosition, 3);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], CString("<281>\n\n<457>\nAula\nHall"));
    EXPECT_FALSE(std::filesystem::exists(ResultFolder(program, "Obra", "Aula")));
    EXPECT_FALSE(std::filesystem::exists(ResultFolder(program, "Obra", "Hall")));
    EXPECT_TRUE(std::filesystem::exists(ResultFolder(program, "Obra", "Pasillo")));
}

TEST_P(CalcWorker, ResultsThatCannotBeWrittenLeaveTheFlagAlone)
{
    const std::string program = FreshFolder(GetParam() ? "worker_unwritable_faithful" : "worker_unwritable_fast");
    // "Calculos" is a file, so no result folder can be made below it.
    std::ofstream(program + "/Calculos") << "x";
    RecordingCalcHost host;
    CalcRoomsJob job = Job(program, host);
    RunCalcRooms(job);
    ASSERT_EQ(host.done.size(), 3u);
    for (const auto& d : host.done)
        EXPECT_FALSE(d.written) << d.room;
}

// A stop requested while the second room is under way: the first keeps its
// files and is reported done, the second gets neither files nor a report.
TEST_P(CalcWorker, StopInTheMiddleOfARoom)
{
    const std::string program = FreshFolder(GetParam() ? "worker_stop_faithful" : "worker_stop_fast");
    RecordingCalcHost host;
    CalcRoomsJob job = Job(program, host);
    host.stopAtRoomRange = 2;
    RunCalcRooms(job);
    ASSERT_EQ(host.done.size(), 1u);
    EXPECT_EQ(host.done[0].room, 0);
    EXPECT_TRUE(std::filesystem::exists(ResultFolder(program, "Obra", "Aula") + "/Finfo.dat"));
    EXPECT_FALSE(std::filesystem::exists(ResultFolder(program, "Obra", "Pasillo")));
    EXPECT_FALSE(std::filesystem::exists(ResultFolder(program, "Obra", "Hall")));
    EXPECT_EQ(host.state.load(), runStopped);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.status.back(), CString("<372>:"));
    EXPECT_EQ(host.roomPosition, 0);
    EXPECT_EQ(host.totalPosition, 0);
}

INSTANTIATE_TEST_SUITE_P(FaithfulAndFast, CalcWorker, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "faithful" : "fast"; });

}  // namespace
