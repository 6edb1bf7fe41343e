/*
 * Wraps an SQLite connection held through a shared DbConnection. Single statements go through
 * PrepareOne and are then read by OpenRecordset or stepped by Execute. Scripts run statement by
 * statement inside one savepoint, and BeginTrans, CommitTrans and Rollback nest numbered
 * savepoints. The transaction depth and the change counter sit on the DbConnection, so Database
 * objects built on the same connection see the same values. Each call that can fail stores its
 * failure text in lastError_ and clears it on success. RollbackSavepoint and ReleaseSavepoint end
 * savepoints so that a failed release does not leave an open transaction.
 */
#include "platform/db/Database.h"

#include <sqlite3.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/db/DbConnection.h"
#include "platform/db/DbStatement.h"
#include "platform/text/Utf8.h"

namespace morvi {

namespace {

// Owns a prepared statement.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // sqlite3_finalize accepts a null statement, so a Statement whose prepare failed or found
    // nothing to run is destroyed without harm.
    ~Statement() { sqlite3_finalize(stmt); }
};

// Limits the SQL quoted in messages: a 400-byte statement is trimmed, cut to its first 300 bytes
// and followed by "...".
std::string Shorten(std::string_view sql) {
    constexpr std::size_t limit = 300;
    std::string text = Trim(std::string(sql));
    if (text.size() > limit) {
        text.resize(limit);
        text += "...";
    }
    return text;
}

// The engine's message comes first, then the shortened SQL in parentheses.
std::string SqlFailure(sqlite3* db, std::string_view sql) {
    return std::string(sqlite3_errmsg(db)) + " (in: " + Shorten(sql) + ")";
}

// The statement text without leading blanks and comments.
std::string_view SkipBlanksAndComments(std::string_view sql) {
    // Loops because blanks and comments may alternate. A line comment is cut up to its newline,
    // which the next pass skips, and an unclosed block comment leaves nothing.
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
    // Example: "  ; -- note\n ;" loses its blanks, the first ";", the comment and the second ";",
    // so nothing is left and the answer is false.
    for (sql = SkipBlanksAndComments(sql); !sql.empty() && sql.front() == ';';
         sql = SkipBlanksAndComments(sql))
        sql.remove_prefix(1);
    return !sql.empty();
}

// The words of a statement in upper case, up to its ";"; a quoted name ("a b", `a b`, [a b])
// is one word, without its quotes.
std::vector<std::string> StatementWords(std::string_view statement) {
    std::string_view text = SkipBlanksAndComments(statement);
    std::vector<std::string> words;
    for (;;) {
        std::size_t start = text.find_first_not_of(" \t\r\n");
        if (start == std::string_view::npos || text[start] == ';')
            return words;
        text.remove_prefix(start);
        char open = text.front();
        std::size_t end = 0;
        // Example: RELEASE SAVEPOINT "sp 1"; gives RELEASE, SAVEPOINT and the folded sp 1. A quote
        // with no closing mark makes the rest of the text one word.
        if (open == '"' || open == '`' || open == '[') {
            std::size_t close = text.find(open == '[' ? ']' : open, 1);
            end = close == std::string_view::npos ? text.size() : close + 1;
            words.push_back(FoldCase(text.substr(1, std::min(close, text.size()) - 1)));
        } else {
            end = std::min(text.find_first_of(" \t\r\n;"), text.size());
            words.push_back(FoldCase(text.substr(0, end)));
        }
        text.remove_prefix(end);
    }
}

enum class ScriptStep { Run, Skip, Refuse };

// What a statement of a script does to the script's transaction. BEGIN, COMMIT, END and
// ROLLBACK are skipped: the whole script is one transaction already. The script's own
// savepoints work as usual, but RELEASE or ROLLBACK TO may only name one that the script
// opened itself (`opened`, in order), so that no statement of it ends its transaction early.
ScriptStep ScriptStatementStep(std::string_view statement, std::vector<std::string>& opened) {
    std::vector<std::string> words = StatementWords(statement);
    if (words.empty())
        return ScriptStep::Run;
    // Dropping TRANSACTION everywhere lets BEGIN TRANSACTION, COMMIT TRANSACTION and ROLLBACK
    // TRANSACTION TO x take the same cases as their short forms.
    std::erase(words, "TRANSACTION");
    const std::string first = words.front();
    if (first == "BEGIN" || first == "COMMIT" || first == "END")
        return ScriptStep::Skip;
    // Only the plain form SAVEPOINT name records a name, which a later RELEASE or ROLLBACK TO is
    // matched against.
    if (first == "SAVEPOINT" && words.size() == 2) {
        opened.push_back(words[1]);
        return ScriptStep::Run;
    }
    bool release = first == "RELEASE";
    bool rollbackTo = first == "ROLLBACK" && words.size() > 1 && words[1] == "TO";
    // A bare ROLLBACK would end the whole script transaction, so it is skipped like COMMIT.
    if (first == "ROLLBACK" && !rollbackTo)
        return ScriptStep::Skip;
    if (!release && !rollbackTo)
        return ScriptStep::Run;
    // Once SAVEPOINT is dropped, RELEASE x must be two words and ROLLBACK TO x three, and the name
    // is searched from the newest opened savepoint backwards.
    std::erase(words, "SAVEPOINT");
    std::string name = words.back();
    auto found = std::find(opened.rbegin(), opened.rend(), name);
    // Example: with a, b, c opened, RELEASE b finds b; found.base() points just past b, so the
    // erase starts at b and leaves a. ROLLBACK TO b erases from c and leaves a and b.
    if (words.size() != (release ? 2U : 3U) || found == opened.rend())
        return ScriptStep::Refuse;
    // RELEASE ends that savepoint and those opened after it; ROLLBACK TO keeps it.
    opened.erase(release ? std::prev(found.base()) : found.base(), opened.end());
    return ScriptStep::Run;
}

// Runs SQL with no row callback and no error text; callers read sqlite3_errmsg when they need the
// reason.
bool Exec(sqlite3* db, const std::string& sql) {
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Undoes the work of the savepoint and ends it; the outermost one ends the transaction.
bool RollbackSavepoint(sqlite3* db, const std::string& name, bool outermost) {
    // The outermost ROLLBACK also counts as done when the connection is already in autocommit,
    // that is, when the engine ended the transaction itself. For an inner savepoint, ROLLBACK TO
    // keeps it open, so RELEASE must follow to end it.
    if (outermost)
        return Exec(db, "ROLLBACK") || sqlite3_get_autocommit(db) != 0;
    return Exec(db, "ROLLBACK TO " + name) && Exec(db, "RELEASE " + name);
}

// Ends the savepoint, keeping its work: in the transaction around it, or in the database file
// when it is the outermost one. When that is refused (another process holds a lock past the
// busy timeout) the savepoint's work is rolled back and, for the outermost one, the
// transaction ends: the connection is never left in a transaction that nobody will end. ""
// or the failure in words.
std::string ReleaseSavepoint(sqlite3* db, const std::string& name, bool outermost) {
    const std::string release = "RELEASE " + name;
    if (Exec(db, release))
        return {};
    // The message is taken before the rollback, which could replace the connection's error
    // message.
    std::string error = SqlFailure(db, release);
    // The rollback's own result is not checked; the release failure is what the caller gets.
    RollbackSavepoint(db, name, outermost);
    return "Δεν αποθηκεύτηκε τίποτα, η εργασία αναιρέθηκε: " + error;
}

// Prepares one statement with its parameters bound; "" or the failure in words.
std::string PrepareOne(sqlite3* db, std::string_view sql, const DbParams& params, Statement& st) {
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &st.stmt, &tail) !=
        SQLITE_OK)
        return SqlFailure(db, sql);
    // sqlite3_prepare_v2 succeeds with a null statement when the text holds only blanks or
    // comments.
    if (st.stmt == nullptr)
        return "No statement to run.";
    // tail points just past the first statement; any further statement is refused rather than
    // silently dropped.
    std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    if (HasStatement(rest))
        return "Only one statement can be run at a time; use RunScript (in: " + Shorten(sql) + ")";
    // The parameter count SQLite reports must equal the values given: "a = ? AND b = ?" with one
    // value is refused before binding.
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

// Shares an existing connection, so this object sees the same transaction depth and change counter
// as the others on it.
Database::Database(std::shared_ptr<DbConnection> connection) : connection_(std::move(connection)) {}

bool Database::Open(const std::string& path, bool readOnly) {
    auto connection = std::make_shared<DbConnection>();
    std::string error;
    // The old connection is closed before the new one is tried, so a failed Open leaves this
    // object closed, not still on its previous file.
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
    // Differs from Open only by asking for a writable connection with the third DbConnection::Open
    // argument set, which Open passes as false.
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
    // With no connection a static empty string is returned, so the reference stays valid.
    return connection_ ? connection_->Path() : none;
}

bool Database::Fail(const std::string& error) {
    lastError_ = error;
    return false;
}

bool Database::RequireOpen() {
    if (IsOpen())
        return true;
    return Fail("Η βάση δεδομένων δεν είναι ανοιχτή.");
}

std::optional<Recordset> Database::OpenRecordset(std::string_view sql, const DbParams& params) {
    if (!RequireOpen())
        return std::nullopt;
    sqlite3* db = connection_->Handle();
    Statement st;
    // Any PrepareOne failure (bad SQL, more than one statement, wrong parameter count) ends here
    // with nothing read.
    if (std::string error = PrepareOne(db, sql, params, st); !error.empty()) {
        Fail(error);
        return std::nullopt;
    }
    std::string error;
    std::optional<Recordset> rows = ReadRows(db, st.stmt, error);
    if (!rows) {
        // A ReadRows failure while stepping gets the shortened SQL added to its message.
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
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be kept and reused. On failure the
    // partial statement is finalized, and the query holds only the SQL and the error text.
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &stmt, &tail) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Fail(SqlFailure(db, sql));
        query.lastError_ = lastError_;
        return query;
    }
    std::string_view rest(tail, static_cast<std::size_t>(sql.data() + sql.size() - tail));
    // Null means only blanks or comments; a second statement after the first is refused as in
    // PrepareOne.
    if (stmt == nullptr || HasStatement(rest)) {
        sqlite3_finalize(stmt);
        Fail("Exactly one statement can be prepared (in: " + Shorten(sql) + ")");
        query.lastError_ = lastError_;
        return query;
    }
    // The query takes its own share of the connection, which keeps the DbConnection object alive
    // while the query holds it.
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
    // The counter is raised before stepping, so a write that then fails still counts; read-only
    // statements never count.
    if (!sqlite3_stmt_readonly(st.stmt))
        ++connection_->changeCount;
    int rc = SQLITE_ROW;
    // Any rows a statement yields are stepped past and dropped, so it runs to its end.
    while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        Fail(SqlFailure(db, sql));
        return -1;
    }
    lastError_.clear();
    // Answers -1 on failure, 0 for a read-only statement, and otherwise the row count
    // sqlite3_changes64 reports for this statement.
    return sqlite3_stmt_readonly(st.stmt) ? 0 : static_cast<long long>(sqlite3_changes64(db));
}

bool Database::RunScript(std::string_view sqlText) {
    if (!RequireOpen())
        return false;
    sqlite3* db = connection_->Handle();
    // Raised even when the script then fails or changes nothing.
    ++connection_->changeCount;
    const std::string savepoint = "morvi_script";
    // Read before the savepoint opens: with no transaction open, the script's savepoint is the
    // outermost one, and releasing it commits to the file.
    const bool outermost = sqlite3_get_autocommit(db) != 0;
    if (!Exec(db, "SAVEPOINT " + savepoint))
        return Fail(sqlite3_errmsg(db));
    std::vector<std::string> opened;
    const char* next = sqlText.data();
    const char* end = sqlText.data() + sqlText.size();
    std::string error;
    // Each pass prepares the next statement from where the last one ended, and only after the
    // earlier ones ran, so a later statement may use a table an earlier one created.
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
        // Trailing blanks or comments give no statement and are passed over.
        if (st.stmt == nullptr)
            continue;
        ScriptStep step = ScriptStatementStep(statement, opened);
        // Skipped statements are prepared but never stepped.
        if (step == ScriptStep::Skip)
            continue;
        if (step == ScriptStep::Refuse) {
            error =
                "A script can only end a savepoint it opened itself (in: " + Shorten(statement) +
                ")";
            break;
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(st.stmt)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            error = SqlFailure(db, statement);
    }
    // An error rolls back the savepoint and undoes the whole script. Without one the savepoint is
    // released, and a refused release also undoes the work.
    if (error.empty())
        error = ReleaseSavepoint(db, savepoint, outermost);
    else
        RollbackSavepoint(db, savepoint, outermost);
    if (!error.empty())
        return Fail(error);
    lastError_.clear();
    return true;
}

bool Database::RunScriptFile(const std::string& scriptPath) {
    std::ifstream in(scriptPath, std::ios::binary);
    if (!in)
        return Fail("Το σενάριο «" + scriptPath + "» δεν διαβάζεται.");
    // The whole file is read as raw bytes, and binary mode keeps its line ends unchanged.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return Fail("Το σενάριο «" + scriptPath + "» δεν διαβάζεται.");
    return RunScript(text);
}

std::int64_t Database::LastInsertId() const {
    // 0 when closed; otherwise the row id of the latest insert on the shared connection.
    return IsOpen() ? sqlite3_last_insert_rowid(connection_->Handle()) : 0;
}

bool Database::BeginTrans() {
    if (!RequireOpen())
        return false;
    // Depth 0 opens morvi_trans1 and depth 1 opens morvi_trans2, so each BeginTrans has its own
    // name to release or roll back.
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
    ++connection_->changeCount; // a refused commit rolls back
    if (sqlite3_get_autocommit(db) != 0) {
        // The engine has ended the transaction itself after a failure: nothing to commit.
        connection_->transactionDepth = 0;
        return Fail("Η συναλλαγή αναιρέθηκε μετά από σφάλμα· δεν καταχωρίστηκε τίποτα.");
    }
    // The depth drops before the release, so a failed release, which rolls that savepoint back,
    // still leaves the depth matching the savepoints open.
    connection_->transactionDepth = depth - 1;
    // Only depth 1 is outermost: its release commits to the file, and a refused release rolls the
    // whole transaction back.
    std::string error = ReleaseSavepoint(db, "morvi_trans" + std::to_string(depth), depth == 1);
    if (!error.empty())
        return Fail(error);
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
    ++connection_->changeCount;
    connection_->transactionDepth = depth - 1;
    // When the engine has already ended the transaction, nothing is left to undo, so the depth is
    // cleared and the rollback counts as done.
    if (sqlite3_get_autocommit(db) != 0) {
        connection_->transactionDepth = 0;
        lastError_.clear();
        return true;
    }
    std::string name = "morvi_trans" + std::to_string(depth);
    // Depth 1 rolls back the whole transaction; deeper levels undo and end only their own
    // savepoint.
    if (!RollbackSavepoint(db, name, depth == 1))
        return Fail(SqlFailure(db, "ROLLBACK TO " + name));
    lastError_.clear();
    return true;
}

void Database::SetBusyTimeout(int milliseconds) {
    // Has no effect while closed, and the timeout is not kept for a later Open.
    if (IsOpen())
        sqlite3_busy_timeout(connection_->Handle(), milliseconds);
}

int Database::TransactionDepth() const {
    return IsOpen() ? connection_->transactionDepth : 0;
}

bool Database::TableExists(std::string_view name) {
    auto rs =
        OpenRecordset("SELECT name FROM sqlite_master WHERE type IN ('table', 'view') AND name = ? "
                      "COLLATE NOCASE",
                      {std::string(name)});
    // Tables and views match by name ignoring ASCII case. The answer is also false when the query
    // fails, with lastError_ set by OpenRecordset.
    return rs && rs->RecordCount() > 0;
}

} // namespace morvi
