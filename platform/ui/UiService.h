#pragma once
// Every question to the user goes through a UiService: message boxes, input boxes and the
// answers of a script to the plug-ins' dialogs. A plug-in's root (or a test, or the host)
// installs the service of its library: the Qt boxes (platform/ui/qt) or the scripted session
// (ScriptedUi.h). No module below picks one itself.
//
// While none is installed, every question throws UnansweredQuestion with the question's text,
// so that code asking a question nobody can answer stops at once instead of waiting.
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/session/MsgBoxTypes.h"
#include "platform/session/ScriptedSession.h"

namespace morvi {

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

    // The answer a script gives the dialog named, which showed the controls `shown`, for the
    // scripted side of the dialogs; nothing when no script answers it (a ui of real boxes
    // answers no dialog here: the Qt side's dialogs are real forms).
    virtual std::optional<ScriptedDialogAnswer>
    DialogAnswer(const std::string& /*dialog*/,
                 const std::map<std::string, std::string>& /*shown*/) {
        return std::nullopt;
    }

    // True when the last question went unanswered and asking again would not help: a question
    // asked until it is answered then stops instead of asking for ever.
    virtual bool LastQuestionUnanswered() const { return false; }
};

// A question asked while no ui is installed.
class UnansweredQuestion : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The service of this library; while none is installed, one that throws UnansweredQuestion.
UiService& Ui();

// Installs a service (not owned; it must outlive its use). nullptr takes it away.
void SetUi(UiService* service);

// Takes the installed service away.
void ResetUi();

// Whether a service is installed in this library.
bool UiInstalled();

} // namespace morvi
