/*
 * Setup resets the catalogue, the data folders and the settings, and points the data folder at a
 * temporary directory. It then creates the print database there from the schema script, fills the
 * captions, sets the profit and builds the work list. TearDown resets the same globals before the
 * base fixture's own reset. Object and Material wrap Append, so each line of the list is one call
 * plus the fields that differ. Positions count from 1 in order of appending, so each parent
 * argument names an earlier call.
 */
#pragma once
// One fixed work list, as a completed analysis leaves it, for the print-list tests: two design
// objects with their catalogue objects, material lines of every kind of grouping (packed into
// stock bars, bought in whole stock lengths, summed by length, not grouped), notes, a link left
// over, a line of quantity 0. Beside it the captions of the catalogue's parameter lists that the
// captions read, a profit percentage of 12.5, and a print database of the test's own (the schema's
// tables, empty).
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/RegistrySettings.h"
#include "common/DataFolders.h"
#include "common/PrintDatabase.h"
#include "platform/db/Database.h"
#include "tests/analysis/engine/PrintListFixture.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TempDir.h"

#include <utility>
#include <vector>

class PrintListWorkList : public PrintListFixture {
protected:
    void SetUp() override {
        // The base reset runs first, so the work list is empty before BuildWorkList appends to it.
        PrintListFixture::SetUp();
        analysis::ResetCatalogueDb();
        morvi::ResetDataFolders();
        analysis::ResetSettings();
        // The trailing separator is kept so the data folder path ends at the directory that holds
        // prndb.mdb.
        morvi::DataFolders().Files = folder_.Path().string() + "/";
        morvi::Database db;
        // An ASSERT in SetUp only returns from SetUp, so a failure here leaves the work list
        // unbuilt and the test fails on that.
        ASSERT_TRUE(db.Create((folder_ / "prndb.mdb").string()));
        ASSERT_TRUE(db.RunScriptFile(SchemaFile("prndb.sql"))) << db.LastError();
        SetCaptions();
        analysis::Settings().ProfitPercent = 12.5F;
        BuildWorkList();
    }

    void TearDown() override {
        analysis::ResetCatalogueDb();
        morvi::ResetDataFolders();
        analysis::ResetSettings();
        PrintListFixture::TearDown();
    }

    // Replaces the whole recordset of the parameter list `kind` with one row per caption:
    // TPAR_DESR holds the text and TPAR_ST holds 1 or 0 for the current flag.
    static void SetList(int kind, const std::vector<std::pair<const char*, bool>>& captions) {
        std::vector<std::vector<morvi::DbValue>> rows;
        for (const auto& [caption, current] : captions)
            rows.push_back({caption, current ? 1 : 0});
        analysis::CatalogueDbGlobals().ParamLists[static_cast<std::size_t>(kind)] =
            morvi::Recordset({"TPAR_DESR", "TPAR_ST"}, std::move(rows));
    }

    static void SetCaptions() {
        SetList(analysis::kParamCA, {{"ΕΠΙΠΛΑ ΚΟΥΖΙΝΑΣ", true}, {"ΝΤΟΥΛΑΠΕΣ", true}});
        SetList(analysis::kParamSC, {{"ΚΟΥΤΙΑ ΔΑΠ.", true}, {"ΕΡΜΑΡΙΑ", true}});
        SetList(analysis::kParamGR, {{"ΒΑΣΗΣ", true}, {"ΚΡΕΜΑΣΤΑ", false}});
        SetList(analysis::kParamSG, {{"ΜΟΝΑ", true}});
        SetList(analysis::kParamAS, {{"ΑΠΛΑ", true}});
        SetList(analysis::kParamSA, {{"Σ.Α.", true}});
        SetList(analysis::kParamMD, {{"ΛΕΥΚΗ ΣΕΙΡΑ", true}, {"ΚΛΑΣΙΚΗ", true}});
        SetList(analysis::kParamCT, {{"ΤΥΠΟΣ Α", true}});
        SetList(analysis::kParamCL, {{"ΛΕΥΚΟ", true}, {"ΔΡΥΣ", true}, {"ΚΑΡΥΔΙΑ", true}});
        // Handles read this list by position from 1: handle 2 gives "ΑΡ." and handle 5 lies past
        // its four rows.
        SetList(analysis::kParamEA,
                {{"ΔΕΞ.", true}, {"ΑΡ.", true}, {"ΔΙΠΛ.", true}, {"ΧΩΡ.", true}});
    }

    // Category fills ca, sc and Md alike. Every other class code is fixed, so only the category
    // and the sizes differ between objects.
    static std::shared_ptr<analysis::AnalyshClass> Object(std::uint8_t kind, std::int32_t parent,
                                                          std::int16_t category, float l, float w,
                                                          float h, float st) {
        auto item = Append(kind, parent);
        item->ca = category;
        item->sc = category;
        item->gr = 1;
        item->sg = 1;
        item->ass = 0;
        item->sa = 1;
        item->l = l;
        item->w = w;
        item->h = h;
        item->st = st;
        item->Md = category;
        item->CT = 1;
        item->cl = 2;
        return item;
    }

    // Every material line gets model, type and colour 1. It also gets a promoter text built from
    // the parent's number, for example parent 2 gives " ΠΡ-02 " and parent 10 gives " ΠΡ-010 ".
    static std::shared_ptr<analysis::AnalyshClass> Material(std::int32_t parent, const char* descr,
                                                            const char* length,
                                                            std::int32_t quantity,
                                                            const char* cost) {
        auto line = Append(analysis::kItemMaterialLine, parent);
        line->descr = descr;
        line->Md = 1;
        line->CT = 1;
        line->cl = 1;
        line->yl_per_prom = " ΠΡ-0" + std::to_string(parent) + " ";
        line->captions = std::make_shared<const analysis::ColumnCaptions>(
            analysis::ColumnCaptions{{"Μ:", " x "}, {"cm"}});
        line->colfun1 = length;
        // The second column is the same "58,5" on every line.
        line->colfun2 = "58,5";
        line->fun_noofitems = quantity;
        // Costs are text with a comma decimal, matching the fixture's number settings.
        line->TimhFun = cost;
        return line;
    }

    static void BuildWorkList() {
        // 1: a kitchen base unit; its catalogue object is shown in the lists 1, 2, 51 and 53.
        auto unit = Object(analysis::kItemDesignObject, 0, 1, 60, 58.5F, 72, 1.8F);
        unit->notes = "117";
        auto box = Object(analysis::kItemCatalogueObject, 1, 1, 60, 58.5F, 72, 1.8F);
        box->handle = 1;
        box->code = "KB-60";
        box->TimhFun = "11,71";
        box->notes = "117";
        box->prnfl = PrintFlags({1, 2, 51, 53});
        Material(2, "ΠΛΑΪΝΟ ΚΟΥΤΙΟΥ", "72", 2, "3,45");                   // 3
        Material(2, "ΡΑΦΙ ΚΟΥΤΙΟΥ", "56,4", 1, "1,2345");                 // 4
        auto profile = Material(2, "ΠΡΟΦΙΛ ΑΛΟΥΜΙΝΙΟΥ", "250", 3, "2,5"); // 5
        profile->yl_omad_allow = 1;
        profile->yl_omad_type = 1;
        profile->yl_omad_diast = 600;
        profile->yl_omad_pros_mhkos = 0.5F;
        // Grouped like the profile but with no stock length, so its caption carries no cut list.
        auto edge = Material(2, "ΤΑΙΝΙΑ ΠΑΧΟΥΣ", "116,5", 2, "1,8222"); // 6
        edge->yl_omad_allow = 1;
        edge->yl_omad_type = 1;
        auto note = Append(analysis::kItemNote, 2); // 7
        note->Name = "Σ1";
        note->notes = "Ειδική κατασκευή: χωρίς πλάτη";
        Append(analysis::kItemStructureLink, 2); // 8: left over by a stopped run
        // 9: a wardrobe part without length, height 45.5, thickness 1.8, handle 5.
        Object(analysis::kItemDesignObject, 0, 2, 0, 35, 45.5F, 1.8F);
        // Differs from the unit in group, model, type, colour and handle. Handle 5 has no caption
        // row, and type 0 has no row either.
        auto shelf = Object(analysis::kItemCatalogueObject, 9, 2, 0, 35, 45.5F, 1.8F); // 10
        shelf->gr = 2;
        shelf->handle = 5;
        shelf->Md = 2;
        shelf->CT = 0;
        shelf->cl = 3;
        shelf->TimhFun = "1,9";
        shelf->prnfl = PrintFlags({1, 2, 4, 51, 53});
        auto more = Material(10, "ΠΡΟΦΙΛ ΑΛΟΥΜΙΝΙΟΥ", "250", 1, "2,5"); // 11
        more->yl_omad_allow = 1;
        more->yl_omad_type = 1;
        more->yl_omad_diast = 600;
        more->yl_omad_pros_mhkos = 0.5F;
        Material(10, "ΠΛΑΪΝΟ ΚΟΥΤΙΟΥ", "72", 1, "1,725");  // 12
        // Quantity 0 is kept to show how a line with no pieces is listed.
        Material(10, "ΡΑΦΙ ΚΟΥΤΙΟΥ", "35", 0, "9");        // 13: quantity 0
        auto objectNote = Append(analysis::kItemNote, 10); // 14
        objectNote->Name = "Σ2";
        objectNote->notes = "Τοποθέτηση στον τοίχο";
        // 15: a worktop bought in whole stock lengths, not in the materials list.
        auto top = Material(10, "ΠΑΓΚΟΣ ΕΡΓΑΣΙΑΣ", "120", 3, "7,4");
        top->yl_omad_allow = 1;
        top->yl_omad_type = 2;
        // A 300 stock length with no allowance, for three pieces of 120.
        top->yl_omad_diast = 300;
        top->prnfl = PrintFlags({1, 2, 51, 53});
    }

    // The temporary folder is the data folder for the test's life and holds the print database.
    TempDir folder_;
};
