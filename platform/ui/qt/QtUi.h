#pragma once
// The real boxes: QMessageBox and QInputDialog over the active window, with the button texts a
// Greek Windows shows ("OK", "Άκυρο", "Ναι", "Όχι", "Επανάληψη"). The first button is the
// default one; Esc and the close box answer Cancel, or No where there is no Cancel.
#include "platform/ui/UiService.h"

class QWidget;

namespace morvi {

class QtUi : public UiService {
public:
    MsgResult MsgBox(const std::string& text, MsgButtons buttons, const std::string& title,
                     MsgIcon icon = MsgIcon::None) override;
    std::string InputBox(const std::string& prompt, const std::string& title,
                         const std::string& defaultText) override;
};

// The window a box or a form is shown over: the active modal widget, else the active window.
QWidget* DialogOwner();

// Object names of the buttons of a QtUi message box, so that tests find them:
// "MsgOk", "MsgCancel", "MsgYes", "MsgNo", "MsgRetry".
std::string MsgButtonObjectName(MsgResult result);

} // namespace morvi
