#pragma once

namespace morvi {

// One transaction on a database for the life of this object: it begins when made, and is
// rolled back when the object ends without Commit, so that a write of several rows that fails
// half way leaves the tables as they were.
//
//     DbTransaction trans(db);
//     if (!trans.Active()) ...report db.LastError()...
//     for (...) if (db.Execute(sql, {...}) < 0) return false;   // rolled back here
//     return trans.Commit();
class Database;

class DbTransaction {
public:
    explicit DbTransaction(Database& db);
    ~DbTransaction();
    DbTransaction(const DbTransaction&) = delete;
    DbTransaction& operator=(const DbTransaction&) = delete;

    // Whether the transaction began and has not ended yet.
    bool Active() const { return active_; }
    bool Commit();
    bool Rollback();

private:
    Database& db_;
    bool active_ = false;
};

} // namespace morvi
