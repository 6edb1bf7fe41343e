/*
 * Builds the item keys that decide which work items share a print row, and looks keys up in a
 * collection. ItemKeyOf writes the kind's tag followed by tagged field values; material lines add
 * their description, specification codes and five column header, value and footer texts.
 * AnalMakeItemKey reads the item from the shared analysis work list, and position 0 stands for the
 * root. Texts pass through KeyText so that a stored "root" is never taken for the row-key
 * separator.
 */
#include "analysis/engine/AnalyshOutputKey.h"

#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/EditionName.h"
#include "platform/numbers/NumberText.h"

namespace analysis {

using morvi::SingleText;
namespace {

// A stored text as it goes into a key: every "root" written "ROOT" (see the header).
std::string KeyText(std::string_view text) {
    std::string value(text);
    // The search resumes after each replacement, so "xrootyroot" becomes "xROOTyROOT".
    for (std::size_t at = value.find(kRootKey); at != std::string::npos;
         at = value.find(kRootKey, at + kRootKey.size()))
        value.replace(at, kRootKey.size(), "ROOT");
    return value;
}

void AppendObjectValues(std::string& key, const AnalyshClass& item) {
    // The handle is part of the key, so items with equal codes and sizes but different handles get
    // different keys.
    key += "CA" + std::to_string(item.ca) + "SC" + std::to_string(item.sc) + "GR" +
           std::to_string(item.gr) + "SG" + std::to_string(item.sg) + "AS" +
           std::to_string(item.ass) + "SA" + std::to_string(item.sa);
    key += "L" + SingleText(item.l) + "W" + SingleText(item.w) + "H" + SingleText(item.h) + "ST" +
           SingleText(item.st);
    key += "MD" + std::to_string(item.Md) + "CT" + std::to_string(item.CT) + "CL" +
           std::to_string(item.cl) + "HD" + std::to_string(item.handle);
}

void AppendMaterialValues(std::string& key, const AnalyshClass& item, std::int16_t printPosition) {
    const bool grouped = item.yl_omad_allow != 0;
    key += "DESCR" + KeyText(item.descr) + "MD" + std::to_string(item.Md) + "CT" +
           std::to_string(item.CT);
    // At print position 4 in the Velda edition every colour is written CL0, so lines differing
    // only in colour share a row there. A grouped line then adds its real colour once more.
    key += printPosition == 4 && EditionName() == kEditionVelda ? std::string("CL0")
                                                                : "CL" + std::to_string(item.cl);
    if (grouped)
        key += "CL" + std::to_string(item.cl);
    const std::string* values[] = {&item.colfun1, &item.colfun2, &item.colfun3, &item.colfun4,
                                   &item.colfun5};
    for (int k = 0; k < 5; ++k) {
        const std::string column = std::to_string(k + 1);
        key += "CH" + column + KeyText(item.colhdr(k + 1));
        key += "CF" + column +
               (k == 0 && grouped ? std::string(kGroupedLengthMark) : KeyText(*values[k]));
        key += "CT" + column + KeyText(item.colftr(k + 1));
    }
}

} // namespace

std::string ItemKeyOf(const AnalyshClass& item, std::int32_t position, std::int16_t printPosition) {
    std::string key;
    switch (item.ctype) {
    case kItemDesignObject:
        key = "TRANSOBJ";
        AppendObjectValues(key, item);
        break;
    case kItemCatalogueObject:
        // The key starts with the Creator position, so otherwise equal objects made for different
        // design objects stay apart.
        key = "TIMOBJCR" + std::to_string(item.Creator);
        AppendObjectValues(key, item);
        break;
    case kItemMaterialLine:
        key = "VORD";
        AppendMaterialValues(key, item, printPosition);
        break;
    case kItemNote:
        // A note's own position is in its key, so no two notes share a row.
        key = "NOTENAME" + KeyText(item.Name) + "IDX" + std::to_string(position);
        break;
    default:
        break;
    }
    return key;
}

std::string AnalMakeItemKey(std::int32_t position, std::int16_t printPosition) {
    if (position == 0)
        return std::string(kRootKey);
    const auto item = Analysis().AnalyshWorkList.Item(position);
    return item ? ItemKeyOf(*item, position, printPosition) : std::string();
}

bool AnalKeyExists(std::string_view key, const AnalyshCollection& collection) {
    return !key.empty() && collection.Item(key) != nullptr;
}

} // namespace analysis
