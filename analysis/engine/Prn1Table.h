#pragma once
// The print table prn1 of the print database as the analysis writes it: one row per object row
// and per shown material row of the print list, with the node path of its result-tree node, in
// one transaction, then the top groups renumbered so that the readers' tree order (parentkey,
// parentkey1 to parentkey12, tmpkey) gives them sorted by model, description and sizes.
//
// Number columns that a row does not set hold 0; text columns that it does not set hold no
// value (NULL), apart from the empty text. tmpkey grows with the order in which rows are added.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "analysis/engine/ResultTreeModel.h"
#include "analysis/foundation/AnalyshClass.h"
#include "platform/db/Database.h"
#include "platform/db/DbTransaction.h"

namespace analysis {

using OptionalText = std::optional<std::string>;

// Deepest level whose node index the path columns hold.
inline constexpr int kPrn1Levels = 15;

struct PrintRow {
    std::int64_t tmpkey = 0;                   // set by the table
    int key = 0;                               // 0 design object, 1 catalogue object, 8 material
    std::array<std::int64_t, 16> parentkeys{}; // parentkey, parentkey1 .. parentkey15
    OptionalText model, descr, posot;
    OptionalText d1h, d1, d1f, d2h, d2, d2f, d3h, d3, d3f, d4h, d4, d4f;
    OptionalText handle, price, cutdim, code;
    double des3 = 0;
};

// The node path of a tree node: parentkey the root's index, column k the index of the node's
// ancestor at level k, the node's own level its own index; levels beyond 15 are not kept.
std::array<std::int64_t, 16> NodePath(const ResultTreeModel& tree, std::int32_t node);

// The row of an object row (kinds 0 and 1) whose node is `node`.
PrintRow ObjectPrintRow(const AnalyshClass& row, const ResultTreeModel& tree, std::int32_t node);

// The row of a shown material row; in the edition "VELDA" at print position 2 its own level's
// path column holds the sort code of its description instead of its node index.
PrintRow MaterialPrintRow(const AnalyshClass& row, const ResultTreeModel& tree, std::int32_t node,
                          std::int16_t printPosition);

// Replaces every row of prn1, row by row as they are made, and renumbers the top groups: the
// rows of level 1 (parentkey2 = 0), sorted by model descending, descr ascending, d3, d2 and d1
// descending, handle ascending (then in the order written), the i-th of N gives parentkey N + i
// to every row that shares its parentkey and parentkey1 as they stand at its turn (so two top
// rows that share parentkey1 end in one group, the later one's). The table is emptied when the
// writer is made and every row goes in at once, all in one transaction that Finish renumbers and
// commits. After the first failure nothing more is written, and Finish rolls back and answers
// false (Error() says why): the table is as it was. A writer that never finishes rolls back too.
class Prn1Writer {
public:
    explicit Prn1Writer(morvi::Database& db);
    Prn1Writer(const Prn1Writer&) = delete;
    Prn1Writer& operator=(const Prn1Writer&) = delete;

    void Add(const PrintRow& row);
    bool Finish();
    const std::string& Error() const { return error_; }

private:
    morvi::Database& db_;
    morvi::DbTransaction transaction_;
    morvi::PreparedQuery insert_;
    std::string error_;
};

} // namespace analysis
