#pragma once
// The fake host as the plug-in's host for one test: fresh transfer buffers, transfer-value
// stream and host, with the fake host's command function handed to the host commands. All of it
// is reset again when the session ends. A fixture holds one as a member; members start in the
// order declared and end in reverse.
#include "common/HostCommands.h"
#include "common/TransValueStream.h"
#include "host/FakeHost.h"
#include "platform/bridge/TransferBuffer.h"

class FakeHostSession {
public:
    FakeHostSession() {
        morvi::ResetTransBuffers();
        morvi::ResetTransValueStream();
        morvi::ResetHostCommands();
        host::FakeHost::Instance().Reset();
        morvi::SetHostCommandFunc(&host::FakeHost::CommandFunc);
    }
    ~FakeHostSession() {
        host::FakeHost::Instance().Reset();
        morvi::ResetHostCommands();
        morvi::ResetTransValueStream();
        morvi::ResetTransBuffers();
    }
    FakeHostSession(const FakeHostSession&) = delete;
    FakeHostSession& operator=(const FakeHostSession&) = delete;

    static host::FakeHost& Host() { return host::FakeHost::Instance(); }
};
