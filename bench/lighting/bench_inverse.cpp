// The inverse search over one family of four models on a 20 x 10 m room with
// two routes, four control points, two panels and three objects.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "lighting/inverse_search.h"
#include "tests/lighting/test_calc_scene.h"

using namespace calc_test;

namespace {

// Builds the room, the four models and the folder for one search. The job keeps only a pointer to
// the host, so the host must outlive it.
InverseSearchJob FamilyJob(InverseCalcHost& host, bool faithful)
{
    CRoom room = MakeRoom({{0, 0}, {0, 10}, {20, 10}, {20, 0}, {0, 0}});
    room.m_name = "Nave";
    room.m_routes.push_back(Route("R1", {{1, 5, 0}, {19, 5, 0}}));
    room.m_routes.push_back(Route("R2", {{10, 1, 0}, {10, 9, 0}}));
    for (const Point3D p : {Point3D(2, 2, 1), Point3D(18, 2, 1), Point3D(2, 8, 1), Point3D(18, 8, 1)})
        room.m_controlPoints.push_back(Control("cp", p, {0, 0, 1}));
    room.m_panels.push_back(Panel(6, 1, 6, 4, 2));
    room.m_panels.push_back(Panel(14, 6, 14, 9, 2));
    room.m_objectMeshes.push_back(Cylinder(4, 7, 0.5, 1.2, 75));
    room.m_objectMeshes.push_back(Cylinder(16, 3, 0.5, 1.2, 75));
    room.m_objectMeshes.push_back(BoxMesh(9, 11, 7, 8, 0, 1.5));

    // Two photometry files, each at two fluxes, make the four models: the batwing at 150 and 250,
    // the asymmetric one at 200 and 400.
    const struct {
        const char* file;
        double flux;
    } family[4] = {{"wiki-batwing.ldt", 150},
                   {"wiki-batwing.ldt", 250},
                   {"4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt", 200},
                   {"4058075580657_FL_MAX_LUM_900W_757_ASYM_50X110_WAL.ldt", 400}};
    InverseSearchJob job;
    for (const auto& m : family) {
        LuminaireModel model = IsotropicModel("M", m.flux, 200, 120);
        // The isotropic model gives the flux and dimensions; its POLAR is then replaced by the
        // path of a real photometry file.
        model.POLAR = CString(PV_SHARED_DIR "/fixtures/photometry/") + m.file;
        job.models.push_back(model);
    }
    job.room = room;
    // Both rooms are taken as the room stands here, so routes, control points, panels and meshes
    // have to be added above.
    job.working = PrepareWorkingRoom(room);
    const std::string base = std::string(PV_BINARY_DIR) + "/bench_inverse";
    // An existing folder is no error, so repeated iterations share it.
    std::filesystem::create_directories(base);
    job.baseFolder = base.c_str();
    job.projectName = "Obra";
    job.mountingHeight = 2.5;
    job.distribution = distributionMixed;
    job.faithful = faithful;
    job.host = &host;
    return job;
}

void BM_InverseFamily(benchmark::State& state)
{
    size_t luminaires = 0;
    for (auto _ : state) {
        RecordingInverseHost host;
        // The job is built within the timed loop, so preparing the room counts in the result.
        // Argument 1 selects the faithful search, 0 the other.
        InverseSearchJob job = FamilyJob(host, state.range(0) == 1);
        RunInverseSearch(job);
        // Started again in each iteration, so the counter gives the luminaires of one search and
        // not their sum.
        luminaires = 0;
        for (const InverseModelResult& r : host.results)
            luminaires += r.layout.size();
    }
    state.counters["luminaires"] = double(luminaires);
}

}  // namespace

// Measured by wall clock, so that time spent on other threads would count too.
BENCHMARK(BM_InverseFamily)->ArgName("faithful")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
