/*
 * Keeps the settings store in memory as parsed .reg keys and keeps it in step with the file on
 * disk. Every public call takes the lock, then Refresh re-reads the file if its text changed, so
 * an outside edit is seen on the next call. Handles map small numbers to key paths. FindKey uses
 * an index on case-folded paths, and any code that rebuilds keys must clear `indexed`. Each change
 * goes through Commit: a failed write drops the in-memory change by forcing a reload, and
 * lastError keeps the last failure.
 */
#include "platform/registry/Registry.h"

#include "platform/files/WholeFile.h"
#include "platform/registry/RegFile.h"
#include "platform/registry/XdgFolders.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <unordered_map>

#include <fcntl.h>
#include <unistd.h>

namespace morvi {

namespace {

// The file as last seen: whether it exists, whether it could be read, and its text.
struct FileSight {
    bool exists = false;
    bool readable = true;
    std::string text;

    // Compares all three fields, so even a change in file text of the same length counts as a
    // change.
    bool operator==(const FileSight&) const = default;
};

// The one shared instance behind every public call; only touched while `lock` is held.
struct RegistryState {
    std::mutex lock;
    bool loaded = false;
    std::filesystem::path file;
    FileSight seen;
    std::vector<RegFileKey> keys;
    // Folded key path -> position in keys; rebuilt on the next lookup after keys change.
    std::unordered_map<std::string, std::size_t> index;
    bool indexed = false;
    bool unreadable = false; // the file exists but could not be read: never write over it
    bool damaged = false;    // damaged lines were skipped: back the file up before writing
    std::map<RegKey, std::string> handles; // handle -> full key path
    // Handles are never reused while open; 0 is skipped because it means no key.
    RegKey nextHandle = 1;
    std::string lastError;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

std::string FullPath(RegHive hive, std::string_view subkey) {
    std::string path(RegHiveName(hive));
    path += '\\';
    path += subkey;
    return NormaliseKeyPath(path);
}

std::string SystemError() {
    return std::strerror(errno);
}

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::filesystem::path& file, std::string& content) {
    // Reads by raw descriptor so that a read error can be told apart from the end of the file.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    char block[65536];
    ssize_t n = 0;
    // EINTR retries the read; any other error ends the loop with n below zero.
    while ((n = ::read(fd, block, sizeof block)) != 0) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        content.append(block, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // True only when the loop ended on end of file; a failed open or read gives false, possibly
    // with part of the text already appended.
    return n == 0;
}

FileSight Look(const std::filesystem::path& file) {
    FileSight sight;
    std::error_code error;
    // A failed existence check counts as a missing file, which then loads as an empty store.
    sight.exists = std::filesystem::exists(file, error);
    if (sight.exists)
        sight.readable = ReadWholeFile(file, sight.text);
    return sight;
}

// Throws away every earlier key; open handles keep their paths and are checked against the new
// keys when used.
void Load(RegistryState& s, const std::filesystem::path& file, FileSight sight) {
    s.file = file;
    s.seen = std::move(sight);
    s.keys.clear();
    s.indexed = false;
    s.unreadable = !s.seen.readable;
    s.damaged = false;
    s.loaded = true;
    // An unreadable file leaves the store empty and marked so that Save never writes over it.
    if (s.unreadable) {
        s.lastError = "το αρχείο μητρώου " + file.string() + " δεν διαβάζεται: " + SystemError();
        return;
    }
    RegFileContents contents = ParseRegFile(s.seen.text);
    s.keys = std::move(contents.keys);
    s.indexed = false;
    if (contents.problems.empty())
        return;
    s.damaged = true;
    std::string message = "το αρχείο μητρώου " + file.string() + " είναι κατεστραμμένο:";
    for (const auto& problem : contents.problems)
        message += " γραμμή " + std::to_string(problem.line) + ": " + problem.what + ";";
    // Drops the last ';'; there is at least one because problems is not empty.
    message.pop_back();
    s.lastError = message;
}

// Reads the file when it is not loaded yet, when MORVI_REGISTRY names another file, or when
// its text changed on disk (compared whole: time stamps are too coarse to tell quick edits).
void Refresh(RegistryState& s) {
    std::filesystem::path file = RegistryFilePath();
    FileSight sight = Look(file);
    // Reading the file on every call is what lets outside edits be seen without any signal.
    if (s.loaded && file == s.file && sight == s.seen)
        return;
    Load(s, file, std::move(sight));
}

// The damaged file's copy, "<name>.bak" or "<name>.<n>.bak".
bool BackUp(RegistryState& s) {
    std::filesystem::path backup = s.file;
    backup += ".bak";
    // The first copy is "<name>.bak", then "<name>.2.bak", "<name>.3.bak" and so on until a free
    // name is found.
    for (int n = 2; std::filesystem::exists(backup); ++n) {
        backup = s.file;
        backup += "." + std::to_string(n) + ".bak";
    }
    std::error_code error;
    if (!std::filesystem::copy_file(s.file, backup, error)) {
        s.lastError = "το αρχείο μητρώου " + s.file.string() +
                      " είναι κατεστραμμένο και δεν φτιάχνεται αντίγραφό του: " + error.message();
        return false;
    }
    s.lastError = "το αρχείο μητρώου " + s.file.string() +
                  " ήταν κατεστραμμένο· το κατεστραμμένο αρχείο φυλάχτηκε ως " + backup.string();
    return true;
}

// Writes the keys to a temporary file beside the store and renames it over the store.
bool Save(RegistryState& s) {
    if (s.unreadable) {
        s.lastError =
            "το αρχείο μητρώου " + s.file.string() + " δεν διαβάζεται· δεν γράφεται τίποτα";
        return false;
    }
    // A damaged store whose file has since vanished needs no copy.
    if (s.damaged && s.seen.exists && !BackUp(s))
        return false;
    std::error_code error;
    std::filesystem::path folder = s.file.parent_path();
    if (!folder.empty())
        std::filesystem::create_directories(folder, error);
    std::string text = FormatRegFile(s.keys);
    std::string writeError;
    if (!WriteFileWhole(s.file, text, writeError, FileAccess::Private)) {
        s.lastError = "το αρχείο μητρώου " + s.file.string() + " δεν γράφεται: " + writeError;
        return false;
    }
    // Recording the written text makes the next Refresh find no change and skip re-reading the
    // file.
    s.seen = {true, true, std::move(text)};
    s.damaged = false;
    return true;
}

// Saves a change made in memory; when that fails the file is read again on the next call, so
// nothing unsaved is answered later.
bool Commit(RegistryState& s) {
    if (Save(s))
        return true;
    // The next Refresh reloads the file, so the unsaved change is not answered later.
    s.loaded = false;
    return false;
}

bool IsAtOrBelow(const std::string& foldedPath, const std::string& foldedKey) {
    // The backslash check keeps "…\Ab" from counting as below "…\A".
    return foldedPath == foldedKey ||
           (foldedPath.size() > foldedKey.size() && foldedPath.starts_with(foldedKey) &&
            foldedPath[foldedKey.size()] == '\\');
}

RegFileKey* FindKey(RegistryState& s, std::string_view path) {
    // Built lazily after Load or RegDeleteKey. When folded paths are duplicated, emplace keeps the
    // first position.
    if (!s.indexed) {
        s.index.clear();
        for (std::size_t i = 0; i < s.keys.size(); ++i)
            s.index.emplace(FoldCase(s.keys[i].path), i);
        s.indexed = true;
    }
    // The pointer points into keys; it becomes invalid once keys grows or loses elements.
    auto found = s.index.find(FoldCase(path));
    return found == s.index.end() ? nullptr : &s.keys[found->second];
}

// A key exists when it has a section of its own or a key below it has one; a hive always does.
bool KeyExists(RegistryState& s, std::string_view path) {
    // A path without a backslash is a hive alone. A key with no section still exists when a deeper
    // section exists: "HKEY_CURRENT_USER\A\B" makes "HKEY_CURRENT_USER\A" exist.
    if (path.find('\\') == std::string_view::npos || FindKey(s, path) != nullptr)
        return true;
    std::string folded = FoldCase(path);
    return std::any_of(s.keys.begin(), s.keys.end(), [&](const RegFileKey& key) {
        return IsAtOrBelow(FoldCase(key.path), folded);
    });
}

// Splits at every backslash: "" gives one empty part and "X\Y" gives two parts.
std::vector<std::string> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    while (true) {
        std::size_t end = path.find('\\');
        parts.emplace_back(path.substr(0, end));
        if (end == std::string_view::npos)
            return parts;
        path.remove_prefix(end + 1);
    }
}

// Joins the first `count` parts; MakeKey uses this for each ancestor prefix.
std::string JoinParts(const std::vector<std::string>& parts, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            path += '\\';
        path += parts[i];
    }
    return path;
}

// The path spelled as the store first spelled each of its keys.
std::string StoredSpelling(const RegistryState& s, const std::string& path) {
    std::vector<std::string> parts = SplitPath(path);
    std::string folded = FoldCase(path);
    // Takes spellings from keys that are at, above or below the path. With only
    // "HKEY_CURRENT_USER\Soft" stored, "HKEY_CURRENT_USER\SOFT\New" becomes
    // "HKEY_CURRENT_USER\Soft\New".
    for (const auto& key : s.keys) {
        std::string keyFolded = FoldCase(key.path);
        if (!IsAtOrBelow(keyFolded, folded) && !IsAtOrBelow(folded, keyFolded))
            continue;
        std::vector<std::string> stored = SplitPath(key.path);
        std::size_t common = std::min(stored.size(), parts.size());
        for (std::size_t i = 0; i < common; ++i)
            parts[i] = stored[i];
        // A key that is as deep as the path or deeper has given every part a spelling, so the
        // search stops.
        if (stored.size() >= parts.size())
            break;
    }
    return JoinParts(parts, parts.size());
}

// Gives the key and each key above it (below the hive) a section of its own.
void MakeKey(RegistryState& s, const std::string& path) {
    std::vector<std::string> parts = SplitPath(StoredSpelling(s, path));
    // Starts at two parts, so the hive alone never gets a section.
    for (std::size_t n = 2; n <= parts.size(); ++n) {
        std::string prefix = JoinParts(parts, n);
        if (FindKey(s, prefix) == nullptr) {
            // Updates the index in place rather than clearing it, since FindKey above has already
            // built it.
            s.index.emplace(FoldCase(prefix), s.keys.size());
            s.keys.push_back({prefix, {}});
        }
    }
}

RegKey NewHandle(RegistryState& s, std::string path) {
    // Skips 0 and any number still in use once the counter wraps around.
    while (s.nextHandle == 0 || s.handles.count(s.nextHandle) != 0)
        ++s.nextHandle;
    RegKey key = s.nextHandle++;
    s.handles[key] = std::move(path);
    return key;
}

const std::string* PathOf(RegistryState& s, RegKey key) {
    auto found = s.handles.find(key);
    if (found == s.handles.end()) {
        s.lastError = "unknown registry key handle " + std::to_string(key);
        return nullptr;
    }
    return &found->second;
}

// Uses the first value whose name matches without regard to case.
RegFileValue* FindValue(RegFileKey& key, std::string_view name) {
    auto found = std::find_if(key.values.begin(), key.values.end(), [&](const RegFileValue& value) {
        return EqualsNoCase(value.name, name);
    });
    return found == key.values.end() ? nullptr : &*found;
}

// The stored value of an open key; none when the key or value is missing.
RegFileValue* ValueOf(RegistryState& s, RegKey key, std::string_view name) {
    Refresh(s);
    const std::string* path = PathOf(s, key);
    if (path == nullptr)
        return nullptr;
    RegFileKey* stored = FindKey(s, *path);
    return stored == nullptr ? nullptr : FindValue(*stored, name);
}

// Stores a value under an open key, which must still exist.
bool SetValue(RegistryState& s, RegKey key, std::string_view name, RegFileValue value) {
    // Reloading first means a key deleted on disk is noticed before anything is written.
    Refresh(s);
    const std::string* path = PathOf(s, key);
    if (path == nullptr)
        return false;
    if (HasControlCharacter(name)) {
        s.lastError = "όνομα τιμής μητρώου με χαρακτήρα ελέγχου";
        return false;
    }
    // Refuses a handle whose key was deleted meanwhile instead of creating the key again.
    if (!KeyExists(s, *path)) {
        s.lastError = "το κλειδί μητρώου " + *path + " έχει διαγραφεί";
        return false;
    }
    MakeKey(s, *path);
    // Looked up after MakeKey, because adding sections can move keys and invalidate earlier
    // pointers.
    RegFileKey* stored = FindKey(s, *path);
    // Only a handle on a hive alone gets here, since MakeKey gives every deeper path a section.
    if (stored == nullptr) {
        s.lastError = "τιμές δεν αποθηκεύονται στη ρίζα του μητρώου";
        return false;
    }
    RegFileValue* existing = FindValue(*stored, name);
    // The value keeps the name spelling it already had, whatever case the caller used.
    value.name = existing != nullptr ? existing->name : std::string(name);
    if (existing != nullptr)
        *existing = std::move(value);
    else
        stored->values.push_back(std::move(value));
    return Commit(s);
}

} // namespace

std::string_view RegHiveName(RegHive hive) {
    switch (hive) {
    case RegHive::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RegHive::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegHive::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    }
    // Reached only for an enum value outside the three listed hives.
    return "HKEY_CLASSES_ROOT";
}

std::filesystem::path RegistryFilePath() {
    const char* file = std::getenv("MORVI_REGISTRY");
    // An empty MORVI_REGISTRY is treated as unset.
    if (file != nullptr && *file != '\0')
        return file;
    return XdgConfigHome() / "morvi" / "registry.reg";
}

bool RegOpenKey(RegHive hive, std::string_view subkey, RegKey& key) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    Refresh(s);
    key = 0;
    std::string path = FullPath(hive, subkey);
    if (!KeyExists(s, path))
        return false;
    // The handle keeps the stored spelling, so later lookups and error messages use it.
    key = NewHandle(s, StoredSpelling(s, path));
    return true;
}

bool RegCreateKey(RegHive hive, std::string_view subkey, RegKey& key) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    Refresh(s);
    key = 0;
    std::string path = FullPath(hive, subkey);
    if (HasControlCharacter(path)) {
        s.lastError = "όνομα κλειδιού μητρώου με χαρακτήρα ελέγχου";
        return false;
    }
    bool belowHive = path.find('\\') != std::string::npos;
    // A hive alone, or a key that already has a section, needs no write.
    if (belowHive && FindKey(s, path) == nullptr) {
        MakeKey(s, path);
        if (!Commit(s))
            return false;
    }
    key = NewHandle(s, StoredSpelling(s, path));
    return true;
}

void RegCloseKey(RegKey key) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    s.handles.erase(key);
}

RegRead RegQueryString(RegKey key, std::string_view name, std::string& value,
                       std::size_t capacity) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    value.clear();
    const RegFileValue* stored = ValueOf(s, key, name);
    // Missing also covers an unknown handle and a key that no longer exists.
    if (stored == nullptr || stored->kind != RegValueKind::Text)
        return RegRead::Missing;
    // The length is measured on the whole stored text, before the cut at the first NUL.
    if (CharCount(stored->text) > capacity)
        return RegRead::TooLong;
    value = stored->text.substr(0, stored->text.find('\0'));
    return RegRead::Ok;
}

bool RegSetString(RegKey key, std::string_view name, std::string_view value) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    RegFileValue stored;
    stored.kind = RegValueKind::Text;
    stored.text = std::string(value);
    return SetValue(s, key, name, std::move(stored));
}

bool RegQueryDword(RegKey key, std::string_view name, std::uint32_t& value) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    const RegFileValue* stored = ValueOf(s, key, name);
    if (stored == nullptr || stored->kind != RegValueKind::Dword)
        return false;
    value = stored->dword;
    return true;
}

bool RegSetDword(RegKey key, std::string_view name, std::uint32_t value) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    RegFileValue stored;
    stored.kind = RegValueKind::Dword;
    stored.dword = value;
    return SetValue(s, key, name, std::move(stored));
}

bool RegDeleteValue(RegKey key, std::string_view name) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    Refresh(s);
    const std::string* path = PathOf(s, key);
    // A key with no section of its own holds no values, so the answer is false.
    RegFileKey* stored = path == nullptr ? nullptr : FindKey(s, *path);
    if (stored == nullptr)
        return false;
    auto removed = std::erase_if(
        stored->values, [&](const RegFileValue& value) { return EqualsNoCase(value.name, name); });
    // Nothing is written when no value matched.
    return removed > 0 && Commit(s);
}

bool RegDeleteKey(RegHive hive, std::string_view subkey) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    Refresh(s);
    std::string path = FullPath(hive, subkey);
    // Refuses a hive alone; the store always keeps its hives.
    if (path.find('\\') == std::string::npos)
        return false;
    std::string folded = FoldCase(path);
    auto removed = std::erase_if(
        s.keys, [&](const RegFileKey& key) { return IsAtOrBelow(FoldCase(key.path), folded); });
    // Removal shifts positions in keys, so the index must be rebuilt. Handles on removed keys stay
    // open but SetValue refuses them.
    s.indexed = false;
    return removed > 0 && Commit(s);
}

std::vector<std::string> RegSubkeyNames(RegKey key) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    Refresh(s);
    std::vector<std::string> names;
    const std::string* path = PathOf(s, key);
    if (path == nullptr)
        return names;
    std::string folded = FoldCase(*path);
    // The parent has `depth` parts, so index `depth` of a deeper path is its direct child. With
    // "HKEY_CURRENT_USER\A" open, "HKEY_CURRENT_USER\A\B\C" yields "B".
    std::size_t depth = SplitPath(*path).size();
    for (const auto& stored : s.keys) {
        if (!IsAtOrBelow(FoldCase(stored.path), folded) || FoldCase(stored.path) == folded)
            continue;
        std::string name = SplitPath(stored.path)[depth];
        // Keys that exist only by implication are listed too. Duplicates are dropped regardless of
        // case, and the first spelling is kept.
        bool known = std::any_of(names.begin(), names.end(),
                                 [&](const std::string& n) { return EqualsNoCase(n, name); });
        if (!known)
            names.push_back(name);
    }
    return names;
}

std::vector<std::string> RegValueNames(RegKey key) {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    Refresh(s);
    std::vector<std::string> names;
    const std::string* path = PathOf(s, key);
    const RegFileKey* stored = path == nullptr ? nullptr : FindKey(s, *path);
    if (stored != nullptr)
        std::transform(stored->values.begin(), stored->values.end(), std::back_inserter(names),
                       [](const RegFileValue& value) { return value.name; });
    return names;
}

int RegOpenKeyCount() {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    return static_cast<int>(s.handles.size());
}

std::string RegLastError() {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    return s.lastError;
}

void RegReload() {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    std::filesystem::path file = RegistryFilePath();
    // Unlike Refresh, this does not compare with the last text; handles are kept.
    Load(s, file, Look(file));
}

void ResetRegistry() {
    RegistryState& s = State();
    std::lock_guard guard(s.lock);
    // The next call loads the file afresh; handle numbers start again at 1.
    s.loaded = false;
    s.file.clear();
    s.seen = {};
    s.keys.clear();
    s.indexed = false;
    s.unreadable = false;
    s.damaged = false;
    s.handles.clear();
    s.nextHandle = 1;
    s.lastError.clear();
}

} // namespace morvi
