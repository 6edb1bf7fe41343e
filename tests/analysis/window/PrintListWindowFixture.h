#pragma once
// The fixed work list of the print-list tests (PrintListWorkList) with a catalogue of three
// print lists, before an analysis window's state: the report header and the engine's state
// fresh for each test.
#include "analysis/engine/EngineState.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/window/ShowOneObjAnalysh.h"
#include "tests/analysis/engine/PrintListWorkList.h"

class PrintListWindowFixture : public PrintListWorkList {
protected:
    void SetUp() override {
        PrintListWorkList::SetUp();
        analysis::ResetReportHeader();
        analysis::ResetEngineState();
        SetList(analysis::kParamEK,
                {{"Κοπή", true}, {"Παραγγελία", true}, {"Τιμοκατάλογος", true}});
    }
    void TearDown() override {
        analysis::ResetReportHeader();
        analysis::ResetEngineState();
        PrintListWorkList::TearDown();
    }

    analysis::ShowOneObjAnalysh window_;
};
