#pragma once
// One test of the outputs: a host main folder of its own (registry, data folders, scripted ui)
// whose files/prndb.mdb is made from the print database's schema and filled row by row, the
// header values of an order, the scripted output dialogs, a library folder and a current folder
// of its own, the date 5 March 2026 and the build's edition. All is reset when the test ends.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/EditionName.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/outputs/ChooseOutputFolder.h"
#include "analysis/outputs/LibraryFolder.h"
#include "analysis/outputs/OutputClock.h"
#include "analysis/outputs/OutputDialogs.h"
#include "analysis/outputs/ScriptedOutputDialogs.h"
#include "analysis/outputs/StationIdFile.h"
#include "common/CatalogueLookups.h"
#include "platform/db/Database.h"
#include "platform/numbers/NumberText.h"
#include "tests/support/HostTestFolder.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

// Text columns of a prn1 row; a column not named holds no value.
using PrintTexts = std::initializer_list<std::pair<const char*, const char*>>;

class OutputsTest : public testing::Test {
protected:
    OutputsTest() {
        ResetAll();
        std::filesystem::create_directories(Library());
        std::filesystem::create_directories(Current());
        analysis::SetLibraryFolderForTests(Library().string());
        analysis::SetTodayForTests(analysis::CalendarDate{2026, 3, 5});
        analysis::SetOutputDialogs(&dialogs_);
        morvi::CurrentCatalogue().SetUid("CAT-UID-1");
        analysis::ReportHeader() = {"Γιάννης",        "ΠΑΠΑΔΟΠΟΥΛΟΣ",  "", "ABC",
                                    "Ανάλυση Υλικών", "Γενικό Σύνολο", "0"};
        oldCurrent_ = std::filesystem::current_path();
        std::filesystem::current_path(Current());
        morvi::Database db;
        EXPECT_TRUE(db.Create(PrintDb().string()) && db.RunScriptFile(SchemaFile("prndb.sql")))
            << db.LastError();
    }
    ~OutputsTest() override {
        std::filesystem::current_path(oldCurrent_);
        analysis::SetOutputDialogs(nullptr);
        ResetAll();
    }

    std::filesystem::path Main() const { return host_.Main(); }
    std::filesystem::path PrintDb() const { return host_.Main() / "files" / "prndb.mdb"; }
    std::filesystem::path Library() const { return host_.Main() / "lib"; }
    std::filesystem::path Current() const { return host_.Main() / "current"; }
    TestUi& Ui() { return host_.Ui(); }
    const analysis::ScriptedOutputDialogs& Dialogs() const { return dialogs_; }

    // Adds a prn1 row: its path (parentkey, parentkey1, ...), its texts, kind and des3.
    void AddRow(std::initializer_list<int> path, PrintTexts texts, int key = 8, double des3 = 0) {
        std::string columns = "\"key\", des3";
        std::string marks = "?, ?";
        morvi::DbParams params{key, des3};
        int k = 0;
        for (int index : path) {
            columns += k == 0 ? ", parentkey" : ", parentkey" + std::to_string(k);
            marks += ", ?";
            params.push_back(index);
            ++k;
        }
        for (const auto& [column, value] : texts) {
            columns += std::string(", ") + column;
            marks += ", ?";
            params.push_back(std::string(value));
        }
        morvi::Database db;
        ASSERT_TRUE(db.Open(PrintDb().string()));
        ASSERT_GE(db.Execute("INSERT INTO prn1 (" + columns + ") VALUES (" + marks + ")", params),
                  0)
            << db.LastError();
    }

    // A remembered output setting of the test catalogue; "<missing>" when there is none.
    static std::string Setting(const char* value) {
        return TestRegistry::Get(analysis::OutputPathSettingsKey(), value);
    }
    static void SetSetting(const char* value, const std::string& text) {
        TestRegistry::Set(analysis::OutputPathSettingsKey(), value, text);
    }

    static std::string ReadBytes(const std::filesystem::path& file) {
        return TestRegistry::ReadFile(file);
    }
    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    // Queues the folder chooser's confirmation of a folder.
    void ConfirmFolder(const std::string& folder) {
        Ui().AnswerDialog({"OutputFolderChooser", "OK", {{"Label2", folder}}});
    }

private:
    static void ResetAll() {
        analysis::ResetCatalogueDb();
        analysis::ResetReportHeader();
        analysis::ResetStationId();
        analysis::ResetOutputDialogs();
        analysis::SetEditionNameForTests("");
        analysis::SetLibraryFolderForTests("");
        analysis::SetTodayForTests(std::nullopt);
        morvi::ResetNumberSettings();
    }

    HostTestFolder host_;
    analysis::ScriptedOutputDialogs dialogs_;
    std::filesystem::path oldCurrent_;
};
