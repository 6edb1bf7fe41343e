/*
 * Converts between DbValue and SQLite for the one-off statements of Database and the statements
 * kept by PreparedQuery. BindParams fills a statement's parameters by position before it is
 * stepped. ReadRows then takes the column names, steps the statement to its end and builds a
 * Recordset from each row, or returns the SQLite error message.
 */
#include "platform/db/DbStatement.h"

#include <sqlite3.h>

#include <vector>

namespace morvi {

namespace {

// Whole and floating numbers keep their kind. Every other storage class, a blob included, is read
// as text of its byte count. The text is fetched before its byte count, as SQLite requires, so
// that the count fits the text.
DbValue ColumnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return DbValue::FromLong(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT:
        return DbValue::FromDouble(sqlite3_column_double(stmt, i));
    case SQLITE_NULL:
        return DbValue();
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, i));
        return DbValue::FromText(text ? std::string(text, size) : std::string());
    }
    }
}

} // namespace

bool BindParams(sqlite3_stmt* stmt, const DbParams& params) {
    for (std::size_t i = 0; i < params.size(); ++i) {
        const DbValue& value = params[i];
        // SQLite numbers parameters from 1, so params[0] binds the first "?".
        int index = static_cast<int>(i) + 1;
        int rc = SQLITE_OK;
        switch (value.Type()) {
        case DbType::Null:
            rc = sqlite3_bind_null(stmt, index);
            break;
        case DbType::Long:
            rc = sqlite3_bind_int64(stmt, index, value.AsLong());
            break;
        case DbType::Double:
            rc = sqlite3_bind_double(stmt, index, value.AsDouble());
            break;
        case DbType::Text: {
            std::string text = value.AsText();
            // SQLITE_TRANSIENT makes SQLite copy the bytes; this is needed because text is a local
            // string that ends with this case.
            rc = sqlite3_bind_text64(stmt, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                     SQLITE_UTF8);
            break;
        }
        }
        // Stops at the first value SQLite refuses, such as more values than "?" parameters; the
        // bindings made before it stay.
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

std::optional<Recordset> ReadRows(sqlite3* db, sqlite3_stmt* stmt, std::string& error) {
    // The names are read before stepping, so a query that finds no rows still reports its columns.
    const int columns = sqlite3_column_count(stmt);
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(columns));
    for (int i = 0; i < columns; ++i) {
        const char* name = sqlite3_column_name(stmt, i);
        names.emplace_back(name ? name : "");
    }
    std::vector<std::vector<DbValue>> rows;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::vector<DbValue> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(ColumnValue(stmt, i));
        rows.push_back(std::move(row));
    }
    // Only SQLITE_DONE is a normal end: on any other code, the rows read so far are dropped.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(db);
        return std::nullopt;
    }
    return Recordset(std::move(names), std::move(rows));
}

} // namespace morvi
