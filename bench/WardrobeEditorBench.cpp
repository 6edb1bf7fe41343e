// The editor on a wardrobe of 300 parts, on real OpenGL: a pick with its highlight (and the
// click that drops it), and the editor's redraw with its parts list. Run under a display (make
// bench runs it under xvfb-run); without GL it says so and stops.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPointF>
#include <cstdio>

#include "bench/LargeWardrobe.h"
#include "platform/scene/Scene.h"
#include "tests/support/SceneImages.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/HeadlessEditorView.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/plugin/WardrobePlugin.h"

using namespace wardrobe;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

void PicksWithHighlight(benchmark::State& state) {
    BuildLargeWardrobe(2);
    HeadlessEditorView view(kWidth, kHeight, 1, 2);
    BrimoEditor editor(view);
    editor.Load();
    editor.Resize();
    const BRMOBJ& back = DesignObjects().Item(3); // the first section's back, seen between doors
    QPointF at =
        scenetest::ShownAt(editor.Camera(), kWidth, kHeight, back.Position.X + 300, 8, 1500);
    EditorState().ShowDoorsFL = false;
    editor.RedoDrawObjects();
    std::int64_t picked = 0;
    for (auto _ : state) {
        editor.ViewMouseDown(kLeftButton, 0, at.x(), at.y()); // picks and highlights
        picked += EditorState().CurObj != 0 ? 1 : 0;
        editor.ViewMouseDown(kLeftButton, 0, at.x(), at.y()); // the same again drops it
    }
    state.SetItemsProcessed(state.iterations() * 2);
    state.counters["picked"] =
        benchmark::Counter(double(picked), benchmark::Counter::kAvgIterations);
    editor.Unload();
}
BENCHMARK(PicksWithHighlight)->Unit(benchmark::kMillisecond);

void RedoDrawObjects(benchmark::State& state) {
    BuildLargeWardrobe(2);
    HeadlessEditorView view(kWidth, kHeight, 1, 2);
    BrimoEditor editor(view);
    editor.Load();
    editor.Resize();
    for (auto _ : state)
        editor.RedoDrawObjects();
    state.SetItemsProcessed(state.iterations());
    editor.Unload();
}
BENCHMARK(RedoDrawObjects)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    morvi::InitScene(1);
    if (!morvi::SceneOpen(morvi::kViewScene)) {
        std::fprintf(stderr, "WardrobeEditorBench: %s\n", morvi::SceneFault().c_str());
        return 1;
    }
    morvi::ResetScenes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    morvi::ResetScenes();
    return 0;
}
