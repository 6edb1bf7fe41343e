/*
 * Runs one prepared SQLite statement again and again. Open checks that the statement exists and
 * that its connection still has the handle it was prepared on, then either calls Read directly or,
 * when answers are kept, looks the rows up under a key built from the parameter values. Read
 * resets and binds the statement, raises the connection's shared changeCount for a statement that
 * is not read-only, and reads all rows through ReadRows. Kept answers hold only while
 * keptAtChange_ equals that changeCount. Moves hand the statement over and leave the source empty,
 * and Finalize releases the statement, the connection reference and the kept answers.
 */
#include "platform/db/PreparedQuery.h"

#include <sqlite3.h>

#include <utility>

#include "platform/db/DbConnection.h"
#include "platform/db/DbStatement.h"

namespace morvi {

PreparedQuery::~PreparedQuery() {
    Finalize();
}

namespace {

// The values as one text: each value's kind, then its bytes (a number's as stored), so that two
// lists give the same text exactly when their values are the same.
std::string AnswerKey(const DbParams& params) {
    std::string key;
    for (const DbValue& value : params) {
        // The tag is '0' plus the type's number, so values of different kinds never give the same
        // bytes.
        key.push_back(static_cast<char>('0' + static_cast<int>(value.Type())));
        switch (value.Type()) {
        case DbType::Null:
            break;
        case DbType::Long: {
            const std::int64_t number = value.AsLong();
            // The number's raw bytes in machine order; the key is only compared within this
            // process.
            key.append(reinterpret_cast<const char*>(&number), sizeof number);
            break;
        }
        case DbType::Double: {
            const double number = value.AsDouble();
            key.append(reinterpret_cast<const char*>(&number), sizeof number);
            break;
        }
        case DbType::Text: {
            const std::string text = value.AsText();
            const std::size_t size = text.size();
            // The length comes before the text, so ("ab","c") and ("a","bc") give different keys.
            key.append(reinterpret_cast<const char*>(&size), sizeof size);
            key += text;
            break;
        }
        }
    }
    return key;
}

} // namespace

// exchange leaves the source with null handles, so its destructor's Finalize frees nothing that
// this query now owns.
PreparedQuery::PreparedQuery(PreparedQuery&& other) noexcept
    : connection_(std::move(other.connection_)), handle_(std::exchange(other.handle_, nullptr)),
      stmt_(std::exchange(other.stmt_, nullptr)), sql_(std::move(other.sql_)),
      lastError_(std::move(other.lastError_)), readCount_(std::exchange(other.readCount_, 0)),
      keepAnswers_(std::exchange(other.keepAnswers_, false)),
      keptAtChange_(std::exchange(other.keptAtChange_, 0)), kept_(std::move(other.kept_)) {
    // A moved-from map is left in an unspecified state, so it is emptied explicitly.
    other.kept_.clear();
}

PreparedQuery& PreparedQuery::operator=(PreparedQuery&& other) noexcept {
    if (this != &other) {
        // Releases the statement this query held before taking the other's; otherwise it would
        // never be finalised.
        Finalize();
        connection_ = std::move(other.connection_);
        handle_ = std::exchange(other.handle_, nullptr);
        stmt_ = std::exchange(other.stmt_, nullptr);
        sql_ = std::move(other.sql_);
        lastError_ = std::move(other.lastError_);
        readCount_ = std::exchange(other.readCount_, 0);
        keepAnswers_ = std::exchange(other.keepAnswers_, false);
        keptAtChange_ = std::exchange(other.keptAtChange_, 0);
        kept_ = std::move(other.kept_);
        other.kept_.clear();
    }
    return *this;
}

void PreparedQuery::Finalize() {
    // A statement of a closed connection is finalised all the same: SQLite frees the closed
    // connection with its last statement.
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
    // With the statement and handle null, IsPrepared is false and Open fails as not prepared.
    handle_ = nullptr;
    connection_.reset();
    kept_.clear();
}

std::optional<Recordset> PreparedQuery::Fail(const std::string& error) {
    lastError_ = error + " (in: " + sql_ + ")";
    return std::nullopt;
}

void PreparedQuery::KeepAnswers(bool keep) {
    keepAnswers_ = keep;
    kept_.clear();
}

std::optional<Recordset> PreparedQuery::Open(const DbParams& params) {
    if (stmt_ == nullptr)
        return Fail("The query is not prepared.");
    // The handle differs once the database was closed, so the statement is refused rather than run
    // on a connection it no longer belongs to.
    if (!connection_ || connection_->Handle() != handle_)
        return Fail("Η βάση δεδομένων του ερωτήματος είναι κλειστή.");
    if (!keepAnswers_)
        return Read(params);
    // Any change since the answers were kept drops them all and restarts the count from now.
    if (keptAtChange_ != connection_->changeCount) {
        kept_.clear();
        keptAtChange_ = connection_->changeCount;
    }
    std::string key = AnswerKey(params);
    if (auto found = kept_.find(key); found != kept_.end()) {
        lastError_.clear();
        // Hands out a copy that shares the kept rows; ReadCount is not raised.
        return found->second;
    }
    std::optional<Recordset> rows = Read(params);
    // A query that writes changes what the kept answers were read from.
    if (rows && keptAtChange_ == connection_->changeCount)
        kept_.emplace(std::move(key), *rows);
    return rows;
}

// Binds the values, reads every row and counts the read.
std::optional<Recordset> PreparedQuery::Read(const DbParams& params) {
    // A statement that was stepped must be reset before it can be bound again, and clearing sets
    // any unbound parameter to NULL.
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
    const int expected = sqlite3_bind_parameter_count(stmt_);
    // Example: a statement with two "?" given three values fails here, before anything is bound.
    if (expected != static_cast<int>(params.size()))
        return Fail("The statement takes " + std::to_string(expected) + " parameters, " +
                    std::to_string(params.size()) + " were given");
    if (!BindParams(stmt_, params))
        return Fail(sqlite3_errmsg(handle_));
    // Raised before the rows are read, so even a failed write drops the kept answers.
    if (!sqlite3_stmt_readonly(stmt_))
        ++connection_->changeCount;
    ++readCount_;
    std::string error;
    std::optional<Recordset> rows = ReadRows(handle_, stmt_, error);
    // Reset again so the finished statement does not stay active between runs.
    sqlite3_reset(stmt_);
    if (!rows)
        return Fail(error);
    lastError_.clear();
    return rows;
}

} // namespace morvi
