#pragma once
// The editor runner of the Qt side: the editor window, shown modally over the active window.
#include "wardrobe/editor/EditorRunner.h"

namespace wardrobe {

class QtEditorRunner : public EditorRunner {
public:
    std::string RunEditor() override;
};

} // namespace wardrobe
