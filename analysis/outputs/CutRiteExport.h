#pragma once
// The CutRite file: an import file of the CutRite cutting optimiser, one comma-separated line
// per row of the print table in tree order: order, description, length and width in
// millimetres, quantity. Its folder and name are remembered per catalogue.
#include <optional>
#include <string>

#include "analysis/outputs/PrintTable.h"

namespace analysis {

// The line of one row (without its line end): OrderName, `descr` as stored, `d1` and `d2` read
// as numbers times 10 with "." as decimal point, `posot` as stored; text fields holding a comma
// or a quote are quoted. Nothing for a row whose `d1` or `d2` holds no value.
std::optional<std::string> CutRiteLine(const std::string& orderName, const PrintRow& row);

// The export of the output chooser's button Command5: the folder (ChooseOutputFolder with
// "CutRite_Path"), the file name (remembered as "CutRite_Filename", a name with a folder part
// refused), the question about an existing file, and the lines. An empty print table asks
// nothing; a cancel anywhere writes nothing.
void CutRiteExport();

} // namespace analysis
