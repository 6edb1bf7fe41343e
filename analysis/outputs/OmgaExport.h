#pragma once

namespace analysis {

// The export of the OMGA saw programs (the output chooser's button Command10): one saw program
// and its mirror for every model of the print table and every pair of width (`d2`) and thickness
// (`d3`) texts among that model's rows, numbered 1, 2, 3 ... across the run, into the folder that
// the user confirms (remembered as "OMGA_Path"). Models and pairs are taken in the order of
// model, d2, d3, so the numbering is the same at every run. A pair whose width or thickness
// reads as 0 gets no file and no number.
//
// An existing saw program is replaced only when the user answers Yes. A program and its mirror
// are written together or not at all: a pair that cannot be made (a value beyond its field, a
// folder that cannot be written, either file protected from writing) leaves both files as they
// were and is marked failed in the summary; the other pairs are still written. The run ends with
// the summary box "Files Exported" listing model, width x thickness and file name per pair.
void OmgaExport();

} // namespace analysis
