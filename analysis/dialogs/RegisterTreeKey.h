#pragma once
// The item-register tree of VordChooseObject without its window: node keys, the WHERE text of
// a node's rows, the description line, and the children that opening a node adds.
//
// A node's key encodes its whole path: the root is "r"; a child's key is its parent's key, the
// child level's code and the child's value, as in rCA3SC12GR1SG0AS2SA5DS18DH72DW60DL56.5.
// Class levels CA, SC, GR, SG, AS, SA carry a class code in plain digits; dimension levels DS
// (fixed value), DH (height), DW (width), DL (length, a leaf) a number with a point.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/DbValue.h"

namespace morvi {
class Database;
} // namespace morvi

namespace analysis {

// Levels by depth: the root 0, the class levels 1 to 6, the dimension levels 7 to 10.
enum RegisterTreeLevel : int {
    kTreeRoot = 0,
    kTreeCA = 1,
    kTreeSC = 2,
    kTreeGR = 3,
    kTreeSG = 4,
    kTreeAS = 5,
    kTreeSA = 6,
    kTreeDS = 7,
    kTreeDH = 8,
    kTreeDW = 9,
    kTreeDL = 10,
};

inline constexpr const char* kTreeRootKey = "r";
inline constexpr const char* kTreeRootText = "Αντικείμενα";
// Caption of one of several class children whose code has no caption.
inline constexpr const char* kBlankClassCaption = "(       )";

// The key code of a level ("CA" ... "DL"); "" for the root and for levels outside 1 to 10.
std::string_view LevelKeyCode(int level);
// The TIMOBJ column of a level ("TOBJ_CA" ... "TOBJ_L"); "" for the root.
std::string_view LevelColumn(int level);
// The parameter kind of a class level (0 for CA ... 5 for SA); -1 for other levels.
int LevelParamKind(int level);

// The level of a key: that of the deepest level code it contains (codes searched in the order
// CA ... DL, the last one found wins); the root (0) when it contains none.
int KeyLevel(std::string_view key);
// The number that follows the level's code in the key, up to the next letter (digits, sign,
// decimal point); nothing when the key does not contain the code.
std::optional<double> KeyValue(std::string_view key, int level);

// The text of a dimension value in keys and WHERE texts: point as decimal separator, no blank.
std::string DimensionValueText(double value);

// The key of a child of the node `parentKey` on `childLevel` with the row's value.
std::string ChildKey(std::string_view parentKey, int childLevel, const morvi::DbValue& value);

// The WHERE text (with its bound parameters) for the TIMOBJ rows below a node of that level and
// key: " WHERE TIM_ID=<id> AND TOBJ_ST=1", then the clause of each level 1 to `level` with the
// key's value (class codes in plain digits, " AND TOBJ_CA=3"; dimensions compared as Singles on
// both sides, " AND CSng(TOBJ_STAU)=CSng( 18)", so that 33.333333333 in the catalogue is found
// under 33.33333), then the code filter: TOBJ_CODE must match the filter text followed by "*",
// in the pattern syntax of the database. The filter goes in as a bound parameter: its wildcards
// keep their meaning, quotes and every other character match themselves, and a Null code never
// matches.
struct TreeWhereClause {
    std::string text;
    morvi::DbParams params;
};
TreeWhereClause BuildTreeWhereClause(int level, std::string_view key, int timId,
                                     std::string_view codeFilter);

// The description line of a node: the caption of its category, ", " and the captions of the
// class levels below it, then ", (" fixed value ")", ", Ύψος:" height, ", Πλάτος:" width,
// ", Μήκος:" length, as far as the key goes; "" for the root. Captions by GetParamText.
std::string MakeTreeNodeDescr(std::string_view key);

// What opening a node adds. Either children (in the order of the rows), or, when the next level
// is a class level with a single value that has no caption, no child but the node's own key
// extended by that level's code and value (the node then stands for that level as well and is
// opened again). `failed` when the query failed.
struct TreeChild {
    std::string key;
    std::string caption;
};
struct TreeChildren {
    std::vector<TreeChild> children;
    std::optional<std::string> extendedKey;
    bool failed = false;
};
// Runs "SELECT DISTINCT <column of the next level> FROM TIMOBJ" with the node's WHERE text on
// the database (the statement's text goes to LastSql first); a dimension column is listed as
// the Single it is read into ("SELECT DISTINCT CSng(TOBJ_L) AS TOBJ_L ..."), so 33.333333333
// and 33.33333 are one child, "Μήκος 33,33333". A leaf gets nothing.
TreeChildren LoadTreeChildren(morvi::Database& db, std::string_view key, int timId,
                              std::string_view codeFilter);

} // namespace analysis
