#pragma once
// A workspace of the original database engine: a name and a user under which databases are
// opened, and which closes every database opened in it when it closes.
//
// Passwords (the user's and the ";pwd=...;" of a connect string) are accepted and ignored:
// SQLite files carry none. They are never stored or written anywhere.
// Destroying a Workspace object without Close leaves its databases open (each Database
// object closes itself when it is destroyed).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/Database.h"

namespace morvi {

class DbConnection;

class Workspace {
public:
    explicit Workspace(std::string name, std::string user = "Admin",
                       std::string_view password = {});
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Opens an existing database file. When it fails, the database answers IsOpen() false
    // and its LastError() tells why; LastError() of the workspace too.
    Database OpenDatabase(const std::string& path, bool readOnly = false,
                          std::string_view connect = {});
    // Makes a new, empty database file (refused when the file exists) and opens it.
    Database CreateDatabase(const std::string& path, std::string_view connect = {});
    // Closes every database opened in this workspace that is still open.
    void Close();

    const std::string& Name() const { return name_; }
    const std::string& UserName() const { return user_; }
    const std::string& LastError() const { return lastError_; }

private:
    Database Track(Database db);

    std::string name_;
    std::string user_;
    std::vector<std::weak_ptr<DbConnection>> connections_;
    std::string lastError_;
};

} // namespace morvi
