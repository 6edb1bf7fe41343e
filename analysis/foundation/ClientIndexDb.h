#pragma once
// The client index database archive\VordClientIDX.dom of the analysis plug-in: created when
// missing, opened with the analysis window and closed with it. The module also keeps the slot
// of the current client.
#include <cstdint>

// Globals of this module. CurrentClientSerial lives as long as the library.
struct ClientIndexGlobals {
    std::int16_t CurrentClientSerial = 0; // copied into every new work item
    int PendingClients = 0; // nothing adds one: the save of client analyses never runs
};
ClientIndexGlobals& ClientIndex();
void ResetClientIndex();
