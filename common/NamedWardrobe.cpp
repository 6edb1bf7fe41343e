/*
 * Builds the opening words a message uses for a wardrobe from the record's trimmed title.
 */
#include "common/NamedWardrobe.h"

#include "platform/text/Utf8.h"

namespace morvi {

std::string NamedWardrobe(const HostObjRecord& record) {
    const std::string title = Trim(record.ObjTitle());
    return title.empty() ? "Η ντουλάπα χωρίς τίτλο" : "Η ντουλάπα \"" + title + "\"";
}

} // namespace morvi
