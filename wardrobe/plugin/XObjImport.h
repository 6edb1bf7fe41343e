#pragma once
// A stored wardrobe read back from the host's record: edited (the editor first, then the object
// replaced, command 10) or reloaded (its nodes built anew and the record written back).
#include <cstdint>
#include <string_view>

#include "common/HostObjRecord.h"

namespace wardrobe {

enum class ImportMode {
    Edit, // "IMP_TYPE_EDIT"
    Load, // "IMP_TYPE_LOAD"
};

// `address` is the address of the host's 244-byte record. An edit answers 1 (replaced or left),
// a reload 0. A stream that cannot be read stops after the reader's message, which names the
// wardrobe by its title on a line of its own ("Η ντουλάπα \"<title>\" δεν ανοίγει για
// επεξεργασία." or "... δεν επαναφορτώνεται."): nothing reaches the host and its record stays as
// it was.
std::int32_t XObjImport(std::intptr_t address, ImportMode mode);

// The host's record address, kept as its decimal text (HostRecordAddr) and read back.
void* KeepHostRecordAddr(std::intptr_t address);

// Reads the design stream of the record's buffer into a new design; false after the reader's
// message, followed by `outcome` when given (LoadDesignFromBuffer), when the stream cannot be
// read.
bool LoadRecordDesign(const morvi::HostObjRecord& record, std::string_view outcome = {});

} // namespace wardrobe
