/*
 * Keeps the edition in force in one function-local static string, set from MORVI_EDITION_NAME
 * ("ZOR" when the build defines none); only the test hook changes it.
 */
#include "analysis/foundation/EditionName.h"

namespace analysis {

#ifndef MORVI_EDITION_NAME
#define MORVI_EDITION_NAME "ZOR"
#endif

namespace {

std::string& CurrentEdition() {
    static std::string edition = MORVI_EDITION_NAME;
    return edition;
}

} // namespace

const std::string& EditionName() {
    return CurrentEdition();
}

void SetEditionNameForTests(std::string_view edition) {
    CurrentEdition() = edition.empty() ? std::string(MORVI_EDITION_NAME) : std::string(edition);
}

} // namespace analysis
