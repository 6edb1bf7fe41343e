/*
 * Hands the editor to the installed runner when one is set, else to a fresh ScriptedEditorRunner
 * made for each call, and passes back the runner's answer unchanged.
 */
#include "wardrobe/editor/EditorRunner.h"

#include "wardrobe/editor/ScriptedEditorRunner.h"

namespace wardrobe {

namespace {

EditorRunner*& Installed() {
    static EditorRunner* runner = nullptr;
    return runner;
}

} // namespace

std::string RunMainEditor() {
    if (Installed() != nullptr)
        return Installed()->RunEditor();
    ScriptedEditorRunner scripted;
    return scripted.RunEditor();
}

void SetEditorRunner(EditorRunner* runner) {
    Installed() = runner;
}

} // namespace wardrobe
