#pragma once
// A work list built by hand for the print-list tests, with the states those tests read reset
// around each test: the work list, the print-list globals, the edition, the number settings (a
// registry of the test's own, so the decimal separator is ",") and a scripted ui.
#include "analysis/engine/PrintListState.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/EditionName.h"
#include "platform/numbers/NumberText.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

// Print flags of 53 positions, "1" at the positions given.
inline std::string PrintFlags(std::initializer_list<int> shownAt) {
    std::string flags(53, '0');
    for (int position : shownAt)
        flags[static_cast<std::size_t>(position) - 1] = '1';
    return flags;
}

class PrintListFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }

    static void ResetAll() {
        analysis::ResetAnalysisState();
        analysis::ResetPrintList();
        analysis::SetEditionNameForTests("");
        morvi::ResetNumberSettings();
    }

    static analysis::AnalyshCollection& WorkList() { return analysis::Analysis().AnalyshWorkList; }

    // Appends an item of the kind under the parent (0 for none), quantity 1, Creator the
    // parent's Creator (its own position for a design object). Print flags as the sources and
    // the catalogue give them: a design object is shown at no position, any other item at all.
    static std::shared_ptr<analysis::AnalyshClass> Append(std::uint8_t kind,
                                                          std::int32_t parent = 0) {
        auto item = WorkList().Add();
        item->ctype = kind;
        item->Parent = parent;
        item->Creator = parent == 0 ? WorkList().Count() : WorkList().Item(parent)->Creator;
        item->fun_noofitems = 1;
        item->prnfl = std::string(53, kind == analysis::kItemDesignObject ? '0' : '1');
        return item;
    }

    // A material line of a grouped material with a stock length: `count` pieces of `length`.
    static std::shared_ptr<analysis::AnalyshClass> AppendBarPieces(std::int32_t parent,
                                                                   const char* length,
                                                                   std::int32_t count, double stock,
                                                                   float allowance) {
        auto line = Append(analysis::kItemMaterialLine, parent);
        line->descr = "ΠΡΟΦΙΛ ΑΛΟΥΜΙΝΙΟΥ";
        line->yl_omad_allow = 1;
        line->yl_omad_type = 2;
        line->yl_omad_diast = stock;
        line->yl_omad_pros_mhkos = allowance;
        line->colfun1 = length;
        line->fun_noofitems = count;
        line->TimhFun = "4,5";
        return line;
    }

    static analysis::AnalyshCollection& Output() {
        return analysis::PrintList().AnalyshOutputCollection;
    }
    static analysis::AnalyshCollection& Report() {
        return analysis::PrintList().AnalyshReportCollection;
    }

    TestRegistry registry_;
    TestUi ui_;
};
