/*
 * Wraps the numbered host commands around the host's command function kept in the common record.
 * SendHostCommand passes raw data. SendHostRecord copies the record into a byte temporary, sends
 * it and rebuilds the record from the bytes the host may have changed. The object commands set
 * size, kind and flags before sending. ListHostObjects collects commands 7 and 8 into a vector so
 * that deletion can follow once the listing has ended.
 */
#include "common/HostCommands.h"

#include "common/CommonState.h"

#include <algorithm>
#include <array>

#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"
#include "platform/ui/UiService.h"

namespace morvi {

HostCommandsState& HostCommands() {
    return Common().hostCommands;
}

void ResetHostCommands() {
    HostCommands() = HostCommandsState{};
}

void SetHostCommandFunc(HostCommandFn func) {
    HostCommands().HostCommandFunc = func;
}

std::int32_t SendHostCommand(std::int32_t command, void* data) {
    return Call_KADSetCommandFunc(HostCommands().HostCommandFunc, command, data);
}

std::int32_t SendHostRecord(std::int32_t command, HostObjRecord& record) {
    HostObjRecord::Bytes temporary = record.RawBytes();
    std::int32_t result = SendHostCommand(command, temporary.data());
    record = HostObjRecord(temporary);
    return result;
}

std::string HostCmd1GetSolutionDb() {
    // The host writes into 512 blanks and a NUL; the text before the first NUL is converted from
    // code page 1253 to UTF-8 and then trimmed.
    std::array<char, kSolutionDbTextSize> text{};
    std::fill(text.begin(), text.end() - 1, ' ');
    text.back() = '\0';
    SendHostCommand(kHostCmdGetSolutionDb, text.data());
    auto end = std::find(text.begin(), text.end(), '\0');
    return Trim(Cp1253ToUtf8(std::string(text.begin(), end)));
}

std::int32_t HostCmd2GetSolutionNo() {
    std::int32_t number = 0;
    SendHostCommand(kHostCmdGetSolutionNo, &number);
    return number;
}

std::int32_t HostCmd4GetMainWindow() {
    // Command 4 is given a zero as its data; the window comes back as the command's result, not
    // through the data.
    std::int32_t zero = 0;
    return SendHostCommand(kHostCmdGetMainWindow, &zero);
}

void HostCmd5AddObject(HostObjRecord& record) {
    record.SetRecSize(HostObjRecord::kSize);
    SendHostRecord(kHostCmdAddObject, record);
}

bool HostCmd6CheckPlugIn(HostObjRecord& record, std::int32_t kind) {
    record.SetRecSize(HostObjRecord::kSize);
    record.SetObjKind(kind);
    record.SetHostAccept(0);
    SendHostRecord(kHostCmdCheckPlugIn, record);
    return record.HostAccept() != 0;
}

namespace {

bool ListCommand(std::int32_t command, HostObjRecord& record, std::int32_t kind) {
    // The record is reset to a fresh record before size and kind are set, so no field of the
    // previously listed object travels with the request.
    record = HostObjRecord{};
    record.SetRecSize(HostObjRecord::kSize);
    record.SetObjKind(kind);
    SendHostRecord(command, record);
    return record.ObjFound() != 0;
}

} // namespace

bool HostCmd7FirstObject(HostObjRecord& record, std::int32_t kind) {
    return ListCommand(kHostCmdFirstObject, record, kind);
}

bool HostCmd8NextObject(HostObjRecord& record, std::int32_t kind) {
    return ListCommand(kHostCmdNextObject, record, kind);
}

void HostCmd9DeleteObject(const HostObjRecord& record) {
    // A copy is sent so that whatever the host writes back never reaches the caller's const
    // record.
    HostObjRecord temporary = record;
    SendHostRecord(kHostCmdDeleteObject, temporary);
}

void HostCmd10ReplaceObject(HostObjRecord& record) {
    SendHostRecord(kHostCmdReplaceObject, record);
}

std::vector<HostObjRecord> ListHostObjects(HostObjRecord& enumRecord, std::int32_t kind) {
    std::vector<HostObjRecord> listed;
    bool found = HostCmd7FirstObject(enumRecord, kind);
    while (found) {
        // Each listed record is copied before command 8 overwrites enumRecord with the next
        // object.
        listed.push_back(enumRecord);
        found = HostCmd8NextObject(enumRecord, kind);
    }
    return listed;
}

void DeleteHostObjects(const std::vector<HostObjRecord>& listed) {
    for (const HostObjRecord& record : listed) {
        HostCmd9DeleteObject(record);
    }
}

void ShowWrongPlugInVersion() {
    Ui().MsgBox("Wrong Plug In Version", MsgButtons::Ok, "", MsgIcon::None);
}

} // namespace morvi
