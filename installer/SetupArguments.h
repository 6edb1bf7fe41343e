#pragma once
// The installer's command line:
//   Yelsetup                        the window, the boxes asked of the user
//   Yelsetup --no-window [--answer Ok|Cancel|Yes|No|Retry]...
//                                   no window: the boxes are answered in order from the
//                                   answers given (then each with its default: Cancel where
//                                   offered, else No or OK) and written to the output
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/UiService.h"

namespace installer {

struct SetupArguments {
    bool window = true;
    std::vector<morvi::MsgResult> answers;
};

// The arguments read; nothing, with the reason, for anything else.
std::optional<SetupArguments> ParseSetupArguments(const std::vector<std::string>& arguments,
                                                  std::string& error);

// The usage text.
extern const char* const kSetupUsage;

} // namespace installer
