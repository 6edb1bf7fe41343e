#pragma once
// The print database files\prndb.mdb of the data-files folder (DataFolders): the analysis
// writes its print table prn1 there and reads the wardrobes' parts from TimObjs. The system
// never creates it; it ships with both tables.
#include <optional>
#include <string>

#include "platform/db/Database.h"

namespace morvi {

inline constexpr const char* kPrintDbFileName = "prndb.mdb";

// The print database's path as a Windows-style text: the data-files folder and "prndb.mdb".
std::string PrintDatabasePath();

// Opens the print database (for writing unless readOnly). None when it cannot be opened, with
// the reason for the user in `error`, naming the file.
std::optional<Database> OpenPrintDatabase(bool readOnly, std::string& error);

} // namespace morvi
