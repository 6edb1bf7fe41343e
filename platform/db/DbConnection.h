#pragma once
// The open SQLite connection behind a Database, shared with the Workspace that opened it so
// that closing the workspace closes its databases. Internal to the database layer.
#include <cstdint>
#include <string>

struct sqlite3;

namespace morvi {

class DbConnection {
public:
    DbConnection() = default;
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Opens an existing database file (create: a new one, refused when the file exists) and
    // registers the text rules of JetLike.h and the function CSng (Database.h). On failure
    // error tells why and nothing stays open.
    bool Open(const std::string& path, bool readOnly, bool create, std::string& error);
    void Close();

    sqlite3* Handle() const { return db_; }
    bool IsOpen() const { return db_ != nullptr; }
    bool ReadOnly() const { return readOnly_; }
    const std::string& Path() const { return path_; }

    // Depth of BeginTrans calls not yet committed or rolled back.
    int transactionDepth = 0;
    // Counts what may have changed the data this connection reads: every statement that
    // writes, every script and rollback run on it, and its closing. Answers kept by a
    // PreparedQuery are valid while it stays the same.
    std::uint64_t changeCount = 0;

private:
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::string path_;
};

} // namespace morvi
