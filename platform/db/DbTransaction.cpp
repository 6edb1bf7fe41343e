/*
 * Ties one BeginTrans to this object's life; active_ tells whether it began and has not ended yet.
 */
#include "platform/db/DbTransaction.h"

#include "platform/db/Database.h"

namespace morvi {

DbTransaction::DbTransaction(Database& db) : db_(db), active_(db.BeginTrans()) {}

DbTransaction::~DbTransaction() {
    if (active_)
        db_.Rollback();
}

bool DbTransaction::Commit() {
    if (!active_)
        return false;
    // Cleared before committing, so that the destructor never rolls back a transaction that a
    // refused commit has already ended.
    active_ = false;
    return db_.CommitTrans();
}

bool DbTransaction::Rollback() {
    if (!active_)
        return false;
    active_ = false;
    return db_.Rollback();
}

} // namespace morvi
