#pragma once
// The print table prn1 of the print database (files\prndb.mdb in the data-files folder) as the
// outputs read it: every row of the print list last chosen, in tree order. Text columns keep
// "no value" (NULL) apart from the empty text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/engine/Prn1Table.h"
#include "common/PrintDatabase.h"
#include "platform/db/Database.h"

namespace analysis {

// Tree order: parentkey, parentkey1 to parentkey12, then tmpkey, all ascending.
inline constexpr std::string_view kPrn1TreeOrder =
    " ORDER BY parentkey, parentkey1, parentkey2, parentkey3, parentkey4, parentkey5, parentkey6,"
    " parentkey7, parentkey8, parentkey9, parentkey10, parentkey11, parentkey12, tmpkey";

// Level of a row's own node: the deepest path column that is set (1 for a top row).
int PrintRowLevel(const PrintRow& row);

// The text of a column; "" for no value.
inline const std::string& Text(const OptionalText& column) {
    static const std::string empty;
    return column ? *column : empty;
}

// The message of a query on the print database that failed, naming the file and the reason.
std::string PrintTableReadError(const std::string& reason);

// The rows of a query on prn1 ("SELECT * FROM prn1 ..."); none on failure, with a message.
std::optional<std::vector<PrintRow>> ReadPrintRows(morvi::Database& db, std::string_view sql,
                                                   const morvi::DbParams& params,
                                                   std::string& error);

// Every row of prn1 in tree order; none on failure, with a message.
std::optional<std::vector<PrintRow>> ReadPrintTable(morvi::Database& db, std::string& error);

// Opens the print database (read-only: the outputs never change it), reads every row of prn1 in
// tree order and closes it again. When the database cannot be opened or read, shows one message
// (ShowPrintDbFailure) and gives none.
std::optional<std::vector<PrintRow>> LoadPrintTable();

// The message of a print database that cannot be opened or read.
void ShowPrintDbFailure(const std::string& message);

} // namespace analysis
