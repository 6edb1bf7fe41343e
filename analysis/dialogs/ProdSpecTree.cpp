/*
 * Builds and parses the node keys of the production-specification tree. It turns offered recordset
 * rows into a flat node list that the dialog can add in order. ProdSpecRows reads the three code
 * columns. ProdSpecTreeNodes expands each row into model, type and colour nodes and drops shared
 * parents that repeat a key. The key helpers let the dialog tell a colour leaf from inner nodes
 * and recover the leaf's row position.
 */
#include "analysis/dialogs/ProdSpecTree.h"

#include <algorithm>

#include "analysis/foundation/ParamCodeTables.h"
#include "analysis/foundation/ParamLists.h"
#include "platform/db/Recordset.h"
#include "platform/numbers/NumberText.h"

#include <set>

namespace analysis {

using morvi::ReadNumber;
using morvi::Recordset;
using morvi::RoundHalfEven;

namespace {

std::string Caption(int kind, int code, const char* noneCaption) {
    // Code 0 takes the fixed none caption instead of a parameter lookup.
    return code == 0 ? std::string(noneCaption) : GetParamText(kind, code);
}

} // namespace

std::string ProdSpecModelKey(int md) {
    return "MD" + std::to_string(md);
}

std::string ProdSpecTypeKey(int md, int ct) {
    return ProdSpecModelKey(md) + "CT" + std::to_string(ct);
}

std::string ProdSpecColourKey(int md, int ct, int cl, long row) {
    // Example: md 3, ct 1, cl 12 at row 4 gives "MD3CT1CL12IDX4". The row index keeps leaves
    // unique even when two rows repeat the same codes.
    return ProdSpecTypeKey(md, ct) + "CL" + std::to_string(cl) + "IDX" + std::to_string(row);
}

bool IsProdSpecColourKey(std::string_view key) {
    // Model and type keys hold only "MD", "CT" and digits, so "CL" appears only in colour keys.
    return key.find("CL") != std::string_view::npos;
}

bool HasProdSpecColourLeaf(const std::vector<ProdSpecNode>& nodes) {
    return std::any_of(nodes.begin(), nodes.end(),
                       [](const ProdSpecNode& node) { return IsProdSpecColourKey(node.key); });
}

std::optional<long> ProdSpecRowOfKey(std::string_view key) {
    const std::size_t at = key.find("IDX");
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = key.substr(at + 3);
    // A rest with no digit is refused. Otherwise ReadNumber reads it and the result is rounded
    // half to even.
    if (rest.empty() || rest.find_first_of("0123456789") == std::string_view::npos)
        return std::nullopt;
    return static_cast<long>(RoundHalfEven(ReadNumber(rest)));
}

std::vector<ProdSpecRow> ProdSpecRows(Recordset& offered) {
    std::vector<ProdSpecRow> rows;
    for (offered.MoveFirst(); !offered.Eof(); offered.MoveNext()) {
        // Each code is narrowed to 16 bits.
        rows.push_back({static_cast<std::int16_t>(offered.Field("ID_SMD_MD").AsLong()),
                        static_cast<std::int16_t>(offered.Field("ID_SMD_CT").AsLong()),
                        static_cast<std::int16_t>(offered.Field("ID_SMD_CL").AsLong())});
    }
    return rows;
}

std::vector<ProdSpecNode> ProdSpecTreeNodes(const std::vector<ProdSpecRow>& rows) {
    std::vector<ProdSpecNode> nodes;
    std::set<std::string> keys;
    auto add = [&](std::string key, std::string parentKey, int kind, int code, const char* none) {
        // insert reports whether the key is new, so a model or type met again is skipped and keeps
        // its first position. A parent therefore always comes before its children.
        if (keys.insert(key).second)
            nodes.push_back({std::move(key), std::move(parentKey), Caption(kind, code, none)});
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ProdSpecRow& row = rows[i];
        const std::string model = ProdSpecModelKey(row.md);
        const std::string type = ProdSpecTypeKey(row.md, row.ct);
        add(model, {}, kParamMD, row.md, kNoModelCaption);
        add(type, model, kParamCT, row.ct, kNoTypeCaption);
        add(ProdSpecColourKey(row.md, row.ct, row.cl, static_cast<long>(i)), type, kParamCL, row.cl,
            kNoColourCaption);
    }
    return nodes;
}

} // namespace analysis
