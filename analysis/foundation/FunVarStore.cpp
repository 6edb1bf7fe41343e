/*
 * Holds the run's formula variables in one lazily made FunVar, fills it from the catalogue's
 * PARAM_VORD rows and from answers in the registry, and replaces [NAME] references in formula
 * texts. FunOpenCatalogue loads the parameters first, so the stored answers that follow overwrite
 * the same names through FunSetVar, and then it opens the formula rows. FunSubstituteVars reads
 * each value through VariableValue, which may ask the user and write the answer back with a new
 * ask type, so later occurrences in the same run see that answer.
 */
#include "analysis/foundation/FunVarStore.h"

#include "analysis/foundation/FoundationState.h"

#include "analysis/foundation/AnalysisDialogs.h"
#include "analysis/foundation/CatalogueDb.h"
#include "analysis/foundation/FormulaLanguage.h"
#include "analysis/foundation/FunctionRows.h"
#include "analysis/foundation/ParamAskType.h"
#include "analysis/foundation/RegistrySettings.h"
#include "analysis/foundation/ReplaceInPlace.h"
#include "common/CatalogueLookups.h"
#include "platform/db/Database.h"
#include "platform/registry/Registry.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

#include <memory>

namespace analysis {

using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::MsgButtons;
using morvi::Recordset;
using morvi::RegCloseKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryString;
using morvi::RegRead;
using morvi::Ui;

namespace {

FunVarStoreState& State() {
    return Foundation().formulaVariables;
}

// Returned by FunGetVar for a missing entry; VariableValue treats an entry holding this value as
// not found.
const std::string kNoValue = "-999999";

void Message(const std::string& text) {
    Ui().MsgBox(text, MsgButtons::Ok, "");
}

void CommaToPoint(std::string& text) {
    ReplaceInPlace(text, ",", ".");
}

// Asks DParamDefineFrm until a value is given; the answer with "," read as "." and normalised.
// False when nobody can answer (a scripted session without an answer and nothing in the box).
bool AskValue(const std::string& name, std::string& value) {
    // The dialog is shown the current value; when it returns nothing, that value is kept.
    do {
        std::optional<std::string> typed = Dialogs().ParamDefine(name, value);
        bool unanswered = !typed.has_value();
        value = typed.value_or(value);
        CommaToPoint(value);
        FunNormaliseText(value);
        // An unanswered dialog with a non-empty value counts as an answer; an answered but empty
        // value asks again.
        if (value.empty() && unanswered)
            return false;
    } while (value.empty());
    return true;
}

// The value that replaces [name]: the store's value, asked for where its ask type says so.
bool VariableValue(const std::string& name, std::string& value) {
    FunVar::Entry entry = FunVarStore().Item(name);
    // Missing or holding kNoValue: reported once, then stored as 1 with kAnsweredStored, so the
    // next occurrence uses 1 without a message.
    if (!entry || entry->VVar == kNoValue) {
        Message("Η παράμετρος " + name + " δεν βρέθηκε.\r\rΘα χρησιμοποιηθεί η τιμή 1.");
        value = "1";
        FunSetVar(name, value, kAnsweredStored, name);
        return true;
    }
    value = entry->VVar;
    CommaToPoint(value);
    FunNormaliseText(value);
    switch (entry->VType) {
    case kAskNever:
    case kAnsweredThisRun:
    case kAnsweredStored:
        return true;
    case kAskWhileEmpty:
        // Type 1 asks only when empty, and the answer is not written back, so an empty value is
        // asked for again at its next occurrence.
        return !value.empty() || AskValue(name, value);
    case kAskEveryTimeOnce:
        return AskValue(name, value);
    case kAskEveryTime:
    case kAskOncePerRun:
    case kAskOnceStored: {
        // Type 2 stays 2 and is asked again each time, with its last answer as the shown value.
        // Type 3 becomes 31 and type 4 becomes 41, which the first case returns without asking.
        int typeAfter = entry->VType == kAskEveryTime    ? kAskEveryTime
                        : entry->VType == kAskOncePerRun ? kAnsweredThisRun
                                                         : kAnsweredStored;
        if (!AskValue(name, value))
            return false;
        FunUpdateVar(name, value, typeAfter, name);
        return true;
    }
    default:
        Message("Error - DVar Type Not Correct !!");
        return true;
    }
}

} // namespace

FunVar& FunVarStore() {
    FunVarStoreState& state = State();
    // Made on first use after FunResetVars, so callers never see a null store.
    if (!state.store)
        state.store = std::make_unique<FunVar>();
    return *state.store;
}

void FunResetVars() {
    State().store.reset();
}

void FunSetVar(const std::string& name, const std::string& value, int askType,
               const std::string& key) {
    // Found by key; the update keeps the key and sets VarValue to name.
    if (FunVarStore().Item(key))
        FunUpdateVar(key, value, askType, name);
    else
        FunVarStore().Add(name, value, askType, key);
}

std::string FunGetVar(std::string_view key, int which) {
    FunVar::Entry entry = FunVarStore().Item(key);
    if (!entry)
        return kNoValue;
    // Setting which to 1 gives VType as decimal text, for example 41 as "41"; any other value of
    // which gives VVar.
    return which == 1 ? std::to_string(entry->VType) : entry->VVar;
}

void FunUpdateVar(std::string_view key, const std::string& value, int askType,
                  const std::string& name) {
    FunVar::Entry entry = FunVarStore().Item(key);
    if (!entry)
        return;
    entry->VVar = value;
    entry->VType = askType;
    entry->VarValue = name;
}

std::string FunctionRowsSql(std::int32_t timId) {
    return "SELECT * FROM FUNCTION WHERE TIM_ID=" + std::to_string(timId) + " ORDER BY ID_FUNCTION";
}

std::string VordParamsSql(std::int32_t timId) {
    return "SELECT * FROM PARAM_VORD WHERE TIM_ID=" + std::to_string(timId);
}

// Gives "... WHERE TIM_ID=n AND DPAR_ASK=4", which limits the rows to the parameters of ask type
// 4.
std::string StoredAnswerParamsSql(std::int32_t timId) {
    return VordParamsSql(timId) + " AND DPAR_ASK=4";
}

void FunLoadVordParams(Database& catalogue, std::int32_t timId) {
    // LastSql is set before the query runs, so it holds the query text even when opening fails.
    LastSql() = VordParamsSql(timId);
    std::optional<Recordset> rows = catalogue.OpenRecordset(LastSql());
    if (!rows)
        return;
    for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
        std::string name = rows->Field("PER_PAR_VORD").AsText();
        FunNormaliseText(name);
        std::string value = rows->Field("VAL_PAR_VORD").AsText();
        CommaToPoint(value);
        // The name serves as both VarValue and key, so a name repeated in the rows overwrites the
        // earlier entry.
        auto askType = static_cast<int>(rows->Field("DPAR_ASK").AsLong());
        FunSetVar(name, value, askType, name);
    }
}

void FunLoadStoredAnswers(Database& catalogue, std::int32_t timId, std::string_view timUid) {
    RegKey key = 0;
    // With no registry key, the function returns before any query, and LastSql keeps its previous
    // text.
    if (!RegOpenKey(RegHive::ClassesRoot, CatalogueKey(timUid, kVordParam), key))
        return;
    LastSql() = StoredAnswerParamsSql(timId);
    if (std::optional<Recordset> rows = catalogue.OpenRecordset(LastSql())) {
        for (rows->MoveFirst(); !rows->Eof(); rows->MoveNext()) {
            std::string name = rows->Field("PER_PAR_VORD").AsText();
            FunNormaliseText(name);
            std::string value;
            // A value the registry cannot give is reported and skipped, so the PARAM_VORD default
            // stays with its type 4 and will be asked for.
            if (RegQueryString(key, name, value) != RegRead::Ok) {
                Message("Not found " + name);
                continue;
            }
            CommaToPoint(value);
            // Stored as 41 so that VariableValue uses it without asking.
            FunSetVar(name, value, kAnsweredStored, name);
        }
    }
    // Reached whether or not the query opened, so the key is closed on both paths.
    RegCloseKey(key);
}

void FunOpenCatalogue(Database& catalogue, std::int32_t timId, std::string_view timUid) {
    FunLoadVordParams(catalogue, timId);
    FunLoadStoredAnswers(catalogue, timId, timUid);
    LastSql() = FunctionRowsSql(timId);
    OpenFunctionRows(catalogue, LastSql());
}

void FunOpenCatalogue() {
    FunOpenCatalogue(CatalogueDb(), CurrentCatalogue().TIM_ID, CurrentCatalogue().TIM_UID);
}

void FunLoadVordParams() {
    FunLoadVordParams(CatalogueDb(), CurrentCatalogue().TIM_ID);
}

void FunLoadStoredAnswers() {
    FunLoadStoredAnswers(CatalogueDb(), CurrentCatalogue().TIM_ID, CurrentCatalogue().TIM_UID);
}

bool FunSubstituteVars(std::string& formula) {
    int substitutions = 0;
    std::size_t p = 0;
    while (p < formula.size()) {
        if (formula[p] != '[') {
            ++p;
            continue;
        }
        // Takes the first "]" after the "[", so for "[A[B]" the name is "A[B".
        std::size_t j = formula.find(']', p);
        if (j == std::string::npos)
            break; // left as it is: the evaluator refuses the "["
        // Counted before the lookup: a variable X whose value is "[X]" expands endlessly, and the
        // formula fails after 256 substitutions instead of looping.
        if (++substitutions > kMaxSubstitutions)
            return false;
        std::string name = formula.substr(p + 1, j - p - 1);
        std::string value;
        if (!VariableValue(name, value))
            return false;
        // Plain numbers are rewritten in the formula's number form; -3 becomes "(-3)", so "5-[X]"
        // reads "5-(-3)" and not "5--3".
        if (FunIsPlainNumber(value)) {
            double number = FormulaTextNumber(value);
            value = FormulaNumberText(number);
            if (number < 0) {
                value.insert(0, 1, '(');
                value.push_back(')');
            }
        }
        // Replaces the brackets and the name, which is j - p + 1 characters: in "2*[W]", with p at
        // 2 and j at 4, that is three characters.
        formula.replace(p, j - p + 1, value);
        // p stays: what was put in place is scanned too
    }
    return true;
}

} // namespace analysis
