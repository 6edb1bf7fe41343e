/*
 * Wraps one plug-in library opened with dlopen. Load opens it and checks for the two exports every
 * plug-in needs; every other call looks its export up by name with dlsym at the moment of the
 * call. The exports a library may lack (the object calls, the calculation, the description) answer
 * an empty optional or a fallback instead of calling through a null pointer. The two required ones
 * are called directly, because Load has checked them. The handle lives as long as the object and
 * is closed by its destructor.
 */
#include "host/PlugInLibrary.h"

#include "platform/text/CodePage.h"

#include <array>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>

namespace host {

namespace {

using DescriptionFn = std::int32_t (*)(std::intptr_t, std::int32_t);
using ExecuteFn = std::int32_t (*)();
using SetCommandFn = void (*)(morvi::HostCommandFn);
using ObjectFn = std::int32_t (*)(std::intptr_t);
using CalcFn = float (*)();

// The plug-in may write this many bytes of description; the buffer keeps one more byte, zeroed, so
// the text always ends.
constexpr std::int32_t kDescriptionSize = 64;

} // namespace

std::unique_ptr<PlugInLibrary> PlugInLibrary::Load(const std::string& path, std::string& error) {
    std::unique_ptr<PlugInLibrary> library(new PlugInLibrary);
    library->path_ = path;
    // RTLD_NOW resolves every reference at load, so a library with an unresolved one fails here
    // rather than during a later call; RTLD_LOCAL keeps its symbols from serving libraries loaded
    // afterwards.
    library->handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library->handle_ == nullptr) {
        const char* reason = dlerror();
        // dlerror can answer null; then the path with a message of its own is the reason.
        error = reason != nullptr ? reason : path + ": δεν φορτώνεται";
        return nullptr;
    }
    if (library->Symbol("KADExecuteTool") == nullptr ||
        library->Symbol("KADSetCommandFunc") == nullptr) {
        error = path + ": δεν είναι πρόσθετο (λείπει το KADExecuteTool ή το KADSetCommandFunc)";
        // The library is already open here; returning nullptr destroys it, and the destructor
        // closes the handle.
        return nullptr;
    }
    return library;
}

PlugInLibrary::~PlugInLibrary() {
    if (handle_ != nullptr)
        dlclose(handle_);
}

void* PlugInLibrary::Symbol(const char* name) const {
    return dlsym(handle_, name);
}

std::string PlugInLibrary::Name() const {
    // stem drops the folder and the last extension: "/p/libTALVO25.so" gives "libTALVO25", then
    // "TALVO25"; a name without the "lib" prefix stays whole.
    std::string name = std::filesystem::path(path_).stem().string();
    return name.rfind("lib", 0) == 0 ? name.substr(3) : name;
}

std::string PlugInLibrary::Description() const {
    auto* describe = reinterpret_cast<DescriptionFn>(Symbol("KADGetToolDescription"));
    if (describe == nullptr)
        return Name();
    std::array<char, kDescriptionSize + 1> text{};
    describe(reinterpret_cast<std::intptr_t>(text.data()), kDescriptionSize);
    // strnlen stops at the first zero byte or after 64 bytes; trailing blanks are trimmed before
    // the code page 1253 text is made UTF-8.
    return morvi::Cp1253ToUtf8(
        morvi::TrimRight(std::string(text.data(), strnlen(text.data(), kDescriptionSize))));
}

void PlugInLibrary::SetCommandFunc(morvi::HostCommandFn func) const {
    reinterpret_cast<SetCommandFn>(Symbol("KADSetCommandFunc"))(func);
}

std::int32_t PlugInLibrary::ExecuteTool() const {
    return reinterpret_cast<ExecuteFn>(Symbol("KADExecuteTool"))();
}

namespace {

std::optional<std::int32_t> CallObject(void* symbol, void* record) {
    if (symbol == nullptr)
        return std::nullopt;
    // The record's address goes to the plug-in as an integer; an absent export answers empty and
    // nothing is called.
    return reinterpret_cast<ObjectFn>(symbol)(reinterpret_cast<std::intptr_t>(record));
}

} // namespace

std::optional<std::int32_t> PlugInLibrary::XObjEdit(void* record) const {
    return CallObject(Symbol("KADXObjEdit"), record);
}

std::optional<std::int32_t> PlugInLibrary::XObjLoad(void* record) const {
    return CallObject(Symbol("KADXObjLoad"), record);
}

std::optional<std::int32_t> PlugInLibrary::XObjDel(void* record) const {
    return CallObject(Symbol("KADXObjDel"), record);
}

bool PlugInLibrary::HasCalculation() const {
    return Symbol("KADDoCalc") != nullptr;
}

std::optional<float> PlugInLibrary::DoCalc() const {
    auto* calc = reinterpret_cast<CalcFn>(Symbol("KADDoCalc"));
    if (calc == nullptr)
        return std::nullopt;
    return calc();
}

} // namespace host
