/*
 * Builds the text keys under which remembered answers are kept, and reads and writes those
 * answers. Answers for one order live in the FunVar store; answers for all orders also live in the
 * registry, under the current catalogue's key. Store reads treat kNoValue as no answer. Registry
 * reads open the key, query one string and close the key before judging the result.
 */
#include "analysis/engine/RememberedAnswerKey.h"

#include "analysis/foundation/FunVarStore.h"
#include "analysis/foundation/RegistrySettings.h"
#include "common/CatalogueLookups.h"
#include "platform/registry/Registry.h"

namespace analysis {

using morvi::CurrentCatalogue;
using morvi::kRegTextCapacity;
using morvi::RegCloseKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegOpenKey;
using morvi::RegQueryString;
using morvi::RegRead;
using morvi::RegWriteString;

namespace {

// A store value equal to this text counts as no answer in StoredAnswer.
const std::string kNoValue = "-999999";

// Same layout as ProdSpecAnswerText: codes 3, 12, 5 give "MD3CT12CL5".
std::string SpecCodes(int md, int ct, int cl) {
    return "MD" + std::to_string(md) + "CT" + std::to_string(ct) + "CL" + std::to_string(cl);
}

std::string CatalogueSubkey(std::string_view subkey) {
    return CatalogueKey(CurrentCatalogue().TIM_UID, subkey);
}

} // namespace

// No separator precedes the serial: id 42 and serial 7 give "SVORD3RECID42QTYPE27".
std::string SVordThisOrderKey(std::int32_t svordId, std::int16_t clientSerial) {
    return "SVORD3RECID" + std::to_string(svordId) + "QTYPE2" + std::to_string(clientSerial);
}

std::string SVordAllOrdersKey(std::int32_t svordId) {
    return "SVORD3RECID" + std::to_string(svordId) + "QTYPE3-1";
}

std::string MaterialSpecThisOrderKey(int md, int ct, int cl, std::int32_t ylikoId,
                                     std::int16_t clientSerial) {
    return SpecCodes(md, ct, cl) + "YLRECID" + std::to_string(ylikoId) + "QTYPE3" +
           std::to_string(clientSerial);
}

std::string MaterialSpecAllOrdersKey(int md, int ct, int cl, std::int32_t ylikoId) {
    // For example, codes 3, 12, 5 and material 9 give "MD3CT12CL5YLRECID9QTYPE4-1".
    return SpecCodes(md, ct, cl) + "YLRECID" + std::to_string(ylikoId) + "QTYPE4-1";
}

std::string ObjectSpecThisOrderKey(int md, int ct, int cl, std::int16_t clientSerial) {
    return SpecCodes(md, ct, cl) + "QTYPE3" + std::to_string(clientSerial);
}

std::optional<std::string> StoredAnswer(std::string_view key) {
    std::string value = FunGetVar(key, 0);
    if (value == kNoValue)
        return std::nullopt;
    return value;
}

std::optional<std::string> KeptAnswer(std::string_view subkey, std::string_view name) {
    RegKey key = 0;
    // The key under ClassesRoot is built from the current catalogue's TIM_UID and the subkey. If
    // it cannot be opened, the result is no answer.
    if (!RegOpenKey(RegHive::ClassesRoot, CatalogueSubkey(subkey), key))
        return std::nullopt;
    std::string value;
    const RegRead read = RegQueryString(key, name, value, kRegTextCapacity);
    // The key is closed before the read result is checked, so it is closed on both paths.
    RegCloseKey(key);
    if (read != RegRead::Ok)
        return std::nullopt;
    return value;
}

void KeepAnswer(std::string_view subkey, std::string_view name, std::string_view answer) {
    // Writes by key path without an open handle; the result is not checked.
    RegWriteString(CatalogueSubkey(subkey), name, answer);
}

} // namespace analysis
