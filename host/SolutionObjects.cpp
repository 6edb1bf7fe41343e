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

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS HostObjects ("
                                     "ObjOrder INTEGER PRIMARY KEY, Record TEXT NOT NULL, "
                                     "Data TEXT NOT NULL)";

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

// The stored rows as texts, in order; nothing when they cannot be read.
std::optional<std::vector<std::pair<std::string, std::string>>> StoredRows(Database& db) {
    std::optional<morvi::Recordset> rows =
        db.OpenRecordset("SELECT Record, Data FROM HostObjects ORDER BY ObjOrder");
    if (!rows)
        return std::nullopt;
    std::vector<std::pair<std::string, std::string>> texts;
    for (; !rows->Eof(); rows->MoveNext())
        texts.emplace_back(rows->Field("Record").AsText(), rows->Field("Data").AsText());
    return texts;
}

} // namespace

bool LoadSolutionObjects(const std::string& solutionDb, FakeHost& host, std::string& error) {
    Database db;
    if (!db.Open(solutionDb, true)) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    if (!db.TableExists(kHostObjectsTable))
        return true; // nothing stored yet
    const auto rows = StoredRows(db);
    if (!rows) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    std::vector<std::pair<HostObjRecord, std::vector<std::uint8_t>>> objects;
    for (const auto& [recordText, dataText] : *rows) {
        const auto record = Bytes(recordText);
        const auto data = Bytes(dataText);
        if (!record || record->size() != HostObjRecord::kSize || !data) {
            error = solutionDb + ": a damaged row of " + kHostObjectsTable;
            return false;
        }
        objects.emplace_back(HostObjRecord::FromAddress(record->data()), *data);
    }
    for (const auto& [record, data] : objects)
        host.AddObject(record, data);
    return true;
}

bool SaveSolutionObjects(const std::string& solutionDb, const FakeHost& host, std::string& error) {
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
    // Nothing changed: the file stays as it was, byte for byte.
    const bool stored = db.TableExists(kHostObjectsTable);
    if ((!stored && rows.empty()) || (stored && StoredRows(db) == rows))
        return true;
    if (!stored && db.Execute(kCreateTable) < 0) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    morvi::DbTransaction transaction(db);
    bool written = db.Execute("DELETE FROM HostObjects") >= 0;
    std::int64_t order = 0;
    for (const auto& [record, data] : rows) {
        written = written &&
                  db.Execute("INSERT INTO HostObjects (ObjOrder, Record, Data) VALUES (?, ?, ?)",
                             {morvi::DbValue::FromLong(++order), morvi::DbValue::FromText(record),
                              morvi::DbValue::FromText(data)}) >= 0;
    }
    if (!written || !transaction.Commit()) {
        error = solutionDb + ": " + db.LastError();
        return false;
    }
    return true;
}

} // namespace host
