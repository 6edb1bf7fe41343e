#pragma once
// A registry file of its own for one test: MORVI_REGISTRY points at a file in a fresh temporary
// folder, and the store forgets what it held before. Restored when the test ends. Beside it,
// direct reads and writes of text values that go past the helpers under test.
#include "platform/registry/Registry.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

#include <fstream>
#include <sstream>
#include <string>

class TestRegistry {
public:
    TestRegistry() { morvi::ResetRegistry(); }
    ~TestRegistry() { morvi::ResetRegistry(); }
    TestRegistry(const TestRegistry&) = delete;
    TestRegistry& operator=(const TestRegistry&) = delete;

    const std::filesystem::path& File() const { return file_; }
    const std::filesystem::path& Folder() const { return dir_.Path(); }

    // Replaces the file's text, as another program would.
    void Write(const std::string& text) const {
        std::ofstream out(file_, std::ios::binary | std::ios::trunc);
        out << text;
    }
    // The file's text now.
    std::string Read() const { return ReadFile(file_); }

    // Sets a text value, creating the key when missing.
    static void Set(const std::string& subkey, const std::string& name, const std::string& value,
                    morvi::RegHive hive = morvi::RegHive::ClassesRoot) {
        morvi::RegKey key = 0;
        morvi::RegCreateKey(hive, subkey, key);
        morvi::RegSetString(key, name, value);
        morvi::RegCloseKey(key);
    }
    // The text value of any length, or "<missing>" when the key or the value is missing.
    static std::string Get(const std::string& subkey, const std::string& name,
                           morvi::RegHive hive = morvi::RegHive::ClassesRoot) {
        morvi::RegKey key = 0;
        if (!morvi::RegOpenKey(hive, subkey, key))
            return "<missing>";
        std::string value;
        const morvi::RegRead read = morvi::RegQueryString(key, name, value, 100000);
        morvi::RegCloseKey(key);
        return read == morvi::RegRead::Ok ? value : "<missing>";
    }
    static bool KeyExists(const std::string& subkey,
                          morvi::RegHive hive = morvi::RegHive::ClassesRoot) {
        morvi::RegKey key = 0;
        const bool found = morvi::RegOpenKey(hive, subkey, key);
        morvi::RegCloseKey(key);
        return found;
    }

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TempDir dir_;
    std::filesystem::path file_ = dir_ / "registry.reg";
    ScopedEnv env_{"MORVI_REGISTRY", file_.string()};
};
