/*
 * Tests the design stream, which saves the designer's parts, areas, section rows, parameters,
 * doors flag and product set into a transfer buffer and loads them back. A hand-built Stream
 * writes each item low byte first, with texts as CP1253 bytes after a two-byte length. That lets
 * expected bytes and damaged variants be laid out exactly for format versions 0 to 5. Loads go
 * through Buffer, which makes a buffer current in TransValueStream before LoadDesignFromBuffer or
 * ReadDesignHeader reads it. A refused load must show exactly one message and leave a snapshot of
 * the whole design unchanged, and an accepted load must read to the stream's last byte.
 */
#include "wardrobe/model/DesignStream.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/CatalogueLookups.h"
#include "common/TransValueStream.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/db/Database.h"
#include "platform/text/CodePage.h"
#include "tests/support/HostTestFolder.h"
#include "tests/support/SourceTree.h"
#include "tests/wardrobe/fixtures/FreshDesigner.h"
#include "tests/wardrobe/fixtures/MiniWardrobe.h"
#include "wardrobe/model/DesignText.h"
#include "wardrobe/model/GeneratedParts.h"
#include "wardrobe/model/InnerFittings.h"

using morvi::CatalogueInfo;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::ReadTransLong;
using morvi::ReadWardrobeBufferHeader;
using morvi::TransBufferCount;
using morvi::TransBufferData;
using morvi::TransBufferLength;
using morvi::TransBufferSize;
using morvi::TransValueStream;
using morvi::TransValueStreamState;
using morvi::Utf8ToCp1253;

using namespace wardrobe;

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string kUid = "6F1C2A40-0001-4B7E-9C11-0000000000A1"; // catalogue 1 of the fixture
// The uid that streams before version 5 load with, taken from the installed catalogue.
const std::string kPrev72Uid = "6F1C2A40-0002-4B7E-9C11-0000000000B2";

// Repeats by concatenation; with "Ω" it gives a string of two UTF-8 bytes per letter that becomes
// one CP1253 byte per letter in the stream.
std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

// A stream written by hand, item by item, as the format lays it out.
class Stream {
public:
    // Each writer casts to an unsigned value of its width and appends it low byte first, so
    // negative Integers and Longs appear in two's complement.
    Stream& I(std::int16_t value) { return Number(static_cast<std::uint16_t>(value), 2); }
    Stream& L(std::int32_t value) { return Number(static_cast<std::uint32_t>(value), 4); }
    // A Single goes in as its raw IEEE bits.
    Stream& F(float value) { return Number(std::bit_cast<std::uint32_t>(value), 4); }
    Stream& B(std::uint8_t value) { return Number(value, 1); }
    // The length prefix counts CP1253 bytes, not UTF-8 bytes, and no terminator follows the text.
    Stream& T(const std::string& utf8) {
        const std::string bytes = Utf8ToCp1253(utf8);
        I(static_cast<std::int16_t>(bytes.size()));
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // Writes l, w and h, then 0 as the fourth value of a Dimensions.
    Stream& Sizes(float l, float w, float h) { return F(l).F(w).F(h).F(0); }
    const Bytes& bytes() const { return bytes_; }

private:
    Stream& Number(std::uint32_t bits, int width) {
        for (int i = 0; i < width; ++i) {
            bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        return *this;
    }
    Bytes bytes_;
};

// The head of version 5 with the current catalogue of these tests.
void Head5(Stream& s) {
    // Head field sizes: tag 2+12, name 2+30, version 2+20, uid 2+36 and currency 4, which is 110
    // bytes, with texts starting at 0, 14, 46 and 68 and the part count at 110.
    s.T("BRMV1.00.005")
        .T("ZOR 7.3" + std::string(23, ' '))
        .T("2024.1" + std::string(14, ' '))
        .T(kUid)
        .L(978);
}

// One door leaf as a part record of a version, keyed `key`.
void DoorRecord(Stream& s, int version, const std::string& key) {
    // The Id appears only from version 1, the area key, note and tag from version 2, and MinL and
    // MaxL from version 4.
    s.T(key).B(255).B(0).I(1274).I(1).Sizes(1, 2, 3).B(255).Sizes(600, 18, 2273);
    if (version >= 1) {
        s.I(11);
    }
    s.B(1).I(30).F(1).I(5).I(0).F(11).F(600).F(96).I(1).I(0).I(4).I(4).Sizes(600, 18, 2273);
    s.F(0).B(255).I(3);
    if (version >= 2) {
        s.I(1).T("σημείωση").T("MODEL_KAITIA=2;");
    }
    if (version >= 4) {
        s.L(424).L(1174);
    }
}

// The door leaf that DoorRecord stores, as a version loads it.
BRMOBJ LoadedDoor(int version, const std::string& key) {
    // Mirrors DoorRecord field by field; members that a version does not store stay at their
    // defaults, so version 0 leaves Id empty.
    BRMOBJ part;
    part.Key = key;
    part.AllowLR = 255;
    part.D3d = 1299; // stored as 1274
    part.doortype = std::int16_t{1};
    part.DrawDim = {1, 2, 3, 0};
    part.FollowS32 = 255;
    part.GenDim = {600, 18, 2273, 0};
    if (version >= 1) {
        part.Id = std::int16_t{11};
    }
    part.LRSet = 1;
    part.MovRotCurVal = 30;
    part.NoofObjs = 1;
    part.ObjType = 5;
    part.ParentId = std::int16_t{0};
    part.Position = {11, 600, 96};
    part.ProdInfo = {1, 0, 4, 4};
    part.RealDim = {600, 18, 2273, 0};
    part.System = 255;
    part.tmModel = std::int16_t{3};
    if (version >= 2) {
        part.AreaKey = 1;
        part.NotesSys = "σημείωση";
        part.Tag = "MODEL_KAITIA=2;";
    }
    if (version >= 4) {
        part.MinL = 424;
        part.MaxL = 1174;
    }
    return part;
}

// What follows the parts: the areas, the section rows (from version 2), the parameters, the
// doors flag (from 2) and the product set (from 3).
void Tail(Stream& s, int version) {
    // One area: the count, then X, Y, l and w as Singles, 20 bytes in all.
    s.L(1).F(0).F(121).F(600).F(2248);
    if (version >= 2) {
        s.L(2);
        for (std::int16_t row = 1; row <= 2; ++row) {
            // Each section row is 11 Integers (22 bytes), and the two rows differ only in their
            // fifth and seventh values.
            s.I(3).I(3).I(160).I(0).I(row).I(80).I(row).I(1).I(0).I(3).I(3);
        }
    }
    // Four Integers and six Singles make 32 bytes of parameters; with the two-byte flag and the
    // eight-byte product set, version 5 ends with 42 bytes.
    s.I(2).I(1).I(2500).I(1700);
    s.F(2369).F(2369).F(0).F(1650).F(1650).F(160);
    if (version >= 2) {
        s.I(0);
    }
    if (version >= 3) {
        s.I(1).I(0).I(2).I(2);
    }
}

std::vector<SectionRow> TailRows() {
    return {SectionRow{3, 3, 160, 0, 1, 80, 1, 1, 0, 3, 3},
            SectionRow{3, 3, 160, 0, 2, 80, 2, 1, 0, 3, 3}};
}

// A whole stream of a version: one door keyed `key`, then the tail.
Bytes WholeStream(int version, const std::string& key = "1") {
    // Streams before version 5 carry only the tag as their head, and each stream here holds one
    // part.
    Stream s;
    if (version == 5) {
        Head5(s);
    } else {
        s.T("BRMV1.00.00" + std::to_string(version));
    }
    s.L(1);
    DoorRecord(s, version, key);
    Tail(s, version);
    return s.bytes();
}

// The parts of the designer that a load may change, to see that a refused one changes nothing.
struct DesignSnapshot {
    // Each member copies the designer state when the snapshot is made, and the defaulted ==
    // compares all of them, so any change made by a refused load shows.
    BRMOBJECTS objects = DesignObjects();
    AREAS areas = DesignAreas();
    std::vector<SectionRow> rows = SectionRows();
    DesignParameters params = DesignParams();
    Variant showDoors = ShowDoorsFlag();
    Prodset productSet = CurrentProductSet();
    CatalogueInfo catalogue = BufferCatalogue();

    bool operator==(const DesignSnapshot&) const = default;
};

class DesignStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sets the catalogue that Head5 mirrors, so a saved head equals the hand-built one.
        CurrentCatalogue().SetName("ZOR 7.3");
        CurrentCatalogue().SetVer("2024.1");
        CurrentCatalogue().SetUid(kUid);
        CurrentCatalogue().TIM_CURRENCY = 978;
        CurrentCatalogue().TIM_ID = 1;
    }

    // The fixture's catalogue database, whose TIM_INFO row 2 is the default of older data.
    void InstallCatalogue() {
        Database db;
        ASSERT_TRUE(db.Create(folder_.CatalogueFile().string()));
        ASSERT_TRUE(db.RunScript(TestRegistry::ReadFile(FixtureFile("catalogue-tim-info.sql"))))
            << db.LastError();
    }

    // A buffer holding exactly these bytes, made the current one.
    static std::int32_t Buffer(const Bytes& bytes) {
        // Sizes the buffer exactly to the data, copies the bytes in from position 0 and makes it
        // the handle that TransValueStream reads.
        const std::int32_t handle = InitTransBuffer(static_cast<std::int32_t>(bytes.size()));
        std::int32_t position = 0;
        Add2TransBuffer(static_cast<std::int32_t>(bytes.size()), position, bytes.data(), handle);
        TransValueStream().TransBufferHandle = handle;
        return handle;
    }

    static bool Load(const Bytes& bytes) {
        Buffer(bytes);
        return LoadDesignFromBuffer();
    }

    // Loads the stream over the mini wardrobe: refused with the one message, and nothing of the
    // design changed.
    void ExpectRefused(const Bytes& bytes, const std::string& message, const char* what) {
        // Each refusal is checked against a freshly built mini wardrobe, with earlier messages
        // cleared, so exactly one new message and no change to the design are required.
        InitDesignerData();
        BuildMiniWardrobe();
        const DesignSnapshot before;
        folder_.Ui().Clear();
        EXPECT_FALSE(Load(bytes)) << what;
        EXPECT_EQ(folder_.Ui().Texts(), std::vector<std::string>{message}) << what;
        EXPECT_TRUE(DesignSnapshot() == before) << what;
    }

    // Saves the current design; the stream's bytes.
    static Bytes Saved() {
        // A save must end with the write position at DesignStreamSize and the buffer's length
        // equal to it, so the returned bytes are the whole stream.
        EXPECT_TRUE(SaveDesignToBuffer());
        const TransValueStreamState& stream = TransValueStream();
        EXPECT_EQ(stream.TransBufferPos, DesignStreamSize());
        EXPECT_EQ(TransBufferLength(stream.TransBufferHandle), stream.TransBufferPos);
        return TransBufferData(stream.TransBufferHandle);
    }

    HostTestFolder folder_;
    FreshDesigner designer_;
};

TEST_F(DesignStreamTest, AnEmptyDesignIsItsHeadCountsParametersFlagAndProductSet) {
    Stream expected;
    Head5(expected);
    expected.L(0).L(0).L(0);                // no parts, areas or section rows
    expected.I(1).I(1).I(0).I(0);           // CarcassType, Param2 after InitDesignerData
    expected.F(0).F(0).F(0).F(0).F(0).F(0); // the six sizes never set
    expected.I(0);                          // ShowDoorsFlag
    expected.I(1).I(0).I(4).I(4);           // CurrentProductSet
    const Bytes bytes = Saved();
    // 110 bytes of head, 12 of counts and 42 of parameters, flag and product set make 164.
    EXPECT_EQ(bytes.size(), 164u);
    EXPECT_EQ(bytes, expected.bytes());
    // The buffer may be larger than its data, at least kDesignBufferSize.
    EXPECT_GE(TransBufferSize(TransValueStream().TransBufferHandle), kDesignBufferSize);
    // The catalogue name of 7 characters fills its 30: the length, then 23 blanks after it.
    EXPECT_EQ(bytes[14], 30);
    // The name's bytes start at 16, after the 14-byte tag and the name's two-byte length, so the
    // 23 blanks run from 23 to 46.
    EXPECT_EQ(std::string(bytes.begin() + 16 + 7, bytes.begin() + 46), std::string(23, ' '));
    EXPECT_TRUE(folder_.Ui().Texts().empty());
}

TEST_F(DesignStreamTest, TheAnalysisReadsTheSameHead) {
    BuildMiniWardrobe();
    const std::int32_t handle = Buffer(Saved());
    CatalogueInfo record;
    record.TIM_ID = 99;
    std::string unreadable;
    // The analysis reads the uid and fills the name, version and currency of the record, stopping
    // at 110, where the part count begins.
    EXPECT_EQ(ReadWardrobeBufferHeader(handle, record, unreadable), kUid);
    EXPECT_EQ(unreadable, "");
    EXPECT_EQ(record.TIM_NAME, CurrentCatalogue().TIM_NAME);
    EXPECT_EQ(record.TIM_VER, CurrentCatalogue().TIM_VER);
    EXPECT_EQ(record.TIM_CURRENCY, 978);
    EXPECT_EQ(TransValueStream().TransBufferPos, 110); // the design's part count follows
    EXPECT_EQ(ReadTransLong(), DesignObjects().Count());

    TransValueStream().TransBufferHandle = handle;
    BufferCatalogue() = CatalogueInfo{};
    // ReadDesignHeader returns version 5, stops at the same place and leaves BufferCatalogue
    // holding the head's values with its last two fields zero.
    EXPECT_EQ(ReadDesignHeader(), 5);
    EXPECT_EQ(TransValueStream().TransBufferPos, 110);
    EXPECT_EQ(BufferCatalogue(),
              (CatalogueInfo{record.TIM_NAME, record.TIM_VER, record.TIM_UID, 978, 0, 0}));
    EXPECT_TRUE(folder_.Ui().Texts().empty()); // no catalogue database was opened
}

TEST_F(DesignStreamTest, ADesignReadsBackAsItWasWritten) {
    const MiniWardrobeKeys mini = BuildMiniWardrobe();
    SectionRows().push_back(SectionRow{8, 5, 40, -1, 0, 0, 0, 1, 0, 4, 4});
    BRMOBJ& door = DesignObjects().Item(mini.door);
    door.LPNODEDATA = 12;
    door.MovRotCurVal = 45;
    door.DrawDim = door.RealDim;
    // The label's parent is the text "5", which is saved as a number.
    const std::string label = AddLabel(10, 20, 30, "Ντουλάπα", "5"); // a key text as parent
    DesignObjects().Item(mini.shelf).D3d = 1274;
    DesignObjects().Item(mini.back).NotesSys = "Κινησιά Δ για πηχάκι";
    DesignParams().HeightMm = "2400"; // a text spelling a number is written as that number
    const DesignSnapshot written;
    const Bytes bytes = Saved();

    InitDesignerData();
    SectionRows().clear();
    ASSERT_TRUE(Load(bytes));
    // The load consumes the stream to its last byte.
    EXPECT_EQ(TransValueStream().TransBufferPos, static_cast<std::int32_t>(bytes.size()));
    const DesignSnapshot read;
    ASSERT_EQ(read.objects.Count(), written.objects.Count());
    for (std::int32_t i = 1; i <= read.objects.Count(); ++i) {
        BRMOBJ expected = written.objects.Item(i);
        expected.LPNODEDATA = 0; // no node and no label after a load
        expected.LABEL = Variant();
        // A D3d of 1274 reads back as 1299, as LoadedDoor also expects.
        if (expected.D3d == 1274) {
            expected.D3d = 1299;
        }
        const BRMOBJ& part = read.objects.Item(i);
        EXPECT_EQ(part, expected) << i;
        EXPECT_EQ(read.objects.KeyAt(i), expected.Key);
        // These Variant members load as Integers whatever kind they had when saved.
        for (const Variant* value : {&part.Id, &part.ParentId, &part.doortype, &part.tmModel}) {
            EXPECT_EQ(value->GetKind(), Variant::Kind::Integer) << i;
        }
    }
    // The parent saved from the text "5" loads as the Integer 5.
    EXPECT_EQ(read.objects.Item(label).ParentId, 5);
    EXPECT_TRUE(read.objects.Item(label).LABEL.IsEmpty());
    EXPECT_EQ(read.objects.Item(mini.shelf).D3d, 1299);
    ASSERT_EQ(read.areas.Count(), written.areas.Count());
    for (std::int32_t i = 1; i <= read.areas.Count(); ++i) {
        EXPECT_EQ(read.areas.Item(i), written.areas.Item(i)) << i;
        EXPECT_EQ(read.areas.KeyAt(i), ""); // loaded areas carry no key
    }
    EXPECT_EQ(read.rows, written.rows);
    EXPECT_EQ(read.params, written.params);
    // HeightMm loads as an Integer while SectionsTotal loads as a Single.
    EXPECT_EQ(read.params.HeightMm.GetKind(), Variant::Kind::Integer);
    EXPECT_EQ(read.params.SectionsTotal.GetKind(), Variant::Kind::Single);
    EXPECT_EQ(read.showDoors, 1);
    EXPECT_EQ(read.productSet, written.productSet);
    EXPECT_EQ(read.catalogue.TIM_UID, kUid);
    EXPECT_TRUE(folder_.Ui().Texts().empty());
}

TEST_F(DesignStreamTest, OlderVersionsLoadWithTheirDefaults) {
    InstallCatalogue();
    // Each version starts from a reset designer holding one prior section row, so a version that
    // stores no rows can be seen to keep the rows already there.
    for (int version = 0; version <= 5; ++version) {
        InitDesignerData();
        const std::vector<SectionRow> previousRows = {SectionRow{1, 1, 60, 0, 0, 0, 0, 2, 1, 7, 0}};
        SectionRows() = previousRows;
        folder_.Ui().Clear();
        // The stored key "001" loads as "1", its position.
        ASSERT_TRUE(Load(WholeStream(version, "001"))) << version;
        ASSERT_EQ(DesignObjects().Count(), 1);
        EXPECT_EQ(DesignObjects().KeyAt(1), "1") << version;
        EXPECT_EQ(DesignObjects().Item("1"), LoadedDoor(version, "1")) << version;
        EXPECT_EQ(DesignObjects().Item(1).Id.IsEmpty(), version == 0);
        EXPECT_EQ(DesignAreas().Item(1), (AREA_DATA{0, 121, 600, 2248}));
        EXPECT_EQ(SectionRows(), version >= 2 ? TailRows() : previousRows) << version;
        EXPECT_EQ(DesignParams().LengthMm, 1700);
        EXPECT_EQ(DesignParams().SectionsTotal, 160);
        // Versions before 2 store no doors flag and load it as 1; versions before 3 store no
        // product set and default it to 1/0/1/1.
        EXPECT_EQ(ShowDoorsFlag(), version >= 2 ? 0 : 1) << version;
        EXPECT_EQ(CurrentProductSet(), (version >= 3 ? Prodset{1, 0, 2, 2} : Prodset{1, 0, 1, 1}))
            << version;
        // Versions before 5 have no catalogue head and take the uid from the installed catalogue.
        EXPECT_EQ(BufferCatalogue().TIM_UID, version == 5 ? kUid : kPrev72Uid) << version;
        EXPECT_TRUE(folder_.Ui().Texts().empty()) << version;
    }
}

TEST_F(DesignStreamTest, ADamagedStreamIsRefusedWhole) {
    const Bytes good = WholeStream(5);
    // Keeps only the first size bytes of a good version-5 stream.
    auto cut = [&good](std::size_t size) { return Bytes(good.begin(), good.begin() + size); };
    auto withKeys = [](const std::vector<std::string>& keys) {
        Stream s;
        Head5(s);
        s.L(static_cast<std::int32_t>(keys.size()));
        for (const std::string& key : keys) {
            DoorRecord(s, 5, key);
        }
        Tail(s, 5);
        return s.bytes();
    };
    auto withCount = [](std::int32_t parts) {
        Stream s;
        Head5(s);
        s.L(parts);
        return s.bytes();
    };
    // Builds a version-5 record by hand with a note (which 1) or a tag (which 2) of the given
    // length and the other text empty.
    auto withLongText = [](std::int16_t length, int which) {
        Stream s;
        Head5(s);
        s.L(1).T("1");
        s.B(255).B(0).I(10).I(1).Sizes(1, 2, 3).B(255).Sizes(1, 2, 3).I(11).B(1).I(0).F(1).I(5);
        s.I(0).F(0).F(0).F(0).I(1).I(0).I(4).I(4).Sizes(1, 2, 3).F(0).B(255).I(3).I(1);
        if (which == 1) {
            s.T(std::string(static_cast<std::size_t>(length), 'n')).T("");
        } else {
            s.T("").T(std::string(static_cast<std::size_t>(length), 't'));
        }
        s.L(0).L(0);
        Tail(s, 5);
        return s.bytes();
    };
    const std::string damaged = "Σφάλμα: Κατεστραμμένα δεδομένα σχεδίου: ";
    struct Case {
        const char* what;
        Bytes bytes;
        std::string message;
    };
    // cut(60) ends inside the catalogue version text, which runs from 46 to 68, and cut(112) ends
    // inside the four-byte part count at 110; a count of 1000000 is checked against the bytes left
    // before any part is read.
    const std::vector<Case> cases = {
        {"no data", {}, damaged + "τα δεδομένα τελειώνουν στη μέση της ετικέτας της έκδοσης"},
        {"a later version", Stream().T("BRMV1.00.006").L(0).bytes(),
         "Error: Wrong version BRMV1.00.006"},
        {"a foreign stream", Stream().T("VORD_ZORV2.00.000").bytes(),
         "Error: Wrong version VORD_ZORV2.00.000"},
        {"a head cut short", cut(60),
         damaged + "τα δεδομένα τελειώνουν στη μέση του καταλόγου της κεφαλίδας"},
        {"no part count", cut(112),
         damaged + "τα δεδομένα τελειώνουν στη μέση του πλήθους των μερών"},
        {"a negative part count", withCount(-1), damaged + "το πλήθος των μερών είναι -1"},
        {"more parts than data", withCount(1000000),
         damaged + "το πλήθος των μερών (1000000) ξεπερνά όσα χωρούν τα δεδομένα"},
        // The door record starts at 114 and takes 135 bytes, its tag text at 224 to 240.
        {"a tag cut short", cut(114 + 120),
         damaged + "τα δεδομένα τελειώνουν στη μέση της ετικέτας του μέρους 1 από 1"},
        {"a part cut short", cut(114 + 130),
         damaged + "τα δεδομένα τελειώνουν στη μέση του μέρους 1 από 1"},
        {"a key over 1023 characters", withKeys({std::string(1024, '1')}),
         damaged + "το κείμενο του κλειδιού του μέρους 1 από 1 έχει 1024 χαρακτήρες, περισσότερους "
                   "από 1023"},
        {"a note over 1023 characters", withLongText(2000, 1),
         damaged + "το κείμενο της σημείωσης του μέρους 1 από 1 έχει 2000 χαρακτήρες, "
                   "περισσότερους από 1023"},
        {"a tag over 1023 characters", withLongText(1024, 2),
         damaged + "το κείμενο της ετικέτας του μέρους 1 από 1 έχει 1024 χαρακτήρες, περισσότερους "
                   "από 1023"},
        {"a key that is no number", withKeys({"1", "x2"}),
         damaged + "το κλειδί «x2» του μέρους 2 από 2 δεν είναι ακέραιος αριθμός"},
        {"a key with a fraction", withKeys({"2.5"}),
         damaged + "το κλειδί «2.5» του μέρους 1 από 1 δεν είναι ακέραιος αριθμός"},
        {"a key used twice", withKeys({"1", "01"}),
         damaged + "το κλειδί «1» του μέρους 2 από 2 δεν είναι η θέση του"},
        // Keys are positions: nodes take their codes and sizes from the part of their key.
        {"keys out of their order", withKeys({"2", "1"}),
         damaged + "το κλειδί «2» του μέρους 1 από 2 δεν είναι η θέση του"},
        {"a key past the count", withKeys({"1", "3"}),
         damaged + "το κλειδί «3» του μέρους 2 από 2 δεν είναι η θέση του"},
        {"a key 0", withKeys({"0"}),
         damaged + "το κλειδί «0» του μέρους 1 από 1 δεν είναι η θέση του"},
        // The tail takes 110 bytes: 20 of areas, 48 of section rows, 42 of parameters.
        {"areas cut short", cut(good.size() - 100),
         damaged + "το πλήθος των περιοχών (1) ξεπερνά όσα χωρούν τα δεδομένα"},
        {"section rows cut short", cut(good.size() - 50),
         damaged + "το πλήθος των γραμμών των τμημάτων (2) ξεπερνά όσα χωρούν τα δεδομένα"},
        {"the product set cut short", cut(good.size() - 1),
         damaged + "τα δεδομένα τελειώνουν στη μέση των παραμέτρων του σχεδίου"},
    };
    for (const Case& c : cases) {
        // ExpectRefused rebuilds the mini wardrobe for each case, so the cases do not affect one
        // another.
        ExpectRefused(c.bytes, c.message, c.what);
    }

    folder_.Ui().Clear(); // a handle that names no buffer
    // With a handle that names no buffer, the load fails with one message and ReadDesignHeader
    // returns false.
    TransValueStream().TransBufferHandle = 4711;
    EXPECT_FALSE(LoadDesignFromBuffer());
    EXPECT_EQ(folder_.Ui().Texts().size(), 1u);
    EXPECT_FALSE(ReadDesignHeader());
}

// One byte of a stored stream changed where it makes a reader go astray without running out of
// data: a head text of another length, or a count that still fits what follows, so the reading
// ends before the stream does.
TEST_F(DesignStreamTest, ADamagedStoredStreamIsRefusedInsteadOfReadShort) {
    BuildMiniWardrobe();
    const Bytes good = Saved();
    const auto size = static_cast<std::int32_t>(good.size());
    // The head's text lengths sit at 14, 46 and 68; the stream ends with the area count, one
    // area (16 bytes), the section-row count, one row (22) and 42 bytes of parameters, flag and
    // product set.
    const std::size_t areaCount = good.size() - 42 - 22 - 4 - 16 - 4;
    const std::size_t rowCount = good.size() - 42 - 22 - 4;
    // Confirms that each offset holds the expected length, with a zero high byte for the two
    // lengths that are changed there.
    ASSERT_EQ((std::vector<int>{good[14], good[15], good[46], good[68], good[69]}),
              (std::vector<int>{30, 0, 20, 36, 0}));
    // Confirms that the computed offsets hold the counts of the design's one area and one row
    // before they are spoiled.
    ASSERT_EQ(good[areaCount], 1);
    ASSERT_EQ(good[rowCount], 1);
    const std::string damaged = "Σφάλμα: Κατεστραμμένα δεδομένα σχεδίου: ";
    // Builds the message for a reading that stopped short: the byte where it ended and the
    // stream's size.
    auto endedAt = [&](std::int64_t at) {
        return damaged + "η ανάγνωση του σχεδίου τελείωσε στο byte " + std::to_string(at) +
               " από τα " + std::to_string(size) + " των δεδομένων του";
    };
    struct Case {
        const char* what;
        std::size_t at;
        std::uint8_t value;
        std::string message;
    };
    // Setting a high byte to 1 adds 256 to a length: 256 + 30 gives 286 for the name, and 256 + 36
    // gives 292 for the uid.
    const std::vector<Case> cases = {
        {"the catalogue name read as 225 characters", 14, 225,
         damaged + "το κείμενο του ονόματος του καταλόγου της κεφαλίδας έχει 225 χαρακτήρες "
                   "αντί για 30"},
        {"the catalogue name read as 286 characters", 15, 1,
         damaged + "το κείμενο του ονόματος του καταλόγου της κεφαλίδας έχει 286 χαρακτήρες "
                   "αντί για 30"},
        {"the catalogue version read empty", 46, 0,
         damaged + "το κείμενο της έκδοσης του καταλόγου της κεφαλίδας έχει 0 χαρακτήρες "
                   "αντί για 20"},
        {"the unique id read as 37 characters", 68, 37,
         damaged + "το κείμενο του μοναδικού κωδικού του καταλόγου της κεφαλίδας έχει 37 "
                   "χαρακτήρες αντί για 36"},
        {"the unique id read as 292 characters", 69, 1,
         damaged + "το κείμενο του μοναδικού κωδικού του καταλόγου της κεφαλίδας έχει 292 "
                   "χαρακτήρες αντί για 36"},
        // No area: the section rows are counted from the area's X (0), the parameters read
        // from the area, and 38 bytes are left.
        {"no area", areaCount, 0, endedAt(size - 38)},
        {"no section row", rowCount, 0, endedAt(size - 22)},
    };
    for (const Case& c : cases) {
        Bytes bytes = good;
        // Each case changes one byte of a fresh copy of the good stream.
        bytes[c.at] = c.value;
        ExpectRefused(bytes, c.message, c.what);
    }
}

// Every byte of a stored stream changed three ways (one up, one down, its top bit turned): each
// stream is refused with one message or read to its very end, never taken after a reading that
// stopped short of it.
TEST_F(DesignStreamTest, EveryByteDamagedGivesARefusalOrAWholeReading) {
    BuildMiniWardrobe();
    const Bytes good = Saved();
    std::vector<std::string> readShort;
    int refused = 0;
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const std::uint8_t change :
             {std::uint8_t{1}, std::uint8_t{0xFF}, std::uint8_t{0x80}}) {
            Bytes bytes = good;
            bytes[at] = static_cast<std::uint8_t>(bytes[at] + change);
            folder_.Ui().Clear();
            const std::int32_t handle = Buffer(bytes);
            if (!LoadDesignFromBuffer()) {
                ++refused;
                EXPECT_EQ(folder_.Ui().Texts().size(), 1u) << "byte " << at;
            } else if (TransValueStream().TransBufferPos !=
                       static_cast<std::int32_t>(good.size())) {
                readShort.push_back(std::to_string(at) + " + " + std::to_string(change) +
                                    ": read " + std::to_string(TransValueStream().TransBufferPos));
            }
            // Frees each buffer, since the loop makes three loads per byte of the stream.
            FreeTransBuffer(handle);
        }
    }
    EXPECT_TRUE(readShort.empty()) << ::testing::PrintToString(readShort);
    // At least one change must be refused, so the test cannot pass by accepting every stream.
    EXPECT_GT(refused, 0);
}

// Where a part record begins in a stored version-5 stream of the current design: after the head
// (114 bytes), each earlier record is its fixed 105 bytes and its three texts with their lengths.
std::size_t PartRecordAt(std::int32_t position) {
    std::size_t at = 114;
    for (std::int32_t i = 1; i < position; ++i) {
        const BRMOBJ& part = DesignObjects().Item(i);
        at += 105;
        for (const std::string* text : {&part.Key, &part.NotesSys, &part.Tag}) {
            // Texts count as their two-byte length plus their CP1253 bytes, so a Greek note takes
            // one byte per letter.
            at += 2 + Utf8ToCp1253(*text).size();
        }
    }
    return at;
}

// No writer stores an infinite or not-a-number Single, so a stream holding one is damaged: it is
// refused as it is read, naming the value, instead of loading and then failing at the next store.
TEST_F(DesignStreamTest, AnInfiniteOrNotANumberSingleIsRefusedAsDamage) {
    const MiniWardrobeKeys mini = BuildMiniWardrobe();
    ASSERT_EQ(mini.door, "5");
    const Bytes good = Saved();
    const std::int32_t parts = DesignObjects().Count();
    // The door's GenDim.h: after its key, two Bytes, two Integers, DrawDim, a Byte, GenDim l, w.
    const std::size_t doorHeight = PartRecordAt(5) + 2 + mini.door.size() + 6 + 16 + 1 + 8;
    // From the end: 42 bytes of parameters, flag and product set, the 22-byte row, the 4-byte row
    // count, then the area's last 4 bytes, its w.
    const std::size_t areaWidth = good.size() - 42 - 22 - 4 - 4; // the one area's w
    // From the end: the 8-byte product set, the 2-byte flag, then the last Single of the
    // parameters.
    const std::size_t sectionsTotal = good.size() - 8 - 2 - 4;   // the last parameter
    std::uint32_t stored = 0;
    // Each offset is confirmed to hold the value it should before it is spoiled.
    std::memcpy(&stored, &good[doorHeight], 4);
    ASSERT_EQ(std::bit_cast<float>(stored), DesignObjects().Item(mini.door).GenDim.h);
    std::memcpy(&stored, &good[areaWidth], 4);
    ASSERT_EQ(std::bit_cast<float>(stored), DesignAreas().Item(1).w);
    std::memcpy(&stored, &good[sectionsTotal], 4);
    ASSERT_EQ(std::bit_cast<float>(stored), DesignParams().SectionsTotal.Number());

    const std::string damaged = "Σφάλμα: Κατεστραμμένα δεδομένα σχεδίου: μια τιμή ";
    const std::string ofTheDoor = "του μέρους 5 από " + std::to_string(parts) + " είναι ";
    struct Case {
        const char* what;
        std::size_t at;
        std::uint32_t bits;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"a quiet NaN", doorHeight, 0x7FC00000, damaged + ofTheDoor + "NaN (μη αριθμός)"},
        {"a signalling NaN", doorHeight, 0x7F800001, damaged + ofTheDoor + "NaN (μη αριθμός)"},
        {"a negative NaN", doorHeight, 0xFFC00000, damaged + ofTheDoor + "NaN (μη αριθμός)"},
        {"+infinity", doorHeight, 0x7F800000, damaged + ofTheDoor + "+άπειρο"},
        {"-infinity", doorHeight, 0xFF800000, damaged + ofTheDoor + "-άπειρο"},
        {"a NaN in an area", areaWidth, 0x7FC00000,
         damaged + "των περιοχών είναι NaN (μη αριθμός)"},
        {"an infinity in the parameters", sectionsTotal, 0x7F800000,
         damaged + "των παραμέτρων του σχεδίου είναι +άπειρο"},
    };
    for (const Case& c : cases) {
        Bytes bytes = good;
        std::memcpy(&bytes[c.at], &c.bits, 4);
        ExpectRefused(bytes, c.message, c.what);
    }

    // The finite values at the edges of a Single load as they are, and are stored again.
    for (const std::uint32_t bits :
         {0x7F7FFFFFU, 0xFF7FFFFFU, 0x00000001U, 0x007FFFFFU, 0x80000000U}) {
        InitDesignerData();
        folder_.Ui().Clear();
        Bytes bytes = good;
        std::memcpy(&bytes[doorHeight], &bits, 4);
        ASSERT_TRUE(Load(bytes)) << bits;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(DesignObjects().Item(mini.door).GenDim.h), bits);
        EXPECT_EQ(Saved(), bytes) << bits;
        EXPECT_TRUE(folder_.Ui().Texts().empty()) << bits;
    }
}

TEST_F(DesignStreamTest, AWrongTagLeavesTheBufferCatalogueAsItWas) {
    BufferCatalogue().SetName("kept");
    const CatalogueInfo kept = BufferCatalogue();
    // With a later version's tag the header read fails and BufferCatalogue is untouched.
    Buffer(Stream().T("BRMV1.00.009").bytes());
    EXPECT_FALSE(ReadDesignHeader());
    EXPECT_EQ(BufferCatalogue(), kept);
    EXPECT_EQ(folder_.Ui().Texts(), std::vector<std::string>{"Error: Wrong version BRMV1.00.009"});
}

TEST_F(DesignStreamTest, ADesignThatCannotBeWrittenIsNotStored) {
    struct Case {
        const char* what;
        void (*spoil)(BRMOBJ&);
        std::string message;
    };
    // The limit counts characters: 1024 tag letters or 1024 Greek letters fail, while 1023 Greek
    // letters, 2046 bytes in UTF-8, still fit.
    const Case cases[] = {
        {"a tag of 1024 characters", [](BRMOBJ& p) { p.Tag = std::string(1024, 'T'); },
         "Error: IO_STRING too big"},
        {"a note of 1024 Greek letters", [](BRMOBJ& p) { p.NotesSys = Repeat("Ω", 1024); },
         "Error: IO_STRING too big"},
        {"a door type that is no number", [](BRMOBJ& p) { p.doortype = "abc"; },
         "Σφάλμα: Το σχέδιο δεν αποθηκεύεται: μέρος 5: η τιμή «abc» δεν είναι αριθμός"},
        {"a parent beyond an Integer", [](BRMOBJ& p) { p.ParentId = Variant::Long(40000); },
         "Σφάλμα: Το σχέδιο δεν αποθηκεύεται: μέρος 5: η τιμή 40000 είναι εκτός του εύρους -32768 "
         "έως 32767"},
    };
    for (const Case& c : cases) {
        InitDesignerData();
        const MiniWardrobeKeys mini = BuildMiniWardrobe();
        // The spoiled part is the door at position 5, which the messages name.
        c.spoil(DesignObjects().Item(mini.door));
        folder_.Ui().Clear();
        EXPECT_FALSE(SaveDesignToBuffer()) << c.what;
        EXPECT_EQ(folder_.Ui().Texts(), std::vector<std::string>{c.message}) << c.what;
        // A refused save leaves no current handle and no buffer allocated.
        EXPECT_EQ(TransValueStream().TransBufferHandle, 0) << c.what;
        EXPECT_EQ(TransBufferCount(), 0) << c.what;
    }

    InitDesignerData(); // 1023 characters still fit
    const MiniWardrobeKeys mini = BuildMiniWardrobe();
    DesignObjects().Item(mini.door).Tag = Repeat("Ω", 1023);
    const Bytes bytes = Saved();
    InitDesignerData();
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(DesignObjects().Item(mini.door).Tag, Repeat("Ω", 1023));
}

TEST_F(DesignStreamTest, ALargeDesignGetsABufferOfItsSize) {
    // 600 shelves with 200-character tags outgrow kDesignBufferSize, and the buffer must then be
    // exactly the stream's size.
    for (int i = 0; i < 600; ++i) {
        const std::string key = AddShelf(0, 0, 0, 1000, 570, 25, 0);
        DesignObjects().Item(key).Tag = std::string(200, 'x');
    }
    const Bytes bytes = Saved();
    EXPECT_GT(bytes.size(), static_cast<std::size_t>(kDesignBufferSize));
    EXPECT_EQ(TransBufferSize(TransValueStream().TransBufferHandle),
              static_cast<std::int32_t>(bytes.size()));
    InitDesignerData();
    ASSERT_TRUE(Load(bytes));
    EXPECT_EQ(DesignObjects().Count(), 600);
    // The last shelf's key is "600", keys following positions.
    EXPECT_EQ(DesignObjects().Item("600").Tag, std::string(200, 'x'));
}

// The mini wardrobe's stream is kept as a fixture file (for the dump tool, the host and later
// readers); MORVI_WRITE_FIXTURES=1 writes it anew.
TEST_F(DesignStreamTest, TheMiniWardrobesStreamIsTheStoredFixture) {
    BuildMiniWardrobe();
    const Bytes bytes = Saved();
    const std::filesystem::path file = FixtureFile("wardrobe/mini-wardrobe.brm");
    // Only with the variable set is the file rewritten; otherwise a stream that differs from the
    // stored file fails the test.
    if (std::getenv("MORVI_WRITE_FIXTURES") != nullptr) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    const Bytes stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(stored, bytes);
}

TEST_F(DesignStreamTest, AStoredDesignReadsAsText) {
    BuildMiniWardrobe();
    const Bytes bytes = Saved();
    InitDesignerData();
    ASSERT_TRUE(Load(bytes));
    const std::string text = DesignText();
    // Each entry is a fragment that may appear anywhere in the text; the first ends before the
    // uid.
    for (const char* line :
         {"Catalogue: \"ZOR 7.3\" version \"2024.1\" id \"" /* uid follows */, "Parts: 8\n",
          "  5. key \"5\" ΠΟΡΤΑ (ObjType 5) Id 11 ParentId 0 NoofObjs 1\n",
          "     RealDim 600 x 18 x 2273 st 0, GenDim 600 x 18 x 2273 st 0",
          "Tag \"MODEL_KAITIA=2;TABLAS1=2;", "Areas: 1\n  1. X 0 Y 121 l 600 w 2248\n",
          "Section rows: 1\n  1. DoorTypeId 1 MaterialCode 3 SectionLength 60",
          "SectionsTotal 60\n", "ShowDoorsFlag 1, CurrentProductSet 1/0/4/4\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
}

} // namespace
