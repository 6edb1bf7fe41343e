#pragma once
// A registry store of its own for one test (TestRegistry, with its direct reads and writes of
// text values), read with the default number settings.
#include "TestRegistry.h"
#include "platform/numbers/NumberText.h"

class SettingsTestRegistry : public TestRegistry {
public:
    SettingsTestRegistry() { ResetNumberSettings(); }
    ~SettingsTestRegistry() { ResetNumberSettings(); }
    SettingsTestRegistry(const SettingsTestRegistry&) = delete;
    SettingsTestRegistry& operator=(const SettingsTestRegistry&) = delete;
};
