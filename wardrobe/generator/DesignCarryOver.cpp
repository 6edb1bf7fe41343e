/*
 * Sets the current design aside, pairs its old areas with the areas the generator builds next, and
 * copies the inner items of paired areas into the new design. PutDesignAside must run before
 * generation: it files copies of every part and area under positional keys and then empties the
 * live collections for the generator to fill. MatchAreas compares the set-aside areas with the new
 * DesignAreas(), and CarryInnerItems reads the set-aside parts and that match vector, adding each
 * carried part through AddCopy. The shared state is the plug-in's DesignObjects() and
 * DesignAreas().
 */
#include "wardrobe/generator/DesignCarryOver.h"

#include "wardrobe/model/CopyObj.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/NewObjKey.h"
#include "wardrobe/model/ObjNodes.h"

namespace wardrobe {

namespace {

// Only length and width are compared, so an area that moved along the wardrobe still pairs in the
// second pass of MatchAreas.
bool SameSize(const AREA_DATA& a, const AREA_DATA& b) {
    return a.l == b.l && a.w == b.w;
}

// The new area matched to an old area position, 0 for none (also for a position out of range).
std::int32_t MatchOf(const std::vector<std::int32_t>& match, std::int32_t oldArea) {
    // match has one entry per old area, so this rejects AreaKey 0 (no area) and any key past the
    // old area count.
    if (oldArea < 1 || oldArea > static_cast<std::int32_t>(match.size())) {
        return 0;
    }
    return match[static_cast<std::size_t>(oldArea - 1)];
}

// A copy of the old part under the next free key, without a node.
BRMOBJ& AddCopy(const BRMOBJ& source) {
    // Key and LPNODEDATA are set after CopyObj, so the copy keeps its own new key and no node
    // link, whatever CopyObj carried over.
    const std::string key = KeyText(NewObjKey());
    DesignObjects().Add(key);
    BRMOBJ& copy = DesignObjects().Item(key);
    CopyObj(source, copy);
    copy.Key = key;
    copy.LPNODEDATA = 0;
    return copy;
}

} // namespace

PutAsideDesign PutDesignAside() {
    PutAsideDesign old;
    std::int32_t position = 0;
    // Parts are filed under "1", "2", ... in iteration order. Their own Key members stay as they
    // were, because CarryInnerItems matches children by those keys.
    for (const BRMOBJ& part : DesignObjects()) {
        old.Objects.Add(KeyText(++position));
        BRMOBJ& copy = old.Objects.Item(position);
        copy = part;
    }
    position = 0;
    // Areas get the same positional keys, so a part's old AreaKey finds its area again by position
    // in old.Areas.
    for (const AREA_DATA& area : DesignAreas()) {
        old.Areas.Add(area.X, area.Y, area.l, area.w, KeyText(++position));
    }
    // Nodes are destroyed while the parts are still present. Both collections are then replaced by
    // empty ones.
    DestroyAllObjNodes();
    DesignObjects() = BRMOBJECTS();
    DesignAreas() = AREAS();
    return old;
}

std::vector<std::int32_t> MatchAreas(const AREAS& oldAreas, const AREAS& newAreas) {
    const std::int32_t m = oldAreas.Count();
    const std::int32_t n = newAreas.Count();
    std::vector<std::int32_t> match(static_cast<std::size_t>(m), 0);
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    // Pass 1 pairs areas at the same position that compare equal. taken is indexed 1 to n, and
    // slot 0 is unused.
    for (std::int32_t i = 1; i <= m && i <= n; ++i) {
        if (oldAreas.Item(i) == newAreas.Item(i)) {
            match[static_cast<std::size_t>(i - 1)] = i;
            taken[static_cast<std::size_t>(i)] = true;
        }
    }
    // Pass 2 is first-fit over the unpaired old areas. Example: old areas (X 0, l 500) and (X 500,
    // l 800), new areas (X 0, l 800) and (X 800, l 500), all w 600. Pass 1 pairs nothing, so old 1
    // takes new 2 and old 2 takes new 1, giving {2, 1}.
    for (std::int32_t i = 1; i <= m; ++i) {
        if (match[static_cast<std::size_t>(i - 1)] != 0) {
            continue;
        }
        for (std::int32_t j = 1; j <= n; ++j) {
            if (!taken[static_cast<std::size_t>(j)] &&
                SameSize(oldAreas.Item(i), newAreas.Item(j))) {
                match[static_cast<std::size_t>(i - 1)] = j;
                taken[static_cast<std::size_t>(j)] = true;
                break;
            }
        }
    }
    return match;
}

void CarryInnerItems(const PutAsideDesign& old, const std::vector<std::int32_t>& match) {
    const std::int32_t count = old.Objects.Count();
    for (std::int32_t b = 1; b <= count; ++b) {
        const BRMOBJ& item = old.Objects.Item(b);
        // Parts of type 100 or below stay behind, and so does any part with a parent, because
        // children travel with their top-level item.
        if (item.ObjType <= 100 || !(item.ParentId == Variant(0))) {
            continue;
        }
        const std::int32_t target = MatchOf(match, item.AreaKey);
        if (target == 0) {
            continue;
        }
        BRMOBJ& carried = AddCopy(item);
        // Only X moves, by the area's shift. Example: an item at X 650 in an old area at X 500,
        // moved to a new area at X 800, lands at 650 - 500 + 800 = 950.
        carried.Position.X =
            item.Position.X - old.Areas.Item(item.AreaKey).X + DesignAreas().Item(target).X;
        carried.AreaKey = static_cast<std::int16_t>(target);
        const std::string newKey = carried.Key;
        if (item.Key.empty()) {
            continue; // nothing can name a part without a key as its parent
        }
        // Children are looked for only among the parts filed after the item, and only direct
        // children are followed.
        for (std::int32_t c = b + 1; c <= count; ++c) {
            const BRMOBJ& child = old.Objects.Item(c);
            if (!(child.ParentId == Variant(item.Key))) {
                continue;
            }
            BRMOBJ& carriedChild = AddCopy(child);
            carriedChild.ParentId = newKey;
            // Each child keeps its position as copied. Only a non-zero area number is remapped,
            // and it becomes 0 when that area has no match.
            if (child.AreaKey > 0) {
                carriedChild.AreaKey = static_cast<std::int16_t>(MatchOf(match, child.AreaKey));
            }
        }
    }
}

} // namespace wardrobe
