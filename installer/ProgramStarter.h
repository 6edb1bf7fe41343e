#pragma once
// Starting another program, always as a program name and its arguments, never as a command
// line for a shell. Tests put a starter of their own in place.
#include <ostream>
#include <string>
#include <vector>

namespace installer {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program with a normal window and does not wait for it; false when it could
    // not be started.
    virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// Starts a program found on the search path, detached; each start asked for is written to the
// log as a line "Εκκίνηση: <program> <arguments>", whether the program exists here or not.
class SystemProgramStarter : public ProgramStarter {
public:
    explicit SystemProgramStarter(std::ostream& log) : log_(log) {}
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override;

private:
    std::ostream& log_;
};

} // namespace installer
