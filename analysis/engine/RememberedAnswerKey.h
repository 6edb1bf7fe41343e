#pragma once
// The keys under which the engine remembers the user's answers, in the variable store FunVar
// for this order or for all orders, and in the registry for all orders (under the current
// catalogue's key, subkey VordSVord for sub-structures and VordSetQuest for production
// specifications).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace analysis {

// Kinds (VarValue) of the store entries of remembered answers.
inline constexpr const char* kSVordAnswerKind = "SVORD";
inline constexpr const char* kSetQuestAnswerKind = "SETQUEST";

// A sub-structure's items: "SVORD3RECID" r "QTYPE2" s for this order, "SVORD3RECID" r
// "QTYPE3-1" for all orders (r the sub-structure's id, s the client serial).
std::string SVordThisOrderKey(std::int32_t svordId, std::int16_t clientSerial);
std::string SVordAllOrdersKey(std::int32_t svordId);

// A production specification asked for model md, type ct and colour cl: "MD" md "CT" ct "CL" cl,
// then for a material "YLRECID" and its id, then "QTYPE3" and the client serial (this order)
// or "QTYPE4-1" (all orders). A catalogue object's key holds no id.
std::string MaterialSpecThisOrderKey(int md, int ct, int cl, std::int32_t ylikoId,
                                     std::int16_t clientSerial);
std::string MaterialSpecAllOrdersKey(int md, int ct, int cl, std::int32_t ylikoId);
std::string ObjectSpecThisOrderKey(int md, int ct, int cl, std::int16_t clientSerial);

// The remembered answer under the store key, when the store holds one.
std::optional<std::string> StoredAnswer(std::string_view key);

// The answer kept for all orders in the registry value `name` under the current catalogue's
// subkey (VordSVord, VordSetQuest), read as a text of at most 499 characters; nothing when the
// key or the value is missing (or longer).
std::optional<std::string> KeptAnswer(std::string_view subkey, std::string_view name);
// Keeps an answer for all orders in the registry (the key is made when missing). Failures are
// not reported.
void KeepAnswer(std::string_view subkey, std::string_view name, std::string_view answer);

} // namespace analysis
