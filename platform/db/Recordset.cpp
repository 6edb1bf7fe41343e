#include "platform/db/Recordset.h"

#include <iostream>

#include "platform/text/Utf8.h"

namespace morvi {

Recordset::Recordset(std::vector<std::string> fieldNames, std::vector<std::vector<DbValue>> rows)
    : names_(std::move(fieldNames)), rows_(std::move(rows)) {}

void Recordset::MoveFirst() {
    position_ = 0;
}

void Recordset::MoveLast() {
    position_ = rows_.empty() ? 0 : RecordCount() - 1;
}

void Recordset::MoveNext() {
    Move(1);
}

void Recordset::MovePrevious() {
    Move(-1);
}

void Recordset::Move(long n) {
    if (rows_.empty())
        return;
    long target = position_ + n;
    if (target < -1)
        target = -1;
    if (target > RecordCount())
        target = RecordCount();
    position_ = target;
}

const std::string& Recordset::FieldName(int i) const {
    static const std::string none;
    if (i < 0 || i >= FieldCount())
        return none;
    return names_[static_cast<std::size_t>(i)];
}

int Recordset::FieldIndex(std::string_view name) const {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (EqualsNoCase(names_[i], name))
            return static_cast<int>(i);
    return -1;
}

bool Recordset::HasField(std::string_view name) const {
    return FieldIndex(name) >= 0;
}

DbValue Recordset::Field(std::string_view name) const {
    int index = FieldIndex(name);
    if (index < 0) {
        lastError_ = "Item not found in this collection: field \"" + std::string(name) + "\"";
        std::cerr << "db: " << lastError_ << '\n';
        return DbValue();
    }
    return Field(index);
}

DbValue Recordset::Field(int i) const {
    if (i < 0 || i >= FieldCount()) {
        lastError_ = "Item not found in this collection: field " + std::to_string(i);
        return DbValue();
    }
    if (Eof() || Bof()) {
        lastError_ = "No current record.";
        return DbValue();
    }
    lastError_.clear();
    return rows_[static_cast<std::size_t>(position_)][static_cast<std::size_t>(i)];
}

} // namespace morvi
