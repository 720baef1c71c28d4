// The inverse search on small rooms with isotropic models: when it stops
// growing, what it reports, the files it leaves, and fast against faithful.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "lighting/inverse_search.h"
#include "lighting/result_files.h"
#include "platform/file.h"
#include "test_calc_scene.h"

// The tolerance of this file's comparisons of computed values.
constexpr double kTolerance = 1e-12;

using namespace calc_test;

namespace {

const Point3D kUp(0, 0, 1);

// Lux at P (normal up) from isotropic luminaires of `flux` lm at the given points.
double LawSum(double flux, const std::vector<Point3D>& lums, Point3D P)
{
    double sum = 0;
    for (const Point3D& L : lums) {
        const Point3D r = L - P;
        const double d = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
        sum += flux / 1000.0 * r.z / (d * d * d);
    }
    return sum;
}

// A 4 x 4 m room with a 2 x 2 floor grid, nothing else; luminaires at 3 m.
CRoom SmallRoom(double floorObjective)
{
    CRoom room = SquareRoom(4);
    room.m_name = "Sala";
    room.m_gridPoints = 2;
    room.m_targetRoom = floorObjective;
    return room;
}

// A 10 x 10 m U whose extent's centre (5, 5) lies between its arms.
CRoom URoom(int gridPoints)
{
    CRoom room = MakeRoom({{0, 0}, {0, 10}, {3, 10}, {3, 3}, {7, 3}, {7, 10}, {10, 10}, {10, 0}, {0, 0}});
    room.m_gridPoints = gridPoints;
    return room;
}

InverseSearchJob Job(const CRoom& room, std::vector<LuminaireModel> models, InverseCalcHost& host, bool faithful,
                     const std::string& base)
{
    InverseSearchJob job;
    job.room = room;
    job.working = PrepareWorkingRoom(room);
    job.models = std::move(models);
    job.baseFolder = base.c_str();
    job.projectName = "Obra";
    job.mountingHeight = 3.0;
    job.faithful = faithful;
    job.threads = 2;
    job.host = &host;
    return job;
}

class InverseSearch : public ::testing::TestWithParam<bool> {
protected:
    std::string Base(const char* name)
    {
        return FreshFolder("inverse_" + std::string(name) + (GetParam() ? "_faithful" : "_fast"));
    }
};

// Square grids (1, 1), (2, 2), (3, 3): the worst grid point after each step, by hand.
TEST_P(InverseSearch, GridGrowsUntilTheFloorObjectiveIsMet)
{
    const Point3D corner(1, 1, 0);
    const double step1 = LawSum(1000, {{2, 2, 3}}, corner);
    const double step2 = LawSum(1000, {{1, 1, 3}, {1, 3, 3}, {3, 1, 3}, {3, 3, 3}}, corner);
    std::vector<Point3D> nine;
    for (double x : {2.0 / 3, 2.0, 10.0 / 3})
        for (double y : {2.0 / 3, 2.0, 10.0 / 3})
            nine.push_back({x, y, 3});
    const double step3 = LawSum(1000, nine, corner);
    ASSERT_LT(step1, step2);
    ASSERT_LT(step2, step3);
    const struct {
        double objective;
        size_t luminaires;
        double minimum;
    } cases[] = {
        {0.0, 1, step1}, {step1 * 0.999, 1, step1}, {step1 * 1.001, 4, step2}, {step2 * 1.001, 9, step3}};
    for (const auto& c : cases) {
        RecordingInverseHost host;
        InverseSearchJob job = Job(SmallRoom(c.objective), {IsotropicModel("ISO", 1000)}, host, GetParam(), Base("grid"));
        RunInverseSearch(job);
        ASSERT_EQ(host.results.size(), 1u) << c.objective;
        const InverseModelResult& r = host.results[0];
        EXPECT_EQ(r.layout.size(), c.luminaires) << c.objective;
        EXPECT_EQ(r.model.placedCount, int(c.luminaires));
        EXPECT_EQ(r.model.MODELO, CString("ISO"));
        ASSERT_EQ(r.stats.sets.size(), 1u);  // the floor grid alone
        const CalcSetStats& floor = r.stats.sets[0];
        EXPECT_NEAR(floor.minimum, c.minimum, kTolerance) << c.objective;
        EXPECT_EQ(floor.points, 4);
        EXPECT_EQ(floor.reachedCount, 4);
        EXPECT_EQ(floor.reachedPoints, 4);
        EXPECT_EQ(host.status.back(), CString("<281>"));
        EXPECT_EQ(host.state.load(), runStopped);
        EXPECT_GE(host.runButtonUpdates, 1);
    }
}

// The maintenance factor scales the statistics the objective is tested on.
TEST_P(InverseSearch, MaintenanceFactorAppliesToTheStatistics)
{
    CRoom room = SmallRoom(0.0);
    room.m_maintenance = 0.5;
    const double step1 = LawSum(1000, {{2, 2, 3}}, {1, 1, 0});
    room.m_targetRoom = 0.5 * step1 * 1.001;  // just above what one luminaire gives
    RecordingInverseHost host;
    InverseSearchJob job = Job(room, {IsotropicModel("ISO", 1000)}, host, GetParam(), Base("factor"));
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0].layout.size(), 4u);
    const CalcSetStats& floor = host.results[0].stats.sets[0];
    EXPECT_NEAR(floor.maximum, floor.minimum, kTolerance);  // the four points are alike
    EXPECT_NEAR(floor.mean, floor.minimum, kTolerance);
}

// A room model is searched as it is, but at its full flux.
TEST_P(InverseSearch, FluxPercentageOfARoomModelPlaysNoPart)
{
    const double step1 = LawSum(1000, {{2, 2, 3}}, {1, 1, 0});
    LuminaireModel halved = IsotropicModel("ISO", 1000);
    halved.fluxPercentage = 50;
    RecordingInverseHost host;
    InverseSearchJob job = Job(SmallRoom(step1 * 0.999), {halved}, host, GetParam(), Base("percentage"));
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0].layout.size(), 1u);
    EXPECT_EQ(host.results[0].model.fluxPercentage, 50);
}

// Points that no luminaire reaches do not hold the search back.
TEST_P(InverseSearch, UnreachedSetsCountAsMet)
{
    CRoom room = SmallRoom(0.01);
    // A control point shut inside a closed box, with an objective nothing could meet.
    room.m_objectMeshes.push_back(BoxMesh(0.5, 1.5, 0.5, 1.5, 0, 1));
    room.m_controlPoints.push_back(Control("boxed", {1, 1, 0.5}, kUp));
    room.m_controlPoints.back().requiredIlluminance = 1000;
    RecordingInverseHost host;
    InverseSearchJob job = Job(room, {IsotropicModel("ISO", 1000)}, host, GetParam(), Base("shadow"));
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0].layout.size(), 1u);
    ASSERT_EQ(host.results[0].stats.sets.size(), 2u);
    EXPECT_EQ(host.results[0].stats.sets[1].reachedCount, 0);
    EXPECT_EQ(host.results[0].stats.sets[0].reachedCount, 3);  // the grid point under the box is dark too
}

// A U-shaped room: its extent's centre lies outside, so the first luminaire is
// removed and nothing is lit; a layout without light is no answer, and the grid
// grows until the objective is met.
TEST_P(InverseSearch, CentreOutsideAUShapedRoom)
{
    CRoom room = URoom(4);
    room.m_targetRoom = 5;
    RecordingInverseHost host;
    InverseSearchJob job = Job(room, {IsotropicModel("ISO", 1000)}, host, GetParam(), Base("ushape"));
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_FALSE(host.results[0].layout.empty());
    const CalcSetStats& floor = host.results[0].stats.sets[0];
    EXPECT_GT(floor.reachedCount, 0);
    EXPECT_GE(floor.minimum, 5.0);
}

// Luminaires whose light no point receives (here every one sits on a wall that
// stops it) meet no objective; a room whose points all lie outside it has nothing
// to light and is done with the first layout.
TEST_P(InverseSearch, ALayoutThatLightsNothingIsNoAnswer)
{
    // An L whose extent's centre (4, 3) lies on the wall from (8, 3) to (2, 3).
    CRoom room = MakeRoom({{0, 0}, {8, 0}, {8, 3}, {2, 3}, {2, 6}, {0, 6}, {0, 0}});
    room.m_gridPoints = 6;
    room.m_targetRoom = 0.5;
    RecordingInverseHost host;
    InverseSearchJob job = Job(room, {IsotropicModel("ISO", 1000)}, host, GetParam(), Base("onwall"));
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_GT(host.results[0].layout.size(), 1u);
    EXPECT_GT(host.results[0].stats.sets[0].reachedCount, 0);
    EXPECT_GE(host.results[0].stats.sets[0].minimum, 0.5);

    // Its one point is the extent's centre.
    RecordingInverseHost outside;
    InverseSearchJob job2 = Job(URoom(1), {IsotropicModel("ISO", 1000)}, outside, GetParam(), Base("nopoint"));
    RunInverseSearch(job2);
    ASSERT_EQ(outside.results.size(), 1u);
    EXPECT_TRUE(outside.results[0].layout.empty());
}

TEST_P(InverseSearch, ModelsInOrderAndAStopDuringTheSecond)
{
    const std::vector<LuminaireModel> models = {IsotropicModel("A100", 100), IsotropicModel("A200", 200),
                                                IsotropicModel("A300", 300)};
    {
        RecordingInverseHost host;
        InverseSearchJob job = Job(SmallRoom(0.05), models, host, GetParam(), Base("three"));
        RunInverseSearch(job);
        ASSERT_EQ(host.results.size(), 3u);
        EXPECT_EQ(host.results[0].model.MODELO, CString("A100"));
        EXPECT_EQ(host.results[1].model.MODELO, CString("A200"));
        EXPECT_EQ(host.results[2].model.MODELO, CString("A300"));
        // More flux, fewer luminaires.
        EXPECT_GT(host.results[0].layout.size(), host.results[2].layout.size());
    }
    {
        RecordingInverseHost host;
        host.stopAfterResults = 1;
        const std::string base = Base("stopped");
        InverseSearchJob job = Job(SmallRoom(0.05), models, host, GetParam(), base);
        RunInverseSearch(job);
        ASSERT_EQ(host.results.size(), 1u);
        EXPECT_EQ(host.status.back(), CString("<280>"));
        EXPECT_EQ(host.state.load(), runStopped);
        // The files hold the last step written: the first model's layout.
        CRoom stored;
        ASSERT_EQ(stored.ReadRecord(
                      (pv::ResolvePath(RoomResultFolder(base.c_str(), "TCalculos", "Obra", "Sala")) + "/pro.dat").c_str()),
                  0);
        EXPECT_EQ(stored.m_placements.size(), host.results[0].layout.size());
        ASSERT_EQ(stored.m_models.size(), 1u);
        EXPECT_EQ(stored.m_models[0].MODELO, CString("A100"));
    }
}

TEST_P(InverseSearch, UnreadableModelIsLeftOutAndNamed)
{
    LuminaireModel lost = IsotropicModel("LOST", 1000);
    lost.POLAR = "/nonexistent/lost.ldt";
    RecordingInverseHost host;
    InverseSearchJob job =
        Job(SmallRoom(0.05), {lost, IsotropicModel("ISO", 1000)}, host, GetParam(), Base("unreadable"));
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 1u);
    EXPECT_EQ(host.results[0].model.MODELO, CString("ISO"));
    EXPECT_EQ(host.status.back(), CString("<281> <49> LOST"));
}

// The files of the last step, under TCalculos: control points together in info.dat.
TEST_P(InverseSearch, ResultFilesOfTheLastStep)
{
    CRoom room = SmallRoom(0.0);
    room.m_maintenance = 0.5;
    for (double x : {1.0, 2.0, 3.0})
        room.m_controlPoints.push_back(Control("cp", {x, 2, 0}, kUp));
    const std::string base = Base("files");
    RecordingInverseHost host;
    InverseSearchJob job = Job(room, {IsotropicModel("ISO", 1000)}, host, GetParam(), base);
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 1u);
    const std::string folder = pv::ResolvePath(RoomResultFolder(base.c_str(), "TCalculos", "Obra", "Sala"));
    const std::vector<char> info = FileBytes(folder + "/info.dat");
    ASSERT_EQ(info.size(), 3 * sizeof(double));
    double values[3];
    std::memcpy(values, info.data(), sizeof values);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(values[i], 0.5 * LawSum(1000, {{2, 2, 3}}, {1.0 + i, 2, 0}), 1e-15) << i;
        EXPECT_EQ(values[i], host.results[0].stats.sets[size_t(1 + i)].minimum) << i;
    }
    EXPECT_EQ(FileBytes(folder + "/Finfo.dat"), (std::vector<char>{0, 0, 0}));
    const int32_t nmk[3] = {2, 20, 3};
    const std::vector<char> puntos = FileBytes(folder + "/puntos.dat");
    ASSERT_EQ(puntos.size(), 12u);
    EXPECT_EQ(std::memcmp(puntos.data(), nmk, 12), 0);
    // The working copy as calculated: one model and the final layout.
    CRoom stored;
    ASSERT_EQ(stored.ReadRecord((folder + "/pro.dat").c_str()), 0);
    EXPECT_EQ(stored.m_models.size(), 1u);
    EXPECT_EQ(stored.m_placements.size(), 1u);
}

// Reached points come from the flags: a search whose files cannot be written
// finds the same layouts and statistics.
TEST_P(InverseSearch, StatisticsDoNotDependOnTheFiles)
{
    CRoom room = SmallRoom(0.2);
    room.m_routes.push_back(Route("R", {{0.5, 0.5, 0}, {3.5, 3.5, 0}}));
    room.m_routes.back().requiredIlluminance = 0.3;
    const std::string good = Base("writable"), bad = Base("unwritable");
    std::ofstream(bad + "/TCalculos") << "x";
    RecordingInverseHost written, unwritten;
    InverseSearchJob a = Job(room, {IsotropicModel("ISO", 1000)}, written, GetParam(), good);
    InverseSearchJob b = Job(room, {IsotropicModel("ISO", 1000)}, unwritten, GetParam(), bad);
    RunInverseSearch(a);
    RunInverseSearch(b);
    ASSERT_EQ(written.results.size(), 1u);
    ASSERT_EQ(unwritten.results.size(), 1u);
    EXPECT_EQ(written.results[0].layout.size(), unwritten.results[0].layout.size());
    EXPECT_EQ(unwritten.results[0].stats.sets[1].reachedCount, 20);
    EXPECT_EQ(written.results[0].stats.sets[1].minimum, unwritten.results[0].stats.sets[1].minimum);
}

// An objective out of reach: the search grows until it is stopped, and its
// files then hold one whole step, the values of the layout stored with them.
TEST_P(InverseSearch, StoppedSearchLeavesAWholeStep)
{
    CRoom room = SmallRoom(1e9);
    room.m_gridPoints = 5;
    room.m_maintenance = 0.5;
    const std::string base = Base("endless");
    RecordingInverseHost host;
    InverseSearchJob job = Job(room, {IsotropicModel("ISO", 1000)}, host, GetParam(), base);
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        host.state = runStopRequested;
    });
    RunInverseSearch(job);
    stopper.join();
    EXPECT_TRUE(host.results.empty());
    EXPECT_EQ(host.status.back(), CString("<280>"));

    const std::string folder = pv::ResolvePath(RoomResultFolder(base.c_str(), "TCalculos", "Obra", "Sala"));
    CRoom stored;
    ASSERT_EQ(stored.ReadRecord((folder + "/pro.dat").c_str()), 0);
    std::vector<Point3D> lums;
    for (const LuminairePlacement& p : stored.m_placements)
        lums.push_back(p.position);
    ASSERT_GT(lums.size(), 1u);
    const std::vector<char> bytes = FileBytes(folder + "/recinto.dat");
    ASSERT_EQ(bytes.size(), 25 * sizeof(double));
    std::vector<double> values(25);
    std::memcpy(values.data(), bytes.data(), bytes.size());
    for (int j = 0; j < 5; ++j)
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(values[size_t(j * 5 + k)], 0.5 * LawSum(1000, lums, {0.4 + 0.8 * j, 0.4 + 0.8 * k, 0}),
                        kTolerance)
                << j << "," << k;
}

INSTANTIATE_TEST_SUITE_P(FaithfulAndFast, InverseSearch, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "faithful" : "fast"; });

bool SameResults(const InverseModelResult& a, const InverseModelResult& b)
{
    if (a.layout.size() != b.layout.size() || a.stats.sets.size() != b.stats.sets.size())
        return false;
    for (size_t i = 0; i < a.layout.size(); ++i)
        if (std::memcmp(&a.layout[i].position, &b.layout[i].position, sizeof(Point3D)) != 0)
            return false;
    for (size_t s = 0; s < a.stats.sets.size(); ++s) {
        const CalcSetStats &x = a.stats.sets[s], &y = b.stats.sets[s];
        if (std::memcmp(&x.maximum, &y.maximum, 8) || std::memcmp(&x.minimum, &y.minimum, 8) ||
            std::memcmp(&x.mean, &y.mean, 8) || x.reachedCount != y.reachedCount || x.points != y.points)
            return false;
    }
    return true;
}

// A busy room searched with the mixed distribution over three photometries:
// the fast search's layouts, statistics and files equal the faithful one's.
TEST(InverseEquality, FastEqualsFaithfulAtEveryThreadCount)
{
    SceneSize size;
    size.width = 12;
    size.depth = 8;
    size.grid = 12;
    size.luminaires = 0;
    size.routes = 2;
    size.routePoints = 10;
    size.controlPoints = 3;
    size.panels = 4;
    size.meshes = 6;
    size.meshSegments = 12;
    CRoom room = BusyRoom(size, 5);
    room.m_targetRoom = 0.4;
    for (EvacuationRoute& r : room.m_routes)
        r.requiredIlluminance = 0.5;
    for (ControlPoint& c : room.m_controlPoints)
        c.requiredIlluminance = 0.2;
    // Fluxes for layouts of a few luminaires up to some tens.
    std::vector<LuminaireModel> models = room.m_models;
    models[0].FLUJO *= 60;
    models[2].FLUJO *= 2;
    const auto run = [&](bool faithful, int threads, const std::string& base) {
        RecordingInverseHost host;
        InverseSearchJob job = Job(room, models, host, faithful, base);
        job.distribution = distributionMixed;
        job.mountingHeight = 2.7;
        job.threads = threads;
        RunInverseSearch(job);
        return host.results;
    };
    const std::string faithfulBase = FreshFolder("inverse_equal_faithful");
    const std::vector<InverseModelResult> faithful = run(true, 1, faithfulBase);
    ASSERT_EQ(faithful.size(), 3u);
    EXPECT_GT(faithful[0].layout.size(), 10u);
    const std::string files = pv::ResolvePath(RoomResultFolder(faithfulBase.c_str(), "TCalculos", "Obra", room.m_name));
    for (int threads : {1, 2, 3, 8}) {
        const std::string base = FreshFolder("inverse_equal_fast_" + std::to_string(threads));
        const std::vector<InverseModelResult> fast = run(false, threads, base);
        ASSERT_EQ(fast.size(), faithful.size()) << threads;
        for (size_t m = 0; m < fast.size(); ++m)
            EXPECT_TRUE(SameResults(fast[m], faithful[m])) << "model " << m << ", " << threads << " threads";
        const std::string fastFiles = pv::ResolvePath(RoomResultFolder(base.c_str(), "TCalculos", "Obra", room.m_name));
        for (const char* name : {"recinto.dat", "R00001.dat", "info.dat", "Frecinto.dat", "Finfo.dat", "pro.dat"})
            EXPECT_EQ(FileBytes(fastFiles + "/" + name), FileBytes(files + "/" + name)) << name << ", " << threads;
    }
}

}  // namespace

namespace {

// The installation's catalogue: one family's models as the search takes them.
TEST(InverseCatalogue, FamilyModelsInModeloOrder)
{
    const struct {
        const char* table;
        const char* family;
    } tables[] = {{"Luminarias.vqd", "Downlight empotrable"}, {"Luminarias1.vqd", "Recessed downlight"}};
    for (const auto& t : tables) {
        CTableFile catalogue;
        ASSERT_EQ(catalogue.Open((std::string(PV_PROGRAM_DIR) + "/Tessaro/" + t.table).c_str()), 0) << t.table;
        const std::vector<LuminaireModel> models = FamilyModels(catalogue, t.family, "<427>", "<428>");
        ASSERT_EQ(models.size(), 4u) << t.table;
        const struct {
            const char* modelo;
            double flux;
            int height;
            const char* combined;
            const char* maintained;
        } expected[4] = {{"DL100", 123.6, 60, "<428>", "<428>"},
                         {"DL100P", 100, 70, "<427>", "<427>"},
                         {"DL200", 200, 60, "<428>", "<428>"},
                         {"DL60", 60, 60, "<428>", "<428>"}};
        for (size_t i = 0; i < 4; ++i) {
            const LuminaireModel& m = models[i];
            EXPECT_EQ(m.MODELO, CString(expected[i].modelo)) << t.table << " " << i;
            EXPECT_EQ(m.FLUJO, expected[i].flux) << m.MODELO;
            EXPECT_EQ(m.COMBINADA, CString(expected[i].combined)) << m.MODELO;
            EXPECT_EQ(m.PERMANENTE, CString(expected[i].maintained)) << m.MODELO;
            EXPECT_EQ(m.FAMILIA, CString(t.family)) << m.MODELO;
            EXPECT_EQ(m.fluxPercentage, 100);
            EXPECT_EQ(m.photometrySource, 0);
            EXPECT_EQ(m.POLAR, CString("DL.lum"));
            EXPECT_EQ(m.DIMX, 160);
            EXPECT_EQ(m.DIMY, 0);
            EXPECT_EQ(m.DIMZ, expected[i].height);
        }
    }
}

// The family searched with the catalogue's own photometry files: a block per
// model in MODELO order, the weaker models needing more luminaires.
TEST(InverseCatalogue, SearchOverAFamily)
{
    CTableFile catalogue;
    ASSERT_EQ(catalogue.Open(PV_PROGRAM_DIR "/Tessaro/Luminarias.vqd"), 0);
    CRoom room = MakeRoom({{0, 0}, {0, 10}, {20, 10}, {20, 0}, {0, 0}});
    room.m_name = "Nave";
    room.m_targetRoom = 1.0;
    // A program folder of the test's own that shares the installation's catalogue.
    const std::string base = FreshFolder("inverse_catalogue");
    std::filesystem::create_directory_symlink(PV_PROGRAM_DIR "/Tessaro", base + "/Tessaro");
    RecordingInverseHost host;
    InverseSearchJob job = Job(room, FamilyModels(catalogue, "Downlight empotrable", "<427>", "<428>"), host, false, base);
    RunInverseSearch(job);
    ASSERT_EQ(host.results.size(), 4u);
    EXPECT_EQ(host.status.back(), CString("<281>"));
    const size_t dl100 = host.results[0].layout.size(), dl200 = host.results[2].layout.size(),
                 dl60 = host.results[3].layout.size();
    EXPECT_GT(dl60, dl100);
    EXPECT_GE(dl100, dl200);
    EXPECT_GT(dl60, dl200);
    for (const InverseModelResult& r : host.results)
        EXPECT_GE(r.stats.sets[0].minimum, 1.0) << r.model.MODELO;
}

}  // namespace
