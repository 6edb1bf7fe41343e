// Yelsetup: installs the tools into the host's main folder from "TimMorvi.inf" of its own
// folder (see installer/RunInstall.h and installer/SetupArguments.h).
#include "installer/ProgramStarter.h"
#include "installer/RunInstall.h"
#include "installer/SetupArguments.h"
#include "installer/forms/QtSystemProbes.h"
#include "installer/forms/SetupWindow.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/qt/QtUi.h"

#include <QApplication>
#include <filesystem>
#include <iostream>

using morvi::MsgResult;
using morvi::ScriptedBox;
using morvi::ScriptedUi;
using morvi::SetUi;

namespace {

// The folder of the program's own file.
std::string ProgramFolder(const char* argv0) {
    std::error_code code;
    // The program's own file is read from the /proc/self/exe link; where that link cannot be read,
    // argv[0] made absolute is used instead.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", code);
    if (code)
        self = std::filesystem::absolute(argv0, code);
    // Appending an empty element gives the folder a trailing separator: /opt/setup/Yelsetup yields
    // /opt/setup/, the form SetupState's sourceFolder expects.
    return (self.parent_path() / "").string();
}

int RunWindowless(const std::string& source, const std::vector<MsgResult>& answers,
                  installer::ProgramStarter& starter) {
    // The answers are queued before the ui service is set, so RunInstall's first box already gets
    // the first answer; afterwards each box is printed with the answer it got.
    ScriptedUi ui;
    for (MsgResult answer : answers)
        ui.AnswerMsg(answer);
    SetUi(&ui);
    installer::WindowlessProbes probes;
    installer::InstallServices services{probes, starter};
    const installer::InstallResult result = installer::RunInstall(source, services);
    for (const ScriptedBox& box : ui.Record())
        std::cout << "[" << box.title << "] " << box.text << " -> " << box.answer << "\n";
    // The ui service is cleared before the ScriptedUi goes out of scope, so nothing is left
    // holding its address.
    SetUi(nullptr);
    return result.done ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string error;
    const std::optional<installer::SetupArguments> arguments =
        installer::ParseSetupArguments(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!arguments) {
        std::cerr << "Yelsetup: " << error << "\n" << installer::kSetupUsage;
        // Exit code 2 tells a bad command line apart from a windowless install that did not
        // finish, which ends with 1.
        return 2;
    }
    const std::string source = ProgramFolder(argv[0]);
    installer::SystemProgramStarter starter(std::cout);
    if (!arguments->window)
        return RunWindowless(source, arguments->answers, starter);

    QApplication app(argc, argv);
    morvi::QtUi boxes;
    SetUi(&boxes);
    installer::QtSystemProbes probes;
    installer::SetupWindow window(source, {probes, starter});
    window.ShowAndStart();
    QApplication::exec();
    // Cleared while the QtUi still exists; with a window the exit code is 0 whatever Result()
    // holds.
    SetUi(nullptr);
    return 0;
}
