#pragma once
// The state of the shared modules in one record. A plug-in's root owns one and installs it
// (InstallCommonState), so that each plug-in holds its own and resets it in one place; without
// a root (the stand-in host, tools, tests of the shared code) the library's own record is used.
// The modules' accessors (CatalogueLookups(), DataFolders(), HostCommands(),
// TransValueStream()) read the installed record.
#include "common/CatalogueLookups.h"
#include "common/DataFolders.h"
#include "common/HostCommands.h"
#include "common/TransValueStream.h"

namespace morvi {

struct CommonState {
    CatalogueLookupsState catalogueLookups; // the library's life: CurrentCatalogue
    DataFoldersState dataFolders;           // the library's life
    HostCommandsState hostCommands;         // the library's life: the host's command function
    TransValueStreamState transValueStream; // one tool call: the buffer being read or written
};

// The installed record, or the library's own.
CommonState& Common();
// Installs a record (not owned); nullptr goes back to the library's own.
void InstallCommonState(CommonState* state);

} // namespace morvi
