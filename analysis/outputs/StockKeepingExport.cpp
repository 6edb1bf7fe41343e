/*
 * Builds the stock-keeping file from the print table, one line per row that passes the code
 * checks. For each row, StockRun looks up the unit price and quantity factor, then the storage
 * place and unit of measure, in the catalogue database. When a code has several storage places or
 * units, the user picks one in StockValueChooser. It then passes everything to StockKeepingLine. A
 * failed lookup throws LookupFailed, which unwinds out of the row loop to StockKeepingExport. That
 * stops the run before anything is written. Otherwise all lines are joined and written in one
 * WriteExportFile call, in the mode AskWriteMode returned.
 */
#include "analysis/outputs/StockKeepingExport.h"

#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/EditionName.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "analysis/outputs/OutputDialogs.h"
#include "analysis/outputs/PrintTable.h"
#include "analysis/outputs/StationIdFile.h"
#include "analysis/outputs/StockKeepingLine.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

#include <algorithm>

namespace analysis {

using morvi::CapitalizeFirst;
using morvi::CharCount;
using morvi::DbValue;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::Recordset;
using morvi::ToLocalPath;
using morvi::Trim;
using morvi::Ui;

namespace {

// A row whose trimmed code equals this text gets message M2 and no line.
constexpr const char* kNoValueCode = "00.00.00.000000";
// Counted with CharCount, so in Append mode a code with fewer than 12 characters gets M1 whatever
// its byte length.
constexpr std::size_t kAppendCodeLength = 12;

void Say(const std::string& text) {
    Ui().MsgBox(text, MsgButtons::Ok, "", MsgIcon::None);
}

std::string CodeAndDescription(const std::string& code, const std::string& description) {
    return "Για το υλικό " + code + " - " + description;
}

// A lookup of the catalogue database that failed: the run stops before anything is written.
struct LookupFailed {
    std::string message;
};

// The code is the query's only parameter. Failure throws rather than returning, so no partial set
// of lines is ever written.
Recordset Lookup(const std::string& sql, const std::string& code) {
    std::optional<Recordset> rs = CatalogueDb().OpenRecordset(sql, {code});
    if (!rs)
        throw LookupFailed{"Δεν ήταν δυνατή η ανάγνωση του καταλόγου.\r" +
                           CapitalizeFirst(CatalogueDb().LastError())};
    return std::move(*rs);
}

struct PriceLookup {
    double unitPrice = 0;
    double factor = 0;
};

// Only the first ZOR_LOGIST row in rowid order is used. A blank or NULL fyra gives the factor -1.
// With no row, the factor stays 0 and the price tested is a default DbValue. A blank or missing
// price shows M3 and leaves the unit price 0.
PriceLookup LookUpPrice(const std::string& code, const std::string& description) {
    Recordset rs = Lookup("SELECT price, fyra FROM ZOR_LOGIST WHERE CODE = ? ORDER BY rowid", code);
    PriceLookup found;
    if (!rs.Eof()) {
        const DbValue fyra = rs.Field("fyra");
        found.factor = fyra.IsNull() || Trim(fyra.AsText()).empty() ? -1 : fyra.AsDouble();
    }
    const DbValue price = rs.Eof() ? DbValue() : rs.Field("price");
    if (price.IsNull() || Trim(price.AsText()).empty())
        Say(StockMessageM3(code, description));
    else
        found.unitPrice = price.AsDouble();
    return found;
}

// What StockValueChooser shows for one lookup: its caption and the end of the prompt after the
// number of values.
struct Choice {
    const char* column;
    const char* caption;
    const char* promptEnd;
};

constexpr Choice kStorageChoice{"STORAGE", "Επιλογή αποθηκευτικού χώρου",
                                " αποθηκευτικούς χώρους. Επιλέξτε αυτόν που ταιριάζει."};
constexpr Choice kUnitChoice{"MatInfo1", "Επιλογή μονάδας μέτρησης",
                             " μονάδες μέτρησης. Επιλέξτε αυτήν που ταιριάζει."};

// The value taken among the distinct values of a column of ZOR_LOGIST1 for the code: none when
// there is none, the user closed the chooser, or the value taken is no value at all.
std::optional<std::string> LookUpChoice(const Choice& choice, const std::string& code,
                                        const std::string& description) {
    // The column name is spliced into the SQL from the two fixed Choice constants; only the code
    // is passed as a parameter.
    const std::string column = choice.column;
    Recordset rs = Lookup(
        "SELECT DISTINCT " + column + " FROM ZOR_LOGIST1 WHERE CODE = ? ORDER BY " + column, code);
    std::vector<DbValue> values;
    for (; !rs.Eof(); rs.MoveNext())
        values.push_back(rs.Field(0));
    DbValue taken;
    // One distinct value is taken without asking. With none, `taken` stays a default DbValue, and
    // the IsNull test below gives nothing.
    if (values.size() == 1) {
        taken = values.front();
    } else if (values.size() > 1) {
        std::vector<std::string> texts(values.size());
        std::transform(values.begin(), values.end(), texts.begin(),
                       [](const DbValue& value) { return value.AsText(); });
        // With 3 storage places the prompt reads "Το υλικό <code> - <description> έχει 3" followed
        // by the promptEnd of kStorageChoice.
        const std::string prompt = "Το υλικό " + code + " - " + description + " έχει " +
                                   std::to_string(values.size()) + choice.promptEnd;
        const std::optional<int> chosen =
            CurrentOutputDialogs().StockValueChooser(choice.caption, prompt, texts);
        // The chooser's item data starts at 1 (see StockValueChooser), hence the -1 index into the
        // values. A chooser closed without a choice leaves `taken` empty.
        if (chosen)
            taken = values[static_cast<std::size_t>(*chosen - 1)];
    }
    if (taken.IsNull())
        return std::nullopt;
    return taken.AsText();
}

// Holds only the write mode. Each row gets its own PriceLookup, so no price or factor carries over
// from the row before.
class StockRun {
public:
    explicit StockRun(WriteMode mode) : mode_(mode) {}

    // The line of a row, or nothing when the row is rejected.
    std::optional<std::string> Line(const PrintRow& row) {
        const std::string code = Trim(Text(row.code));
        const std::string& description = Text(row.descr);
        // The checks run in this order, so a code that is blank, "-" or too short for Append gets
        // M1 and is never tested against kNoValueCode.
        if (code.empty() || code == "-" ||
            (mode_ == WriteMode::Append && CharCount(code) < kAppendCodeLength)) {
            Say(StockMessageM1(description));
            return std::nullopt;
        }
        if (code == kNoValueCode) {
            Say(StockMessageM2());
            return std::nullopt;
        }
        // Price, storage and unit are looked up in this order, so their messages and chooser
        // windows appear in that order for each row.
        const PriceLookup price = LookUpPrice(code, description);
        const std::optional<std::string> storage = LookUpChoice(kStorageChoice, code, description);
        if (!storage)
            Say(StockMessageM4(code, description));
        const std::optional<std::string> unit = LookUpChoice(kUnitChoice, code, description);
        if (!unit)
            Say(StockMessageM5(code, description));

        StockLineInputs inputs;
        inputs.date = Today();
        inputs.orderName = OrderName();
        inputs.customerName = ReportHeader().SurName;
        inputs.code = code;
        inputs.d1 = Text(row.d1);
        inputs.d2 = Text(row.d2);
        inputs.posot = Text(row.posot);
        inputs.price = Text(row.price);
        inputs.unitPrice = price.unitPrice;
        inputs.factor = price.factor;
        inputs.storage = storage.value_or("");
        // No unit gives "0", which StockKeepingLine treats as no unit. A found unit is trimmed
        // because StockQuantity compares it exactly with "1" to "4".
        inputs.unitCode = unit ? Trim(*unit) : "0";
        inputs.stationCode = StationId().StationCode;
        inputs.mode = mode_;
        return StockKeepingLine(inputs);
    }

private:
    WriteMode mode_;
};

} // namespace

std::string StockMessageM1(const std::string& description) {
    return "Για το υλικό " + description +
           " δεν έχει καταχωρηθεί κωδικός.\r\rΗ εγγραφή δεν είναι δυνατή στο αρχείο εξόδου !!!";
}

std::string StockMessageM2() {
    return "Στην παραγγελία περιέχεται υλικό που δεν κατασκευάζεται.\r\rΓια το υλικό αυτό η "
           "εγγραφή δεν είναι δυνατή στο αρχείο εξόδου !!!";
}

std::string StockMessageM3(const std::string& code, const std::string& description) {
    return CodeAndDescription(code, description) + " δεν βρέθηκε τιμή μονάδος";
}

std::string StockMessageM4(const std::string& code, const std::string& description) {
    return CodeAndDescription(code, description) + " δεν βρέθηκε αποθηκευτικός χώρος";
}

std::string StockMessageM5(const std::string& code, const std::string& description) {
    return CodeAndDescription(code, description) + " δεν βρέθηκε μονάδα μέτρησης !";
}

void StockKeepingExport() {
    if (EditionName() == kEditionZorFact)
        ReadStationIdFile();
    const std::optional<std::vector<PrintRow>> rows = LoadPrintTable();
    // A failed read has already shown its message. An empty table leaves without asking for a
    // write mode.
    if (!rows || rows->empty())
        return;
    const std::filesystem::path file = ToLocalPath(kStockFileName);
    const std::optional<WriteMode> mode = AskWriteMode(kStockFileName, file);
    // Without a mode nothing is written, and the earlier file stays as it was.
    if (!mode)
        return;
    StockRun run(*mode);
    std::vector<std::string> lines;
    try {
        for (const PrintRow& row : *rows) {
            // A rejected row adds nothing; every kept line ends with kLineEnd.
            if (std::optional<std::string> line = run.Line(row))
                lines.push_back(*line + kLineEnd);
        }
    } catch (const LookupFailed& failure) {
        // Returning here skips WriteExportFile, so a lookup failure partway through leaves the
        // earlier file untouched.
        Ui().MsgBox(failure.message, MsgButtons::Ok, "", MsgIcon::Critical);
        return;
    }
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line;
    WriteExportFile(kStockFileName, file, bytes, *mode);
}

} // namespace analysis
