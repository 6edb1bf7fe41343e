#pragma once
// The print flags of a row that has none: positions 1 to 50 of the print-flag text, every one
// "0". Work items append the three flags of the full analysis, the materials and the materials
// per object themselves.
#include <string>

namespace analysis {

inline constexpr std::size_t kPrnFlListCount = 50;

// 50 characters "0".
std::string AnalMakeDefaultPrnFl();

} // namespace analysis
