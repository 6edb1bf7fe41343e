#pragma once
// The stand-in host: a host main folder, a solution database whose objects it keeps
// (SolutionObjects.h), the plug-in libraries of its plug-in folder with the fake host's
// command function handed to each (FakeHost.h answers commands 1 to 10), and what the host's
// menus do: run a tool, edit, reload or delete an object, and the calculation. Its window
// (forms/HostWindow.h) and its headless mode (HostScript.h) both drive it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/FakeHost.h"
#include "host/PlugInLibrary.h"

namespace host {

// The plug-in libraries the host loads, by file name, in menu order.
inline constexpr std::array<const char*, 2> kPlugInFiles{"libVordLibDriver.so", "libTALVO25.so"};

struct HostSettings {
    std::string mainFolder; // the host's main folder
    std::string solutionDb; // the solution database (default: solutions/demo.mdb there)
    std::int32_t solutionNo = 1;
    std::string plugInFolder; // where the plug-in libraries are
};

// An object's kind as the host's window names it: "Ανάλυση υλικών" (0), "Ντουλάπα" (1), or
// "Είδος" and the number of any other.
std::string KindCaption(std::int32_t kind);

class StandInHost {
public:
    // Opens the folder and the solution, points the registry at the folder's "registry.reg"
    // unless MORVI_REGISTRY says otherwise, and loads the plug-ins found. False, with the reason,
    // when the solution's objects cannot be read or no plug-in loads.
    bool Open(const HostSettings& settings, std::string& error);

    const HostSettings& Settings() const { return settings_; }
    const std::vector<std::unique_ptr<PlugInLibrary>>& PlugIns() const { return plugIns_; }
    // The libraries that could not be loaded, each with its reason.
    const std::vector<std::string>& Missing() const { return missing_; }
    // The plug-in named by its library name ("VordLibDriver") or its tool's name; nullptr when
    // none is.
    const PlugInLibrary* FindPlugIn(const std::string& name) const;
    // The plug-in whose objects are of the kind (0 analysis, 1 wardrobe).
    const PlugInLibrary* PlugInOfKind(std::int32_t kind) const;

    // Reloads every wardrobe of the solution (KADXObjLoad), as the host does when it opens a
    // solution, keeping the records the plug-in writes back. A wardrobe is reloaded when the
    // host holds its node tree afterwards.
    struct FailedReload {
        std::size_t position = 0; // in the solution, from 1
        std::string title;
        std::string shown; // the texts of the boxes shown meanwhile (a scripted session's)
    };
    struct Reloads {
        std::size_t reloaded = 0;
        std::vector<FailedReload> failed;
    };
    Reloads ReloadWardrobes();

    // The node trees of the solution's objects that this host holds (the wardrobes made, edited
    // or reloaded since it opened the solution), by object number. A tree is the one the
    // plug-in handed over with the object's record in this process, whatever its number: a
    // root number stored in an earlier run means nothing and is never taken.
    std::map<std::int32_t, std::int32_t> ObjectNodes() const;

    // The menus; each keeps the solution's objects afterwards. Objects count from 1. The node
    // tree of an object that is replaced or deleted is destroyed: the host owns it.
    std::int32_t RunTool(const PlugInLibrary& plugIn);
    std::optional<std::int32_t> EditObject(std::size_t position);
    std::optional<std::int32_t> ReloadObject(std::size_t position);
    std::optional<std::int32_t> DeleteObject(std::size_t position);
    std::optional<float> Calculate(const PlugInLibrary& plugIn);

    // The objects' lines: kind, title and price.
    std::vector<std::string> ObjectLines() const;
    // Why the objects could not be kept by the last menu (or the last reload of the opening)
    // that kept them, and forgets it: asked again, or after a menu that kept them, it answers
    // empty.
    std::string TakeSaveError();

private:
    void Keep();
    // Destroys the trees of the objects deleted or whose record names another root now, and
    // takes up the new roots the records name, each for its own object only.
    void TakeNodes();

    HostSettings settings_;
    std::vector<std::unique_ptr<PlugInLibrary>> plugIns_;
    std::vector<std::string> missing_;
    std::string saveError_;
    std::map<std::int32_t, std::int32_t> trees_; // root node held, by object number
};

} // namespace host
