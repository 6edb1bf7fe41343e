#pragma once
// A registry store of its own for one test (TestRegistry), read with the default number
// settings, and direct reads and writes of text values under HKEY_CLASSES_ROOT that go past
// the helpers under test.
#include <string>

#include "platform/numbers/NumberText.h"
#include "platform/registry/Registry.h"
#include "tests/platform/registry/TestRegistry.h"

class SettingsTestRegistry {
public:
    SettingsTestRegistry() { ResetNumberSettings(); }
    ~SettingsTestRegistry() { ResetNumberSettings(); }
    SettingsTestRegistry(const SettingsTestRegistry&) = delete;
    SettingsTestRegistry& operator=(const SettingsTestRegistry&) = delete;

    static void Set(const std::string& subkey, const std::string& name, const std::string& value) {
        RegKey key = 0;
        RegCreateKey(RegHive::ClassesRoot, subkey, key);
        RegSetString(key, name, value);
        RegCloseKey(key);
    }
    // The text value, or "<missing>" when the key or the value is missing.
    static std::string Get(const std::string& subkey, const std::string& name) {
        RegKey key = 0;
        if (!RegOpenKey(RegHive::ClassesRoot, subkey, key))
            return "<missing>";
        std::string value;
        const RegRead read = RegQueryString(key, name, value, 100000);
        RegCloseKey(key);
        return read == RegRead::Ok ? value : "<missing>";
    }
    static bool KeyExists(const std::string& subkey) {
        RegKey key = 0;
        const bool found = RegOpenKey(RegHive::ClassesRoot, subkey, key);
        RegCloseKey(key);
        return found;
    }

private:
    TestRegistry registry_;
};
