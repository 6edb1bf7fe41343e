#pragma once
// The client index database archive\VordClientIDX.dom of the analysis plug-in, with its tables
// STOIXEIA (clients) and VERSION: created when missing, opened when the analysis window loads
// and closed when it unloads. No row of it is read or written after its creation. The module
// also keeps the slot of the current client.
//
// The database password is a setting: the registry value ClientIndexDbPassword under
// HKEY_CLASSES_ROOT\Software\Quellmar\Morvi7\Preferences (the same text creates and opens).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Workspace.h"

namespace analysis {

// Globals of this module. CurrentClientSerial lives as long as the library; the rest from the
// window's load to its unload.
struct ClientIndexGlobals {
    std::int16_t CurrentClientSerial = 0; // copied into every new work item
    int PendingClients = 0; // nothing adds one: the save of client analyses never runs
    std::unique_ptr<morvi::Workspace> workspace; // "wrkMain"
    morvi::Database database;                    // the open client index
    std::optional<morvi::Recordset> clients;     // "SELECT * FROM STOIXEIA", read by nothing
};
ClientIndexGlobals& ClientIndex();
void ResetClientIndex();

// The file name of the client index in the archive folder.
inline constexpr std::string_view kClientIndexFileName = "VordClientIDX.dom";

// The password setting; empty when it is not set.
std::string ClientIndexPassword();

// Creates the client index at path (a Windows-style path) with both tables and the one VERSION
// row "1.2", "QUELLMAR", as one transaction: on failure no file is left behind. False, with the
// reason in `error`, when it could not be made.
bool CreateClientIndexDb(std::string_view path, std::string* error = nullptr);

// Opens the client index of the archive folder (a Windows-style folder ending in "\"), creating
// it first when it is missing and then reporting the "*.dcl" client files of the folder. When
// the index cannot be made or opened, a message says so and nothing stays open: nothing of the
// analysis depends on it. Answers whether it is open.
bool OpenClientIndexDb(std::string_view archiveFolder);
// The same for the archive folder of DataFolders, as the analysis window's load calls it.
bool OpenClientIndexDb();

// Closes the database and then the workspace "wrkMain"; nothing when already closed.
void CloseClientIndexDb();

bool ClientIndexIsOpen();

// Saves the analyses of the pending clients: there never are any, so it returns at once.
void SaveAllClientAnalyses();

// Shows how many client files match the pattern: "Βρέθηκαν 2 αρχεία πελατών !", or
// "Δεν βρέθηκαν αρχεία πελατών !".
void ReportClientFiles(std::string_view pattern);

} // namespace analysis
