#pragma once
// The saw program of an OMGA saw for one group of print-table rows that share a model and a pair
// of width and thickness texts: a file of big-endian records (".pgm"), and beside it a text
// mirror of the same values (the name with ".txt" appended). Lengths in the print table are
// centimetres; the saw program carries tenths of a millimetre, the mirror millimetres.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/outputs/PrintTable.h"

namespace analysis {

// The bytes of both files of one group.
struct SawProgramFiles {
    std::string program; // the saw program, 156 + 34 x rows bytes
    std::string mirror;  // the text mirror, code page 1253, lines ended by CR LF
};

// The saw program and its mirror for the rows of a group (in tree order; `d1` and `posot` of
// each are read) with the group's `d2` (width) and `d3` (thickness) texts. Nothing when a value
// does not fit its field (a quantity beyond 16 bits, a length beyond 32 bits), with the reason,
// naming the row, in `error`.
std::optional<SawProgramFiles> WriteSawProgram(const std::vector<PrintRow>& rows,
                                               std::string_view width, std::string_view thickness,
                                               const std::string& orderName, std::string& error);

// The saw program's file name: the first 5 characters of the order name (each character a file
// name may not hold replaced by "_"), "_" up to 6 characters, the file number, ".pgm".
std::string SawProgramFileName(const std::string& orderName, int fileNumber);

} // namespace analysis
