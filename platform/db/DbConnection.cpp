#include "platform/db/DbConnection.h"

#include <sqlite3.h>

#include <filesystem>
#include <system_error>

#include "platform/db/JetLike.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

namespace morvi {

namespace {

int CompareNoCaseCollation(void* /*unused*/, int lengthA, const void* a, int lengthB,
                           const void* b) {
    std::string_view x(static_cast<const char*>(a), static_cast<std::size_t>(lengthA));
    std::string_view y(static_cast<const char*>(b), static_cast<std::size_t>(lengthB));
    return CompareNoCase(x, y);
}

std::string_view TextArgument(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (text == nullptr)
        return {};
    return std::string_view(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
}

// like(pattern, text [, escape]): "text LIKE pattern [ESCAPE escape]".
void LikeFunction(sqlite3_context* context, int argc, sqlite3_value** argv) {
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    char32_t escape = U'\\';
    if (argc == 3) {
        std::u32string points = Utf8ToCodePoints(TextArgument(argv[2]));
        if (points.size() != 1) {
            sqlite3_result_error(context, "ESCAPE expression must be a single character", -1);
            return;
        }
        escape = points[0];
    }
    bool match = LikeMatch(TextArgument(argv[0]), TextArgument(argv[1]), escape);
    sqlite3_result_int(context, match ? 1 : 0);
}

// CSng(x): a number as the Single it is read into, at that Single's decimal value
// (SingleDecimalOf); Null, a text or a blob as it is.
void SingleFunction(sqlite3_context* context, int /*argc*/, sqlite3_value** argv) {
    const int type = sqlite3_value_type(argv[0]);
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    sqlite3_result_double(context, SingleDecimalOf(sqlite3_value_double(argv[0])));
}

bool RegisterSqlRules(sqlite3* db) {
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    return sqlite3_create_collation_v2(db, "NOCASE", SQLITE_UTF8, nullptr, CompareNoCaseCollation,
                                       nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr,
                                      nullptr) == SQLITE_OK &&
           sqlite3_create_function_v2(db, "CSng", 1, flags, nullptr, SingleFunction, nullptr,
                                      nullptr, nullptr) == SQLITE_OK;
}

std::string OpenFailure(const std::string& path, const std::string& why) {
    return "Η βάση δεδομένων \"" + path + "\" δεν ανοίγει: " + why;
}

} // namespace

DbConnection::~DbConnection() {
    Close();
}

bool DbConnection::Open(const std::string& path, bool readOnly, bool create, std::string& error) {
    Close();
    std::error_code ec;
    bool exists = std::filesystem::exists(path, ec);
    if (create && exists) {
        error = OpenFailure(path, "το αρχείο υπάρχει ήδη");
        return false;
    }
    if (!create && !exists) {
        error = OpenFailure(path, "το αρχείο δεν βρέθηκε");
        return false;
    }
    if (!create && std::filesystem::is_directory(path, ec)) {
        error = OpenFailure(path, "είναι φάκελος");
        return false;
    }
    // SQLite would take an empty file for an empty database; a database file of the system
    // that is empty is damaged.
    if (!create && std::filesystem::file_size(path, ec) == 0 && !ec) {
        error = OpenFailure(path, "το αρχείο είναι κενό, όχι βάση δεδομένων");
        return false;
    }
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (create)
        flags |= SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 5000);
        // SQLite reads the file only when it needs it: read the schema now so that a file that
        // is no database fails here, with the open.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc == SQLITE_OK && create) {
        // Write the file's header now, so that a new database left without tables still
        // opens as one.
        rc = sqlite3_exec(db, "PRAGMA user_version = 0", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        error = OpenFailure(path, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close_v2(db);
        return false;
    }
    if (!RegisterSqlRules(db)) {
        error = OpenFailure(path, sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    readOnly_ = readOnly;
    path_ = path;
    transactionDepth = 0;
    return true;
}

void DbConnection::Close() {
    if (db_ == nullptr)
        return;
    // Anything not committed is dropped, as when the original engine closed a database.
    if (sqlite3_get_autocommit(db_) == 0)
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
    db_ = nullptr;
    transactionDepth = 0;
    ++changeCount;
}

} // namespace morvi
