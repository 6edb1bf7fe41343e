#pragma once
// The stand-in host's headless mode: a script file of steps and of the answers to every box
// and dialog, run in order, with what happened printed as readable lines. The answers go into
// the process's scripted session (platform/session) as they are read, so each step takes the
// answers written before it. A box or dialog that no answer was written for fails its step
// with its text or name; nothing waits for a window. Each step prints the host commands the
// plug-ins sent during it.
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
#include <istream>
#include <ostream>

#include "host/StandInHost.h"

namespace host {

// Runs the script; answers 0 when every step passed, 1 otherwise (a script line that cannot be
// read fails too).
int RunHostScript(StandInHost& host, std::istream& script, std::ostream& out);

} // namespace host
