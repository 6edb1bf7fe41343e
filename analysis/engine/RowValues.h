/*
 * Reads one column of the recordset's current row by name and converts it to the width the engine
 * keeps. The integer readers all take the field's AsLong value and cast it down to 32, 16 or 8
 * bits; the floating and text readers use the field's own AsSingle, AsDouble and AsText.
 */
#pragma once
// Typed reads of the current row of a catalogue recordset, as the engine takes its columns.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/db/Recordset.h"

namespace analysis {

inline std::int32_t RowLong(const morvi::Recordset& rows, std::string_view field) {
    return static_cast<std::int32_t>(rows.Field(field).AsLong());
}
inline std::int16_t RowInteger(const morvi::Recordset& rows, std::string_view field) {
    return static_cast<std::int16_t>(rows.Field(field).AsLong());
}
inline std::uint8_t RowByte(const morvi::Recordset& rows, std::string_view field) {
    return static_cast<std::uint8_t>(rows.Field(field).AsLong());
}
inline float RowSingle(const morvi::Recordset& rows, std::string_view field) {
    return rows.Field(field).AsSingle();
}
inline double RowDouble(const morvi::Recordset& rows, std::string_view field) {
    return rows.Field(field).AsDouble();
}
inline std::string RowText(const morvi::Recordset& rows, std::string_view field) {
    return rows.Field(field).AsText();
}

} // namespace analysis
