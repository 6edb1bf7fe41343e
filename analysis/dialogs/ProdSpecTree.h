#pragma once
// The tree of offered production specifications in the chooser VordChooseNewProdPath: the
// contract between the dialog and the choosers that fill it and read it back.
//
// Keys (codes in decimal, n the row's 0-based position among the offered rows):
//   model   "MD" md                                  top level
//   type    "MD" md "CT" ct                          under its model
//   colour  "MD" md "CT" ct "CL" cl "IDX" n          under its type
// Rows that share a model or a type share its node; every row gives one colour leaf. Only
// colour keys contain "CL", and only a colour leaf can be chosen.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

inline constexpr const char* kNoModelCaption = "<Χωρίς Μοντέλο>";
inline constexpr const char* kNoTypeCaption = "<Χωρίς Τύπο>";
inline constexpr const char* kNoColourCaption = "<Χωρίς Χρώμα>";

std::string ProdSpecModelKey(int md);
std::string ProdSpecTypeKey(int md, int ct);
std::string ProdSpecColourKey(int md, int ct, int cl, long row);

// Whether a node key is a colour key (it contains "CL").
bool IsProdSpecColourKey(std::string_view key);

// The row position of a colour key: the number after "IDX", read as a number and rounded to
// a whole one. Nothing for a key without "IDX" or without a number after it.
std::optional<long> ProdSpecRowOfKey(std::string_view key);

// One offered specification: model, type and colour codes.
struct ProdSpecRow {
    std::int16_t md = 0;
    std::int16_t ct = 0;
    std::int16_t cl = 0;
};

// One node as the choosers add it: key, the parent's key ("" at the top level) and text.
struct ProdSpecNode {
    std::string key;
    std::string parentKey;
    std::string text;
    bool operator==(const ProdSpecNode&) const = default;
};

// The offered rows of a recordset (ID_SMD_MD, ID_SMD_CT, ID_SMD_CL), from its first row on; the
// recordset is left after its last row.
std::vector<ProdSpecRow> ProdSpecRows(morvi::Recordset& offered);

// The nodes for the offered rows in their order: per row its model, type and colour node, each
// key once (a key already present is passed over). Texts are the captions of the parameter
// lists 6, 7 and 8 (GetParamText), or the "<Χωρίς ...>" texts for code 0.
std::vector<ProdSpecNode> ProdSpecTreeNodes(const std::vector<ProdSpecRow>& rows);

// Whether the nodes hold a colour leaf, the only node that can be chosen.
bool HasProdSpecColourLeaf(const std::vector<ProdSpecNode>& nodes);

} // namespace analysis
