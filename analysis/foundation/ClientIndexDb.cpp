#include "ClientIndexDb.h"

ClientIndexGlobals& ClientIndex() {
    static ClientIndexGlobals globals;
    return globals;
}

void ResetClientIndex() {
    ClientIndex() = ClientIndexGlobals{};
}
