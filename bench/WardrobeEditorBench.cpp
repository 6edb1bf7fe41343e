// The editor on a wardrobe of 300 parts, on real OpenGL: a pick with its highlight (and the
// click that drops it), and the editor's redraw with its parts list. Run under a display (make
// bench runs it under xvfb-run); without GL it says so and stops.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPointF>
#include <cstdio>

#include "platform/scene/Scene.h"
#include "tests/support/SceneImages.h"
#include "wardrobe/editor/BrimoEditor.h"
#include "wardrobe/editor/HeadlessEditorView.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"
#include "wardrobe/model/ObjNodes.h"
#include "wardrobe/plugin/WardrobePlugin.h"

using namespace wardrobe;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// 50 sections of 600 mm, each an upright, a bottom, a back, a door leaf with its knob and a
// shelf with its four connector fittings: 300 parts + 50 hardware lines without nodes.
void BuildLargeWardrobe() {
    WardrobePlugin::Root().Reset();
    InitDesignerData();
    for (int s = 0; s < 50; ++s) {
        float x = 625.0F * s;
        AddEndUpright(x - 25, 0, 0, 25, 597, 2369, 0);
        AddBottomPanel(x, 0, 96, 626, 597, 25, 0);
        AddBackPanel(x, 0, 121, 613, 8, 2248, 0);
        std::string door = AddDoor(x, 600, 96, 597, 18, 2270, std::int16_t{2}, true, 1,
                                   std::int16_t{1}, 1, 0, 4, 4, 0);
        AddHandle(x + 530, 618, 1000, 20, 30, 0, door);
        std::string shelf = AddShelf(x, 0, 1200, 626, 500, 25, 0);
        AddFyrami(4, shelf);
        DesignAreas().Add(x, 121, 600, 2248, std::to_string(s + 1));
        DesignObjects().Item(shelf).AreaKey = static_cast<std::int16_t>(s + 1);
    }
    DesignParams().LengthMm = 31250;
    ShowDoorsFlag() = std::int16_t{1};
}

void PicksWithHighlight(benchmark::State& state) {
    BuildLargeWardrobe();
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
    BuildLargeWardrobe();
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
        std::printf("WardrobeEditorBench: %s\n", morvi::SceneFault().c_str());
        return 0;
    }
    morvi::ResetScenes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    morvi::ResetScenes();
    return 0;
}
