#pragma once
// The stand-in host's headless mode: a script file of steps and of the answers to every box
// and dialog, run in order, with what happened printed as readable lines. The answers go into
// the process's scripted session (platform/session) as they are read, so each step takes the
// answers written before it. A box or dialog that no answer was written for fails its step
// with its text or name; nothing waits for a window. Each step prints the host commands the
// plug-ins sent during it.
//
// A step fails, and with it the run, when it cannot be done (no such object or plug-in, a
// calculation on a plug-in that has none), when a box or dialog shown during it was not
// answered as written (no answer, an answer for another box, a button the box does not have,
// or an answer the dialog refused: a tag, control or value it does not have), naming the line
// of the answer where there was one, and when the host could not keep the solution's objects
// after it, with the reason.
//
// The session is scripted before the host opens: the boxes shown while it opens (a plug-in's
// start, such as the wardrobe's message when its registry pattern names no catalogue or
// several, and the reload of the solution's wardrobes) take the answers written before the
// first step, in order, and those left go to the first step. The opening's boxes other than a
// reload's are printed as a step's are, and one that no answer was written for fails the
// session too, as do objects the reloads leave that the host could not keep.
//
// The output is one line for each step, answer and message: the texts it prints (a box's text,
// title and answer, titles, the print table's cells, reasons) are shown as TranscriptText gives
// them, a line break inside one as " ⏎ " and no control character raw.
//
// Lines, each exactly one of those below; white space (blanks, tabs, the CR of a file with
// CRLF line ends) around a line and between its words is no part of it, and empty lines and
// lines starting with "#" are skipped. A line that is none of these (an unknown word, a word
// too many or too few, a position that is not a number, a quote not closed) fails with its
// number and is not run.
//   answer msg <Ok|Cancel|Yes|No|Retry>
//   answer input <text>
//   answer dialog <name> [tag=<tag>] [<control>=<value>]...   (a value in "double quotes"
//                                                             may hold blanks)
//   tool <plug-in>            runs the tool of the plug-in (library name or tool name)
//   edit <n> | reload <n> | delete <n>   the solution's n-th object (from 1)
//   calc <plug-in>            the calculation
//   objects                   prints the solution's objects: kind, title, price
//   record <n>                prints the n-th object's record: sizes, attribute, kind,
//                             catalogue, its node tree (the nodes under the root), data length
//   accept on|off             whether the host accepts a plug-in's record (command 6)
//   printlist                 prints the print table as the last print list left it
//   parts                     prints the wardrobe parts the last export wrote (TimObjs)
#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "host/StandInHost.h"

namespace host {

// A script read whole, run in two goes around the host's opening.
class HostScript {
public:
    explicit HostScript(std::istream& script);

    // Before the host opens: makes the process's session scripted and queues the answers
    // written before the first step (a line of them that cannot be read fails with its number).
    void QueueOpeningAnswers(std::ostream& out);
    // After the plug-ins started: prints the boxes shown since the record held `shown` of
    // them; one that was not answered as written fails the session.
    void ReportOpening(std::size_t shown, std::ostream& out);
    // After the opening's reloads: objects the host could not keep fail the session.
    void ReportOpeningKept(StandInHost& host, std::ostream& out);
    // Runs the lines left; answers 0 when every step passed and the opening did, 1 otherwise
    // (a script line that cannot be read fails too).
    int Run(StandInHost& host, std::ostream& out);

private:
    struct Line {
        std::vector<std::string> words;
        bool answer = false;   // an answer, queued when readable
        bool readable = false; // exactly an answer or a step
    };
    // Reads the line at next_ (white space trimmed): queues it when it is an answer, prints why
    // when it is not exactly an answer or a step.
    Line Read(const std::string& line, std::ostream& out);

    std::vector<std::string> lines_;
    std::size_t next_ = 0; // the next line, from 0
    int failed_ = 0;
};

// Runs the whole script on a host already open; as HostScript::Run.
int RunHostScript(StandInHost& host, std::istream& script, std::ostream& out);

} // namespace host
