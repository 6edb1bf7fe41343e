#pragma once
// The rows of one query, read whole when the query runs (so RecordCount is always exact and
// the recordset outlives its database), with a current row moved as in the original engine.
//
// Positions: with rows, the current row is the first one after opening. MovePrevious on the
// first row leaves the recordset before its first row (Bof), MoveNext on the last after its
// last row (Eof); an empty recordset is both. Moving further out stays there.
// (Eof/Bof rather than EOF/BOF: EOF is a macro of the C library.)
//
// Fields are found by name without regard to letter case. A name that the query has no column
// for, or a read with no current row, gives a Null value and sets LastError(); a missing name,
// which is a fault of the calling code, is also written to the standard error stream.
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DbValue.h"

namespace morvi {

class Recordset {
public:
    Recordset() = default;
    Recordset(std::vector<std::string> fieldNames, std::vector<std::vector<DbValue>> rows);

    long RecordCount() const { return static_cast<long>(rows_.size()); }
    bool Eof() const { return rows_.empty() || position_ >= RecordCount(); }
    bool Bof() const { return rows_.empty() || position_ < 0; }

    void MoveFirst();
    void MoveLast();
    void MoveNext();
    void MovePrevious();
    // Moves n rows on (back when negative) from the current row, stopping at Bof or Eof.
    void Move(long n);
    // 0-based position of the current row; -1 when there is none.
    long AbsolutePosition() const { return Eof() || Bof() ? -1 : position_; }

    int FieldCount() const { return static_cast<int>(names_.size()); }
    // Name of field i (0-based); "" out of range.
    const std::string& FieldName(int i) const;
    bool HasField(std::string_view name) const;
    // Value of a field of the current row.
    DbValue Field(std::string_view name) const;
    DbValue Field(int i) const;

    // Why the last field read gave Null without holding one; "" when it did not fail.
    const std::string& LastError() const { return lastError_; }

private:
    int FieldIndex(std::string_view name) const;

    std::vector<std::string> names_;
    std::vector<std::vector<DbValue>> rows_;
    long position_ = 0;
    mutable std::string lastError_;
};

} // namespace morvi
