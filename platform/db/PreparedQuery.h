#pragma once
// A query prepared once on an open database and run again and again with other parameters
// (Database::Prepare): every run binds its values to the "?" of the statement and reads all the
// rows, as Database::OpenRecordset does, without compiling the statement anew.
//
// The query keeps its database's connection alive but does not keep it open: once the database
// is closed, a run fails with a clear LastError(). Failures never throw.
//
// A query may keep its answers (KeepAnswers): the rows of each run are kept by the values it was
// run with, and a later run with the same values hands out the same rows, shared and read-only,
// without reading the database. The kept answers are dropped as soon as anything is written,
// rolled back or run as a script through the same connection, when the database is closed, and
// with the query itself. Writes made through another connection are not seen: keep answers only
// of a database that nothing else writes while they are kept.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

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

    // Whether runs keep their answers from now on; false drops what is kept.
    void KeepAnswers(bool keep);
    // How many runs read the database since the query was prepared (a kept answer handed out
    // again is not counted).
    long long ReadCount() const { return readCount_; }

    const std::string& LastError() const { return lastError_; }

private:
    friend class Database;
    void Finalize();
    std::optional<Recordset> Fail(const std::string& error);
    std::optional<Recordset> Read(const DbParams& params);

    std::shared_ptr<DbConnection> connection_;
    sqlite3* handle_ = nullptr; // the connection the statement was prepared on
    sqlite3_stmt* stmt_ = nullptr;
    std::string sql_;
    std::string lastError_;
    long long readCount_ = 0;
    bool keepAnswers_ = false;
    std::uint64_t keptAtChange_ = 0; // the connection's changeCount when the answers were kept
    std::unordered_map<std::string, Recordset> kept_; // by the values' key (AnswerKey)
};

} // namespace morvi
