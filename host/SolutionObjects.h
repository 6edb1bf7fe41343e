#pragma once
// The solution's objects kept in the solution database itself, so that what the plug-ins store
// lasts between runs of the stand-in host: table HostObjects, one row per object in the host's
// order, its 244-byte record (without the host's buffer handle, made again on loading) and its
// data as hexadecimal texts. The table is made when the first object is stored; a save that
// changes nothing leaves the database file as it was.
#include <string>

#include "host/FakeHost.h"

namespace host {

inline constexpr const char* kHostObjectsTable = "HostObjects";

// Puts every stored object of the database into the host (after the objects it holds). False,
// with the reason, when the database cannot be opened or a row is damaged; then nothing is put.
bool LoadSolutionObjects(const std::string& solutionDb, FakeHost& host, std::string& error);

// Replaces the stored objects by the host's, in one transaction: on failure the table stays as
// it was. False, with the reason, when the database cannot be written.
bool SaveSolutionObjects(const std::string& solutionDb, const FakeHost& host, std::string& error);

} // namespace host
