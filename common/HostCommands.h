#pragma once
// The host commands: the numbered operations through which a plug-in asks the host for its window
// and the current solution, offers its record for acceptance, lists the solution's objects of one
// kind, and adds, replaces and deletes objects. Every command goes through the bridge's
// host-command call with the function the host handed over; a record travels as a 244-byte
// temporary that is copied back afterwards, so every field the host wrote reaches the caller's
// record. Before the host has handed over its function no command reaches it: the records stay
// as they were (so a plug-in counts as not accepted and a listing finds nothing).
#include <cstdint>
#include <string>
#include <vector>

#include "common/HostObjRecord.h"
#include "platform/bridge/HostCommandCall.h"

namespace morvi {

inline constexpr std::int32_t kHostCmdGetSolutionDb = 1;
inline constexpr std::int32_t kHostCmdGetSolutionNo = 2;
inline constexpr std::int32_t kHostCmdGetMainWindow = 4;
inline constexpr std::int32_t kHostCmdAddObject = 5;
inline constexpr std::int32_t kHostCmdCheckPlugIn = 6;
inline constexpr std::int32_t kHostCmdFirstObject = 7;
inline constexpr std::int32_t kHostCmdNextObject = 8;
inline constexpr std::int32_t kHostCmdDeleteObject = 9;
inline constexpr std::int32_t kHostCmdReplaceObject = 10;

// Size of the text area of command 1: 512 blanks and a closing NUL.
inline constexpr std::size_t kSolutionDbTextSize = 513;

// Module state: one per plug-in, kept for the library's life.
struct HostCommandsState {
    HostCommandFn HostCommandFunc = nullptr; // handed over by the host (KADSetCommandFunc)
};

HostCommandsState& HostCommands();
void ResetHostCommands();

// KADSetCommandFunc: keeps the host's command function; a later call replaces it.
void SetHostCommandFunc(HostCommandFn func);

// One host command with raw data; the command's result.
std::int32_t SendHostCommand(std::int32_t command, void* data);
// One host command with a record: sent as a 244-byte temporary, copied back afterwards.
std::int32_t SendHostRecord(std::int32_t command, HostObjRecord& record);

// 1: the solution database's path (the text before the first NUL, without surrounding blanks).
std::string HostCmd1GetSolutionDb();
// 2: the solution's number.
std::int32_t HostCmd2GetSolutionNo();
// 4: the host's main window (the command's result).
std::int32_t HostCmd4GetMainWindow();
// 5: adds an object from the record (RecSize set to 244 first); the host copies BufLength bytes
// of BufHandle, so the caller may free its buffer afterwards.
void HostCmd5AddObject(HostObjRecord& record);
// 6: RecSize 244, ObjKind `kind`, HostAccept 0, then the command; the host fills the record.
// Answers whether the host accepted it (HostAccept non-zero).
bool HostCmd6CheckPlugIn(HostObjRecord& record, std::int32_t kind);
// 7 and 8: the record becomes the request, RecSize 244, ObjKind `kind` and every other field 0,
// then the command copies the object listed into it. Answers whether an object was listed
// (ObjFound non-zero).
bool HostCmd7FirstObject(HostObjRecord& record, std::int32_t kind);
bool HostCmd8NextObject(HostObjRecord& record, std::int32_t kind);
// 9: deletes the object of a record exactly as command 7 or 8 returned it.
void HostCmd9DeleteObject(const HostObjRecord& record);
// 10: replaces the edited object by the record and its new buffer.
void HostCmd10ReplaceObject(HostObjRecord& record);

// Lists the solution's objects of `kind` in `enumRecord` (command 7, then 8 until nothing more
// is listed) and answers a whole copy of every listed record, in the host's order. Nothing is
// added or deleted while the listing runs.
std::vector<HostObjRecord> ListHostObjects(HostObjRecord& enumRecord, std::int32_t kind);
// Deletes the objects of listed records (command 9 each, in order), after their listing ended.
void DeleteHostObjects(const std::vector<HostObjRecord>& listed);

// The message when the host refuses the plug-in's record: "Wrong Plug In Version", OK only.
void ShowWrongPlugInVersion();

} // namespace morvi
