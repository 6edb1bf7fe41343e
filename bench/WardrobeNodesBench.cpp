// Building and drawing the 3D nodes of a wardrobe of 300 parts, and picking, on real OpenGL.
// Run under a display (make bench runs it under xvfb-run); without GL it says so and stops.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>

#include "bench/LargeWardrobe.h"
#include "platform/scene/Scene.h"
#include "tests/support/SceneImages.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/plugin/WardrobePlugin.h"

using namespace wardrobe;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void OpenScenes() {
    morvi::CAMERATYPE camera = scenetest::EditorCamera(15000); // the middle of the wardrobe
    camera.SetEye(1, 40000);
    camera.SetLookAt(1, 35000);
    morvi::InitScene(1);
    morvi::InitScene2Pick(2);
    scenetest::LookThrough(camera, kWidth, kHeight);
}

void Redraw() {
    morvi::OGL_MakeCurrent(morvi::kViewScene);
    morvi::ClearScene(1);
    morvi::ClearScene2Pick(0);
    RedrawAllObjects(2, true);
    morvi::ShowBuffer();
}

void BuildNodesOf300Parts(benchmark::State& state) {
    BuildLargeWardrobe(3);
    for (auto _ : state) {
        CreateAllObjNodes(-1);
        DestroyAllObjNodes();
    }
    state.SetItemsProcessed(state.iterations() * kLargeWardrobeNodeParts);
}
BENCHMARK(BuildNodesOf300Parts)->Unit(benchmark::kMillisecond);

void DrawBothScenesOf300Parts(benchmark::State& state) {
    BuildLargeWardrobe(3);
    CreateAllObjNodes(-1);
    for (auto _ : state)
        Redraw();
    state.SetItemsProcessed(state.iterations() * kLargeWardrobeNodeParts);
    DestroyAllObjNodes();
}
BENCHMARK(DrawBothScenesOf300Parts)->Unit(benchmark::kMillisecond);

void Picks(benchmark::State& state) {
    BuildLargeWardrobe(3);
    CreateAllObjNodes(-1);
    Redraw();
    std::int32_t x = 0;
    std::int32_t found = 0;
    for (auto _ : state) {
        found += morvi::PickObj(x, kHeight / 2) != 0 ? 1 : 0;
        x = (x + 7) % kWidth;
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations());
    DestroyAllObjNodes();
}
BENCHMARK(Picks);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    OpenScenes();
    if (!morvi::SceneOpen(morvi::kViewScene)) {
        std::fprintf(stderr, "WardrobeNodesBench: %s\n", morvi::SceneFault().c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    morvi::ResetScenes();
    return 0;
}
