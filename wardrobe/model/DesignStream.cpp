/*
 * Writes the current design into a transfer buffer as a typed value stream and reads such a stream
 * back. Writing goes straight into the global stream: SaveDesignToBuffer sizes the buffer with
 * DesignStreamSize, then WriteDesign fills it in the same order the size was summed. Reading fills
 * a LoadedDesign first, through ReadHead, the counted part, area and section-row records and
 * ReadTail, each guarded by CheckRead, and CheckReadToTheEnd confirms no data is left over. Only
 * then are the globals replaced, so a DamagedStream thrown at any step leaves the current design
 * as it was. Each count is checked against the bytes left before its records are read.
 */
#include "wardrobe/model/DesignStream.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/CatalogueLookups.h"
#include "common/DesignStreamHead.h"
#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/text/CodePage.h"
#include "platform/ui/UiService.h"
#include "wardrobe/model/DesignerState.h"
#include "wardrobe/model/NewObjKey.h"

namespace wardrobe {

using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::DesignStreamTag;
using morvi::DesignStreamVersion;
using morvi::IO_BYTE;
using morvi::IO_INTEGER;
using morvi::IO_LONG;
using morvi::IO_SINGLE;
using morvi::IO_STRING;
using morvi::kCatalogueInHeadVersion;
using morvi::kDesignStreamVersion;
using morvi::kMaxTransBufferSize;
using morvi::kTransStringMax;
using morvi::LoadPrev72DefaultCatalogue;
using morvi::MsgButtons;
using morvi::MsgIcon;
using morvi::ReadDesignHeadCatalogue;
using morvi::ReadTransByte;
using morvi::ReadTransInteger;
using morvi::ReadTransLong;
using morvi::ReadTransSingle;
using morvi::ReadTransString;
using morvi::StartTransStream;
using morvi::TransBufferLength;
using morvi::TransValueStream;
using morvi::TransValueStreamState;
using morvi::Ui;
using morvi::Utf8ToCp1253;
using morvi::WriteDesignHeadCatalogue;
using morvi::WriteTransItem;

namespace {

// Bytes of the fixed items of a version-5 part record, of an area, of a section row, and of
// what follows the section rows.
constexpr std::int64_t kPartRecordBytes = 111;
// An area is four Singles of 4 bytes each.
constexpr std::int64_t kAreaBytes = 16;
// A section row is eleven Integers of 2 bytes each.
constexpr std::int64_t kSectionRowBytes = 22;
// Four Integers and six Singles of the parameters (8 + 24), the doors flag, then the four
// product-set codes: 42 bytes.
constexpr std::int64_t kTailBytes = 32 + 2 + 8;

// A stored D3d of this value is read as kShelfUnitNode.
constexpr std::int16_t kRetiredNode = 1274;
constexpr std::int16_t kShelfUnitNode = 1299;

void ShowMessage(const std::string& text) {
    Ui().MsgBox(text, MsgButtons::Ok, "", MsgIcon::None);
}

// Two length bytes plus the text's Cp1253 bytes, so "abc" takes 5.
std::int64_t TextBytes(const std::string& text) {
    return 2 + static_cast<std::int64_t>(Utf8ToCp1253(text).size());
}

// ---- writing ----

void WriteValue(const Variant& value, std::int16_t ioType) {
    if (value.IsText()) {
        WriteTransItem(value.Text(), ioType);
    } else {
        WriteTransItem(value.Number(), ioType);
    }
}

void WriteSizes(const Dimensions& size) {
    for (float value : {size.l, size.w, size.h, size.st}) {
        WriteTransItem(value, IO_SINGLE);
    }
}

// The order must match ReadPart item for item; LABEL and LPNODEDATA are not written.
void WritePart(const BRMOBJ& part) {
    WriteTransItem(part.Key, IO_STRING);
    WriteTransItem(part.AllowLR, IO_BYTE);
    WriteTransItem(part.Autosize, IO_BYTE);
    WriteTransItem(part.D3d, IO_INTEGER);
    WriteValue(part.doortype, IO_INTEGER);
    WriteSizes(part.DrawDim);
    WriteTransItem(part.FollowS32, IO_BYTE);
    WriteSizes(part.GenDim);
    WriteValue(part.Id, IO_INTEGER);
    WriteTransItem(part.LRSet, IO_BYTE);
    WriteTransItem(part.MovRotCurVal, IO_INTEGER);
    WriteTransItem(part.NoofObjs, IO_SINGLE);
    WriteTransItem(part.ObjType, IO_INTEGER);
    WriteValue(part.ParentId, IO_INTEGER);
    WriteTransItem(part.Position.X, IO_SINGLE);
    WriteTransItem(part.Position.Y, IO_SINGLE);
    WriteTransItem(part.Position.z, IO_SINGLE);
    for (std::int16_t code :
         {part.ProdInfo.st, part.ProdInfo.Md, part.ProdInfo.CT, part.ProdInfo.cl}) {
        WriteTransItem(code, IO_INTEGER);
    }
    WriteSizes(part.RealDim);
    WriteTransItem(part.S32Offset, IO_SINGLE);
    WriteTransItem(part.System, IO_BYTE);
    WriteValue(part.tmModel, IO_INTEGER);
    WriteTransItem(part.AreaKey, IO_INTEGER);
    WriteTransItem(part.NotesSys, IO_STRING);
    WriteTransItem(part.Tag, IO_STRING);
    WriteTransItem(part.MinL, IO_LONG);
    WriteTransItem(part.MaxL, IO_LONG);
}

void WriteSectionRow(const SectionRow& row) {
    for (std::int16_t field :
         {row.DoorTypeId, row.MaterialCode, row.SectionLength, row.Side, row.LeafPart,
          row.LeafLength, row.Rail, row.DoorSt, row.DoorMd, row.DoorCT, row.DoorCl}) {
        WriteTransItem(field, IO_INTEGER);
    }
}

// Same order as ReadTail: four parameters as Integers, six as Singles, the doors flag, then the
// current product set.
void WriteTail() {
    const DesignParameters& p = DesignParams();
    for (const Variant* value : {&p.CarcassType, &p.Param2, &p.HeightMm, &p.LengthMm}) {
        WriteValue(*value, IO_INTEGER);
    }
    for (const Variant* value : {&p.S32Height, &p.CarcassHeight, &p.AccordionHeight,
                                 &p.UsableLength, &p.MaxDoorLength, &p.SectionsTotal}) {
        WriteValue(*value, IO_SINGLE);
    }
    WriteValue(ShowDoorsFlag(), IO_INTEGER);
    const Prodset& set = CurrentProductSet();
    for (std::int16_t code : {set.st, set.Md, set.CT, set.cl}) {
        WriteTransItem(code, IO_INTEGER);
    }
}

// ---- reading ----

// A stream that cannot be read whole: what is wrong with it.
class DamagedStream : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A design read from a stream, put in place only once the whole stream was read.
struct LoadedDesign {
    // Set by ReadHead's tag; every later reader uses it to pick the items that version has.
    std::int16_t version = 0;
    CatalogueInfo catalogue;
    BRMOBJECTS objects;
    AREAS areas;
    // Stays empty for streams before version 2, which lets a load keep the current rows.
    std::optional<std::vector<SectionRow>> sectionRows;
    DesignParameters params;
    Variant showDoors;
    Prodset productSet;
};

// `what` names the item read in the genitive, as the messages put it ("της ετικέτας της έκδοσης").
void CheckRead(const std::string& what) {
    // A value the stream could not accept is reported before a read that ran out of data; either
    // one throws DamagedStream.
    const TransValueStreamState& stream = TransValueStream();
    if (!stream.UnfitValue.empty()) {
        throw DamagedStream("μια τιμή " + what + " είναι " + stream.UnfitValue);
    }
    if (stream.ReadFailed) {
        throw DamagedStream("τα δεδομένα τελειώνουν στη μέση " + what);
    }
}

// A text of the stream; one longer than a stream holds refuses it.
std::string ReadText(const std::string& what) {
    TransValueStreamState& stream = TransValueStream();
    // The length is read first and the position rewound, so ReadTransString reads length and text
    // together; a length over kTransStringMax is refused before any text is taken.
    const std::int32_t at = stream.TransBufferPos;
    const std::int16_t length = ReadTransInteger();
    CheckRead(what);
    if (length > static_cast<std::int16_t>(kTransStringMax)) {
        throw DamagedStream("το κείμενο " + what + " έχει " + std::to_string(length) +
                            " χαρακτήρες, περισσότερους από " + std::to_string(kTransStringMax));
    }
    stream.TransBufferPos = at;
    std::string text = ReadTransString();
    CheckRead(what);
    return text;
}

// A count of records of `recordBytes` bytes each (at least) that must fit the data left; `what`
// names the records in the genitive ("των μερών").
std::int32_t ReadCount(const std::string& what, std::int64_t recordBytes) {
    const std::int32_t count = ReadTransLong();
    CheckRead("του πλήθους " + what);
    const TransValueStreamState& stream = TransValueStream();
    // Bytes still unread; with 1000 left and 16-byte areas, at most 62 areas pass.
    const std::int64_t left =
        std::int64_t{TransBufferLength(stream.TransBufferHandle)} - stream.TransBufferPos;
    // A negative count must be stopped here, as its product with recordBytes would pass the size
    // check below.
    if (count < 0) {
        throw DamagedStream("το πλήθος " + what + " είναι " + std::to_string(count));
    }
    // The int32 count is widened to 64 bits by recordBytes, so the product cannot overflow.
    if (count * recordBytes > left) {
        throw DamagedStream("το πλήθος " + what + " (" + std::to_string(count) +
                            ") ξεπερνά όσα χωρούν τα δεδομένα");
    }
    return count;
}

Dimensions ReadSizes() {
    Dimensions size;
    size.l = ReadTransSingle();
    size.w = ReadTransSingle();
    size.h = ReadTransSingle();
    size.st = ReadTransSingle();
    return size;
}

// The fixed bytes of a part record of a version (its three texts at their length only).
std::int64_t PartRecordBytes(std::int16_t version) {
    // Version 0, for example: 111 - 8 - 6 - 2 = 95 bytes.
    std::int64_t bytes = kPartRecordBytes;
    if (version < 4) {
        bytes -= 8; // MinL, MaxL
    }
    if (version < 2) {
        bytes -= 6; // AreaKey, NotesSys, Tag
    }
    if (version < 1) {
        bytes -= 2; // Id
    }
    return bytes;
}

void ReadPart(LoadedDesign& design, std::int32_t index, std::int32_t count) {
    const std::string what =
        "του μέρους " + std::to_string(index) + " από " + std::to_string(count);
    const std::string stored = ReadText("του κλειδιού " + what);
    // KeyText writes the number back in plain form, so a stored "007" becomes "7"; that key must
    // equal the index, 1 for the first part.
    const std::optional<std::int32_t> number = KeyNumber(stored);
    if (!number) {
        throw DamagedStream("το κλειδί «" + stored + "» " + what + " δεν είναι ακέραιος αριθμός");
    }
    // Keys are the parts' positions, which the nodes' codes and the parents rely on.
    const std::string key = KeyText(*number);
    if (*number != index) {
        throw DamagedStream("το κλειδί «" + key + "» " + what + " δεν είναι η θέση του");
    }
    // The part is added under its key and then filled in place.
    design.objects.Add(key);
    BRMOBJ& part = design.objects.Item(key);
    const std::int16_t v = design.version;
    part.AllowLR = ReadTransByte();
    part.Autosize = ReadTransByte();
    part.D3d = ReadTransInteger();
    if (part.D3d == kRetiredNode) {
        part.D3d = kShelfUnitNode;
    }
    part.doortype = ReadTransInteger();
    part.DrawDim = ReadSizes();
    part.FollowS32 = ReadTransByte();
    part.GenDim = ReadSizes();
    if (v >= 1) {
        part.Id = ReadTransInteger();
    }
    // A loaded part has no node yet.
    part.LPNODEDATA = 0;
    part.LRSet = ReadTransByte();
    // An out-of-range value is pulled to the nearer end: -5 reads as 0, 250 as 100.
    part.MovRotCurVal = std::clamp<std::int16_t>(ReadTransInteger(), 0, 100);
    part.NoofObjs = ReadTransSingle();
    part.ObjType = ReadTransInteger();
    part.ParentId = ReadTransInteger();
    part.Position.X = ReadTransSingle();
    part.Position.Y = ReadTransSingle();
    part.Position.z = ReadTransSingle();
    part.ProdInfo.st = ReadTransInteger();
    part.ProdInfo.Md = ReadTransInteger();
    part.ProdInfo.CT = ReadTransInteger();
    part.ProdInfo.cl = ReadTransInteger();
    part.RealDim = ReadSizes();
    part.S32Offset = ReadTransSingle();
    part.System = ReadTransByte();
    part.tmModel = ReadTransInteger();
    // Checked before the texts, since ReadText's own check would otherwise report an earlier
    // failure under the text's name.
    CheckRead(what);
    if (v >= 2) {
        part.AreaKey = ReadTransInteger();
        part.NotesSys = ReadText("της σημείωσης " + what);
        part.Tag = ReadText("της ετικέτας " + what);
    }
    if (v >= 4) {
        part.MinL = ReadTransLong();
        part.MaxL = ReadTransLong();
    }
    CheckRead(what);
}

// The count is bounded by the four Singles of each area; each area is added with an empty last
// argument.
void ReadAreas(LoadedDesign& design) {
    const std::int32_t count = ReadCount("των περιοχών", kAreaBytes);
    for (std::int32_t i = 1; i <= count; ++i) {
        const float X = ReadTransSingle();
        const float Y = ReadTransSingle();
        const float l = ReadTransSingle();
        const float w = ReadTransSingle();
        design.areas.Add(X, Y, l, w, "");
    }
    CheckRead("των περιοχών");
}

void ReadSectionRows(LoadedDesign& design) {
    const std::int32_t count = ReadCount("των γραμμών των τμημάτων", kSectionRowBytes);
    // The vector is made only after ReadCount bounded the count by the data left, so a damaged
    // count cannot ask for a huge allocation.
    std::vector<SectionRow> rows(static_cast<std::size_t>(count));
    for (SectionRow& row : rows) {
        for (std::int16_t* field :
             {&row.DoorTypeId, &row.MaterialCode, &row.SectionLength, &row.Side, &row.LeafPart,
              &row.LeafLength, &row.Rail, &row.DoorSt, &row.DoorMd, &row.DoorCT, &row.DoorCl}) {
            *field = ReadTransInteger();
        }
    }
    CheckRead("των γραμμών των τμημάτων");
    design.sectionRows = std::move(rows);
}

void ReadTail(LoadedDesign& design) {
    DesignParameters& p = design.params;
    for (Variant* value : {&p.CarcassType, &p.Param2, &p.HeightMm, &p.LengthMm}) {
        *value = ReadTransInteger();
    }
    for (Variant* value : {&p.S32Height, &p.CarcassHeight, &p.AccordionHeight, &p.UsableLength,
                           &p.MaxDoorLength, &p.SectionsTotal}) {
        *value = ReadTransSingle();
    }
    // Streams before version 2 hold no doors flag; it loads as 1.
    design.showDoors = design.version >= 2 ? ReadTransInteger() : std::int16_t{1};
    if (design.version >= 3) {
        design.productSet.st = ReadTransInteger();
        design.productSet.Md = ReadTransInteger();
        design.productSet.CT = ReadTransInteger();
        design.productSet.cl = ReadTransInteger();
    } else if (CarcassTypeList().Count() > 0) {
        design.productSet = CarcassTypeList().Entry(1).Codes();
    } else {
        design.productSet = Prodset{1, 0, 1, 1}; // carcass colour 1, before the tables are built
    }
    CheckRead("των παραμέτρων του σχεδίου");
}

// A refusal of the stream: the reason, then what it means to the caller on a line of its own.
void ShowRefused(const std::string& reason, std::string_view outcome) {
    // Reason and outcome are joined by a carriage return; an empty outcome shows the reason alone.
    ShowMessage(outcome.empty() ? reason : reason + "\r" + std::string(outcome));
}

// The tag and, for version 5, the catalogue of the head. An unknown tag is reported as such;
// whatever else is wrong throws.
std::optional<std::int16_t> ReadHead(CatalogueInfo& catalogue, std::string_view outcome) {
    // Every read starts from byte 0 of the current buffer.
    StartTransStream(TransValueStream().TransBufferHandle);
    const std::string tag = ReadText("της ετικέτας της έκδοσης");
    const std::optional<std::int16_t> version = DesignStreamVersion(tag);
    if (!version) {
        // An unknown tag answers nothing after its message instead of throwing, so callers do not
        // also show the damaged-data message.
        ShowRefused("Error: Wrong version " + tag, outcome);
        return std::nullopt;
    }
    std::string fault;
    // Only streams of kCatalogueInHeadVersion or later carry a catalogue in the head; its reader
    // names its own fault.
    if (*version >= kCatalogueInHeadVersion && !ReadDesignHeadCatalogue(catalogue, &fault)) {
        throw DamagedStream(fault);
    }
    return version;
}

// The stream is the buffer's data: a reading that ends before the data does took some count or
// text from the wrong bytes.
void CheckReadToTheEnd() {
    const TransValueStreamState& stream = TransValueStream();
    const std::int32_t length = TransBufferLength(stream.TransBufferHandle);
    // Unread data left over means some count or text was taken from the wrong bytes.
    if (stream.TransBufferPos < length) {
        throw DamagedStream("η ανάγνωση του σχεδίου τελείωσε στο byte " +
                            std::to_string(stream.TransBufferPos) + " από τα " +
                            std::to_string(length) + " των δεδομένων του");
    }
}

void ShowDamaged(const DamagedStream& fault, std::string_view outcome) {
    ShowRefused(std::string("Σφάλμα: Κατεστραμμένα δεδομένα σχεδίου: ") + fault.what(), outcome);
}

} // namespace

// Sums the same items WriteDesign writes: the tag text, the head's three fixed-width texts with
// their length bytes and four more bytes, then the records and the tail. A part with key "1" and
// empty NotesSys and Tag takes 105 + 3 + 2 + 2 = 112 bytes.
std::int64_t DesignStreamSize() {
    std::int64_t size = TextBytes(DesignStreamTag(kDesignStreamVersion)) + 2 +
                        CatalogueInfo::kNameWidth + 2 + CatalogueInfo::kVerWidth + 2 +
                        CatalogueInfo::kUidWidth + 4;
    // The Long holding the part count.
    size += 4;
    for (const BRMOBJ& part : DesignObjects()) {
        // cppcheck-suppress useStlAlgorithm ; a loop reads plainer than an accumulate here
        size += kPartRecordBytes - 6 + TextBytes(part.Key) + TextBytes(part.NotesSys) +
                TextBytes(part.Tag);
    }
    size += 4 + kAreaBytes * DesignAreas().Count();
    size += 4 + kSectionRowBytes * static_cast<std::int64_t>(SectionRows().size());
    return size + kTailBytes;
}

bool SaveDesignToBuffer() {
    // The buffer is never smaller than kDesignBufferSize; a design over kMaxTransBufferSize is
    // refused without asking for a buffer.
    const std::int64_t size = std::max<std::int64_t>(kDesignBufferSize, DesignStreamSize());
    const std::int32_t handle =
        size <= kMaxTransBufferSize ? InitTransBuffer(static_cast<std::int32_t>(size)) : 0;
    // A handle of 0 also covers an InitTransBuffer that could not make the buffer.
    if (handle == 0) {
        ShowMessage("Σφάλμα: Το σχέδιο χρειάζεται " + std::to_string(size) +
                    " bytes, περισσότερα από όσα χωρά μια περιοχή μεταφοράς");
        // After a refusal the stream points at no buffer.
        StartTransStream(0);
        return false;
    }
    StartTransStream(handle);
    if (!WriteDesign()) {
        // A failed write frees the buffer it made, so the caller has nothing to release.
        FreeTransBuffer(handle);
        StartTransStream(0);
        return false;
    }
    return true;
}

bool WriteDesign() {
    // Writing starts over at byte 0 of the buffer already made current.
    StartTransStream(TransValueStream().TransBufferHandle);
    try {
        WriteTransItem(DesignStreamTag(kDesignStreamVersion), IO_STRING);
        WriteDesignHeadCatalogue(CurrentCatalogue());
        WriteTransItem(DesignObjects().Count(), IO_LONG);
        for (const BRMOBJ& part : DesignObjects()) {
            // A part's exception is rethrown with its key added and caught by the outer handler,
            // which shows the one message.
            try {
                WritePart(part);
            } catch (const std::exception& fault) {
                throw std::runtime_error("μέρος " + part.Key + ": " + fault.what());
            }
            // A failed write ends the writing at that part.
            if (TransValueStream().WriteFailed) {
                return false;
            }
        }
        WriteTransItem(DesignAreas().Count(), IO_LONG);
        for (const AREA_DATA& area : DesignAreas()) {
            for (float value : {area.X, area.Y, area.l, area.w}) {
                WriteTransItem(value, IO_SINGLE);
            }
        }
        // The row count goes in as a Long, like the part and area counts.
        WriteTransItem(static_cast<double>(SectionRows().size()), IO_LONG);
        for (const SectionRow& row : SectionRows()) {
            WriteSectionRow(row);
        }
        WriteTail();
    } catch (const std::exception& fault) {
        ShowMessage(std::string("Σφάλμα: Το σχέδιο δεν αποθηκεύεται: ") + fault.what());
        return false;
    }
    // Writes after the parts are checked once, here.
    return !TransValueStream().WriteFailed;
}

std::optional<std::int16_t> ReadDesignHeader() {
    // Read into a copy, so a refused head leaves BufferCatalogue as it was.
    CatalogueInfo catalogue = BufferCatalogue();
    std::optional<std::int16_t> version;
    try {
        version = ReadHead(catalogue, {});
    } catch (const DamagedStream& fault) {
        ShowDamaged(fault, {});
        return std::nullopt;
    }
    // Versions before the catalogue head take the default catalogue of older data.
    if (version && *version < kCatalogueInHeadVersion) {
        LoadPrev72DefaultCatalogue(catalogue);
    }
    if (version) {
        BufferCatalogue() = catalogue;
    }
    return version;
}

bool LoadDesignFromBuffer(std::string_view outcome) {
    LoadedDesign design;
    // Starts from the current catalogue, which ReadHead overwrites only for a stream that carries
    // one.
    design.catalogue = BufferCatalogue();
    try {
        const std::optional<std::int16_t> version = ReadHead(design.catalogue, outcome);
        if (!version) {
            return false;
        }
        design.version = *version;
        // Each part's fixed bytes for this version bound the part count.
        const std::int32_t parts = ReadCount("των μερών", PartRecordBytes(design.version));
        for (std::int32_t i = 1; i <= parts; ++i) {
            ReadPart(design, i, parts);
        }
        ReadAreas(design);
        if (design.version >= 2) {
            ReadSectionRows(design);
        }
        ReadTail(design);
        CheckReadToTheEnd();
    } catch (const DamagedStream& fault) {
        ShowDamaged(fault, outcome);
        return false;
    }
    if (design.version < kCatalogueInHeadVersion) {
        LoadPrev72DefaultCatalogue(design.catalogue);
    }
    // Reached only after the whole stream was read, so any refusal above leaves every global
    // unchanged.
    DesignObjects() = std::move(design.objects);
    DesignAreas() = std::move(design.areas);
    // Streams without section rows keep the current ones.
    if (design.sectionRows) {
        SectionRows() = std::move(*design.sectionRows);
    }
    DesignParams() = design.params;
    ShowDoorsFlag() = design.showDoors;
    CurrentProductSet() = design.productSet;
    BufferCatalogue() = design.catalogue;
    return true;
}

} // namespace wardrobe
