#pragma once
// The firm's edition this library was built for ("ZOR", "ZOR_FACT", "VELDA" or "MURA"), a build
// setting (CMake cache variable EditionName). It shows or hides outputs and picks the rules
// that differ between the firms.
#include <string>
#include <string_view>

namespace analysis {

inline constexpr std::string_view kEditionZor = "ZOR";
inline constexpr std::string_view kEditionZorFact = "ZOR_FACT";
inline constexpr std::string_view kEditionVelda = "VELDA";
inline constexpr std::string_view kEditionMura = "MURA";

// The edition in force: the build's, unless a test switched it.
const std::string& EditionName();

// Test hook: makes the library behave as the edition named until switched again; an empty
// text goes back to the build's edition.
void SetEditionNameForTests(std::string_view edition);

} // namespace analysis
