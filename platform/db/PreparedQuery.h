#pragma once
// A query prepared once on an open database and run again and again with other parameters
// (Database::Prepare): every run binds its values to the "?" of the statement and reads all the
// rows, as Database::OpenRecordset does, without compiling the statement anew.
//
// The query keeps its database's connection alive but does not keep it open: once the database
// is closed, a run fails with a clear LastError(). Failures never throw.
#include <memory>
#include <optional>
#include <string>

#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morvi {

class DbConnection;

class PreparedQuery {
public:
    PreparedQuery() = default;
    ~PreparedQuery();
    PreparedQuery(PreparedQuery&& other) noexcept;
    PreparedQuery& operator=(PreparedQuery&& other) noexcept;
    PreparedQuery(const PreparedQuery&) = delete;
    PreparedQuery& operator=(const PreparedQuery&) = delete;

    // Whether the statement was prepared (see LastError() when not).
    bool IsPrepared() const { return stmt_ != nullptr; }
    // The statement's text, as given to Prepare.
    const std::string& Sql() const { return sql_; }

    // Runs the query with these values for its parameters and reads its rows. No value on
    // failure: not prepared, the database closed, the wrong number of values, or a failing step.
    std::optional<Recordset> Open(const DbParams& params);

    const std::string& LastError() const { return lastError_; }

private:
    friend class Database;
    void Finalize();
    std::optional<Recordset> Fail(const std::string& error);

    std::shared_ptr<DbConnection> connection_;
    sqlite3* handle_ = nullptr; // the connection the statement was prepared on
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::string lastError_;
};

} // namespace morvi
