// One frame of the object preview of the catalogue's largest mesh, rendered offscreen
// at the preview's size (the target: under 16 ms).
#include <benchmark/benchmark.h>

#include "editors/objects/preview_camera.h"
#include "editors/objects/preview_scene.h"
#include "model/figure_mesh.h"
#include "model/l3ds.h"
#include "model/object_catalogue.h"
#include "platform/gloffscreen.h"

namespace {

// The catalogue figure with the most triangles.
ObjectMesh LargestCatalogueMesh()
{
    const CString folder = PV_PROGRAM_DIR "/obj";
    ObjectCatalogue catalogue(folder);
    ObjectMesh largest;
    // The catalogue is walked until the first empty name, which marks its end.
    for (int i = 0; !catalogue.FigureName(i).IsEmpty(); i++) {
        L3DS figure;
        if (!figure.LoadFile(folder + "/" + catalogue.FigureName(i))) continue;
        ObjectMesh mesh = FigureMesh(figure);
        // With equal counts the earlier figure stays. If no figure loads, the returned mesh is
        // empty.
        if (mesh.triangles.size() > largest.triangles.size()) largest = mesh;
    }
    return largest;
}

void BM_PreviewFrameOfLargestMesh(benchmark::State& state)
{
    pv::OffscreenGL gl;
    // Without an offscreen context nothing can be drawn, so the benchmark is reported as skipped
    // before any mesh is loaded.
    if (!gl.Init()) {
        state.SkipWithError("no offscreen GL");
        return;
    }
    std::vector<ObjectMesh> meshes{LargestCatalogueMesh()};
    PreviewCamera camera;
    PreviewScene scene;
    // The scene only points to the vector, which must outlive the rendering loop. Finding the mesh
    // is done before that loop and is not timed.
    scene.meshes = &meshes;
    scene.loaded = true;
    scene.scale = Point3D(0.9, 0.35, 1.8);
    for (auto _ : state) {
        camera.azimuth += 1;
        // The eye is derived from the camera, so it has to be computed again after each change of
        // azimuth; otherwise the frames would all show the same view.
        scene.eye = PreviewEye(camera);
        QImage frame = gl.Render(400, 400, [&] { DrawPreviewScene(scene); });
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["triangles"] = double(meshes[0].triangles.size());
}
BENCHMARK(BM_PreviewFrameOfLargestMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
