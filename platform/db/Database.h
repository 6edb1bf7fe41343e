#pragma once
// A database of the system: an SQLite file under the name the system gives it
// (files/QuellDB2.mdb, files/prndb.mdb, ...), reached as the original code reached its
// databases. Open one through a Workspace (Workspace.h) or directly with Open.
//
// Failures never throw: an operation answers its error value (false, -1, no recordset) and
// LastError() tells why in words ("" after a success). Values from outside always go in as
// "?" parameters, never into the statement text.
//
// Every connection compares text without regard to letter case, Greek included: the NOCASE
// collation (which the schemas give their text columns) is replaced by one that folds Greek
// as well, so "=", ORDER BY, DISTINCT and GROUP BY on such columns ignore case; LIKE follows
// JetLike.h (% _ [set], "\" escape, case ignored). Note: an index on a NOCASE column holding
// non-ASCII text must have been built through this layer (or rebuilt with "REINDEX NOCASE"):
// the sqlite3 program orders such an index by SQLite's own ASCII-only rule.
//
// Every connection also knows CSng(x): a number as the Single it is read into, at that
// Single's decimal value (SingleDecimalOf of platform/numbers): CSng(33.333333333) is 33.33333
// and CSng(1.7999999523162842) is 1.8; Null, a text or a blob stays as it is. A column the
// system reads as a Single is compared, listed and grouped through it, on both sides, so that
// a file holding more digits than a Single keeps matching:
//   "... WHERE CSng(TOBJ_L)=CSng(?)", {length}      "SELECT DISTINCT CSng(TOBJ_L) AS TOBJ_L ..."
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db/DbValue.h"
#include "platform/db/PreparedQuery.h"
#include "platform/db/Recordset.h"

namespace morvi {

class DbConnection;

class Database {
public:
    Database();
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens an existing database file. A missing file, a folder or a file that is no
    // database fails with a clear LastError(). readOnly: every write is refused.
    bool Open(const std::string& path, bool readOnly = false);
    // Makes a new, empty database file; fails when the file exists already.
    bool Create(const std::string& path);
    // Closes the database (uncommitted work is rolled back). Recordsets already read stay.
    void Close();
    bool IsOpen() const;
    bool ReadOnly() const;
    const std::string& Path() const;

    // Runs a query and reads all its rows. No value on failure (see LastError()).
    std::optional<Recordset> OpenRecordset(std::string_view sql, const DbParams& params = {});
    // Prepares one query to be run many times (PreparedQuery.h). On failure the query is not
    // prepared and both its LastError() and this database's tell why.
    PreparedQuery Prepare(std::string_view sql);
    // Runs one statement; answers the number of rows it changed, or -1 on failure.
    long long Execute(std::string_view sql, const DbParams& params = {});
    // Runs the statements of a script (a schema file) in order, as one transaction: on
    // failure nothing of it stays. BEGIN/COMMIT/END/ROLLBACK statements in the script are
    // skipped (the whole script is one transaction already); its own SAVEPOINTs work, and a
    // RELEASE or ROLLBACK TO naming a savepoint it did not open fails the script. No
    // parameters.
    bool RunScript(std::string_view sqlText);
    // RunScript on the text of a file (UTF-8); an unreadable file is a failure too.
    bool RunScriptFile(const std::string& scriptPath);
    // Row id of the last row inserted (the value of an INTEGER PRIMARY KEY column).
    std::int64_t LastInsertId() const;

    // Transactions, nested as in the original engine: every BeginTrans is ended by one
    // CommitTrans or Rollback; a Rollback undoes what was done since its BeginTrans. A commit
    // that the engine refuses (another process reading past the busy timeout) fails and rolls
    // its work back: the transaction has ended and the connection is ready for the next.
    bool BeginTrans();
    bool CommitTrans();
    bool Rollback();
    int TransactionDepth() const;
    // How long a statement waits for a lock that another connection holds before it fails;
    // 5 seconds unless set.
    void SetBusyTimeout(int milliseconds);

    // Whether a table or view of that name exists (letter case ignored).
    bool TableExists(std::string_view name);

    const std::string& LastError() const { return lastError_; }

private:
    friend class Workspace;
    explicit Database(std::shared_ptr<DbConnection> connection);
    bool RequireOpen();
    bool Fail(const std::string& error);

    std::shared_ptr<DbConnection> connection_;
    std::string lastError_;
};

} // namespace morvi
