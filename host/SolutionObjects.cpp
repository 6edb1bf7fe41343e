/*
 * Keeps the host's objects as rows of hexadecimal text in the solution database and reads them
 * back. Loading decodes every row of the solution before putting any into the host, so a damaged
 * row leaves the host as it was. Saving encodes the host's objects first and compares them with
 * the stored rows. It writes only when they differ, in one transaction that makes the table or
 * adds its solution column as needed, deletes the solution's rows and inserts the new ones in the
 * host's order. KeptPerSolution decides whether rows are chosen by their Solution column or all
 * read as solution 1.
 */
#include "host/SolutionObjects.h"

#include "platform/db/Database.h"
#include "platform/db/DbTransaction.h"
#include "platform/db/Recordset.h"

#include <array>
#include <optional>
#include <vector>

namespace host {

using morvi::Database;
using morvi::HostObjRecord;

namespace {

// ObjOrder is SQLite's rowid alias: an insert that gives it no value is numbered after the largest
// one, which keeps the order rows were inserted in.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS HostObjects (ObjOrder INTEGER PRIMARY KEY, "
    "Solution INTEGER NOT NULL DEFAULT 1, Record TEXT NOT NULL, Data TEXT NOT NULL)";
// A table of the earlier form gets the column; its rows take the default: solution 1.
constexpr const char* kAddSolutionColumn =
    "ALTER TABLE HostObjects ADD COLUMN Solution INTEGER NOT NULL DEFAULT 1";

// Each byte becomes two lowercase digits, high half first: 0x3A gives "3a".
std::string Hex(const std::uint8_t* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

// Odd length or any character that is not a hex digit answers nothing; either case is read, so
// "3A" and "3a" both give 0x3A. stoi only ever sees two checked digits.
std::optional<std::vector<std::uint8_t>> Bytes(const std::string& hex) {
    if (hex.size() % 2 != 0)
        return std::nullopt;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const std::string pair = hex.substr(i, 2);
        if (pair.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(pair, nullptr, 16)));
    }
    return bytes;
}

// Whether the table has its solution column: false for a table written before objects were
// kept per solution, whose rows are all solution 1's; nothing when the table cannot be read.
std::optional<bool> KeptPerSolution(Database& db) {
    std::optional<morvi::Recordset> columns =
        db.OpenRecordset("SELECT COUNT(*) AS Found FROM pragma_table_info('HostObjects') "
                         "WHERE name = 'Solution' COLLATE NOCASE");
    if (!columns || columns->Eof())
        return std::nullopt;
    return columns->Field("Found").AsLong() > 0;
}

// The solution's stored rows as texts, in order; nothing when they cannot be read.
std::optional<std::vector<std::pair<std::string, std::string>>>
StoredRows(Database& db, bool perSolution, std::int32_t solution) {
    // Without the column the filter compares the constant 1 with the solution: solution 1 gets
    // every row, any other solution gets none.
    const std::string solutionOfRow = perSolution ? "Solution" : "1";
    std::optional<morvi::Recordset> rows = db.OpenRecordset(
        "SELECT Record, Data FROM HostObjects WHERE " + solutionOfRow + " = ? ORDER BY ObjOrder",
        {morvi::DbValue::FromLong(solution)});
    if (!rows)
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> texts;
    for (; !rows->Eof(); rows->MoveNext())
        texts.emplace_back(rows->Field("Record").AsText(), rows->Field("Data").AsText());
    return texts;
}

} // namespace

bool LoadSolutionObjects(const std::string& solutionDb, std::int32_t solution, FakeHost& host,
                         std::string& error) {
    Database db;
    if (!db.Open(solutionDb, true)) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    // No table yet: success, and the host is left untouched.
    if (!db.TableExists(kHostObjectsTable))
        return true; // nothing stored yet
    const std::optional<bool> perSolution = KeptPerSolution(db);
    // A failed column check skips the read and gives the same error, with the database's last
    // error as the reason.
    const auto rows = perSolution ? StoredRows(db, *perSolution, solution) : std::nullopt;
    if (!rows) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    std::vector<std::pair<HostObjRecord, std::vector<std::uint8_t>>> objects;
    for (const auto& [recordText, dataText] : *rows) {
        const auto record = Bytes(recordText);
        const auto data = Bytes(dataText);
        // The record must be exactly kSize bytes; data may have any length, zero included.
        if (!record || record->size() != HostObjRecord::kSize || !data) {
            error = solutionDb + ": a damaged row of " + kHostObjectsTable;
            return false;
        }
        objects.emplace_back(HostObjRecord::FromAddress(record->data()), *data);
    }
    // Only reached when every row decoded, so the host gets all of the solution's objects or none.
    for (const auto& [record, data] : objects)
        host.AddObject(record, data);
    return true;
}

bool SaveSolutionObjects(const std::string& solutionDb, std::int32_t solution, const FakeHost& host,
                         std::string& error) {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const FakeHostObject& object : host.Objects()) {
        // The host's buffer of a run means nothing in the next one: it is made again on loading.
        HostObjRecord kept = object.record;
        kept.SetBufHandle(0);
        std::array<std::uint8_t, HostObjRecord::kSize> record{};
        kept.CopyTo(record.data());
        rows.emplace_back(Hex(record.data(), record.size()),
                          Hex(object.data.data(), object.data.size()));
    }
    Database db;
    if (!db.Open(solutionDb)) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    const bool stored = db.TableExists(kHostObjectsTable);
    // A table not made yet counts as kept per solution, since kCreateTable gives it the column.
    const std::optional<bool> perSolution = stored ? KeptPerSolution(db) : true;
    if (!perSolution) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    // Nothing changed: the file stays as it was, byte for byte.
    if ((!stored && rows.empty()) || (stored && StoredRows(db, *perSolution, solution) == rows))
        return true;
    // Past the check above, the rows differ or the stored ones could not be read (an empty
    // optional never equals the vector), so both cases write.
    morvi::DbTransaction transaction(db);
    // When the transaction did not start, written is false and the short-circuit skips every
    // statement below.
    bool written = transaction.Active();
    if (!stored)
        written = written && db.Execute(kCreateTable) >= 0;
    else if (!*perSolution)
        written = written && db.Execute(kAddSolutionColumn) >= 0;
    // Only this solution's rows go; other solutions' rows keep their ObjOrder numbers.
    written = written && db.Execute("DELETE FROM HostObjects WHERE Solution = ?",
                                    {morvi::DbValue::FromLong(solution)}) >= 0;
    // Each row is numbered after every row kept, so the host's order holds within the solution.
    for (const auto& [record, data] : rows) {
        written = written &&
                  db.Execute("INSERT INTO HostObjects (Solution, Record, Data) VALUES (?, ?, ?)",
                             {morvi::DbValue::FromLong(solution), morvi::DbValue::FromText(record),
                              morvi::DbValue::FromText(data)}) >= 0;
    }
    // Any failed statement or commit reports the database's last error.
    if (!written || !transaction.Commit()) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    return true;
}

} // namespace host
