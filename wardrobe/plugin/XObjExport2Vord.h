#pragma once
// A stored wardrobe's parts written into TimObjs of the print database, for the analysis.
#include <cstdint>

namespace wardrobe {

// `address` is the address of a host record of a wardrobe; clearfl not 0 empties TimObjs first.
// No node is built and nothing is sent to the host. False, after a message saying why, when
// the stream cannot be read or the rows cannot be written (TimObjs then stays as it was); the
// analysis that asked for the export names the wardrobe it goes on without.
bool XObjExport2Vord(std::intptr_t address, std::int16_t clearfl);

} // namespace wardrobe
