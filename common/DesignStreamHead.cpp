/*
 * Names and recognises the design stream's version tags, and writes and reads the catalogue that a
 * version-5 head carries. Writing fits each text to its width before handing it to the value
 * stream. Reading goes through ReadHeadText for each text, which checks the stored length before
 * it reads the text. The record is filled only once all three texts and the currency were read,
 * and faults are reported through an optional text pointer.
 */
#include "common/DesignStreamHead.h"

#include <algorithm>

#include "common/TransValueStream.h"
#include "platform/text/Utf8.h"

namespace morvi {

namespace {

constexpr const char* kTagStem = "BRMV1.00.00";
constexpr const char* kHeadCutShort = "τα δεδομένα τελειώνουν στη μέση του καταλόγου της κεφαλίδας";

void SetFault(std::string* fault, const std::string& text) {
    if (fault != nullptr) {
        *fault = text;
    }
}

// One text of the catalogue: its length must be its width. `what` names it in the genitive.
bool ReadHeadText(std::size_t width, const std::string& what, std::string& text,
                  std::string* fault) {
    TransValueStreamState& stream = TransValueStream();
    // The position is saved so that, once the length prefix checks out, the stream is rewound and
    // ReadTransString reads the length and the text together; for the name, the length is read at
    // 14, the stream goes back to 14, and the string runs through 45.
    const std::int32_t at = stream.TransBufferPos;
    const std::int16_t length = ReadTransInteger();
    if (stream.ReadFailed) {
        SetFault(fault, kHeadCutShort);
        return false;
    }
    // For example, a stored name length of 12 gives a fault naming 12 and 30; a negative length is
    // shown as 0.
    if (length != static_cast<std::int16_t>(width)) {
        SetFault(fault, "το κείμενο " + what + " του καταλόγου της κεφαλίδας έχει " +
                            std::to_string(std::max<std::int16_t>(length, 0)) +
                            " χαρακτήρες αντί για " + std::to_string(width));
        return false;
    }
    stream.TransBufferPos = at;
    text = ReadTransString();
    if (stream.ReadFailed) {
        SetFault(fault, kHeadCutShort);
        return false;
    }
    return true;
}

} // namespace

std::string DesignStreamTag(std::int16_t version) {
    return kTagStem + std::to_string(version);
}

std::optional<std::int16_t> DesignStreamVersion(std::string_view tag) {
    // Each version from 0 to 5 is tried by comparing its tag, so "BRMV1.00.006" or any other text
    // yields nothing.
    for (std::int16_t version = 0; version <= kDesignStreamVersion; ++version) {
        if (tag == DesignStreamTag(version)) {
            return version;
        }
    }
    return std::nullopt;
}

void WriteDesignHeadCatalogue(const CatalogueInfo& catalogue) {
    WriteTransItem(FitWidth(catalogue.TIM_NAME, CatalogueInfo::kNameWidth), IO_STRING);
    WriteTransItem(FitWidth(catalogue.TIM_VER, CatalogueInfo::kVerWidth), IO_STRING);
    WriteTransItem(FitWidth(catalogue.TIM_UID, CatalogueInfo::kUidWidth), IO_STRING);
    WriteTransItem(catalogue.TIM_CURRENCY, IO_LONG);
}

bool ReadDesignHeadCatalogue(CatalogueInfo& record, std::string* fault) {
    std::string name;
    std::string ver;
    std::string uid;
    // The first text that fails stops the reading, and its fault is the one kept.
    if (!ReadHeadText(CatalogueInfo::kNameWidth, "του ονόματος", name, fault) ||
        !ReadHeadText(CatalogueInfo::kVerWidth, "της έκδοσης", ver, fault) ||
        !ReadHeadText(CatalogueInfo::kUidWidth, "του μοναδικού κωδικού", uid, fault)) {
        return false;
    }
    const std::int32_t currency = ReadTransLong();
    if (TransValueStream().ReadFailed) {
        SetFault(fault, kHeadCutShort);
        return false;
    }
    // The record changes only here, after every read has succeeded.
    record.SetName(name);
    record.SetVer(ver);
    record.SetUid(uid);
    record.TIM_CURRENCY = currency;
    return true;
}

} // namespace morvi
