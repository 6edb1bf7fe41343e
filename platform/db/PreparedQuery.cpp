#include "platform/db/PreparedQuery.h"

#include <sqlite3.h>

#include <utility>

#include "platform/db/DbConnection.h"
#include "platform/db/DbStatement.h"

namespace morvi {

PreparedQuery::~PreparedQuery() {
    Finalize();
}

PreparedQuery::PreparedQuery(PreparedQuery&& other) noexcept
    : connection_(std::move(other.connection_)), handle_(std::exchange(other.handle_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)), sql_(std::move(other.sql_)),
      lastError_(std::move(other.lastError_)) {}

PreparedQuery& PreparedQuery::operator=(PreparedQuery&& other) noexcept {
    if (this != &other) {
        Finalize();
        connection_ = std::move(other.connection_);
        handle_ = std::exchange(other.handle_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        sql_ = std::move(other.sql_);
        lastError_ = std::move(other.lastError_);
    }
    return *this;
}

void PreparedQuery::Finalize() {
    // A statement of a closed connection is finalised all the same: SQLite frees the closed
    // connection with its last statement.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    handle_ = nullptr;
    connection_.reset();
}

std::optional<Recordset> PreparedQuery::Fail(const std::string& error) {
    lastError_ = error + " (in: " + sql_ + ")";
    return std::nullopt;
}

std::optional<Recordset> PreparedQuery::Open(const DbParams& params) {
    if (stmt_ == nullptr)
        return Fail("The query is not prepared.");
    if (!connection_ || connection_->Handle() != handle_)
        return Fail("The database of the query is closed.");
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    const int expected = sqlite3_bind_parameter_count(stmt_);
    if (expected != static_cast<int>(params.size()))
        return Fail("The statement takes " + std::to_string(expected) + " parameters, " +
                    std::to_string(params.size()) + " were given");
    if (!BindParams(stmt_, params))
        return Fail(sqlite3_errmsg(handle_));
    std::string error;
    std::optional<Recordset> rows = ReadRows(handle_, stmt_, error);
    sqlite3_reset(stmt_);
    if (!rows)
        return Fail(error);
    lastError_.clear();
    return rows;
}

} // namespace morvi
