// Evaluations per second of catalogue formulas by id, as the analysis engine makes them: the
// item's six variables bound before each evaluation, a formula looked up among the catalogue's
// formula rows and evaluated with its structure parameters.
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/FunctionRows.h"
#include "analysis/foundation/ParamAskType.h"
#include "platform/db/Database.h"

#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using analysis::FormulaValue;
using analysis::FunEvaluateById;
using analysis::FunOpenCatalogue;
using analysis::FunResetVars;
using analysis::FunSetVar;
using analysis::kAskNever;
using morvi::Database;

namespace {

// Formulas of the kinds a kitchen and wardrobe catalogue holds: sizes cut from the parent's,
// quantities, areas, prices with a margin, conditions on sizes, and empty formulas.
const std::array<const char*, 16> kFormulas = {
    "[ΜΗΚΟΣ]-2",
    "[ΠΛΑΤΟΣ]-2*[ΠΑΧΟΣ]",
    "([ΥΨΟΣ]-[ΠΑΧΟΣ]*2)/10",
    "[ΠΛΗΘΟΣ]*2",
    "ROUND([ΜΗΚΟΣ]/60+0,4)",
    "EINT([ΜΗΚΟΣ]*[ΠΛΑΤΟΣ]/10000)",
    "[ΤΙΜΗ]*1,2",
    "IF([ΥΨΟΣ]>200){3}ELSE(2)",
    "IF([ΜΗΚΟΣ]-[ΠΛΑΤΟΣ]>0){[ΜΗΚΟΣ]}ELSE([ΠΛΑΤΟΣ])",
    "4",
    "",
    "INT(([ΜΗΚΟΣ]+[ΠΛΑΤΟΣ])*2/100)+1",
    "[ΣΤΑΘΕΡΟ]+[ΑΠΟΣΤΑΣΗ]",
    "(([ΜΗΚΟΣ]*2)+([ΠΛΑΤΟΣ]*2))/100*[ΤΙΜΗ]",
    "[ΥΨΟΣ]/[ΒΗΜΑ]",
    "([ΥΨΟΣ]>100)|([ΠΛΗΘΟΣ]>1)",
};
// Each row holds one of the 16 formulas in turn, so each formula appears in 125 of the 2,000 rows.
constexpr int kRows = 2000;

// Builds a temporary database for this process with the two tables the formula reader uses, filled
// once, and deletes the file when destroyed.
class FormulaCatalogue {
public:
    FormulaCatalogue()
        : file_(std::filesystem::temp_directory_path() /
                ("formula-bench-" + std::to_string(getpid()) + ".db")) {
        // Clears any file left under the same name before it is created anew.
        std::filesystem::remove(file_);
        db_.Create(file_.string());
        db_.RunScript("CREATE TABLE FUNCTION (ID_FUNCTION INTEGER NOT NULL, TIM_ID SMALLINT NOT "
                      "NULL, FUNCTION_DATA TEXT, PRIMARY KEY (TIM_ID, ID_FUNCTION));"
                      "CREATE TABLE PARAM_VORD (TIM_ID SMALLINT NOT NULL, PER_PAR_VORD TEXT, "
                      "VAL_PAR_VORD TEXT, DPAR_ASK SMALLINT);");
        // All 2,000 inserts go in one transaction.
        db_.BeginTrans();
        for (int row = 0; row < kRows; ++row) {
            // Ids are spaced by three and start at 1: row 17 gets id 52 and the formula
            // kFormulas[1].
            db_.Execute("INSERT INTO FUNCTION VALUES (?, 1, ?)",
                        {row * 3 + 1, kFormulas[static_cast<std::size_t>(row) % kFormulas.size()]});
        }
        // These structure parameters feed [ΠΑΧΟΣ], [ΑΠΟΣΤΑΣΗ] and [ΒΗΜΑ]; their values use a
        // decimal comma, like the formulas.
        db_.Execute("INSERT INTO PARAM_VORD VALUES (1, 'ΠΑΧΟΣ', '1,8', 0), "
                    "(1, 'ΑΠΟΣΤΑΣΗ', '3,2', 0), (1, 'ΒΗΜΑ', '32', 0)");
        db_.CommitTrans();
    }
    ~FormulaCatalogue() {
        db_.Close();
        std::filesystem::remove(file_);
    }
    Database& Db() { return db_; }

private:
    std::filesystem::path file_;
    Database db_;
};

// Three variables follow the item and three stay fixed: item 130 gives ΜΗΚΟΣ 70, ΥΨΟΣ 202 and
// ΠΛΗΘΟΣ 3.
void BindItemVariables(int item) {
    FunSetVar("ΜΗΚΟΣ", std::to_string(60 + item % 120), kAskNever, "ΜΗΚΟΣ");
    FunSetVar("ΠΛΑΤΟΣ", "58.5", kAskNever, "ΠΛΑΤΟΣ");
    FunSetVar("ΥΨΟΣ", std::to_string(72 + item % 180), kAskNever, "ΥΨΟΣ");
    FunSetVar("ΣΤΑΘΕΡΟ", "1.8", kAskNever, "ΣΤΑΘΕΡΟ");
    FunSetVar("ΤΙΜΗ", "12.35", kAskNever, "ΤΙΜΗ");
    FunSetVar("ΠΛΗΘΟΣ", std::to_string(1 + item % 4), kAskNever, "ΠΛΗΘΟΣ");
}

void BM_FunEvaluateById(benchmark::State& state) {
    FormulaCatalogue catalogue;
    FunResetVars();
    // Catalogue 1 matches the TIM_ID of every inserted row.
    FunOpenCatalogue(catalogue.Db(), 1, "BENCH");
    // Before timing, each of the 16 formulas is evaluated once, so a formula that fails stops the
    // benchmark rather than counting as a cheap evaluation.
    for (int row = 0; row < static_cast<int>(kFormulas.size()); ++row) {
        BindItemVariables(row);
        if (FunEvaluateById(row * 3 + 1).kind == FormulaValue::Kind::Failed) {
            state.SkipWithError(("formula fails: " + std::string(kFormulas[row])).c_str());
            return;
        }
    }
    int item = 0;
    double sum = 0;
    for (auto _ : state) {
        BindItemVariables(item);
        // The id is worked out the same way it was inserted: item 2005 reads row 5, id 16.
        sum += FunEvaluateById((item % kRows) * 3 + 1).AsNumber();
        // A step of 7 taken modulo 10,000 shares no factor with 10,000, so every item value comes
        // up before any repeats: 9996 goes to 3.
        item = (item + 7) % (kRows * 5);
    }
    // Using the sum keeps the evaluations from being optimised away.
    benchmark::DoNotOptimize(sum);
    state.counters["evaluations_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // Leaves the variable store reset once the benchmark ends.
    FunResetVars();
}
BENCHMARK(BM_FunEvaluateById);

} // namespace
