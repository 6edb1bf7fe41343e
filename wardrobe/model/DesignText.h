#pragma once
// The current design as text, for reading a stored design or a generated one: every part with
// every stored member (and a label's text, which is not stored), the areas, the section rows, the
// parameters, the doors flag, the product set and the catalogue of the stream last read. Numbers
// are written with "." as decimal point.
#include <string>

namespace wardrobe {

std::string DesignText();

} // namespace wardrobe
