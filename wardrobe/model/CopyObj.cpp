/*
 * Copies one part into another; the except-tag variant saves the target's Tag, copies, then puts
 * it back.
 */
#include "wardrobe/model/CopyObj.h"

#include <string>

namespace wardrobe {

void CopyObj(const BRMOBJ& source, BRMOBJ& target) {
    if (&source != &target) {
        target = source;
    }
}

void CopyObjExceptTag(const BRMOBJ& source, BRMOBJ& target) {
    std::string tag = target.Tag;
    CopyObj(source, target);
    target.Tag = std::move(tag);
}

} // namespace wardrobe
