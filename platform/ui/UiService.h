#pragma once
// Every question to the user goes through a UiService: message boxes and input boxes. Each
// plug-in library holds its own current service (symbols are hidden per library), so a test or
// the stand-in host can put a scripted service in place of the real boxes.
#include <optional>
#include <string>

namespace morvi {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Information, Warning, Critical, Question };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

// Names of the answers, as a script file writes them: "Ok", "Cancel", "Yes", "No", "Retry".
std::string MsgResultName(MsgResult result);
std::optional<MsgResult> MsgResultFromName(const std::string& name);

class UiService {
public:
    virtual ~UiService() = default;

    // Shows a message box and answers the button pressed. An empty title stands for the
    // default title (the application's name).
    virtual MsgResult MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                             MsgIcon icon = MsgIcon::None) = 0;

    // Shows an input box; answers the text typed, or "" when the box is cancelled.
    virtual std::string InputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) = 0;
};

// The current service of this library. Unless one was set, the Qt boxes when a QApplication
// exists, else a scripted service that answers every box with its default (see ScriptedUi).
UiService& Ui();

// Puts a service in place (not owned; it must outlive its use). nullptr goes back to the default.
void SetUi(UiService* service);

// Back to the default service, with a fresh record for the scripted default.
void ResetUi();

} // namespace morvi
