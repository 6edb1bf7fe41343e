/*
 * Drives the plug-ins through the fake host singleton. Open resets the fake host and loads the
 * solution's stored objects and the plug-in libraries. Each menu call then runs a plug-in export
 * on a copy of an object's record; afterwards TakeNodes settles which node trees the host holds
 * and Keep saves the objects to the solution database. trees_ maps object numbers to roots handed
 * over in this process; Open clears the roots loaded from the database, so those are never taken.
 * ReloadWardrobes reloads the wardrobes one by one and collects the scripted session's box texts
 * for each one that fails.
 */
#include "host/StandInHost.h"

#include "host/SolutionObjects.h"
#include "platform/bridge/Node3D.h"
#include "platform/numbers/NumberText.h"
#include "platform/session/ScriptedSession.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

namespace host {

using morvi::HostObjRecord;

namespace {

// Both tables are indexed by kind, 0 or 1; kKindPlugIns names the library each kind's objects
// belong to.
constexpr const char* kKindNames[] = {"analysis", "wardrobe"};
constexpr const char* kKindPlugIns[] = {"VordLibDriver", "TALVO25"};

std::string KindName(std::int32_t kind) {
    // Gives the English word used in object lines, or "kind 7" for a kind such as 7.
    return kind == 0 || kind == 1 ? kKindNames[kind] : "kind " + std::to_string(kind);
}

} // namespace

std::string KindCaption(std::int32_t kind) {
    if (kind == HostObjRecord::kKindAnalysis)
        return "Ανάλυση υλικών";
    if (kind == HostObjRecord::kKindWardrobe)
        return "Ντουλάπα";
    return "Είδος " + std::to_string(kind);
}

bool StandInHost::Open(const HostSettings& settings, std::string& error) {
    settings_ = settings;
    namespace fs = std::filesystem;
    if (settings_.solutionDb.empty())
        settings_.solutionDb = (fs::path(settings_.mainFolder) / "solutions" / "demo.mdb").string();
    const fs::path registry = fs::path(settings_.mainFolder) / "registry.reg";
    // Overwriting is allowed, but the call is only made when the variable is unset, so an existing
    // MORVI_REGISTRY wins; without the file nothing is set.
    if (std::getenv("MORVI_REGISTRY") == nullptr && fs::exists(registry))
        setenv("MORVI_REGISTRY", registry.c_str(), 1);

    FakeHost& host = FakeHost::Instance();
    // The reset drops what an earlier Open left, since LoadSolutionObjects adds after the objects
    // the host holds.
    host.Reset();
    host.SetSolutionDb(settings_.solutionDb);
    host.SetSolutionNo(settings_.solutionNo);
    if (!LoadSolutionObjects(settings_.solutionDb, settings_.solutionNo, host, error))
        return false;
    // A root node stored by an earlier run names nothing in this one: only an object's reload
    // gives it a tree here.
    for (const FakeHostObject& object : std::vector<FakeHostObject>(host.Objects())) {
        HostObjRecord record = object.record;
        record.SetRootNode(0);
        host.KeepRecord(object.id, record);
    }

    // A library that fails to load is noted in missing_ with its reason; Open fails only when none
    // of them loads.
    for (const char* file : kPlugInFiles) {
        std::string reason;
        auto library =
            PlugInLibrary::Load((fs::path(settings_.plugInFolder) / file).string(), reason);
        if (!library) {
            missing_.push_back(reason);
            continue;
        }
        library->SetCommandFunc(&FakeHost::CommandFunc);
        plugIns_.push_back(std::move(library));
    }
    if (plugIns_.empty()) {
        error = "no plug-in in " + settings_.plugInFolder;
        return false;
    }
    return true;
}

const PlugInLibrary* StandInHost::FindPlugIn(const std::string& name) const {
    for (const auto& plugIn : plugIns_) {
        // Description calls the plug-in's export on every comparison.
        if (plugIn->Name() == name || plugIn->Description() == name)
            return plugIn.get();
    }
    return nullptr;
}

const PlugInLibrary* StandInHost::PlugInOfKind(std::int32_t kind) const {
    return kind == 0 || kind == 1 ? FindPlugIn(kKindPlugIns[kind]) : nullptr;
}

void StandInHost::Keep() {
    saveError_.clear();
    // The result is not checked here: saveError_, cleared first, holds the reason, so a save that
    // succeeds leaves TakeSaveError empty.
    SaveSolutionObjects(settings_.solutionDb, settings_.solutionNo, FakeHost::Instance(),
                        saveError_);
}

std::string StandInHost::TakeSaveError() {
    return std::exchange(saveError_, std::string());
}

// First pass: a held tree stays only while its object exists and its record still names that root.
// For example, object 4 holds root 12 and its record now names 15, so 12 is destroyed and dropped.
// Second pass: a positive root that exists is taken only for an object holding none and only when
// no other object holds it, so a tree never has two owners.
void StandInHost::TakeNodes() {
    std::map<std::int32_t, std::int32_t> roots;
    for (const FakeHostObject& object : FakeHost::Instance().Objects())
        roots[object.id] = object.record.RootNode();
    for (auto tree = trees_.begin(); tree != trees_.end();) {
        const auto now = roots.find(tree->first);
        if (now != roots.end() && now->second == tree->second) {
            ++tree;
            continue;
        }
        morvi::Destroy3D(tree->second);
        tree = trees_.erase(tree);
    }
    std::set<std::int32_t> held;
    for (const auto& [id, root] : trees_)
        held.insert(root);
    for (const auto& [id, root] : roots) {
        if (root > 0 && trees_.count(id) == 0 && held.count(root) == 0 && morvi::NodeExists(root)) {
            trees_[id] = root;
            held.insert(root);
        }
    }
}

std::map<std::int32_t, std::int32_t> StandInHost::ObjectNodes() const {
    std::map<std::int32_t, std::int32_t> nodes;
    for (const auto& [id, root] : trees_)
        if (morvi::NodeExists(root))
            nodes[id] = root;
    return nodes;
}

StandInHost::Reloads StandInHost::ReloadWardrobes() {
    Reloads reloads;
    const auto& objects = FakeHost::Instance().Objects();
    for (std::size_t position = 1; position <= objects.size(); ++position) {
        const FakeHostObject& object = objects[position - 1];
        if (object.record.ObjKind() != HostObjRecord::kKindWardrobe)
            continue;
        // The count of boxes before the reload, so only the boxes shown during this one are
        // gathered if it fails.
        const std::size_t shown = morvi::Session().Record().size();
        // The optional tests true whenever the export was called, whatever it answered; the reload
        // counts only when the object's tree is held afterwards.
        if (ReloadObject(position) && trees_.count(object.id) != 0) {
            ++reloads.reloaded;
            continue;
        }
        FailedReload failed{position, object.record.ObjTitle(), ""};
        const auto& record = morvi::Session().Record();
        for (std::size_t i = shown; i < record.size(); ++i)
            failed.shown += (i == shown ? "" : "; ") + record[i].text;
        reloads.failed.push_back(failed);
    }
    return reloads;
}

std::int32_t StandInHost::RunTool(const PlugInLibrary& plugIn) {
    // The command function is handed over again before each run.
    plugIn.SetCommandFunc(&FakeHost::CommandFunc);
    const std::int32_t result = plugIn.ExecuteTool();
    TakeNodes();
    Keep();
    return result;
}

namespace {

// The object at a position from 1 and the plug-in it belongs to; the record in the form the
// host passes.
struct ObjectCall {
    const FakeHostObject* object = nullptr;
    const PlugInLibrary* plugIn = nullptr;
    // The plug-in works on this copy; the host's record changes only where a caller writes the
    // copy back.
    std::array<std::uint8_t, HostObjRecord::kSize> record{};
};

ObjectCall Find(const StandInHost& standIn, std::size_t position) {
    ObjectCall call;
    const auto& objects = FakeHost::Instance().Objects();
    // A position of 0 or past the end leaves both pointers null.
    if (position < 1 || position > objects.size())
        return call;
    call.object = &objects[position - 1];
    // The plug-in is null for a kind other than 0 or 1 even when the object exists: edit and
    // reload then answer nothing, and delete still removes the object.
    call.plugIn = standIn.PlugInOfKind(call.object->record.ObjKind());
    call.object->record.CopyTo(call.record.data());
    return call;
}

} // namespace

std::optional<std::int32_t> StandInHost::EditObject(std::size_t position) {
    ObjectCall call = Find(*this, position);
    if (call.plugIn == nullptr)
        return std::nullopt;
    const auto result = call.plugIn->XObjEdit(call.record.data());
    TakeNodes();
    Keep();
    return result;
}

std::optional<std::int32_t> StandInHost::ReloadObject(std::size_t position) {
    ObjectCall call = Find(*this, position);
    if (call.plugIn == nullptr)
        return std::nullopt;
    const auto result = call.plugIn->XObjLoad(call.record.data());
    // The record as the plug-in left it replaces the host's, so a root it wrote there is seen by
    // TakeNodes.
    FakeHost::Instance().KeepRecord(call.object->id,
                                    HostObjRecord::FromAddress(call.record.data()));
    TakeNodes();
    Keep();
    return result;
}

std::optional<std::int32_t> StandInHost::DeleteObject(std::size_t position) {
    ObjectCall call = Find(*this, position);
    if (call.object == nullptr)
        return std::nullopt;
    // An object without a plug-in is still removed and answers 0.
    std::optional<std::int32_t> result = 0;
    if (call.plugIn != nullptr)
        result = call.plugIn->XObjDel(call.record.data());
    // Removing the object before TakeNodes lets TakeNodes destroy its tree.
    FakeHost::Instance().RemoveObject(call.object->id);
    TakeNodes();
    Keep();
    return result;
}

std::optional<float> StandInHost::Calculate(const PlugInLibrary& plugIn) {
    // Unlike the other menus, the calculation neither takes node trees nor keeps the objects.
    return plugIn.DoCalc();
}

std::vector<std::string> StandInHost::ObjectLines() const {
    std::vector<std::string> lines;
    std::size_t position = 0;
    for (const FakeHostObject& object : FakeHost::Instance().Objects()) {
        // A line reads like 1. wardrobe "Hall" price, followed by the price as SingleTextDot
        // writes it.
        lines.push_back(std::to_string(++position) + ". " + KindName(object.record.ObjKind()) +
                        " \"" + object.record.ObjTitle() + "\" price " +
                        morvi::SingleTextDot(object.record.ObjPrice()));
    }
    return lines;
}

} // namespace host
