// morvi-host: the stand-in host. Opens a host main folder and its solution, loads the plug-ins
// of its plug-in folder, and shows its window; with --script it runs the script's steps and
// answers without a window and prints what happened (host/HostScript.h). It works in its main
// folder: a file the user names without a folder (an order list, a report folder) lands there.
//
//   morvi-host [--script <file>] [--plugins <folder>] [--solution <database>] [--number <n>]
//              <main folder>
#include "host/HostScript.h"
#include "host/StandInHost.h"
#include "host/TranscriptText.h"
#include "host/forms/HostWindow.h"
#include "platform/session/ScriptedSession.h"
#include "platform/ui/qt/QtUi.h"

#include <QApplication>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: morvi-host [--script <file>] [--plugins <folder>] [--solution <database>] "
    "[--number <n>] <main folder>\n";

struct Arguments {
    host::HostSettings settings;
    std::string script;
};

// A solution's number: a whole number from 1 up, written as nothing else.
std::optional<std::int32_t> SolutionNumber(const std::string& text) {
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number < 1)
        return std::nullopt;
    return number;
}

bool Parse(int argc, char** argv, Arguments& arguments) {
    arguments.settings.plugInFolder = MORVI_PLUGIN_DIR;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool valued = i + 1 < argc;
        if (argument == "--script" && valued)
            arguments.script = argv[++i];
        else if (argument == "--plugins" && valued)
            arguments.settings.plugInFolder = std::filesystem::absolute(argv[++i]).string();
        else if (argument == "--solution" && valued)
            arguments.settings.solutionDb = std::filesystem::absolute(argv[++i]).string();
        else if (argument == "--number" && valued) {
            const std::optional<std::int32_t> number = SolutionNumber(argv[++i]);
            if (!number) {
                std::cerr << "morvi-host: ο αριθμός λύσης «" << argv[i]
                          << "» δεν είναι ακέραιος από 1 και πάνω\n";
                return false;
            }
            arguments.settings.solutionNo = *number;
        } else if (arguments.settings.mainFolder.empty() && argument.rfind("--", 0) != 0)
            arguments.settings.mainFolder = std::filesystem::absolute(argument).string();
        else
            return false;
    }
    return !arguments.settings.mainFolder.empty();
}

} // namespace

int main(int argc, char** argv) {
    Arguments arguments;
    if (!Parse(argc, argv, arguments)) {
        std::cerr << kUsage;
        return 2;
    }
    const bool headless = !arguments.script.empty();
    if (headless && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);

    // A scripted session is headless from the first call into a plug-in: the boxes the plug-ins
    // show as they start take the answers written before the script's first step, never a
    // window that nobody sees.
    std::optional<host::HostScript> script;
    if (headless) {
        std::ifstream file(arguments.script);
        if (!file) {
            std::cerr << "morvi-host: δεν διαβάζεται το " << arguments.script << "\n";
            return 1;
        }
        script.emplace(file);
        script->QueueOpeningAnswers(std::cout);
    }
    const std::size_t shown = morvi::Session().Record().size();

    host::StandInHost standIn;
    std::string error;
    if (!standIn.Open(arguments.settings, error)) {
        std::cerr << "morvi-host: " << error << "\n";
        return 1;
    }
    for (const std::string& missing : standIn.Missing())
        std::cerr << "morvi-host: δεν φορτώθηκε: " << missing << "\n";
    if (headless) {
        std::cout << "Solution " << host::TranscriptText(standIn.Settings().solutionDb)
                  << ", number " << standIn.Settings().solutionNo << "\n";
        for (const auto& plugIn : standIn.PlugIns())
            std::cout << "Plug-in " << host::TranscriptText(plugIn->Name()) << ": "
                      << host::TranscriptText(plugIn->Description()) << "\n";
        script->ReportOpening(shown, std::cout);
    }
    // The solution's wardrobes are reloaded as it opens: their node trees are built anew.
    const host::StandInHost::Reloads reloads = standIn.ReloadWardrobes();

    std::error_code folderError;
    std::filesystem::current_path(standIn.Settings().mainFolder, folderError);
    if (folderError)
        std::cerr << "morvi-host: δεν γίνεται εργασία στον φάκελο " << standIn.Settings().mainFolder
                  << ": " << folderError.message() << "\n";

    std::cout << "Wardrobes reloaded: " << reloads.reloaded << "\n";
    for (const auto& failed : reloads.failed) {
        std::cout << "Η ντουλάπα " << failed.position << " \"" << host::TranscriptText(failed.title)
                  << "\" δεν επαναφορτώθηκε"
                  << (failed.shown.empty() ? "" : ": " + host::TranscriptText(failed.shown))
                  << "\n";
    }
    if (headless) {
        script->ReportOpeningKept(standIn, std::cout);
        return script->Run(standIn, std::cout);
    }
    // The host's own questions (the 3D view's message when OpenGL is missing) as real boxes.
    morvi::QtUi ui;
    morvi::SetUi(&ui);
    host::HostWindow window(standIn);
    window.show();
    return QApplication::exec();
}
