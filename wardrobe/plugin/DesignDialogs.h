#pragma once
// The door-openings dialog and the editor, back and forth, as create and edit run them.
namespace wardrobe {

// Runs the dialogs until the editor's OK (true) or a cancel of either (false). Back in the
// editor leads to the door-openings dialog, whose Next leads to the editor again; an editor
// that ends without a known answer counts as Back. With editorFirst the editor opens first.
// Only the nodes of a design that the editor left with OK remain: on the way back to the
// dialog and on a cancel every node of the design is destroyed.
bool RunDesignDialogs(bool editorFirst);

} // namespace wardrobe
