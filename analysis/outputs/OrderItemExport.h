#pragma once
// The order list: one comma-separated line per row of the print table, in tree order: order,
// item code, description, three dimensions (centimetres) and quantity.
#include <string>

#include "analysis/outputs/PrintTable.h"

namespace analysis {

inline constexpr const char* kExportFilePrompt = "Αρχείο εξαγωγής";

// The line of one row (without its line end): OrderName, `code`, `descr`, `d1`, `d2` and `d3`
// read as numbers (no value reads as 0) with "." as decimal point, `posot` as stored. Text fields
// holding a comma or a quote are quoted.
std::string OrderItemLine(const std::string& orderName, const PrintRow& row);

// The export of the output chooser's button Command9: asks for the file (offering the library's
// folder and "export.txt"), asks whether to append to an existing file, and writes the lines.
// An empty print table asks nothing; an empty answer or Cancel writes nothing.
void OrderItemExport();

} // namespace analysis
