/*
 * Starts a program found on the search path, detached, and logs each request on one line, adding a
 * note when the program cannot be found or started.
 */
#include "installer/ProgramStarter.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace installer {

bool SystemProgramStarter::Start(const std::string& program,
                                 const std::vector<std::string>& arguments) {
    log_ << "Εκκίνηση: " << program;
    QStringList list;
    for (const std::string& argument : arguments) {
        log_ << ' ' << argument;
        list.push_back(QString::fromStdString(argument));
    }
    const QString found = QStandardPaths::findExecutable(QString::fromStdString(program));
    // An empty lookup result skips startDetached, and either kind of failure answers false.
    const bool started = !found.isEmpty() && QProcess::startDetached(found, list);
    log_ << (started ? "\n" : " (δεν υπάρχει εδώ)\n");
    return started;
}

} // namespace installer
