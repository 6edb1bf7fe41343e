#pragma once
// What the engine's tests share: catalogue 5 (with catalogue 6 beside it under the same ids,
// whose rows must never be taken) made from the catalogue schema, a few formulas and the test's
// own rows; the catalogue open as the analysis window opens it; a scripted user answering the
// boxes and the question dialogs from one queue in the engine's order; an empty work list,
// variable store and engine state; client serial 1. Everything is reset when the test ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/dialogs/ScriptedVordDialogs.h"
#include "analysis/dialogs/VordDialogs.h"
#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/AnalAppendDesignObject.h"
#include "analysis/engine/AnalSetStatusText.h"
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/FunctionRows.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/ScriptedAnalysisDialogs.h"
#include "platform/numbers/NumberText.h"
#include "tests/analysis/foundation/CatalogueTestFolder.h"

inline constexpr const char* kEngineCatalogueUid = "E5E5E5E5-0000-4000-8000-000000000005";

// Formulas every test may use; the tests add their own rows to these.
inline constexpr const char* kEngineCatalogueSql = R"sql(
INSERT INTO TIM_INFO VALUES (5, 'E5E5E5E5-0000-4000-8000-000000000005', 'Κατάλογος Δοκιμής', '1', 978, 0);
INSERT INTO TIM_INFO VALUES (6, 'F6F6F6F6-0000-4000-8000-000000000006', 'Άλλος κατάλογος', '1', 978, 1);
INSERT INTO TIMPARAM (TIM_ID, TPAR_TYPE, TPAR_LANG, TPAR_CODE, TPAR_DESR, TPAR_ST) VALUES
    (5, 'CA', 0, 1, 'ΚΟΥΖΙΝΑ', 1), (5, 'SC', 0, 1, 'ΒΑΣΗΣ', 1), (5, 'GR', 0, 1, 'ΜΟΝΟ', 1),
    (5, 'SG', 0, 1, 'ΠΟΡΤΑ', 1), (5, 'AS', 0, 1, 'ΣΤΑΝΤΑΡ', 1), (5, 'SA', 0, 1, 'ΜΕΛΑΜΙΝΗ', 1),
    (5, 'MD', 0, 1, 'ΛΕΥΚΑ', 1), (5, 'MD', 0, 2, 'ΔΡΥΣ', 1), (5, 'MD', 0, 3, 'ΚΑΡΥΔΙΑ', 1),
    (5, 'CT', 0, 1, 'ΑΠΛΟΣ', 1), (5, 'CT', 0, 2, 'ΔΙΠΛΟΣ', 1), (5, 'CT', 0, 3, 'ΤΡΙΠΛΟΣ', 1),
    (5, 'CL', 0, 1, 'ΑΣΠΡΟ', 1), (5, 'CL', 0, 2, 'ΜΑΥΡΟ', 1), (5, 'CL', 0, 3, 'ΓΚΡΙ', 1);
INSERT INTO FUNCTION (ID_FUNCTION, TIM_ID, FUNCTION_DATA) VALUES
    (1, 5, '1'), (2, 5, '2'), (3, 5, '0'), (4, 5, '2.5'), (5, 5, '[ΜΗΚΟΣ]-2'),
    (6, 5, '[ΠΛΗΘΟΣ]*2'), (7, 5, '1-1000000'), (8, 5, '   '), (9, 5, '2#3'),
    (10, 5, '[ΤΙΜΗ]*1.2'), (11, 5, '[ΜΕΤΡΟ]'), (12, 5, '[ΠΛΑΤΟΣ]'), (13, 5, '[ΥΨΟΣ]'),
    (14, 5, '[ΣΤΑΘΕΡΟ]'), (15, 5, '10'), (16, 5, '2,5'), (17, 5, '3'),
    (1, 6, '99'), (2, 6, '99');
INSERT INTO PARAM_VORD (TIM_ID, PER_PAR_VORD, VAL_PAR_VORD, DPAR_ASK) VALUES
    (5, 'ΜΕΤΡΟ', '7', 2);
)sql";

class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        Reset();
        analysis::SetVordDialogs(&vordDialogs);
        analysis::SetDialogs(&analysisDialogs);
        analysis::ClientIndex().CurrentClientSerial = 1;
        analysis::SetStatusTextHandler(
            [this](std::string_view text) { statusTexts.emplace_back(text); });
    }
    void TearDown() override {
        analysis::CloseCatalogueDb();
        Reset();
        analysis::SetVordDialogs(nullptr);
        analysis::SetDialogs(nullptr);
        analysis::SetStatusTextHandler({});
    }

    // Makes catalogue 5 with the test's rows, opens it and loads its formulas and parameters.
    ::testing::AssertionResult Open(const std::string& rowsSql = {}) {
        if (!folder.MakeCatalogue(std::string(kEngineCatalogueSql) + rowsSql))
            return ::testing::AssertionFailure() << "the catalogue could not be made";
        analysis::InitParamTables();
        morvi::CurrentCatalogue().TIM_ID = 5;
        if (!analysis::OpenCatalogueDb())
            return ::testing::AssertionFailure() << analysis::CatalogueDbGlobals().LastError;
        analysis::FunOpenCatalogue();
        return ::testing::AssertionSuccess();
    }

    // The rows of a query on the open catalogue, on the first row.
    static morvi::Recordset Rows(const std::string& sql) {
        std::optional<morvi::Recordset> rows = analysis::CatalogueDb().OpenRecordset(sql);
        EXPECT_TRUE(rows) << analysis::CatalogueDb().LastError();
        return rows ? *rows : morvi::Recordset();
    }

    static analysis::AnalyshCollection& List() { return analysis::AnalyshWorkList(); }
    static analysis::AnalyshClass& At(std::int32_t position) {
        std::shared_ptr<analysis::AnalyshClass> item = List().Item(position);
        EXPECT_TRUE(item) << "no item at " << position;
        static analysis::AnalyshClass none;
        return item ? *item : none;
    }

    // A design object as the single-object line makes it: nominal sizes, real sizes (as texts),
    // specification and handle; quantity 1.
    static analysis::AnalyshClass& Design(float l, float w, float h, float st, std::int16_t md = 1,
                                          std::int16_t ct = 1, std::int16_t cl = 1) {
        std::shared_ptr<analysis::AnalyshClass> design = analysis::AnalAppendDesignObject();
        design->ca = design->sc = design->gr = design->sg = design->ass = design->sa = 1;
        design->l = l;
        design->w = w;
        design->h = h;
        design->st = st;
        design->colfun1 = morvi::SingleTextDot(l);
        design->colfun2 = morvi::SingleTextDot(w);
        design->colfun3 = morvi::SingleTextDot(h);
        design->colfun4 = morvi::SingleTextDot(st);
        design->Md = md;
        design->CT = ct;
        design->cl = cl;
        design->fun_noofitems = 1;
        return *design;
    }

    // An item of `kind` made by hand below `parent`, as if the engine had made it.
    static analysis::AnalyshClass& Child(std::uint8_t kind, std::int32_t parent,
                                         std::int32_t recid = 0) {
        std::shared_ptr<analysis::AnalyshClass> item = List().Add();
        analysis::Engine().AnalItemCount = List().Count();
        const analysis::AnalyshClass& up = At(parent);
        *item = up;
        item->ctype = kind;
        item->Parent = parent;
        item->RECID = recid;
        item->status = 0;
        item->TimhFun.clear();
        return *item;
    }

    // Appends an item of `kind` from the first row of the query below the item at `current`.
    static std::int16_t AddFrom(std::uint8_t kind, std::int32_t current, const std::string& sql) {
        analysis::Engine().AnalCurrentIndex = current;
        morvi::Recordset rows = Rows(sql);
        return analysis::AnalAddItemFromRec(kind, rows);
    }

    // The scripted user in place now (the test folder's, or that of a folder made later).
    static morvi::ScriptedUi& User() { return dynamic_cast<morvi::ScriptedUi&>(morvi::Ui()); }

    static void Answer(const std::string& dialog, const std::string& tag,
                       std::map<std::string, std::string> values = {}) {
        User().AnswerDialog({dialog, tag, std::move(values)});
    }

    // Every box and dialog shown so far, in order: a message box by its text, a dialog as
    // "[name]".
    static std::vector<std::string> Shown() {
        std::vector<std::string> shown;
        for (const morvi::ScriptedBox& box : User().Record())
            shown.push_back(box.kind == morvi::ScriptedBoxKind::Dialog ? "[" + box.text + "]"
                                                                       : box.text);
        return shown;
    }

    CatalogueTestFolder folder;
    analysis::ScriptedVordDialogs vordDialogs;
    analysis::ScriptedAnalysisDialogs analysisDialogs;
    std::vector<std::string> statusTexts;

private:
    static void Reset() {
        analysis::ResetEngineState();
        analysis::ResetAnalysisState();
        analysis::FunResetVars();
        analysis::ResetFunctionRows();
        analysis::ResetClientIndex();
        morvi::ResetNumberSettings();
    }
};
