#pragma once
// Every test starts with an empty scripted session (platform/session): no answers queued,
// nothing recorded, not scripted. The test mains add it to GoogleTest's listeners.
#include <gtest/gtest.h>

#include "platform/session/ScriptedSession.h"

class SessionPerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& /*test*/) override {
        morvi::Session().Clear();
        morvi::Session().SetScripted(false);
    }
};
