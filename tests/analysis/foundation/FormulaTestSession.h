#pragma once
// What the formula tests share: a scripted session in place of the user (message and input
// boxes, the analysis dialogs), an empty variable store and no formula rows, and a registry
// file of the test's own.
#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/FunctionRows.h"
#include "analysis/foundation/ScriptedAnalysisDialogs.h"
#include "platform/db/Database.h"
#include "tests/support/SourceTree.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// A catalogue database made from the catalogue schema, holding the rows a test adds.
class FormulaCatalogue {
public:
    explicit FormulaCatalogue(const std::filesystem::path& file) {
        EXPECT_TRUE(db.Create(file.string())) << db.LastError();
        EXPECT_TRUE(db.RunScriptFile(SchemaFile("catalogue.sql"))) << db.LastError();
    }
    void AddParam(const std::string& name, const std::string& value, int askType, int timId = 1) {
        EXPECT_EQ(db.Execute("INSERT INTO PARAM_VORD (TIM_ID, PER_PAR_VORD, VAL_PAR_VORD, "
                             "DPAR_ASK) VALUES (?, ?, ?, ?)",
                             {timId, name, value, askType}),
                  1)
            << db.LastError();
    }
    void AddFormula(int id, const morvi::DbValue& text, int timId = 1) {
        EXPECT_EQ(db.Execute("INSERT INTO FUNCTION (ID_FUNCTION, TIM_ID, FUNCTION_DATA) "
                             "VALUES (?, ?, ?)",
                             {id, timId, text}),
                  1)
            << db.LastError();
    }

    morvi::Database db;
};

class FormulaSession : public testing::Test {
protected:
    void SetUp() override {
        analysis::SetDialogs(&dialogs);
        analysis::FunResetVars();
        analysis::ResetFunctionRows();
    }
    void TearDown() override {
        EXPECT_EQ(morvi::RegOpenKeyCount(), 0) << "a registry key was left open";
        analysis::FunResetVars();
        analysis::ResetFunctionRows();
        analysis::SetDialogs(nullptr);
    }

    // The boxes shown so far: a message box by its text, an input box as
    // "[input <prompt> / <title> / <default text>]", a dialog as "[dialog <name>]".
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const morvi::ScriptedBox& box : ui.Record()) {
            if (box.kind == morvi::ScriptedBoxKind::Message)
                boxes.push_back(box.text);
            else if (box.kind == morvi::ScriptedBoxKind::Input)
                boxes.push_back("[input " + box.text + " / " + box.title + " / " + box.defaultText +
                                "]");
            else
                boxes.push_back("[dialog " + box.text + "]");
        }
        return boxes;
    }

    // Queues an answer to DParamDefineFrm.
    void AnswerParam(const std::string& text) {
        ui.AnswerDialog({"DParamDefineFrm", "", {{"Text1", text}}});
    }

    // (Label2, Text1) of every DParamDefineFrm shown so far.
    std::vector<std::pair<std::string, std::string>> ParamQuestions() const {
        std::vector<std::pair<std::string, std::string>> shown(dialogs.Record().size());
        std::transform(dialogs.Record().begin(), dialogs.Record().end(), shown.begin(),
                       [](const morvi::ShownDialog& dialog) {
                           return std::pair(dialog.values.at("Label2"), dialog.values.at("Text1"));
                       });
        return shown;
    }

    TestRegistry registry;
    const std::filesystem::path& folder = registry.Folder();
    TestUi ui;
    analysis::ScriptedAnalysisDialogs dialogs;
};
