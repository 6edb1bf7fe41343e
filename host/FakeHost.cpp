/*
 * Stands in for the host on the plug-in command interface. CommandFunc sends each command number
 * to one shared instance, which answers the solution questions (1, 2), the main window (4) and the
 * record commands (5 to 10). Record commands work on an in-memory list of objects, each holding a
 * copy of its data in its own transfer buffer. Every call is logged with the record before and
 * after, the result and notes about protocol slips, so callers can check outcomes and the order of
 * calls. The listing state carries across commands 7 and 8 and is adjusted when objects are
 * removed.
 */
#include "host/FakeHost.h"

#include <algorithm>
#include <cstring>

#include "platform/bridge/TransferBuffer.h"
#include "platform/text/CodePage.h"
#include "platform/ui/qt/QtWindows.h"

namespace host {

using morvi::FocusedWindow;
using morvi::HostObjRecord;
using morvi::IsWindowEnabled;
using morvi::RegisterWindow;
using morvi::TransBufferData;
using morvi::UnregisterWindow;
using morvi::Utf8ToCp1253;

namespace {

void DefaultFiller(HostObjRecord& record) {
    // This is what command 6 writes into the record before HostAccept, unless another filler has
    // been set: AuxCodes 1 to 4 and Aux110 5.
    for (std::size_t i = 0; i < 4; ++i) {
        record.SetAuxCode(i, static_cast<std::int16_t>(i + 1));
    }
    record.SetAux110(5);
}

bool IsRecordCommand(std::int32_t command) {
    // Commands 5 to 10 are the ones whose data address holds a 244-byte record.
    return command >= 5 && command <= 10;
}

void AddNote(std::string& note, const std::string& text) {
    // Several notes on one command are joined with "; ".
    note += note.empty() ? text : "; " + text;
}

} // namespace

FakeHost::FakeHost() {
    Reset();
}

FakeHost& FakeHost::Instance() {
    // A function-local static, so the one instance is built on first use.
    static FakeHost host;
    return host;
}

std::int32_t FakeHost::CommandFunc(std::int32_t command, void* data) {
    return Instance().Handle(command, data);
}

void FakeHost::Reset() {
    for (const FakeHostObject& object : objects_) {
        // Each object's transfer buffer is freed before the list is cleared, so no buffer is left
        // behind without its object.
        FreeTransBuffer(object.record.BufHandle());
    }
    objects_.clear();
    accept_ = true;
    solutionDb_.clear();
    solutionNo_ = 1;
    UnregisterWindow(mainWindow_);
    mainWindow_ = RegisterWindow(nullptr);
    filler_ = DefaultFiller;
    lastId_ = 0;
    listingKind_.reset();
    listingNext_ = 0;
    listed_.clear();
    log_.clear();
}

void FakeHost::UseMainWidget(QWidget* widget) {
    UnregisterWindow(mainWindow_);
    mainWindow_ = RegisterWindow(widget);
}

bool FakeHost::MainWindowEnabled() const {
    return IsWindowEnabled(mainWindow_);
}

bool FakeHost::MainWindowFocused() const {
    return mainWindow_ != 0 && FocusedWindow() == mainWindow_;
}

std::int32_t FakeHost::AddObject(const HostObjRecord& record,
                                 const std::vector<std::uint8_t>& data) {
    // lastId_ only grows until Reset, so ids are not reused within a run.
    return Store(++lastId_, record, data);
}

std::vector<FakeHostObject> FakeHost::ObjectsOfKind(std::int32_t kind) const {
    std::vector<FakeHostObject> found;
    std::copy_if(objects_.begin(), objects_.end(), std::back_inserter(found),
                 [kind](const FakeHostObject& o) { return o.record.ObjKind() == kind; });
    return found;
}

const FakeHostObject* FakeHost::FindObject(std::int32_t id) const {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [id](const FakeHostObject& o) { return o.id == id; });
    // The pointer points into objects_ and is invalidated by any later push_back or erase.
    return it == objects_.end() ? nullptr : &*it;
}

bool FakeHost::RemoveObject(std::int32_t id) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [id](const FakeHostObject& o) { return o.id == id; });
    if (it == objects_.end())
        return false;
    Remove(static_cast<std::size_t>(it - objects_.begin()));
    return true;
}

bool FakeHost::KeepRecord(std::int32_t id, const HostObjRecord& record) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [id](const FakeHostObject& o) { return o.id == id; });
    if (it == objects_.end())
        return false;
    HostObjRecord kept = record;
    // The new record replaces the stored one but keeps the object's id, buffer handle and length,
    // and ObjFound is cleared, so the stored data stays as it was.
    kept.SetHostData(0, id);
    kept.SetObjFound(0);
    kept.SetBufHandle(it->record.BufHandle());
    kept.SetBufLength(it->record.BufLength());
    it->record = kept;
    return true;
}

std::vector<std::int32_t> FakeHost::CommandNumbers() const {
    std::vector<std::int32_t> numbers(log_.size());
    std::transform(log_.begin(), log_.end(), numbers.begin(),
                   [](const FakeHostCommand& entry) { return entry.command; });
    return numbers;
}

std::vector<std::string> FakeHost::Notes() const {
    std::vector<std::string> notes;
    for (const FakeHostCommand& entry : log_) {
        if (!entry.note.empty()) {
            notes.push_back(std::to_string(entry.command) + ": " + entry.note);
        }
    }
    return notes;
}

std::int32_t FakeHost::Handle(std::int32_t command, void* data) {
    FakeHostCommand entry;
    entry.command = command;
    // A missing data address is checked before any command and logged with the entry's default
    // result.
    if (data == nullptr) {
        entry.note = "no data address";
    } else if (command == 1) {
        // The path is cut to 512 bytes and copied with its NUL, so the caller's buffer must hold
        // 513 bytes.
        std::string path = Utf8ToCp1253(solutionDb_).substr(0, 512);
        std::memcpy(data, path.c_str(), path.size() + 1);
        entry.result = 1;
    } else if (command == 2) {
        std::memcpy(data, &solutionNo_, sizeof solutionNo_);
        entry.result = 1;
    } else if (command == 4) {
        // Command 4 answers with the window's id itself as the result.
        entry.result = mainWindow_;
    } else if (IsRecordCommand(command)) {
        // The record is copied in, handled, and copied back, so the plug-in sees the host's
        // changes only through these bytes; before and after are kept for the log.
        HostObjRecord record = HostObjRecord::FromAddress(data);
        entry.before = record;
        entry.result = HandleRecord(command, record, entry.note);
        record.CopyTo(data);
        entry.after = record;
    } else {
        entry.note = "unknown command";
    }
    log_.push_back(entry);
    return entry.result;
}

std::int32_t FakeHost::HandleRecord(std::int32_t command, HostObjRecord& record,
                                    std::string& note) {
    // A record whose RecSize is not 244 is refused with 0, before any command-specific work and
    // with the record unchanged.
    if (record.RecSize() != static_cast<std::int32_t>(HostObjRecord::kSize)) {
        AddNote(note, "RecSize is " + std::to_string(record.RecSize()) + ", not 244");
        return 0;
    }
    switch (command) {
    case 5: {
        if (listingKind_) {
            // Adding during a listing is noted but still carried out.
            AddNote(note, "object added while a listing runs");
        }
        std::vector<std::uint8_t> data;
        if (!CopyPluginBuffer(record, data, note)) {
            return 0;
        }
        // Store takes the record by value, so the new id and buffer fields go only into the stored
        // copy, not into the record returned to the plug-in.
        Store(++lastId_, record, data);
        return 1;
    }
    case 6:
        // The filler runs first, so it cannot override HostAccept.
        filler_(record);
        record.SetHostAccept(accept_ ? 1 : 0);
        return 1;
    case 7:
        // Command 7 starts a listing from the beginning of objects_ for the record's ObjKind.
        listingKind_ = record.ObjKind();
        listingNext_ = 0;
        return List(record);
    case 8:
        // An empty listingKind_ never equals a kind, so command 8 without a running listing is
        // refused and noted.
        if (listingKind_ != record.ObjKind()) {
            AddNote(note, "no listing of kind " + std::to_string(record.ObjKind()) + " runs");
            record.SetObjFound(0);
            return 0;
        }
        return List(record);
    case 9: {
        if (listingKind_) {
            AddNote(note, "object deleted while a listing runs");
        }
        // The object is found by HostData(0); notes about its listing are warnings, and an
        // existing object is still removed.
        FakeHostObject* object = FindListed(record, note);
        if (object == nullptr) {
            return 0;
        }
        Remove(static_cast<std::size_t>(object - objects_.data()));
        return 1;
    }
    default: { // 10
        std::string ignored;
        // Listing notes are discarded here; only a missing object is noted.
        FakeHostObject* object = FindListed(record, ignored);
        std::vector<std::uint8_t> data;
        if (object == nullptr) {
            AddNote(note, "no object " + std::to_string(record.HostData(0)) + " to replace");
            return 0;
        }
        if (!CopyPluginBuffer(record, data, note)) {
            return 0;
        }
        // The old buffer is freed before Store allocates a new one; the object keeps its id and
        // its place in objects_.
        FreeTransBuffer(object->record.BufHandle());
        Store(object->id, record, data);
        return 1;
    }
    }
}

std::int32_t FakeHost::Store(std::int32_t id, HostObjRecord record,
                             const std::vector<std::uint8_t>& data) {
    auto size = static_cast<std::int32_t>(data.size());
    // The new buffer is sized exactly to the data, and the position starts at 0 for each object's
    // own buffer.
    std::int32_t buffer = InitTransBuffer(size);
    std::int32_t position = 0;
    Add2TransBuffer(size, position, data.data(), buffer);
    record.SetHostData(0, id);
    record.SetObjFound(0);
    record.SetBufHandle(buffer);
    record.SetBufLength(size);
    FakeHostObject object{id, record, data};
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [id](const FakeHostObject& o) { return o.id == id; });
    // Replacing in place keeps the list order, which is the order listings follow.
    if (it == objects_.end()) {
        objects_.push_back(object);
    } else {
        *it = object;
    }
    return id;
}

bool FakeHost::CopyPluginBuffer(const HostObjRecord& record, std::vector<std::uint8_t>& data,
                                std::string& note) const {
    std::int32_t length = record.BufLength();
    // A zero length needs no buffer, so BufHandle is not read.
    if (length == 0) {
        data.clear();
        return true;
    }
    std::vector<std::uint8_t> all = TransBufferData(record.BufHandle());
    // A negative length, or one longer than the buffer holds, refuses the command with a note.
    if (length < 0 || static_cast<std::size_t>(length) > all.size()) {
        AddNote(note, "buffer " + std::to_string(record.BufHandle()) + " holds " +
                          std::to_string(all.size()) + " bytes, BufLength is " +
                          std::to_string(length));
        return false;
    }
    // Only the first BufLength bytes are kept, even when the buffer holds more.
    data.assign(all.begin(), all.begin() + length);
    return true;
}

std::int32_t FakeHost::List(HostObjRecord& record) {
    // The scan resumes at listingNext_. With kinds [1, 0, 1] and a listing of kind 1, the first
    // call returns index 0 (next becomes 1), the second returns index 2 (next becomes 3), and the
    // third finds nothing and ends the listing.
    for (std::size_t i = listingNext_; i < objects_.size(); ++i) {
        if (objects_[i].record.ObjKind() == *listingKind_) {
            record = objects_[i].record;
            record.SetObjFound(1);
            listingNext_ = i + 1;
            // listed_ keeps the last record handed out for each id, so FindListed can check that
            // the plug-in sends back the record it was given.
            auto it = std::find_if(listed_.begin(), listed_.end(),
                                   [&](const auto& l) { return l.first == objects_[i].id; });
            if (it == listed_.end()) {
                listed_.emplace_back(objects_[i].id, record);
            } else {
                it->second = record;
            }
            return 1;
        }
    }
    record.SetObjFound(0);
    listingKind_.reset();
    // The end of a listing is also a success: ObjFound 0 tells the plug-in that no object remains.
    return 1;
}

void FakeHost::Remove(std::size_t index) {
    FreeTransBuffer(objects_[index].record.BufHandle());
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    // Moving the cursor back keeps the listing from skipping an object: with listingNext_ 3,
    // removing index 1 makes it 2.
    if (index < listingNext_) {
        --listingNext_;
    }
}

FakeHostObject* FakeHost::FindListed(const HostObjRecord& record, std::string& note) {
    std::int32_t id = record.HostData(0);
    auto object = std::find_if(objects_.begin(), objects_.end(),
                               [id](const FakeHostObject& o) { return o.id == id; });
    if (object == objects_.end()) {
        AddNote(note, "no object " + std::to_string(id));
        return nullptr;
    }
    auto listed =
        std::find_if(listed_.begin(), listed_.end(), [id](const auto& l) { return l.first == id; });
    if (listed == listed_.end()) {
        AddNote(note, "object " + std::to_string(id) + " was never listed");
    } else if (!(listed->second == record)) {
        AddNote(note, "record differs from the one listed for object " + std::to_string(id));
    }
    return &*object;
}

} // namespace host
