/*
 * Builds the shared, read-only Data once for a query's result, while each copy moves its own
 * position_ over it. The position runs from -1 (Bof) to RecordCount (Eof). Field reads the row at
 * position_, and names are resolved exactly first, then folded.
 */
#include "platform/db/Recordset.h"

#include <iostream>

#include "platform/text/Utf8.h"

namespace morvi {

Recordset::Recordset(std::vector<std::string> fieldNames, std::vector<Row> rows) {
    auto data = std::make_shared<Data>();
    data->names = std::move(fieldNames);
    data->rows = std::move(rows);
    for (std::size_t i = 0; i < data->names.size(); ++i)
        data->indexByFoldedName.emplace(FoldCase(data->names[i]), static_cast<int>(i));
    for (const std::string& name : data->names)
        data->indexByName.emplace(name, data->indexByFoldedName.find(FoldCase(name))->second);
    data_ = std::move(data);
}

void Recordset::MoveFirst() {
    position_ = 0;
}

void Recordset::MoveLast() {
    // An empty recordset stays at 0, which Eof and Bof report anyway.
    position_ = RecordCount() == 0 ? 0 : RecordCount() - 1;
}

void Recordset::MoveNext() {
    Move(1);
}

void Recordset::MovePrevious() {
    Move(-1);
}

void Recordset::Move(long n) {
    if (RecordCount() == 0)
        return;
    long target = position_ + n;
    // Clamping: with 3 rows at 2, Move(5) gives 7, clamped to 3 (Eof); Move(-10) from 0 gives -1
    // (Bof).
    if (target < -1)
        target = -1;
    if (target > RecordCount())
        target = RecordCount();
    position_ = target;
}

const std::string& Recordset::FieldName(int i) const {
    // A static empty string, so that a reference can be returned out of range.
    static const std::string none;
    if (i < 0 || i >= FieldCount())
        return none;
    return data_->names[static_cast<std::size_t>(i)];
}

int Recordset::FieldIndex(std::string_view name) const {
    if (!data_)
        return -1;
    // The exact match is tried first, so a name given as the query gives it needs no folding.
    if (auto found = data_->indexByName.find(name); found != data_->indexByName.end())
        return found->second;
    auto found = data_->indexByFoldedName.find(FoldCase(name));
    return found == data_->indexByFoldedName.end() ? -1 : found->second;
}

bool Recordset::HasField(std::string_view name) const {
    return FieldIndex(name) >= 0;
}

DbValue Recordset::Field(std::string_view name) const {
    int index = FieldIndex(name);
    if (index < 0) {
        lastError_ = "Δεν υπάρχει το πεδίο «" + std::string(name) + "»";
        std::cerr << "db: " << lastError_ << '\n';
        return DbValue();
    }
    return Field(index);
}

DbValue Recordset::Field(int i) const {
    if (i < 0 || i >= FieldCount()) {
        lastError_ = "Δεν υπάρχει το πεδίο " + std::to_string(i);
        return DbValue();
    }
    if (Eof() || Bof()) {
        lastError_ = "Δεν υπάρχει τρέχουσα εγγραφή.";
        return DbValue();
    }
    lastError_.clear();
    return data_->rows[static_cast<std::size_t>(position_)][static_cast<std::size_t>(i)];
}

} // namespace morvi
