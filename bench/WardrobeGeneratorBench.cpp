// The wardrobe generator and the export of its parts, on a wardrobe of 20 openings that cycles
// through hinged single and double doors, two- and three-leaf sliding doors and openings without
// doors. Reports the parts made per second, and for the export (into the demo folder's print
// database, through the demo catalogue's link table) the rows written per second.
#include "common/CatalogueLookups.h"
#include "wardrobe/generator/CalculateParameters.h"
#include "wardrobe/generator/DoorGridRow.h"
#include "wardrobe/generator/ExportTimObjs.h"
#include "wardrobe/generator/GenerateWardrobe.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/plugin/WardrobePlugin.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using morvi::CurrentCatalogue;

namespace {

using namespace wardrobe;

DoorGridRow Row(std::int16_t type, int width, int side) {
    DoorGridRow row = NewDoorGridRow(type);
    row.WidthText = std::to_string(width);
    if (row.HasSide) {
        row.SideChoice = side;
    }
    return row;
}

// 20 openings, 2020 cm in all.
std::vector<DoorGridRow> TwentyOpenings() {
    std::vector<DoorGridRow> grid;
    for (int i = 0; i < 4; ++i) {
        grid.push_back(Row(1, 60, i % 2));
        grid.push_back(Row(2, 100, 0));
        grid.push_back(Row(3, 160, i % 2));
        grid.push_back(Row(8, 45, 0));
        grid.push_back(Row(4, 240, 0));
    }
    return grid;
}

void StartDesign() {
    WardrobePlugin::Root().Reset();
    InitDesignerData();
    CalculateParameters("280", "2200");
}

void BM_GenerateWardrobe(benchmark::State& state) {
    StartDesign();
    const std::vector<DoorGridRow> grid = TwentyOpenings();
    std::int64_t parts = 0;
    for (auto _ : state) {
        GenerateWardrobe(grid);
        parts += DesignObjects().Count();
        benchmark::DoNotOptimize(DesignObjects().Count());
    }
    state.counters["parts/s"] =
        benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kIsRate);
    state.counters["parts"] = static_cast<double>(DesignObjects().Count());
}
BENCHMARK(BM_GenerateWardrobe)->Unit(benchmark::kMicrosecond);

// The demo folder, laid out once for the export.
class DemoFolder {
public:
    DemoFolder() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("wardrobe-generator-bench-" + std::to_string(getpid()));
        const std::filesystem::path script =
            std::filesystem::path(MORVI_SOURCE_DIR) / "scripts" / "make-demo-folder";
        const std::string command =
            "'" + script.string() + "' '" + folder_.string() + "' >/dev/null";
        ready_ = std::system(command.c_str()) == 0;
        setenv("MORVI_REGISTRY", (folder_ / "registry.reg").c_str(), 1);
    }
    ~DemoFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    DemoFolder(const DemoFolder&) = delete;
    DemoFolder& operator=(const DemoFolder&) = delete;

    bool Ready() const { return ready_; }

private:
    std::filesystem::path folder_;
    bool ready_ = false;
};

void BM_ExportTimObjs(benchmark::State& state) {
    static DemoFolder demo;
    if (!demo.Ready()) {
        state.SkipWithError("the demo folder could not be laid out");
        return;
    }
    StartDesign();
    CurrentCatalogue().TIM_ID = 1;
    GenerateWardrobe(TwentyOpenings());
    std::int64_t parts = 0;
    for (auto _ : state) {
        if (!ExportTimObjs(-1)) {
            state.SkipWithError("the export failed");
            return;
        }
        parts += DesignObjects().Count();
    }
    state.counters["parts/s"] =
        benchmark::Counter(static_cast<double>(parts), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ExportTimObjs)->Unit(benchmark::kMillisecond);

} // namespace
