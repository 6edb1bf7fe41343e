#pragma once
// The wardrobe generator: from the rows of the door-openings grid it builds the whole carcass of
// a new design. It rebuilds the section rows (a sliding opening split into one row per leaf,
// each on its rail), sets SectionsTotal, and empties and refills the parts and the areas: title
// and branding labels, plinth strips, uprights with their cross strips and levellers, one
// compartment per section row (bottom, area, top, back, connectors and their screws, the laths
// of sliding openings and the row's doors), the closing upright and its hardware.
//
// It reads CarcassHeight and S32Height of the design parameters (CalculateParameters) and
// copies CurrentProductSet into the carcass parts through the part factories.
#include <optional>
#include <string>
#include <vector>

#include "wardrobe/generator/DoorGridRow.h"
#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

// The plinth height, mm.
inline constexpr double kPlinthHeight = 96;

// Why the generator cannot take a grid row: a type id outside 1 to 8, a model or finish choice
// outside its list, a number that does not fit its field; nothing when it can.
std::optional<std::string> GridRowProblem(const DoorGridRow& row);

// The section rows of a grid: one per grid row, a sliding opening of two (three) leaves as two
// (three) consecutive leaf rows. Throws std::invalid_argument when a row has a problem.
std::vector<SectionRow> ReadSectionRows(const std::vector<DoorGridRow>& grid);

// Builds the design from the grid. A grid with a row the generator cannot take is refused
// whole (std::invalid_argument naming the row) before anything of the design changes.
void GenerateWardrobe(const std::vector<DoorGridRow>& grid);

} // namespace wardrobe
