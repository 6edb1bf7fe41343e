#pragma once
// A host for tests: a solution of objects (each a host object record and the host's own copy of
// the object's data), the host-command function answering commands 1, 2 and 4 to 10, a switch
// for accepting the plug-in's record, and a log of every command with snapshots of the record
// before and after it.
//
// The host-command function is a plain function address, so the fake host is one object for the
// process; tests call Reset() first.
//
// How it answers:
//   1  writes SolutionDb() (code page 1253, NUL-ended, at most 512 bytes) into the text area
//   2  writes SolutionNo()
//   4  answers MainWindow(), whose enabling and focus the window service keeps
//   5  adds an object: the record as sent and a copy of BufLength bytes of buffer BufHandle
//   6  fills the record through the check filler and sets HostAccept (1 or 0 by the switch)
//   7  restarts the listing of the record's ObjKind, then as 8
//   8  copies the next object of that kind into the record and sets ObjFound 1, or leaves the
//      record as it was with ObjFound 0 when there is none
//   9  deletes the object of a record that 7 or 8 returned
//  10  replaces the object of a record that 7 or 8 returned by the record and its buffer's data
// A stored object's record carries the host's own number in HostData(0) (by which 9 and 10
// recognise it), and, in listings, a buffer of the host's own with the object's data in
// BufHandle and its size in BufLength. A command that breaks the rules (a record without
// RecSize 244, a buffer holding fewer bytes than BufLength, an unknown object, a delete or an
// add while a listing runs, a record for 9 that is not the one listed) is logged with a note;
// those that cannot be carried out answer 0 and change nothing.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/HostObjRecord.h"

class QWidget;

namespace host {

struct FakeHostObject {
    std::int32_t id = 0;            // the host's number for the object
    morvi::HostObjRecord record;    // as stored; BufHandle is the host's buffer of the data
    std::vector<std::uint8_t> data; // the host's copy of the object's data
};

struct FakeHostCommand {
    std::int32_t command = 0;
    std::optional<morvi::HostObjRecord>
        before; // the record as the plug-in sent it (record commands)
    std::optional<morvi::HostObjRecord> after; // the record as the host left it
    std::int32_t result = 0;
    std::string note; // "" when the command kept the rules
};

class FakeHost {
public:
    static FakeHost& Instance();
    // The host-command function to hand to a plug-in.
    static std::int32_t CommandFunc(std::int32_t command, void* data);

    // An empty solution, accepting, an empty log, the default answers; frees the host's buffers.
    void Reset();

    void SetAccept(bool accept) { accept_ = accept; }
    void SetSolutionDb(const std::string& path) { solutionDb_ = path; }
    const std::string& SolutionDb() const { return solutionDb_; }
    void SetSolutionNo(std::int32_t number) { solutionNo_ = number; }
    std::int32_t SolutionNo() const { return solutionNo_; }
    // The main window: a plain window of the window service (enabled, not focused) after
    // Reset, or a real widget, or any handle a test chooses.
    void SetMainWindow(std::int32_t handle) { mainWindow_ = handle; }
    void UseMainWidget(QWidget* widget);
    std::int32_t MainWindow() const { return mainWindow_; }
    bool MainWindowEnabled() const;
    bool MainWindowFocused() const;
    // How command 6 fills an accepted or refused record before HostAccept is set. By default
    // it sets the four AuxCodes to 1, 2, 3, 4 and Aux110 to 5.
    void SetCheckFiller(std::function<void(morvi::HostObjRecord&)> filler) {
        filler_ = std::move(filler);
    }

    // Puts an object into the solution as command 5 would; answers its number.
    std::int32_t AddObject(const morvi::HostObjRecord& record,
                           const std::vector<std::uint8_t>& data);
    const std::vector<FakeHostObject>& Objects() const { return objects_; }
    std::vector<FakeHostObject> ObjectsOfKind(std::int32_t kind) const;
    const FakeHostObject* FindObject(std::int32_t id) const;
    // Takes an object out of the solution (the host's own delete); false when there is none.
    bool RemoveObject(std::int32_t id);
    // Keeps the record a plug-in wrote back for the object (a reload), with the object's data
    // and the host's own fields as they were; false when there is no such object.
    bool KeepRecord(std::int32_t id, const morvi::HostObjRecord& record);

    const std::vector<FakeHostCommand>& Log() const { return log_; }
    std::vector<std::int32_t> CommandNumbers() const;
    // The notes of the log, in order; empty when every command kept the rules.
    std::vector<std::string> Notes() const;
    void ClearLog() { log_.clear(); }

private:
    FakeHost();
    std::int32_t Handle(std::int32_t command, void* data);
    std::int32_t HandleRecord(std::int32_t command, morvi::HostObjRecord& record,
                              std::string& note);
    std::int32_t Store(std::int32_t id, morvi::HostObjRecord record,
                       const std::vector<std::uint8_t>& data);
    bool CopyPluginBuffer(const morvi::HostObjRecord& record, std::vector<std::uint8_t>& data,
                          std::string& note) const;
    std::int32_t List(morvi::HostObjRecord& record);
    void Remove(std::size_t index);
    FakeHostObject* FindListed(const morvi::HostObjRecord& record, std::string& note);

    bool accept_ = true;
    std::string solutionDb_;
    std::int32_t solutionNo_ = 1;
    std::int32_t mainWindow_ = 0;
    std::function<void(morvi::HostObjRecord&)> filler_;
    std::vector<FakeHostObject> objects_;
    std::int32_t lastId_ = 0;
    // The listing: the kind being listed and the position of the next object; no listing when
    // listingKind_ is empty.
    std::optional<std::int32_t> listingKind_;
    std::size_t listingNext_ = 0;
    // The record as the last listing handed it out, per object number.
    std::vector<std::pair<std::int32_t, morvi::HostObjRecord>> listed_;
    std::vector<FakeHostCommand> log_;
};

} // namespace host
