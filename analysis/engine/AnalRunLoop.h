#pragma once
// The analysis run: every work item from position 1 on is handed to the dispatcher
// (AnalProcessItem.h) while the work list grows, until the current position reaches the last
// one (AnalItemCount). Notes (status 3) are passed over; the dispatcher's result becomes the
// status of the item then standing at the current position.
#include <cstdint>

namespace analysis {

// Runs the loop from the position where the object source left AnalCurrentIndex (0). Answers
// kAnalStop, at once, when a step was stopped by the user or the run was stopped (damaged
// catalogue data, a failing query); else 0. The bounds of the run start afresh and the run's
// catalogue queries are released at its end.
std::int16_t AnalRunLoop();

} // namespace analysis
