#pragma once
// Every item that an analysis run adds below a design object is made here: the caller positions
// a catalogue recordset on the row to take, names the kind of item it gives, and the item is
// appended to the work list as a child of the item at AnalCurrentIndex, filled from the row,
// from its parent and from the catalogue's formulas, and kept, or removed again when its
// quantity comes out 0 (which cuts the whole branch below it). A kept material line is priced
// at once (AnalPriceYliko.h); a kept catalogue object settles its production specification.
//
// Print flags: positions 1 to 50 from the row's PRN_FL (50 "0" where it is Null; a catalogue
// object below anything but a design object takes its parent's first 50), then three for the
// full analysis, the materials and the materials per object by kind.
#include <cstdint>
#include <string>
#include <string_view>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

class AnalyshClass;

// The analysis' stop: the user stopped the work, or the run was stopped (EngineGuard.h).
inline constexpr std::int16_t kAnalStop = -9999;

// Appends one item of `kind` (an AnalyshItemKind) from the current row of `rows` (not read for
// a note, kind 9) below the item at AnalCurrentIndex. Answers kAnalStop when the production
// specification of a new catalogue object was stopped, or when the run is stopped; else 0. A
// kind outside 0, 1, 2, 3, 7, 8, 9 shows "error type rec" and appends nothing. Afterwards
// AnalItemCount is the work list's count.
std::int16_t AnalAddItemFromRec(std::uint8_t kind, const morvi::Recordset& rows);

// The code of a catalogue object (`item`, sizes and handle set) from its TOBJ_CODE and the
// design object that created it: the creator's code when TOBJ_CODE is empty or the four sizes
// equal the creator's; else "*" and TOBJ_CODE with the first "%L" "%l" "%W" "%w" "%H" "%S" "%s"
// "%X" each filled from the sizes (the small letters of L and S and the capital W the size less
// 2; %X "Α" for handle 1, "Δ" for 2), cut to 20 characters.
std::string AnalMakeTimObjCode(std::string_view tobjCode, const AnalyshClass& item,
                               const AnalyshClass& creator);

} // namespace analysis
