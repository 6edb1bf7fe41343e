#pragma once
// The solution's objects kept in the solution database itself, so that what the plug-ins store
// lasts between runs of the stand-in host: table HostObjects, one row per object of each
// solution of the database, in the host's order within its solution: the solution's number,
// the object's 244-byte record (without the host's buffer handle, made again on loading) and
// its data as hexadecimal texts. The table is made when the first object is stored; a save that
// changes nothing leaves the database file as it was.
//
// A table written before objects were kept per solution has no solution column: all its rows
// are solution 1's, and are read so. The first save that changes something adds the column
// (the old rows in solution 1) in the same transaction as its rows: a save that fails leaves
// the table as it was.
#include <cstdint>
#include <string>

#include "host/FakeHost.h"

namespace host {

inline constexpr const char* kHostObjectsTable = "HostObjects";

// Puts every stored object of the solution into the host (after the objects it holds); the
// other solutions' objects stay where they are. False, with the reason, when the database
// cannot be opened or a row is damaged; then nothing is put.
bool LoadSolutionObjects(const std::string& solutionDb, std::int32_t solution, FakeHost& host,
                         std::string& error);

// Replaces the solution's stored objects by the host's, in one transaction, and leaves the
// other solutions' objects as they were: on failure the table stays as it was. False, with the
// reason, when the database cannot be written.
bool SaveSolutionObjects(const std::string& solutionDb, std::int32_t solution, const FakeHost& host,
                         std::string& error);

} // namespace host
