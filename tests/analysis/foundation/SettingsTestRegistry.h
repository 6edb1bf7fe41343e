#pragma once
// A registry store of its own for one test: a file in a temporary folder, named by
// MORVI_REGISTRY while the test runs, with every key handle closed again at the end.
#include <cstdlib>
#include <string>

#include "TempDir.h"
#include "platform/numbers/NumberText.h"
#include "platform/registry/Registry.h"

class SettingsTestRegistry {
public:
    SettingsTestRegistry() {
        const char* before = std::getenv("MORVI_REGISTRY");
        hadBefore_ = before != nullptr;
        if (hadBefore_)
            before_ = before;
        ::setenv("MORVI_REGISTRY", (dir_ / "registry.reg").c_str(), 1);
        ResetRegistry();
        ResetNumberSettings();
    }
    ~SettingsTestRegistry() {
        ResetRegistry();
        if (hadBefore_)
            ::setenv("MORVI_REGISTRY", before_.c_str(), 1);
        else
            ::unsetenv("MORVI_REGISTRY");
        ResetNumberSettings();
    }
    SettingsTestRegistry(const SettingsTestRegistry&) = delete;
    SettingsTestRegistry& operator=(const SettingsTestRegistry&) = delete;

    // Sets a text value under HKEY_CLASSES_ROOT directly, past any helper under test.
    static void Set(const std::string& subkey, const std::string& name, const std::string& value) {
        RegKey key = 0;
        RegCreateKey(RegHive::ClassesRoot, subkey, key);
        RegSetString(key, name, value);
        RegCloseKey(key);
    }
    // Reads a text value directly; "<missing>" when the key or value is missing.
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
    TempDir dir_;
    bool hadBefore_ = false;
    std::string before_;
};
