#pragma once
// The variables of the formula language for one analysis run: one store (FunVar) holding the
// catalogue's structure parameters with their defaults and ask types, the answers stored for
// the catalogue in the registry, the item variables the engine binds before each evaluation,
// the answers given so far, and the answers the engine's other questions remember for the
// current order. Formulas name variables as [NAME]; FunSubstituteVars puts their values in,
// asking the user through DParamDefineFrm where the ask type (ParamAskType.h) calls for it.
#include "analysis/foundation/FunVar.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace morvi {
class Database;
} // namespace morvi

namespace analysis {

// The module's state: the store of the current run, made when first used.
struct FunVarStoreState {
    std::unique_ptr<FunVar> store;
};

// The store of the run, made empty on its first use after each FunResetVars.
FunVar& FunVarStore();
// Drops the store; called before each analysis run and again after it.
void FunResetVars();

// Sets value, ask type and name of the entry under key, or adds an entry with them.
void FunSetVar(const std::string& name, const std::string& value, int askType,
               const std::string& key);
// The entry's VType (as text) when which is 1, else its VVar; "-999999" when there is no entry
// under key.
std::string FunGetVar(std::string_view key, int which);
// Sets value, ask type and name of the entry under key; the entry must exist (nothing happens
// otherwise).
void FunUpdateVar(std::string_view key, const std::string& value, int askType,
                  const std::string& name);

// The loading at the start of a run, on CatalogueDb() and CurrentCatalogue(): the structure
// parameters, then the stored answers, then the formula rows. Each query is built into LastSql()
// first.
void FunOpenCatalogue();
void FunLoadVordParams();
void FunLoadStoredAnswers();

// The SQL texts of the run's catalogue queries (numbers are written into them, nothing else).
std::string FunctionRowsSql(std::int32_t timId);
std::string VordParamsSql(std::int32_t timId);
std::string StoredAnswerParamsSql(std::int32_t timId);

// The same steps on a catalogue database and catalogue given.
//
// Loads the catalogue's structure parameters (table PARAM_VORD) with their defaults and ask
// types.
void FunLoadVordParams(morvi::Database& catalogue, std::int32_t timId);
// Loads the answers stored for the catalogue (registry key VordiVars\<uid>\VordParam) for the
// parameters of ask type 4, as answered (41). No key: nothing is loaded, nothing shown. A
// missing or too long value shows "Not found " and the name. The key is closed again.
void FunLoadStoredAnswers(morvi::Database& catalogue, std::int32_t timId, std::string_view timUid);
// Both loading steps, then opens the catalogue's formula rows (FunctionRows.h).
void FunOpenCatalogue(morvi::Database& catalogue, std::int32_t timId, std::string_view timUid);

// The most substitutions of one formula; a value that names its own variable, directly or
// through others, fails the formula once they are used up.
inline constexpr int kMaxSubstitutions = 256;

// Replaces every [NAME] of a prepared formula text by its value, asking where the ask type
// calls for it; a value that holds [NAME] is substituted in turn. A negative number is put in
// within parentheses, "(-3)". A "[" without a "]" after it is left as it is. False when the
// substitutions run past kMaxSubstitutions or a question cannot be answered.
bool FunSubstituteVars(std::string& formula);

} // namespace analysis
