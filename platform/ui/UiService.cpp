#include "platform/ui/UiService.h"

namespace morvi {

namespace {

// The service while none is installed: every question fails with its text.
class NoUi : public UiService {
public:
    MsgResult MsgBox(const std::string& text, MsgButtons /*buttons*/, const std::string& /*title*/,
                     MsgIcon /*icon*/) override {
        throw UnansweredQuestion("no ui answers the message box \"" + text + "\"");
    }
    std::string InputBox(const std::string& prompt, const std::string& /*title*/,
                         const std::string& /*defaultText*/) override {
        throw UnansweredQuestion("no ui answers the input box \"" + prompt + "\"");
    }
    std::optional<ScriptedDialogAnswer>
    DialogAnswer(const std::string& dialog,
                 const std::map<std::string, std::string>& shown) override {
        std::string controls;
        for (const auto& [control, value] : shown)
            controls += (controls.empty() ? " (" : ", ") + control + ": " + value;
        throw UnansweredQuestion("no ui answers the dialog \"" + dialog + "\"" + controls +
                                 (controls.empty() ? "" : ")"));
    }
};

// The module's state: the service installed in this library.
UiService*& Installed() {
    static UiService* installed = nullptr;
    return installed;
}

} // namespace

UiService& Ui() {
    static NoUi none;
    if (Installed() != nullptr)
        return *Installed();
    return none;
}

void SetUi(UiService* service) {
    Installed() = service;
}

void ResetUi() {
    Installed() = nullptr;
}

bool UiInstalled() {
    return Installed() != nullptr;
}

} // namespace morvi
