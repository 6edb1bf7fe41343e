#pragma once
// The analysis plug-in's root for a test: the process runs a scripted session, and the root
// starts and ends the test from Reset() with its scripted side installed.
#include <gtest/gtest.h>

#include "analysis/plugin/AnalysisPlugin.h"
#include "platform/session/ScriptedSession.h"

class AnalysisPluginTest : public testing::Test {
protected:
    // The root is made first, so that what a fixture's members put into the shared modules'
    // state (the host's command function, the data folders) goes into the root's record.
    AnalysisPluginTest() { analysis::AnalysisPlugin::Root(); }

    void SetUp() override {
        morvi::Session().SetScripted(true);
        analysis::AnalysisPlugin::Root().Reset();
    }
    void TearDown() override {
        analysis::AnalysisPlugin::Root().Reset();
        morvi::Session().SetScripted(false);
    }
};
