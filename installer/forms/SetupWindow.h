#pragma once
// The installer's window: caption "Εγκατάσταση Εργαλείων", at 5, 5 with 800 x 600 before it is
// shown maximised, its background a gradient from blue at the top to black at the bottom.
// Once shown it receives the command that runs the installation (RunInstall, with the window
// as the owner of every box), and it closes when the installation has ended.
#include <QEvent>
#include <QWidget>
#include <string>

#include "installer/RunInstall.h"

namespace installer {

class SetupWindow : public QWidget {
    Q_OBJECT
public:
    // The command the window receives to run the installation.
    static constexpr QEvent::Type kRunInstallCommand =
        static_cast<QEvent::Type>(QEvent::User + 901);

    SetupWindow(std::string sourceFolder, InstallServices services);

    // Shows the window maximised and posts it the command that runs the installation.
    void ShowAndStart();
    // The installation's outcome, once it has run.
    const InstallResult& Result() const { return result_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::string sourceFolder_;
    InstallServices services_;
    InstallResult result_;
};

} // namespace installer
