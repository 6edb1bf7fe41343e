/*
 * Builds and reads the path keys of the item-register tree, and from a key derives the WHERE text,
 * the description line and the node's children. Every lookup goes through kLevels, indexed by
 * level. KeyValue parses what ChildKey appends. LoadTreeChildren takes the node's level from
 * KeyLevel, gets its rows through BuildTreeWhereClause, and names each child with ChildKey, so the
 * keys it hands out are the ones later calls parse again.
 */
#include "analysis/dialogs/RegisterTreeKey.h"

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/ParamLists.h"
#include "platform/db/Database.h"
#include "platform/db/JetLike.h"
#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

#include <array>
#include <cctype>

namespace analysis {

using morvi::Database;
using morvi::DbValue;
using morvi::JetPatternToLike;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::RoundHalfEven;
using morvi::SingleText;
using morvi::SingleTextDot;
using morvi::Trim;

namespace {

// One row of kLevels: code is the marker written into keys, and column is the TIMOBJ column that
// holds the level's value.
struct LevelInfo {
    std::string_view code;
    std::string_view column;
    int paramKind;                 // class levels: the parameter kind of their captions
    std::string_view childCaption; // dimension levels: caption before the value
    std::string_view descrPrefix;  // dimension levels: text before the value in descriptions
};

// Indexed by level; entry 0 is the root.
constexpr std::array<LevelInfo, 11> kLevels{{
    {"", "", -1, "", ""},
    {"CA", "TOBJ_CA", 0, "", ""},
    {"SC", "TOBJ_SC", 1, "", ""},
    {"GR", "TOBJ_GR", 2, "", ""},
    {"SG", "TOBJ_SG", 3, "", ""},
    {"AS", "TOBJ_AS", 4, "", ""},
    {"SA", "TOBJ_SA", 5, "", ""},
    {"DS", "TOBJ_STAU", -1, "Σταθερό ", ", ("},
    {"DH", "TOBJ_H", -1, "Υψος ", ", Ύψος:"},
    {"DW", "TOBJ_W", -1, "Πλάτος ", ", Πλάτος:"},
    {"DL", "TOBJ_L", -1, "Μήκος ", ", Μήκος:"},
}};

// The root, 0, is excluded, so the lookups below return "" or -1 for it rather than its empty
// table row.
bool ValidLevel(int level) {
    return level >= kTreeCA && level <= kTreeDL;
}

bool IsClassLevel(int level) {
    return level >= kTreeCA && level <= kTreeSA;
}

// Class codes are rounded half to even and written as plain integer digits, so 2.5 gives "2" and
// 3.7 gives "4".
std::string ClassCodeText(double value) {
    return std::to_string(static_cast<long long>(RoundHalfEven(value)));
}

// A dimension column as the Single it is read into: a catalogue holding 33.333333333 lists,
// groups and matches it as 33.33333.
std::string SingleColumn(int level) {
    // Level 10 gives "CSng(TOBJ_L)"; the root and invalid levels give "CSng()", because
    // LevelColumn returns "" for them.
    return "CSng(" + std::string(LevelColumn(level)) + ")";
}

} // namespace

// The ValidLevel check keeps the index inside the 11 entries of kLevels.
std::string_view LevelKeyCode(int level) {
    return ValidLevel(level) ? kLevels[static_cast<std::size_t>(level)].code : "";
}

std::string_view LevelColumn(int level) {
    return ValidLevel(level) ? kLevels[static_cast<std::size_t>(level)].column : "";
}

// Only class levels carry a parameter kind; dimension levels give -1 even though their table rows
// hold -1 as well.
int LevelParamKind(int level) {
    return IsClassLevel(level) ? kLevels[static_cast<std::size_t>(level)].paramKind : -1;
}

// Each level's code is searched for in turn, and a later hit overwrites an earlier one. "rCA3SC12"
// finds CA and then SC, giving 2; "r" finds none and stays at the root.
int KeyLevel(std::string_view key) {
    int found = kTreeRoot;
    for (int level = kTreeCA; level <= kTreeDL; ++level) {
        if (key.find(LevelKeyCode(level)) != std::string_view::npos)
            found = level;
    }
    return found;
}

// Only the first occurrence of the code is read. The value runs from just after the code up to the
// next letter, so a sign and a decimal point are included. For "rCA3SC12GR1" at level 2, the code
// sits at index 4 and the text "12" is read, stopping at G.
std::optional<double> KeyValue(std::string_view key, int level) {
    if (!ValidLevel(level))
        return std::nullopt;
    const std::string_view code = LevelKeyCode(level);
    const std::size_t at = key.find(code);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::size_t end = at + code.size();
    // The cast to unsigned char keeps std::isalpha defined for bytes above 127, such as the bytes
    // of UTF-8 text.
    while (end < key.size() && !std::isalpha(static_cast<unsigned char>(key[end])))
        ++end;
    return ReadNumber(key.substr(at + code.size(), end - at - code.size()));
}

std::string DimensionValueText(double value) {
    // Narrowing to float first makes the text carry the precision of the Single that the database
    // compares against.
    return SingleTextDot(static_cast<float>(value));
}

// For example, parent "rCA3", child level 2 and value 12 give "rCA3SC12".
std::string ChildKey(std::string_view parentKey, int childLevel, const DbValue& value) {
    std::string key(parentKey);
    key += LevelKeyCode(childLevel);
    key += IsClassLevel(childLevel) ? ClassCodeText(value.AsDouble())
                                    : DimensionValueText(value.AsDouble());
    return key;
}

// For the root (level 0) the loop adds nothing, so only the catalogue, status and code-filter
// conditions remain.
TreeWhereClause BuildTreeWhereClause(int level, std::string_view key, int timId,
                                     std::string_view codeFilter) {
    TreeWhereClause where;
    where.text = " WHERE TIM_ID=" + std::to_string(timId) + " AND TOBJ_ST=1";
    // A level whose code is missing from the key is compared with 0. For "rCA3" at level 1 with
    // timId 5, the text is " WHERE TIM_ID=5 AND TOBJ_ST=1 AND TOBJ_CA=3 AND TOBJ_CODE LIKE ?".
    for (int i = kTreeCA; i <= level && i <= kTreeDL; ++i) {
        const double value = KeyValue(key, i).value_or(0);
        where.text += " AND ";
        // Values that are not negative get a blank in front inside CSng( ), while negative values
        // get none, as in "CSng(-2.5)".
        if (IsClassLevel(i)) {
            where.text += std::string(LevelColumn(i)) + "=" + ClassCodeText(value);
        } else {
            where.text += SingleColumn(i) + "=CSng(" + (value < 0 ? "" : " ") +
                          DimensionValueText(value) + ")";
        }
    }
    where.text += " AND TOBJ_CODE LIKE ?";
    where.params.push_back(JetPatternToLike(std::string(codeFilter) + "*"));
    return where;
}

// The walk stops at the first level that is missing from the key. Only the first class caption has
// no leading ", ", and the fixed value is closed with ")".
std::string MakeTreeNodeDescr(std::string_view key) {
    std::string descr;
    for (int level = kTreeCA; level <= kTreeDL; ++level) {
        const std::optional<double> value = KeyValue(key, level);
        if (!value)
            break;
        if (IsClassLevel(level)) {
            if (level != kTreeCA)
                descr += ", ";
            descr += GetParamText(LevelParamKind(level), static_cast<int>(RoundHalfEven(*value)));
        } else {
            descr += kLevels[static_cast<std::size_t>(level)].descrPrefix;
            descr += SingleText(static_cast<float>(*value));
            if (level == kTreeDS)
                descr += ")";
        }
    }
    return descr;
}

// Returns an empty result for a leaf (DL). When the query fails, failed is set and children stays
// empty.
TreeChildren LoadTreeChildren(Database& db, std::string_view key, int timId,
                              std::string_view codeFilter) {
    TreeChildren result;
    const int level = KeyLevel(key);
    if (level >= kTreeDL)
        return result;
    const int child = level + 1;
    const TreeWhereClause where = BuildTreeWhereClause(level, key, timId, codeFilter);
    const std::string column = IsClassLevel(child)
                                   ? std::string(LevelColumn(child))
                                   : SingleColumn(child) + " AS " + std::string(LevelColumn(child));
    // LastSql is set before the query opens, so the statement text is there even when opening
    // fails.
    LastSql() = "SELECT DISTINCT " + column + " FROM TIMOBJ" + where.text;
    std::optional<Recordset> rows = db.OpenRecordset(LastSql(), where.params);
    if (!rows) {
        result.failed = true;
        return result;
    }
    // The row count decides how a blank class caption is treated. With more than one row, a blank
    // caption becomes the placeholder. With a single row, the second Trim test still sees it blank
    // and the loop returns early with extendedKey instead of a child.
    const long count = rows->RecordCount();
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
        const DbValue value = rows->Field(0);
        std::string caption;
        if (IsClassLevel(child)) {
            caption = GetParamText(LevelParamKind(child), static_cast<int>(value.AsLong()));
            if (Trim(caption).empty() && count > 1)
                caption = kBlankClassCaption;
            if (Trim(caption).empty()) {
                // A single value without a caption adds no node: the node stands for this
                // level too, with the value's real code, so the level below finds its rows.
                result.extendedKey = ChildKey(key, child, value);
                return result;
            }
        } else {
            // Dimension children are captioned with the level's word followed by the value read as
            // a Single.
            caption = std::string(kLevels[static_cast<std::size_t>(child)].childCaption) +
                      SingleText(value.AsSingle());
        }
        result.children.push_back({ChildKey(key, child, value), caption});
    }
    return result;
}

} // namespace analysis
