#pragma once
// Copies of one part into another. Both copy every member, Key and LPNODEDATA included, so the
// target afterwards names the source's key and node while its collection still files it under
// its own key; a caller that needs the target's own key and node sets them afterwards. The
// sub-objects are copied field by field: the target keeps its own.
#include "wardrobe/model/BRMOBJ.h"

namespace wardrobe {

// Every member, Tag included.
void CopyObj(const BRMOBJ& source, BRMOBJ& target);

// Every member but Tag: the target keeps its own Tag (the editor's copy).
void CopyObjExceptTag(const BRMOBJ& source, BRMOBJ& target);

} // namespace wardrobe
