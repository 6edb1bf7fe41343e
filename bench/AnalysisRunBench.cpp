// A full analysis run over a generated solution: design objects that cycle through the cabinets
// of the demo catalogue in several production specifications, every question answered by the
// answers remembered for the catalogue. The time reported is the thread's processor time of the
// run alone (making the solution and loading the formula variables are left out), so that other
// work on the machine does not count; the wall-clock time of the run is reported beside it, with
// the catalogue queries the run made, how many of them were distinct (query, values) pairs read
// from the database, and the heap the work list holds per work item. Each run gives a hash of
// every field of every work item as its label, so that runs of two builds can be compared; the
// label stays inside the report, so that the console and the JSON output both carry it.
// Then a print list over the work list of 10,000 objects: output pass, tree and print table.
#include "analysis/engine/AnalAppendDesignObject.h"
#include "analysis/engine/AnalBuildPrnOutput.h"
#include "analysis/engine/AnalFillResultTree.h"
#include "analysis/engine/AnalRunLoop.h"
#include "analysis/engine/EngineQueries.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/PrintListState.h"
#include "analysis/engine/ResultTreeModel.h"
#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/RegistrySettings.h"
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "platform/numbers/NumberText.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/UiService.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::CatalogueDb;
using analysis::CatalogueKey;
using analysis::CloseCatalogueDb;
using analysis::FunOpenCatalogue;
using analysis::FunResetVars;
using analysis::InitParamTables;
using analysis::kVordSetQuest;
using analysis::kVordSVord;
using analysis::OpenCatalogueDb;
using analysis::WriteVordParamSettings;
using morvi::CurrentCatalogue;
using morvi::Recordset;
using morvi::RegWriteString;
using morvi::ScriptedUi;
using morvi::SetDataFolders;
using morvi::SetUi;
using morvi::SingleTextDot;

namespace {

using Clock = std::chrono::steady_clock;

// The processor time of this thread, in seconds.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Cabinet {
    std::int16_t codes[6];
    float l, w, h, st;
};

struct Spec {
    std::int16_t md, ct, cl;
};

// Specifications that every cabinet, door and material of the demo offers or settles alone.
constexpr std::array<Spec, 6> kSpecs = {
    {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {2, 2, 1}, {2, 2, 8}, {3, 14, 7}}};

// The demo folder, laid out once, its catalogue 1 open, the answers kept for all orders.
class Demo {
public:
    Demo() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("analysis-run-bench-" + std::to_string(getpid()));
        const std::filesystem::path script =
            std::filesystem::path(MORVI_SOURCE_DIR) / "scripts" / "make-demo-folder";
        const std::string command =
            "'" + script.string() + "' '" + folder_.string() + "' >/dev/null";
        if (std::system(command.c_str()) != 0)
            return;
        setenv("MORVI_REGISTRY", (folder_ / "registry.reg").c_str(), 1);
        SetDataFolders();
        InitParamTables();
        CurrentCatalogue().TIM_ID = 1;
        if (!OpenCatalogueDb())
            return;
        KeepAnswers();
        ReadCabinets();
        ready_ = !cabinets_.empty();
    }
    ~Demo() {
        CloseCatalogueDb();
        std::filesystem::remove_all(folder_);
    }
    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;

    bool Ready() const { return ready_; }

    // A new work list of `count` design objects.
    void MakeSolution(int count) const {
        analysis::EngineState& engine = analysis::Engine();
        engine.AnalCurrentIndex = 0;
        engine.AnalItemCount = 0;
        analysis::AnalyshWorkList() = AnalyshCollection();
        for (int i = 0; i < count; ++i) {
            const Cabinet& cabinet = cabinets_[static_cast<std::size_t>(i) % cabinets_.size()];
            const Spec& spec = kSpecs[static_cast<std::size_t>(i / 7) % kSpecs.size()];
            std::shared_ptr<AnalyshClass> design = analysis::AnalAppendDesignObject();
            design->ca = cabinet.codes[0];
            design->sc = cabinet.codes[1];
            design->gr = cabinet.codes[2];
            design->sg = cabinet.codes[3];
            design->ass = cabinet.codes[4];
            design->sa = cabinet.codes[5];
            design->l = cabinet.l;
            design->w = cabinet.w;
            design->h = cabinet.h;
            design->st = cabinet.st;
            design->Md = spec.md;
            design->CT = spec.ct;
            design->cl = spec.cl;
            design->handle = static_cast<std::int16_t>(i % 3);
            design->colfun1 = SingleTextDot(cabinet.l + static_cast<float>(i % 2 == 0 ? 0 : 2));
            design->colfun2 = SingleTextDot(cabinet.w);
            design->colfun3 = SingleTextDot(cabinet.h);
            design->colfun4 = SingleTextDot(cabinet.st);
            design->fun_noofitems = 1;
        }
    }

private:
    void KeepAnswers() {
        const std::string uid = CurrentCatalogue().TIM_UID;
        RegWriteString(CatalogueKey(uid, kVordSVord), "SVORD3RECID1QTYPE3-1", "101");
        RegWriteString(CatalogueKey(uid, kVordSVord), "SVORD3RECID2QTYPE3-1", "10");
        RegWriteString(CatalogueKey(uid, kVordSVord), "SVORD3RECID4QTYPE3-1", "111");
        for (int cl = 1; cl <= 3; ++cl)
            RegWriteString(CatalogueKey(uid, kVordSetQuest),
                           "MD1CT1CL" + std::to_string(cl) + "YLRECID26QTYPE4-1",
                           "MD0CT0CL" + std::to_string(cl));
        WriteVordParamSettings(uid, {{"ΥΨΟΣ ΠΟΔΙΩΝ", "12"}});
    }

    // The kitchen cabinets of the register (the tall one asks its extra shelves every time; the
    // retired 35 cm one is left out).
    void ReadCabinets() {
        std::optional<Recordset> rows = CatalogueDb().OpenRecordset(
            "SELECT * FROM TIMOBJ WHERE TIM_ID=1 AND TOBJ_CA=1 AND TOBJ_ST=1 AND TOBJ_SC<3 "
            "ORDER BY ID_TIMOBJ");
        for (; rows && !rows->Eof(); rows->MoveNext()) {
            Cabinet cabinet{};
            const char* const columns[] = {"TOBJ_CA", "TOBJ_SC", "TOBJ_GR",
                                           "TOBJ_SG", "TOBJ_AS", "TOBJ_SA"};
            for (int i = 0; i < 6; ++i)
                cabinet.codes[i] = static_cast<std::int16_t>(rows->Field(columns[i]).AsLong());
            cabinet.l = rows->Field("TOBJ_L").AsSingle();
            cabinet.w = rows->Field("TOBJ_W").AsSingle();
            cabinet.h = rows->Field("TOBJ_H").AsSingle();
            cabinet.st = rows->Field("TOBJ_STAU").AsSingle();
            cabinets_.push_back(cabinet);
        }
    }

    std::filesystem::path folder_;
    std::vector<Cabinet> cabinets_;
    bool ready_ = false;
};

// FNV-1a over the bytes of every field of every work item, in order.
class WorkListHash {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= bytes[i];
            hash_ *= 1099511628211ULL;
        }
    }
    template <typename Number> void Add(Number value) { Add(&value, sizeof value); }
    void Add(const std::string& text) {
        Add(text.size());
        Add(text.data(), text.size());
    }
    std::uint64_t Value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ULL;
};

std::uint64_t HashWorkList() {
    WorkListHash hash;
    for (const std::shared_ptr<AnalyshClass>& item : analysis::AnalyshWorkList()) {
        const AnalyshClass& i = *item;
        hash.Add(i.status), hash.Add(i.Parent), hash.Add(i.Creator), hash.Add(i.ctype);
        hash.Add(i.qtype), hash.Add(i.RECID), hash.Add(i.ca), hash.Add(i.ClientSerial);
        hash.Add(i.sc), hash.Add(i.gr), hash.Add(i.sg), hash.Add(i.ass), hash.Add(i.sa);
        hash.Add(i.l), hash.Add(i.w), hash.Add(i.h), hash.Add(i.st), hash.Add(i.Md);
        hash.Add(i.CT), hash.Add(i.cl), hash.Add(i.price), hash.Add(i.x), hash.Add(i.y);
        hash.Add(i.z), hash.Add(i.tk), hash.Add(i.handle), hash.Add(i.code);
        hash.Add(i.IDRedir), hash.Add(i.TypeRedir), hash.Add(i.descr), hash.Add(i.Name);
        hash.Add(i.fun_l), hash.Add(i.fun_w), hash.Add(i.fun_h), hash.Add(i.fun_st);
        hash.Add(i.fun_noofitems), hash.Add(i.handle_indication);
        for (const std::string* text :
             {&i.colhdr(1), &i.colhdr(2), &i.colhdr(3), &i.colhdr(4), &i.colhdr(5), &i.colftr(1),
              &i.colftr(2), &i.colftr(3), &i.colftr(4), &i.colftr(5), &i.colfun1, &i.colfun2,
              &i.colfun3, &i.colfun4, &i.colfun5, &i.TimhFun, &i.notes})
            hash.Add(*text);
        hash.Add(i.show), hash.Add(i.prnfl), hash.Add(i.yl_id), hash.Add(i.yl_omad_allow);
        hash.Add(i.yl_omad_type), hash.Add(i.yl_omad_diast), hash.Add(i.yl_omad_pros_mhkos);
        hash.Add(i.yl_promid), hash.Add(i.yl_prom_name), hash.Add(i.yl_per_prom);
        hash.Add(i.yl_timh), hash.Add(i.yl_trop_kostol), hash.Add(i.key);
    }
    return hash.Value();
}

double HeapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Demo& TheDemo() {
    static Demo demo;
    return demo;
}

void AnalysisRun(benchmark::State& state) {
    Demo& demo = TheDemo();
    if (!demo.Ready()) {
        state.SkipWithError("the demo folder could not be laid out");
        return;
    }
    ScriptedUi user;
    SetUi(&user);
    const int objects = static_cast<int>(state.range(0));
    double runSeconds = 0;
    double wallSeconds = 0;
    double heap = 0;
    std::int32_t items = 0;
    std::uint64_t hash = 0;
    analysis::EngineQueryCounts counts;
    for (auto _ : state) {
        analysis::AnalyshWorkList() = AnalyshCollection(); // the list of a run before goes first
        const double before = HeapBytes();
        demo.MakeSolution(objects);
        FunResetVars();
        FunOpenCatalogue();
        analysis::Engine().Queries.counts = {};
        const Clock::time_point wallStart = Clock::now();
        const double start = ThreadSeconds();
        const std::int16_t result = analysis::AnalRunLoop();
        const double seconds = ThreadSeconds() - start;
        wallSeconds += std::chrono::duration<double>(Clock::now() - wallStart).count();
        state.SetIterationTime(seconds);
        runSeconds += seconds;
        counts = analysis::Engine().Queries.counts;
        heap = HeapBytes() - before;
        items = analysis::AnalyshWorkList().Count();
        if (result != 0 || !user.Record().empty()) {
            state.SkipWithError("the run asked or stopped");
            break;
        }
        hash = HashWorkList();
        FunResetVars();
    }
    SetUi(nullptr);
    if (!state.error_occurred()) {
        char label[64];
        std::snprintf(label, sizeof label, "work list hash %016llx (%d items)",
                      static_cast<unsigned long long>(hash), items);
        state.SetLabel(label);
    }
    state.counters["objects_per_s"] =
        benchmark::Counter(static_cast<double>(objects) * static_cast<double>(state.iterations()) /
                           (runSeconds > 0 ? runSeconds : 1));
    state.counters["wall_ms"] = 1000 * wallSeconds / static_cast<double>(state.iterations());
    state.counters["queries"] = static_cast<double>(counts.asked);
    state.counters["distinct_queries"] = static_cast<double>(counts.read);
    state.counters["items"] = items;
    state.counters["bytes_per_item"] = items > 0 ? heap / items : 0;
    state.counters["list_MB"] = heap / (1024.0 * 1024.0);
    state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(AnalysisRun)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(50000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A print list over the work list of a run of 10,000 objects (made once, its time reported
// beside): the output pass with the packing into stock bars, then the result tree and the
// print table prn1 of the demo folder's print database.
void PrintList(benchmark::State& state) {
    constexpr int kObjects = 10000;
    static double runSeconds = 0;
    Demo& demo = TheDemo();
    if (!demo.Ready()) {
        state.SkipWithError("the demo folder could not be laid out");
        return;
    }
    ScriptedUi user;
    SetUi(&user);
    if (runSeconds == 0) {
        demo.MakeSolution(kObjects);
        FunResetVars();
        FunOpenCatalogue();
        const Clock::time_point start = Clock::now();
        const std::int16_t result = analysis::AnalRunLoop();
        runSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        FunResetVars();
        if (result != 0) {
            SetUi(nullptr);
            state.SkipWithError("the run stopped");
            return;
        }
    }
    const auto position = static_cast<std::int16_t>(state.range(0));
    analysis::ResultTreeModel tree;
    double outputSeconds = 0;
    double fillSeconds = 0;
    bool written = true;
    for (auto _ : state) {
        analysis::PrintList().PartialTotal = 0;
        const Clock::time_point start = Clock::now();
        analysis::NewOutputCollection();
        analysis::AnalBuildPrnOutput(position, 1);
        const Clock::time_point built = Clock::now();
        written =
            analysis::AnalFillResultTree(tree, position, analysis::kResultTreeTitle) && written;
        const Clock::time_point filled = Clock::now();
        outputSeconds += std::chrono::duration<double>(built - start).count();
        fillSeconds += std::chrono::duration<double>(filled - built).count();
        state.SetIterationTime(std::chrono::duration<double>(filled - start).count());
    }
    SetUi(nullptr);
    if (!written) {
        state.SkipWithError("prn1 could not be written");
        return;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["items"] = analysis::AnalyshWorkList().Count();
    state.counters["rows"] = analysis::PrintList().AnalyshReportCollection.Count();
    state.counters["nodes"] = tree.Count();
    state.counters["output_ms"] = 1000 * outputSeconds / iterations;
    state.counters["tree_prn1_ms"] = 1000 * fillSeconds / iterations;
    state.counters["run_ms"] = 1000 * runSeconds;
    state.counters["peak_MB"] = PeakMegabytes();
}

BENCHMARK(PrintList)->Arg(51)->Arg(52)->Arg(53)->Iterations(1)->UseManualTime()->Unit(
    benchmark::kMillisecond);

} // namespace
