#pragma once
// The state of the analysis foundation's modules in one record. The plug-in's root
// (analysis/plugin/AnalysisPlugin.h) owns one and installs it (InstallFoundationState); without
// a root (tests of these modules, tools) the library's own record is used. The modules'
// accessors (Analysis(), Settings(), CatalogueDbGlobals(), ClientIndex(), FunVarStore(),
// FunctionRows(), ParamCodeTables(), ReportHeader()) read the installed record.
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/FunctionRows.h"
#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/RegistrySettings.h"
#include "analysis/foundation/ReportHeaderValues.h"

namespace analysis {

struct FoundationState {
    // One tool call: made new by the root's Reset() at the start of every export.
    AnalysisState analysis;            // the work list, the total, the working record
    FunVarStoreState formulaVariables; // the variables of the analysis run

    // The library's life: kept by Reset() until something replaces them.
    SettingsGlobals settings;            // ProfitPercent
    CatalogueDbState catalogueDb;        // open from the window's load to its unload
    ClientIndexGlobals clientIndex;      // CurrentClientSerial; the database while the window is up
    FunctionRowsState functionRows;      // the formula rows loaded last
    ParamCodeTablesData paramCodeTables; // filled once by InitParamTables
    ReportHeaderValues reportHeader;     // the texts the window leaves for the outputs
};

// The installed record, or the library's own.
FoundationState& Foundation();
// Installs a record (not owned); nullptr goes back to the library's own.
void InstallFoundationState(FoundationState* state);

} // namespace analysis
