/*
 * Reads the command line left to right into a SetupArguments and fails at the first word it does
 * not know. Once every word is read, it rejects answers given while the window is still on.
 */
#include "installer/SetupArguments.h"

namespace installer {

using morvi::MsgResult;
using morvi::MsgResultFromName;

const char* const kSetupUsage =
    "usage: Yelsetup [--no-window [--answer Ok|Cancel|Yes|No|Retry]...]\n";

std::optional<SetupArguments> ParseSetupArguments(const std::vector<std::string>& arguments,
                                                  std::string& error) {
    SetupArguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--no-window") {
            parsed.window = false;
        } else if (arguments[i] == "--answer" && i + 1 < arguments.size()) {
            std::optional<MsgResult> answer = MsgResultFromName(arguments[++i]);
            if (!answer) {
                error = "unknown answer \"" + arguments[i] + "\"";
                return std::nullopt;
            }
            parsed.answers.push_back(*answer);
        } else {
            error = "unknown argument \"" + arguments[i] + "\"";
            return std::nullopt;
        }
    }
    if (parsed.window && !parsed.answers.empty()) {
        error = "--answer needs --no-window";
        return std::nullopt;
    }
    return parsed;
}

} // namespace installer
