#pragma once
// KADExecuteTool: the analysis tool as the host runs it from its menu.
//
//  1-5  the host's window, its acceptance of CurrentObjRecord, the solution's path and number
//       (common/PlugInAcceptance.h); a refusal shows "Wrong Plug In Version" and answers 1
//       without disabling the window.
//  6    the host window is disabled; from here on every way out enables and focuses it again.
//  7-8  the catalogue choice (its load deletes the analyses of catalogues the solution no longer
//       uses); "NOT_FOUND" answers 0.
//  9-11 the solution's analyses are listed; the first whose buffer head names the chosen
//       catalogue becomes CurrentObjRecord and the window is offered it ("HAS_PREVIOUS").
//  12   the chosen catalogue's head is loaded; a catalogue that cannot be loaded answers 0.
//  13-18 the analysis window; anything but "OK" after a run completed in this window answers 1.
//  19   the new analysis buffer and its total are made first; then the catalogue's stored
//       analyses are deleted, the new one is added (command 5) and its buffer freed; answers 0.
//       A buffer that cannot be made deletes nothing and answers 1.
//
// Nothing of an earlier call is used: the run's flags, the total and the heads read from buffers
// start empty in every call (the root's Reset()). An object whose head cannot be read is never
// taken for an analysis of the chosen catalogue, so it is never offered or deleted.
#include <cstdint>

#include "common/HostObjRecord.h"

namespace analysis {

// The total stored with a new analysis: over the materials list's rows (print position 52)
// that are material lines shown in it, the cost with profit rounded to three decimals, summed
// in single precision row by row. Builds the list's rows first.
float StoredAnalysisTotal();

// The record of a new analysis: title "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (" + the catalogue's trimmed name + ")",
// kind 0, catalogue -2, the entry names, the total and the buffer; the host's fields stay.
void FillAnalysisRecord(morvi::HostObjRecord& record, float total, std::int32_t buffer,
                        std::int32_t length);

std::int32_t RunAnalysisTool();

} // namespace analysis
