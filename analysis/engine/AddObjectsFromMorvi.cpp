/*
 * Reads a customer's solution from its database and turns it into the work list that the analysis
 * runs over. AddObjectsFromMorvi clears the engine's counters and the work list, parses the
 * command, and fills the report header and caption from CustomerData and SolutionData. It then
 * either shows the stored analysis, or calls ExportXObjs2PrnDB, appends one design object per
 * TimObj row of the current catalogue and runs AnalRunLoop. The change question's answer lives
 * only for one AppendSolutionObjects call, so the question is asked at most once per run.
 */
#include "analysis/engine/AddObjectsFromMorvi.h"

#include "analysis/engine/AddObjectsFromPrnDB.h"
#include "analysis/engine/AnalAddItemFromRec.h"
#include "analysis/engine/AnalAppendDesignObject.h"
#include "analysis/engine/AnalRunLoop.h"
#include "analysis/engine/EngineState.h"
#include "analysis/engine/ExportXObjs2PrnDB.h"
#include "analysis/foundation/AnalysisBufferFormat.h"
#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/ListedWardrobeHead.h"
#include "analysis/foundation/ReportHeaderValues.h"
#include "common/CatalogueLookups.h"
#include "platform/db/Database.h"
#include "platform/numbers/NumberText.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

#include <algorithm>
#include <array>

namespace analysis {

using morvi::CapitalizeFirst;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::DbValue;
using morvi::DoubleTextDot;
using morvi::MsgButtons;
using morvi::MsgResult;
using morvi::ReadNumber;
using morvi::Recordset;
using morvi::ToInteger16;
using morvi::ToLocalPath;
using morvi::Trim;
using morvi::Ui;
namespace {

// These are the fallback values used when the customer's surname or the solution's name is blank
// or missing.
constexpr const char* kNewCustomer = "Νέος Πελάτης";
constexpr const char* kNoSolutionName = "***********";
constexpr const char* kChangesTitle = "Ερωτήσεις καθορισμού προδιαγραφών";
constexpr const char* kChangesQuestion =
    "Βρέθηκαν αλλαγές στις προδιαγραφές των αντικειμένων που ενδεχομένως να διαφοροποιούν την "
    "τιμή τους.\rΘέλετε να γίνουν οι απαραίτητες ερωτήσεις για να καθοριστούν επακριβώς οι "
    "προδιαγραφές τους ?";

// The material categories whose change may change an object's price.
constexpr std::array<int, 48> kPricedCategories = {
    1,  2,  3,  4,  8,   9,   13,  14,  15,  16,  17,  18,  19,  26,  27,  28,
    29, 30, 33, 34, 35,  38,  39,  40,  41,  44,  45,  46,  48,  49,  51,  56,
    57, 61, 62, 63, 108, 109, 121, 122, 123, 124, 125, 129, 130, 131, 132, 133};

// The answer to the change question, asked once per run.
enum class ChangeAnswer { NotAsked, Yes, No };

// This is a linear search over the 48 listed categories; a MtrCat outside the list never marks an
// object.
bool PricedCategory(std::int64_t category) {
    return std::find(kPricedCategories.begin(), kPricedCategories.end(), category) !=
           kPricedCategories.end();
}

// Whether the object's specification is to be asked again: the first CL_Changes row of the
// object that decides (a changed priced material category asks the question once per run; a
// label other than 17, 18 and 26 marks it at once).
bool ChangedSpecification(Database& db, std::int16_t solution, const DbValue& objectId,
                          ChangeAnswer& answer) {
    // Rows are ordered by rowid, so the first deciding row is the first one stored.
    const auto changes = db.OpenRecordset(
        "SELECT * FROM CL_Changes WHERE Solution=? AND ObjId=? AND ObjType=1 ORDER BY rowid",
        {solution, objectId});
    // A query that fails counts as no change, and no message is shown.
    if (!changes)
        return false;
    Recordset rows = *changes;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        const std::int64_t label = rows.Field("LabelId").AsLong();
        // LabelId -1 marks a material-category row, and only such rows can ask the question. The
        // first priced one decides: if the answer is already No, that row returns false without
        // asking again.
        if (label == -1) {
            if (!PricedCategory(rows.Field("MtrCat").AsLong()))
                continue;
            if (answer == ChangeAnswer::NotAsked)
                answer = Ui().MsgBox(kChangesQuestion, MsgButtons::YesNo, kChangesTitle) ==
                                 MsgResult::Yes
                             ? ChangeAnswer::Yes
                             : ChangeAnswer::No;
            return answer == ChangeAnswer::Yes;
        }
        if (label == 17 || label == 18 || label == 26)
            continue;
        return true;
    }
    // With no deciding row, or no rows at all, the specification is left as stored.
    return false;
}

// Blankness is judged on the trimmed text, but a value that is not blank is returned untrimmed, so
// "  Ann " stays "  Ann ".
std::string TextOr(const DbValue& value, const std::string& fallback) {
    const std::string text = Trim(value.AsText());
    return text.empty() ? fallback : value.AsText();
}

// Only the first CustomerData row is read. When that row is missing, the first name stays empty
// and the surname is kNewCustomer. Note and PrintListCaption are cleared and HeaderNumber is set
// to "0" on every call.
void ReadCustomer(Database& db, std::int16_t solution, std::string& caption) {
    std::string firstName;
    std::string surname = kNewCustomer;
    if (auto customers = db.OpenRecordset("SELECT * FROM CustomerData");
        customers && !customers->Eof()) {
        firstName = TextOr(customers->Field("Name"), "");
        surname = TextOr(customers->Field("SurName"), kNewCustomer);
    }
    std::string solutionName = kNoSolutionName;
    if (auto rows = db.OpenRecordset("SELECT * FROM SolutionData WHERE Solution=?", {solution});
        rows && !rows->Eof())
        solutionName = TextOr(rows->Field("Name"), kNoSolutionName);
    ReportHeaderValues& header = ReportHeader();
    header.FirstName = firstName;
    header.SurName = surname;
    header.Note.clear();
    header.SolutionName = solutionName;
    header.PrintListCaption.clear();
    header.HeaderNumber = "0";
    caption = SolutionCaption(surname, firstName, solutionName);
}

// Removes a trailing HAS_PREVIOUS from the trimmed command, so "DB=a.dbS=4HAS_PREVIOUS " becomes
// "DB=a.dbS=4". A command that does not end with it is left as it was, untrimmed.
void CutHasPrevious(std::string& command) {
    const std::string trimmed = Trim(command);
    const std::string mark = kHasPrevious;
    if (trimmed.size() >= mark.size() &&
        trimmed.compare(trimmed.size() - mark.size(), mark.size(), mark) == 0)
        command = trimmed.substr(0, trimmed.size() - mark.size());
}

// Sums TimhFun over each material line of the work list. Each step adds in double and then rounds
// back to float.
float MaterialCosts() {
    float total = 0;
    for (const auto& item : AnalyshWorkList())
        if (item->ctype == kItemMaterialLine)
            total = static_cast<float>(static_cast<double>(total) + ReadNumber(item->TimhFun));
    return total;
}

} // namespace

std::optional<SolutionCommand> ParseSolutionCommand(const std::string& command) {
    // The path starts after the first "DB=" and ends at the last "S=". For "DB=a.dbS=4", "DB=" is
    // at 0 and "S=" at 7, so the path is the 4 characters from 3, "a.db". The check number < db +
    // 3 rejects an "S=" that stands before the path begins.
    const std::size_t db = command.find("DB=");
    const std::size_t number = command.rfind("S=");
    if (db == std::string::npos || number == std::string::npos || number < db + 3)
        return std::nullopt;
    SolutionCommand parsed;
    parsed.path = command.substr(db + 3, number - db - 3);
    // A number that does not fit in int16 gives solution 0.
    parsed.solution = ToInteger16(ReadNumber(command.substr(number + 2))).value_or(0);
    // HAS_PREVIOUS is looked for anywhere in the text, not only at its end.
    parsed.hasPrevious = command.find(kHasPrevious) != std::string::npos;
    return parsed;
}

std::string SolutionCaption(const std::string& surname, const std::string& firstName,
                            const std::string& solutionName) {
    return "Ανάλυση (Πελάτης:" + surname + " " + firstName + ", Λύση:" + solutionName +
           ") Κατάλογος:" + Trim(CurrentCatalogue().TIM_NAME);
}

std::shared_ptr<AnalyshClass> AppendSolutionObject(const Recordset& row) {
    std::shared_ptr<AnalyshClass> design = AnalAppendDesignObject();
    // TimObj sizes are divided by 10. For example, TOBJ_L 600 gives l 60, and Rsize_L 645 gives
    // colfun1 "64.5".
    const auto centimetres = [&row](const char* field) { return row.Field(field).AsDouble() / 10; };
    ReadObjectCodes(row, *design);
    design->l = static_cast<float>(centimetres("TOBJ_L"));
    design->w = static_cast<float>(centimetres("TOBJ_W"));
    design->h = static_cast<float>(centimetres("TOBJ_H"));
    design->st = static_cast<float>(centimetres("TOBJ_ST"));
    design->x = static_cast<float>(design->Creator);
    design->y = row.Field("TOBJ_SMODEL").AsSingle();
    design->handle = static_cast<std::int16_t>(row.Field("handle").AsLong());
    design->colfun1 = DoubleTextDot(centimetres("Rsize_L"));
    design->colfun2 = DoubleTextDot(centimetres("Rsize_W"));
    design->colfun3 = DoubleTextDot(centimetres("Rsize_H"));
    design->colfun4 = DoubleTextDot(centimetres("Rsize_ST"));
    // Each solution object counts as one item, whereas print-database rows carry their own
    // NoofItems.
    design->fun_noofitems = 1;
    design->notes = row.Field("Id3d").AsText();
    return design;
}

bool AppendSolutionObjects(Database& db, std::int16_t solution) {
    const auto objects = db.OpenRecordset(
        "SELECT TimObj.* FROM TimObj INNER JOIN TimData ON TimObj.TimokId = TimData.Tim_ObjId "
        "WHERE TimObj.Solution=? AND TimData.Solution=? AND TimData.Tim_Uid=? ORDER BY "
        "TimObj.rowid",
        {solution, solution, Trim(CurrentCatalogue().TIM_UID)});
    if (!objects) {
        Ui().MsgBox("Τα αντικείμενα της λύσης δεν διαβάζονται:\r" + CapitalizeFirst(db.LastError()),
                    MsgButtons::Ok, "");
        return false;
    }
    ChangeAnswer answer = ChangeAnswer::NotAsked;
    Recordset rows = *objects;
    for (rows.MoveFirst(); !rows.Eof(); rows.MoveNext()) {
        // The check runs before the append, and answer is shared by all rows, so the question is
        // asked at most once per call.
        const bool changed = ChangedSpecification(db, solution, rows.Field("id"), answer);
        std::shared_ptr<AnalyshClass> design = AppendSolutionObject(rows);
        if (changed) {
            // Md becomes the negated Creator, and max keeps it from going below the int16 minimum.
            // For example, Creator 5 gives Md -5.
            design->Md = static_cast<std::int16_t>(std::max(-design->Creator, -32768));
            design->CT = -1;
            design->cl = -1;
        }
    }
    return true;
}

std::int16_t AddObjectsFromMorvi(std::string& command, std::string& caption) {
    EngineState& engine = Engine();
    // The counters and work list are cleared first, so every return below leaves at most the
    // objects that this call appended.
    engine.AnalCurrentIndex = 0;
    engine.AnalItemCount = 0;
    AnalyshWorkList() = AnalyshCollection{};

    const std::optional<SolutionCommand> parsed = ParseSolutionCommand(command);
    Database db;
    // A command that cannot be parsed and a database that does not open both end here with one
    // message. When no path could be read, the message names the whole command.
    if (!parsed || !db.Open(ToLocalPath(parsed ? parsed->path : "").string(), true)) {
        Ui().MsgBox("Δεν ανοίγει η βάση της λύσης " + (parsed ? parsed->path : command) + ":\r" +
                        CapitalizeFirst(db.LastError()),
                    MsgButtons::Ok, "");
        return 0;
    }
    // The header and caption are set before the stored-analysis choice, so both branches show the
    // same customer and solution.
    ReadCustomer(db, parsed->solution, caption);

    // Any answer other than "DOAGAIN", including no answer, shows the stored analysis instead of
    // running a new one.
    if (parsed->hasPrevious && Dialogs().ShowOlderAnalysh().value_or("") != "DOAGAIN") {
        FunResetVars();
        FunOpenCatalogue();
        if (LoadAnalysisFromHostObj())
            TellLeftOutWardrobesAgain(); // the stored analysis shown may hold them
        FunResetVars();
        // Drops the last 12 characters, as many as "HAS_PREVIOUS" has, and returns without
        // running. AnalysisCompleted is left as it was.
        command.resize(command.size() - std::min<std::size_t>(command.size(), 12));
        return 0;
    }

    ExportXObjs2PrnDB();

    AppendSolutionObjects(db, parsed->solution);
    // If no objects were appended, because none are stored or the read failed, nothing runs and
    // AnalysisCompleted stays unset.
    if (AnalyshWorkList().Count() == 0)
        return 0;

    FunResetVars();
    FunOpenCatalogue();
    // A stopped run returns before the total, the command cut and AnalysisCompleted are set, so
    // the command still holds HAS_PREVIOUS.
    if (AnalRunLoop() == kAnalStop)
        return kAnalStop;
    FunResetVars();
    Analysis().AnalysisTotal = MaterialCosts();
    CutHasPrevious(command);
    engine.AnalysisCompleted = -1;
    return 0;
}

} // namespace analysis
