// The wardrobe generator and the export of its parts, on a wardrobe whose openings cycle through
// hinged single and double doors, two- and three-leaf sliding doors and openings without doors.
// The generator runs on 20 and on 80 openings (the argument), so that its growth with the size
// of the design shows; the export on 20. Reports the parts made per second, and for the export
// (into the demo folder's print database, through the demo catalogue's link table) the rows
// written per second.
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

// `count` openings (a multiple of 5), 505 cm for every 5.
std::vector<DoorGridRow> Openings(int count) {
    std::vector<DoorGridRow> grid;
    for (int i = 0; i < count / 5; ++i) {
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
    const std::vector<DoorGridRow> grid = Openings(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_GenerateWardrobe)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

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
    GenerateWardrobe(Openings(20));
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
