#pragma once
// A registry file of its own for one test: MORVI_REGISTRY points at a file in a fresh temporary
// folder, and the store forgets what it held before. Restored when the test ends.
#include "TempDir.h"
#include "platform/registry/Registry.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

class TestRegistry {
public:
    TestRegistry() : file_(dir_ / "registry.reg") {
        const char* old = std::getenv("MORVI_REGISTRY");
        hadOld_ = old != nullptr;
        if (hadOld_)
            old_ = old;
        ::setenv("MORVI_REGISTRY", file_.c_str(), 1);
        ResetRegistry();
    }
    ~TestRegistry() {
        if (hadOld_)
            ::setenv("MORVI_REGISTRY", old_.c_str(), 1);
        else
            ::unsetenv("MORVI_REGISTRY");
        ResetRegistry();
    }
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

    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TempDir dir_;
    std::filesystem::path file_;
    bool hadOld_ = false;
    std::string old_;
};
