// The catalogue choice form end to end: loaded on fixture databases and fake-host objects,
// shown, and answering by itself, with what each list showed and what was deleted.
#include <QApplication>
#include <QListWidget>
#include <algorithm>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/foundation/forms/ChooseCat2Analyse.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"
#include "tests/analysis/foundation/ChooseCatTestSolution.h"

using analysis::ChooseCat2Analyse;
using morvi::FitWidth;
using morvi::HostObjRecord;
using morvi::kNoCataloguesMessage;

namespace {

using namespace choosecat;

// Solution number given to AddRow and to Load, so the form reads only this test's rows.
constexpr std::int32_t kSolution = 4;

// Item texts in the order the list shows them, after the form has sorted them.
std::vector<std::string> Texts(const QListWidget* box) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<std::size_t>(box->count()));
    for (int i = 0; i < box->count(); ++i) {
        texts.push_back(box->item(i)->text().toStdString());
    }
    return texts;
}

// A stored object of a scenario; `kept` is whether it must still be in the solution after.
struct StoredObject {
    // HostObjRecord kind: a wardrobe or a stored analysis.
    std::int32_t kind;
    std::vector<std::uint8_t> data;
    // Amount of a stored analysis, shown in parentheses after the catalogue name.
    float price;
    bool kept;
};

struct Scenario {
    const char* label;
    std::vector<std::pair<std::string, std::string>> rows; // TimData: unique id, name
    std::vector<StoredObject> objects;
    std::vector<std::string> list1;
    std::vector<std::string> list2;
    std::string tag;
    std::string uid; // 36 characters, or "NOT_FOUND"
    std::vector<std::string> messages;
};

// Truncates a head to size bytes. Twenty-five bytes of an analysis head leave it unreadable.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

TEST(ChooseCat2AnalyseScenarios, EachScenarioAnswersByItself) {
    const std::int32_t wardrobe = HostObjRecord::kKindWardrobe;
    const std::int32_t analysis = HostObjRecord::kKindAnalysis;
    // The message expected when no catalogue can be analysed ends with a carriage return.
    const std::string notFoundMessage = std::string(kNoCataloguesMessage) + "\r";
    // Repeated rows of one uid show once. A stored analysis makes a catalogue without structure
    // links analysable and adds its amount to the name. An analysis of a catalogue that is not in
    // use is deleted. A wardrobe head adds its catalogue to List1. Each scenario has at most one
    // analysable catalogue, so every form answers by itself.
    const Scenario scenarios[] = {
        {"one catalogue with structure links",
         {{kUidA, "Κατάλογος Α"}, {kUidA, "Κατάλογος Α"}, {kUidA, "Κατάλογος Α"}},
         {},
         {"Κατάλογος Α"},
         {},
         "OK",
         FitWidth(kUidA, 36),
         {}},
        {"no objects and no wardrobes", {}, {}, {}, {}, "CANCEL", "NOT_FOUND", {}},
        {"two in use, one without structure links",
         {{kUidB, "Κατάλογος Β"}, {kUidA, "Κατάλογος Α"}},
         {},
         {"Κατάλογος Α"},
         {"Κατάλογος Β"},
         "OK",
         FitWidth(kUidA, 36),
         {}},
        {"without structure links but with a stored analysis",
         {{kUidB, "Κατάλογος Β"}},
         {{analysis, AnalysisHead(kUidB), 1250.0f, true}},
         {"Κατάλογος Β (1250)"},
         {},
         "OK",
         FitWidth(kUidB, 36),
         {}},
        {"a stored analysis of a catalogue no longer used",
         {{kUidA, "Κατάλογος Α"}},
         {{analysis, AnalysisHead(kUidC), 300.0f, false}},
         {"Κατάλογος Α"},
         {},
         "OK",
         FitWidth(kUidA, 36),
         {}},
        {"only a wardrobe",
         {},
         {{wardrobe, WardrobeHead("BRMV1.00.005", "Κατάλογος Γ", kUidC), 0.0f, true}},
         {"Κατάλογος Γ"},
         {},
         "OK",
         FitWidth(kUidC, 36),
         {}},
        {"a catalogue not installed, with its analysis",
         {{kUidMissing, "Άγνωστος"}, {kUidMissing, "Άγνωστος"}},
         {{analysis, AnalysisHead(kUidMissing), 40.0f, true}},
         {},
         {"Άγνωστος"},
         "CANCEL",
         "NOT_FOUND",
         {notFoundMessage}},
        {"unreadable heads of a wardrobe and an analysis",
         {},
         {{wardrobe, WardrobeHead("BRMV1.00.009"), 0.0f, true},
          {analysis, Cut(AnalysisHead(kUidA), 25), 10.0f, true}},
         {},
         {},
         "CANCEL",
         "NOT_FOUND",
         {"Error: Wrong version BRMV1.00.009\rΗ ντουλάπα χωρίς τίτλο δεν μπορεί να διαβαστεί "
          "και δεν θα περιληφθεί σε νέα ανάλυση."}},
    };
    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.label);
        ChooseCatTestSolution solution;
        ASSERT_TRUE(solution.Made());
        for (const auto& [uid, name] : s.rows) {
            ASSERT_TRUE(solution.AddRow(kSolution, uid, name));
        }
        // Ids returned by AddObject, kept so Holds can check afterwards which objects were
        // deleted.
        std::vector<std::int32_t> ids(s.objects.size());
        std::transform(
            s.objects.begin(), s.objects.end(), ids.begin(), [](const StoredObject& object) {
                return ChooseCatTestSolution::AddObject(object.kind, object.data, object.price);
            });

        ChooseCat2Analyse form;
        HostObjRecord enumRecord;
        // Load fills both lists and deletes stale analyses before the form is shown.
        ASSERT_TRUE(form.Load(solution.SolutionDb(), kSolution, enumRecord));
        EXPECT_EQ(Texts(form.findChild<QListWidget*>("List1")), s.list1);
        EXPECT_EQ(Texts(form.findChild<QListWidget*>("List2")), s.list2);
        form.show(); // as exec() shows it; it answers once activated
        // Lets the activation run; the form then answers and hides itself.
        QApplication::processEvents();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Tag().toStdString(), s.tag);
        EXPECT_EQ(form.Catalogue2Analyse_UID().toStdString(), s.uid);
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Objects marked kept must survive. The analysis of a catalogue that is not in use
            // must be gone.
            EXPECT_EQ(ChooseCatTestSolution::Holds(ids[i]), s.objects[i].kept) << "object " << i;
        }
        // Messages the solution collected: the not-found notice, or the read errors for unreadable
        // heads.
        EXPECT_EQ(solution.Messages(), s.messages);
    }
}

} // namespace
