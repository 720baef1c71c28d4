// Opening a project of 200 rooms with 20 catalogue objects each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "model/project.h"
#include "model/project_file.h"

namespace {

// Writes a throwaway project to disk: a catalogue of 40 small figures and a file of 200 rooms that
// refer to them by index. The constructor prepares everything the load reads, and the destructor
// deletes the folder.
struct LargeProject {
    std::string folder;
    std::string path;

    LargeProject()
    {
        // mkdtemp writes the final name into this array, so it cannot be a string literal.
        char pattern[] = "/tmp/pv_bench_XXXXXX";
        folder = mkdtemp(pattern);
        std::filesystem::create_directory(folder + "/obj");
        std::ofstream figures(folder + "/obj/Objetos.fig", std::ios::binary);
        for (int i = 0; i < 40; i++) {
            figures << "figure" << i << ".3ds\r\n";
            std::ofstream(folder + "/obj/figure" + std::to_string(i) + ".3dsp", std::ios::binary)
                << "  0.0  0.0  0.0  0.0  1.0  0.0  1.0  0.0  1.0  1.0";
        }
        CProject project;
        std::vector<CRoom> rooms(200);
        for (size_t r = 0; r < rooms.size(); r++) {
            rooms[r].m_name.Format("Room %zu", r);
            rooms[r].m_objects.resize(20);
            // Consecutive indices give a room 20 different figures, wrapping at 40: room 30 takes
            // 30 to 39 and then 0 to 9.
            for (size_t o = 0; o < 20; o++) rooms[r].m_objects[o].catalogueIndex = int((r + o) % 40);
        }
        path = folder + "/large.pro";
        SaveProjectFile(path.c_str(), project, rooms);
    }
    ~LargeProject() { std::filesystem::remove_all(folder); }
};

void BM_OpenLargeProject(benchmark::State& state)
{
    // Static because the library may call this function several times while it settles the
    // iteration count; the files are written once, outside the timed loop.
    static LargeProject fixture;
    for (auto _ : state) {
        CProject project;
        project.m_baseFolder = fixture.folder.c_str();
        std::vector<CRoom> rooms;
        ProjectFileMessage message;
        if (LoadProjectFile(fixture.path.c_str(), project, rooms, message) != 0 || rooms.size() != 200)
            state.SkipWithError("the project did not load");
        for (CRoom& room : rooms) room.ComputeFloorArea();
        benchmark::DoNotOptimize(rooms);
    }
}
BENCHMARK(BM_OpenLargeProject)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
