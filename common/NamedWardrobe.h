#pragma once
// How the messages of both plug-ins name a stored wardrobe: by the title that the host keeps in
// its record, the one the user sees in the solution.
#include <string>

#include "common/HostObjRecord.h"

namespace morvi {

// "Η ντουλάπα \"" + the record's title, trimmed + "\"", or "Η ντουλάπα χωρίς τίτλο" for a blank
// title: the start of a sentence that a message says about the wardrobe.
std::string NamedWardrobe(const HostObjRecord& record);

} // namespace morvi
