#pragma once
// The rows of one query, read whole when the query runs (so RecordCount is always exact and
// the recordset outlives its database), with a current row moved as in the original engine.
//
// Positions: with rows, the current row is the first one after opening. MovePrevious on the
// first row leaves the recordset before its first row (Bof), MoveNext on the last after its
// last row (Eof); an empty recordset is both. Moving further out stays there.
// (Eof/Bof rather than EOF/BOF: EOF is a macro of the C library.)
//
// The rows and field names are shared, read-only, by every copy of a recordset (each copy moves
// its own current row), so a recordset is cheap to copy and to keep. Field names are indexed
// once when the rows are read: a read by name is a lookup, not a scan.
//
// Fields are found by name without regard to letter case. A name that the query has no column
// for, or a read with no current row, gives a Null value and sets LastError(); a missing name,
// which is a fault of the calling code, is also written to the standard error stream.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DbValue.h"

namespace morvi {

class Recordset {
public:
    Recordset() = default;
    using Row = std::vector<DbValue>;
    Recordset(std::vector<std::string> fieldNames, std::vector<Row> rows);

    long RecordCount() const { return data_ ? static_cast<long>(data_->rows.size()) : 0; }
    bool Eof() const { return RecordCount() == 0 || position_ >= RecordCount(); }
    bool Bof() const { return RecordCount() == 0 || position_ < 0; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Moves n rows on (back when negative) from the current row, stopping at Bof or Eof.
    void Move(long n);
    // 0-based position of the current row; -1 when there is none.
    long AbsolutePosition() const { return Eof() || Bof() ? -1 : position_; }

    int FieldCount() const { return data_ ? static_cast<int>(data_->names.size()) : 0; }
    // Name of field i (0-based); "" out of range.
    const std::string& FieldName(int i) const;
    bool HasField(std::string_view name) const;
    // Value of a field of the current row.
    DbValue Field(std::string_view name) const;
    DbValue Field(int i) const;
    // 0-based index of the field of that name (letter case ignored); -1 when there is none.
    int FieldIndex(std::string_view name) const;

    // Why the last field read gave Null without holding one; "" when it did not fail.
    const std::string& LastError() const { return lastError_; }

private:
    // What the copies of a recordset share.
    struct Data {
        std::vector<std::string> names;
        std::vector<Row> rows;
        // Each name as the query gives it, and folded, with the index of the first field whose
        // name equals it without regard to letter case.
        std::map<std::string, int, std::less<>> indexByName;
        std::map<std::string, int, std::less<>> indexByFoldedName;
    };

    std::shared_ptr<const Data> data_;
    long position_ = 0;
    mutable std::string lastError_;
};

} // namespace morvi
