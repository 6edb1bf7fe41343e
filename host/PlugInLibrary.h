#pragma once
// A plug-in library as the stand-in host loads it: by file name from its plug-in folder
// ("libVordLibDriver.so", "libTALVO25.so"), its exports found by their names. An export the
// library lacks stays empty; calling it answers nothing.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/bridge/HostCommandCall.h"

namespace host {

class PlugInLibrary {
public:
    // Loads the library; nothing, with the loader's reason, when it cannot be loaded or is no
    // plug-in (it lacks KADExecuteTool or KADSetCommandFunc).
    static std::unique_ptr<PlugInLibrary> Load(const std::string& path, std::string& error);
    ~PlugInLibrary();
    PlugInLibrary(const PlugInLibrary&) = delete;
    PlugInLibrary& operator=(const PlugInLibrary&) = delete;

    const std::string& Path() const { return path_; }
    // The library's file name without "lib" and ".so" ("VordLibDriver").
    std::string Name() const;
    // The tool's name as KADGetToolDescription gives it (code page 1253 made UTF-8).
    std::string Description() const;

    void SetCommandFunc(morvi::HostCommandFn func) const;
    std::int32_t ExecuteTool() const;
    // The object's record at its address, as the host passes it to the plug-in.
    std::optional<std::int32_t> XObjEdit(void* record) const;
    std::optional<std::int32_t> XObjLoad(void* record) const;
    std::optional<std::int32_t> XObjDel(void* record) const;
    // Whether the library has a calculation (KADDoCalc) at all.
    bool HasCalculation() const;
    std::optional<float> DoCalc() const;

private:
    PlugInLibrary() = default;
    void* Symbol(const char* name) const;

    std::string path_;
    void* handle_ = nullptr;
};

} // namespace host
