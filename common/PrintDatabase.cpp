/*
 * Finds the print database under the data-files folder and opens it, turning a failed open into a
 * message for the user.
 */
#include "common/PrintDatabase.h"

#include "common/DataFolders.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"

namespace morvi {

std::string PrintDatabasePath() {
    return JoinWindowsPath(DataFolders().Files, kPrintDbFileName);
}

std::optional<Database> OpenPrintDatabase(bool readOnly, std::string& error) {
    const std::string path = PrintDatabasePath();
    Database db;
    // The Windows-style text becomes a local path only for the open; the message shows the path
    // through ShownPath and adds the database's own error.
    if (!db.Open(ToLocalPath(path).string(), readOnly)) {
        error = "Δεν ανοίγει η βάση εκτυπώσεων " + ShownPath(path) + ":\r" +
                CapitalizeFirst(db.LastError());
        return std::nullopt;
    }
    return db;
}

} // namespace morvi
