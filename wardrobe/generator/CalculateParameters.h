#pragma once
// The design parameters computed from the overall sizes the user typed in the door-openings
// dialog (texts in centimetres, read as the number they begin with, 0 when none).
#include <optional>
#include <string>
#include <string_view>

namespace wardrobe {

// The highest the carcass is made, mm.
inline constexpr double kMaxCarcassHeight = 2945;

// HeightMm and LengthMm (the texts times 10), S32Height (the height on the 32-mm grid, 32 x
// floor((HeightMm - 30) / 32) + 1), CarcassHeight (S32Height, at most 2945), UsableLength
// (LengthMm less 45, or 125 for carcass type 4) and MaxDoorLength (100 x floor(UsableLength /
// 100) + 25), all as double-precision numbers. Any text is taken: "abc" gives height 0.
void CalculateParameters(std::string_view heightText, std::string_view lengthText);

// b when a is greater than b, else a.
double MinValue(double a, double b);

double S32HeightFor(double heightMm);
double CarcassHeightFor(double heightMm);

// Why no wardrobe can be made of these sizes: a height or length that is not a positive
// number, or a height that leaves the areas no height (CarcassHeight - 146 not above 0), or a
// size of more than 32767 mm, which the stored design cannot hold.
// Nothing when the sizes are good.
std::optional<std::string> SizesProblem(std::string_view heightText, std::string_view lengthText);

} // namespace wardrobe
