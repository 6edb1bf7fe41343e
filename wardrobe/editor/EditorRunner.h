#pragma once
// The one way into the editor: RunMainEditor opens it on the designer's current design and
// answers how the user left it, "OK", "BACK" or "CANCEL" (a script's answer may give a tag the
// editor never gives: it comes back as written, ScriptedEditorRunner.h). The plug-in's root
// installs the runner (the Qt window's, forms/QtEditorRunner); without one the scripted runner
// answers.
#include <string>

namespace wardrobe {

class EditorRunner {
public:
    virtual ~EditorRunner() = default;
    virtual std::string RunEditor() = 0;
};

// Opens the editor on the current design; "OK", "BACK" or "CANCEL".
std::string RunMainEditor();

// Puts a runner in place (not owned); nullptr goes back to the scripted one.
void SetEditorRunner(EditorRunner* runner);

} // namespace wardrobe
