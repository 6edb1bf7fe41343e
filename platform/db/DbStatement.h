#pragma once
// Steps shared by the one-off statements of Database and the statements that PreparedQuery keeps:
// binding parameters and reading a query's rows. Internal to the database layer.
#include <optional>
#include <string>

#include "platform/db/DbValue.h"
#include "platform/db/Recordset.h"

struct sqlite3;
struct sqlite3_stmt;

namespace morvi {

// Binds the values to the statement's "?" parameters in order; false when SQLite refuses one.
bool BindParams(sqlite3_stmt* stmt, const DbParams& params);

// Steps the statement to its end and reads every row with the statement's column names. No
// value, with the failure in `error`, when a step fails; the statement is left stepped.
std::optional<Recordset> ReadRows(sqlite3* db, sqlite3_stmt* stmt, std::string& error);

} // namespace morvi
