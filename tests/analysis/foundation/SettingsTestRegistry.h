#pragma once
// A registry store of its own for one test (TestRegistry, with its direct reads and writes of
// text values), read with the default number settings.
#include "platform/numbers/NumberText.h"
#include "tests/support/TestRegistry.h"

class SettingsTestRegistry : public TestRegistry {
public:
    SettingsTestRegistry() { morvi::ResetNumberSettings(); }
    ~SettingsTestRegistry() { morvi::ResetNumberSettings(); }
    SettingsTestRegistry(const SettingsTestRegistry&) = delete;
    SettingsTestRegistry& operator=(const SettingsTestRegistry&) = delete;
};
