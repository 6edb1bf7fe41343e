#pragma once
// The single-object source: one design object given as a line of keys, each followed by its
// number, in this order: CA SC GR SG AS SA (classification), L W H ST (nominal sizes), MD CT CL
// (production specification), HDL (handle), FL FW FH FST (real sizes), DC (the notes' number);
// e.g. "CA1SC1GR1SG1AS1SA1L60W56H72ST1.8MD1CT1CL1HDL1FL64FW56FH72FST1.8DC0". The object is
// analysed at once.
#include <string>
#include <string_view>

namespace analysis {

// Starts a new work list with the object of the line and runs the analysis on it (the variable
// store emptied before and after, the catalogue's parameters loaded). Every "," of the line is
// read as ".".
void AddOriginalObject2Test(std::string& command);

// The number that follows the first occurrence of `key` in the text, after every "," of the
// text itself was replaced by "."; 0 when the key does not occur.
double GetCommandParam(std::string_view key, std::string& command);

} // namespace analysis
