#include "Database.h"

#include <sqlite3.h>

#include <fstream>
#include <iterator>

#include "DbConnection.h"
#include "DbStatement.h"
#include "platform/text/Utf8.h"

namespace {

// Owns a prepared statement.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

std::string Shorten(std::string_view sql) {
    constexpr std::size_t limit = 300;
    std::string text = Trim(std::string(sql));
    if (text.size() > limit) {
        text.resize(limit);
        text += "...";
    }
    return text;
}

std::string SqlFailure(sqlite3* db, std::string_view sql) {
    return std::string(sqlite3_errmsg(db)) + " (in: " + Shorten(sql) + ")";
}

// The statement text without leading blanks and comments.
std::string_view SkipBlanksAndComments(std::string_view sql) {
    for (;;) {
        std::size_t start = sql.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos)
            return {};
        sql.remove_prefix(start);
        if (sql.substr(0, 2) == "--") {
            std::size_t end = sql.find('\n');
            sql = end == std::string_view::npos ? std::string_view() : sql.substr(end);
        } else if (sql.substr(0, 2) == "/*") {
            std::size_t end = sql.find("*/");
            sql = end == std::string_view::npos ? std::string_view() : sql.substr(end + 2);
        } else {
            return sql;
        }
    }
}

// Whether anything but blanks, comments and semicolons is left.
bool HasStatement(std::string_view sql) {
    for (sql = SkipBlanksAndComments(sql); !sql.empty() && sql.front() == ';';
         sql = SkipBlanksAndComments(sql))
        sql.remove_prefix(1);
    return !sql.empty();
}

// BEGIN, COMMIT, END or ROLLBACK (not ROLLBACK TO a savepoint).
bool IsTransactionControl(std::string_view statement) {
    std::string_view text = SkipBlanksAndComments(statement);
    std::size_t end = text.find_first_of(" \t\r\n;");
    std::string first(text.substr(0, end));
    if (EqualsNoCase(first, "BEGIN") || EqualsNoCase(first, "COMMIT") || EqualsNoCase(first, "END"))
        return true;
    if (!EqualsNoCase(first, "ROLLBACK"))
        return false;
    std::string rest = FoldCase(text.substr(end == std::string_view::npos ? text.size() : end));
    return rest.find(" TO ") == std::string::npos;
}

// Prepares one statement with its parameters bound; "" or the failure in words.
std::string PrepareOne(sqlite3* db, std::string_view sql, const DbParams& params, Statement& st) {
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st.stmt, &tail) !=
        SQLITE_OK)
        return SqlFailure(db, sql);
    if (st.stmt == nullptr)
        return "No statement to run.";
    std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (HasStatement(rest))
        return "Only one statement can be run at a time; use RunScript (in: " + Shorten(sql) + ")";
    int expected = sqlite3_bind_parameter_count(st.stmt);
    if (expected != static_cast<int>(params.size()))
        return "The statement takes " + std::to_string(expected) + " parameters, " +
               std::to_string(params.size()) + " were given (in: " + Shorten(sql) + ")";
    if (!BindParams(st.stmt, params))
        return SqlFailure(db, sql);
    return std::string();
}

} // namespace

Database::Database() = default;
Database::~Database() = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

Database::Database(std::shared_ptr<DbConnection> connection) : connection_(std::move(connection)) {}

bool Database::Open(const std::string& path, bool readOnly) {
    auto connection = std::make_shared<DbConnection>();
    std::string error;
    Close();
    if (!connection->Open(path, readOnly, false, error))
        return Fail(error);
    connection_ = std::move(connection);
    lastError_.clear();
    return true;
}

bool Database::Create(const std::string& path) {
    auto connection = std::make_shared<DbConnection>();
    std::string error;
    Close();
    if (!connection->Open(path, false, true, error))
        return Fail(error);
    connection_ = std::move(connection);
    lastError_.clear();
    return true;
}

void Database::Close() {
    if (connection_)
        connection_->Close();
    connection_.reset();
}

bool Database::IsOpen() const {
    return connection_ && connection_->IsOpen();
}

bool Database::ReadOnly() const {
    return IsOpen() && connection_->ReadOnly();
}

const std::string& Database::Path() const {
    static const std::string none;
    return connection_ ? connection_->Path() : none;
}

bool Database::Fail(const std::string& error) {
    lastError_ = error;
    return false;
}

bool Database::RequireOpen() {
    if (IsOpen())
        return true;
    return Fail("The database is not open.");
}

std::optional<Recordset> Database::OpenRecordset(std::string_view sql, const DbParams& params) {
    if (!RequireOpen())
        return std::nullopt;
    sqlite3* db = connection_->Handle();
    Statement st;
    if (std::string error = PrepareOne(db, sql, params, st); !error.empty()) {
        Fail(error);
        return std::nullopt;
    }
    std::string error;
    std::optional<Recordset> rows = ReadRows(db, st.stmt, error);
    if (!rows) {
        Fail(error + " (in: " + Shorten(sql) + ")");
        return std::nullopt;
    }
    lastError_.clear();
    return rows;
}

PreparedQuery Database::Prepare(std::string_view sql) {
    PreparedQuery query;
    query.sql_ = std::string(sql);
    if (!RequireOpen()) {
        query.lastError_ = lastError_;
        return query;
    }
    sqlite3* db = connection_->Handle();
    const char* tail = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, &tail) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Fail(SqlFailure(db, sql));
        query.lastError_ = lastError_;
        return query;
    }
    std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (stmt == nullptr || HasStatement(rest)) {
        sqlite3_finalize(stmt);
        Fail("Exactly one statement can be prepared (in: " + Shorten(sql) + ")");
        query.lastError_ = lastError_;
        return query;
    }
    query.connection_ = connection_;
    query.handle_ = db;
    query.stmt_ = stmt;
    lastError_.clear();
    return query;
}

long long Database::Execute(std::string_view sql, const DbParams& params) {
    if (!RequireOpen())
        return -1;
    sqlite3* db = connection_->Handle();
    Statement st;
    if (std::string error = PrepareOne(db, sql, params, st); !error.empty()) {
        Fail(error);
        return -1;
    }
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        Fail(SqlFailure(db, sql));
        return -1;
    }
    lastError_.clear();
    return sqlite3_stmt_readonly(st.stmt) ? 0 : static_cast<long long>(sqlite3_changes64(db));
}

bool Database::RunScript(std::string_view sqlText) {
    if (!RequireOpen())
        return false;
    sqlite3* db = connection_->Handle();
    if (sqlite3_exec(db, "SAVEPOINT morvi_script", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(sqlite3_errmsg(db));
    const char* next = sqlText.data();
    const char* end = sqlText.data() + sqlText.size();
    std::string error;
    while (next < end && error.empty()) {
        Statement st;
        const char* tail = nullptr;
        std::string_view current(next, static_cast<std::size_t>(end - next));
        if (sqlite3_prepare_v2(db, next, static_cast<int>(end - next), &st.stmt, &tail) !=
            SQLITE_OK) {
            error = SqlFailure(db, current.substr(0, current.find(';')));
            break;
        }
        std::string_view statement(next, static_cast<std::size_t>(tail - next));
        next = tail;
        if (st.stmt == nullptr || IsTransactionControl(statement))
            continue;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            error = SqlFailure(db, statement);
    }
    if (!error.empty()) {
        sqlite3_exec(db, "ROLLBACK TO morvi_script", nullptr, nullptr, nullptr);
        sqlite3_exec(db, "RELEASE morvi_script", nullptr, nullptr, nullptr);
        return Fail(error);
    }
    if (sqlite3_exec(db, "RELEASE morvi_script", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(sqlite3_errmsg(db));
    lastError_.clear();
    return true;
}

bool Database::RunScriptFile(const std::string& scriptPath) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in)
        return Fail("Cannot read the script \"" + scriptPath + "\".");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Fail("Cannot read the script \"" + scriptPath + "\".");
    return RunScript(text);
}

std::int64_t Database::LastInsertId() const {
    return IsOpen() ? sqlite3_last_insert_rowid(connection_->Handle()) : 0;
}

bool Database::BeginTrans() {
    if (!RequireOpen())
        return false;
    int depth = connection_->transactionDepth + 1;
    std::string sql = "SAVEPOINT morvi_trans" + std::to_string(depth);
    if (sqlite3_exec(connection_->Handle(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(SqlFailure(connection_->Handle(), sql));
    connection_->transactionDepth = depth;
    lastError_.clear();
    return true;
}

bool Database::CommitTrans() {
    if (!RequireOpen())
        return false;
    int depth = connection_->transactionDepth;
    if (depth == 0)
        return Fail("CommitTrans without BeginTrans.");
    sqlite3* db = connection_->Handle();
    if (sqlite3_get_autocommit(db) != 0) {
        // The engine has ended the transaction itself after a failure: nothing to commit.
        connection_->transactionDepth = 0;
        return Fail("The transaction was rolled back after a failure; nothing was committed.");
    }
    std::string sql = "RELEASE morvi_trans" + std::to_string(depth);
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(SqlFailure(db, sql));
    connection_->transactionDepth = depth - 1;
    lastError_.clear();
    return true;
}

bool Database::Rollback() {
    if (!RequireOpen())
        return false;
    int depth = connection_->transactionDepth;
    if (depth == 0)
        return Fail("Rollback without BeginTrans.");
    sqlite3* db = connection_->Handle();
    connection_->transactionDepth = depth - 1;
    if (sqlite3_get_autocommit(db) != 0) {
        connection_->transactionDepth = 0;
        lastError_.clear();
        return true;
    }
    std::string name = "morvi_trans" + std::to_string(depth);
    std::string rollback = "ROLLBACK TO " + name;
    std::string release = "RELEASE " + name;
    if (sqlite3_exec(db, rollback.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, release.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return Fail(SqlFailure(db, rollback));
    lastError_.clear();
    return true;
}

int Database::TransactionDepth() const {
    return IsOpen() ? connection_->transactionDepth : 0;
}

bool Database::TableExists(std::string_view name) {
    auto rs =
        OpenRecordset("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                      "COLLATE NOCASE",
                      {std::string(name)});
    return rs && rs->RecordCount() > 0;
}
