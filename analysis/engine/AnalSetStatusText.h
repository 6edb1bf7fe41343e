#pragma once
// The status text of the analysis window (its status label Label1): the engine reports its
// progress through one handler, which the window installs while it is shown. Without a handler
// the text goes nowhere.
#include <functional>
#include <string>
#include <string_view>

namespace analysis {

using StatusTextHandler = std::function<void(std::string_view)>;

// Installs the handler; an empty one removes it.
void SetStatusTextHandler(StatusTextHandler handler);

void AnalSetStatusText(std::string_view text);

} // namespace analysis
