#pragma once
// The two windows of the life cycle as numbers: the door-openings dialog, shown through the
// installed WardrobeDialogs, and the editor, through its installed runner.
#include <cstdint>
#include <string>

namespace wardrobe {

inline constexpr std::int32_t kRunOk = 1;
inline constexpr std::int32_t kRunBack = 2;
inline constexpr std::int32_t kRunCancel = 3;
inline constexpr std::int32_t kRunNoAnswer = 0;

// 1 when the door-openings dialog ends with "OK", else 2.
std::int32_t RunDoorTypeDialog();

// The editor's tag as a number: "OK" 1, "BACK" 2, "CANCEL" 3, any other 0.
std::int32_t EditorAnswerOf(const std::string& tag);

// The editor over the current design, its answer as EditorAnswerOf gives it.
std::int32_t RunMainEditorAnswer();

} // namespace wardrobe
