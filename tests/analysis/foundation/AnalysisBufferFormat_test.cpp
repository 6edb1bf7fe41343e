/*
 * Checks the byte layout of a stored analysis and its round trip. CreateAnalysisBuffer writes the
 * global work list, the catalogue head and the profit percentage into the current transfer buffer.
 * ReadAnalysisBufferHeader, ReadAnalysisBuffer and LoadAnalysisFromHostObj read such a buffer back
 * into the same globals, and each read needs StartTransStream on that buffer first. StreamBytes
 * builds expected bytes field by field, and BufferOf turns any bytes into the current buffer, so
 * cut, damaged and older-format data can be fed to the readers. Refused reads are checked to leave
 * earlier state untouched and to show exactly the expected messages.
 */
#include "analysis/foundation/AnalysisBufferFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/foundation/AnalysisState.h"
#include "analysis/foundation/ClientIndexDb.h"
#include "analysis/foundation/RegistrySettings.h"
#include "common/CatalogueLookups.h"
#include "common/HostCommands.h"
#include "common/TransValueStream.h"
#include "host/FakeHost.h"
#include "platform/bridge/TransferBuffer.h"
#include "platform/db/Database.h"
#include "tests/analysis/foundation/StreamBytes.h"
#include "tests/support/FakeHostSession.h"
#include "tests/support/TestRegistry.h"
#include "tests/support/TestUi.h"

using analysis::AnalyshClass;
using analysis::AnalyshCollection;
using analysis::Analysis;
using analysis::ClientIndex;
using analysis::ColumnCaptions;
using analysis::CreateAnalysisBuffer;
using analysis::kAnalysisBufferSize;
using analysis::LoadAnalysisFromHostObj;
using analysis::ReadAnalysisBuffer;
using analysis::ReadAnalysisBufferHeader;
using analysis::ResetAnalysisState;
using analysis::ResetClientIndex;
using analysis::ResetSettings;
using analysis::Settings;
using analysis::WriteAnalysisBuffer;
using host::FakeHost;
using morvi::CatalogueInfo;
using morvi::CharCount;
using morvi::CurrentCatalogue;
using morvi::Database;
using morvi::HostCmd5AddObject;
using morvi::HostObjRecord;
using morvi::kDirectoriesKey;
using morvi::kNoPrev72CatalogueMessage;
using morvi::kTransDamagedMessage;
using morvi::LeftChars;
using morvi::ListHostObjects;
using morvi::MsgButtons;
using morvi::RegCloseKey;
using morvi::RegCreateKey;
using morvi::RegHive;
using morvi::RegKey;
using morvi::RegSetString;
using morvi::StartTransStream;
using morvi::TransBufferCount;
using morvi::TransBufferData;
using morvi::TransBufferLength;
using morvi::TransValueStream;
using morvi::Trim;

namespace {

using Bytes = std::vector<std::uint8_t>;

// The catalogue each test writes into the head. Its name and version are shorter than their stored
// widths of 30 and 20 characters, so reads give them back padded with spaces.
CatalogueInfo TestCatalogue() {
    CatalogueInfo c;
    c.TIM_NAME = "Κατάλογος Επίπλων 2024";
    c.TIM_VER = "7.3";
    c.TIM_UID = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
    c.TIM_CURRENCY = 978;
    c.TIM_ID = 4;
    return c;
}

// Declared ahead because SetEarlierAnalysis in the fixture fills a line with it before its
// definition further down.
void FillEveryField(AnalyshClass& r, int seed);

class AnalysisBufferFormatTest : public testing::Test {
protected:
    // Analysis(), Settings(), ClientIndex() and CurrentCatalogue() are shared by every test, so
    // all four are reset here; without this, a work list or percentage left by one test would
    // reach the next.
    void SetUp() override {
        ResetAnalysisState();
        ResetSettings();
        ResetClientIndex();
        CurrentCatalogue() = TestCatalogue();
    }

    // The data of the current buffer after a write.
    static Bytes Written() {
        // The buffer can be larger than what was written, and TransBufferPos after a write marks
        // its end, so the copy is cut there. Example: an empty work list leaves the position at
        // 121, and Written() returns 121 bytes.
        Bytes data = TransBufferData(TransValueStream().TransBufferHandle);
        data.resize(static_cast<std::size_t>(TransValueStream().TransBufferPos));
        return data;
    }

    // A buffer holding exactly these bytes, made current.
    static std::int32_t BufferOf(const Bytes& bytes) {
        // Sized to the bytes, so no spare room follows them. Add2TransBuffer is skipped for empty
        // input, which still gives a zero-length buffer for the empty-buffer case.
        // StartTransStream then makes it current, read from its start.
        std::int32_t handle = InitTransBuffer(static_cast<std::int32_t>(bytes.size()));
        std::int32_t position = 0;
        if (!bytes.empty()) {
            Add2TransBuffer(static_cast<std::int32_t>(bytes.size()), position, bytes.data(),
                            handle);
        }
        StartTransStream(handle);
        return handle;
    }

    std::vector<std::string> Messages() const { return ui.Texts(); }

    // An analysis read before, which a refused read must leave as it is: its work list,
    // catalogue, total, profit percentage and client slot.
    static void SetEarlierAnalysis() {
        // Reset first, so the earlier list holds exactly one line; seed 7 gives RECID 70007, which
        // ExpectEarlierAnalysis looks for.
        ResetAnalysisState();
        FillEveryField(*Analysis().AnalyshWorkList.Add(), 7);
        Analysis().BufferCatalogue.TIM_UID = "earlier";
        Analysis().AnalysisTotal = 55;
        Settings().ProfitPercent = 3;
        ClientIndex().CurrentClientSerial = 4;
    }
    static void ExpectEarlierAnalysis() {
        EXPECT_EQ(Analysis().AnalyshWorkList.Count(), 1);
        EXPECT_EQ(Analysis().AnalyshWorkList.Item(1)->RECID, 70007);
        EXPECT_EQ(Analysis().BufferCatalogue.TIM_UID, "earlier");
        EXPECT_EQ(Analysis().AnalysisTotal, 55.0F);
        EXPECT_EQ(Settings().ProfitPercent, 3.0F);
        EXPECT_EQ(ClientIndex().CurrentClientSerial, 4);
    }

    // Records every box shown, so tests can assert which messages appeared and that successful
    // reads showed none.
    TestUi ui; // the boxes of the test
    FakeHostSession host;
};

// A line with a distinct value in every stored field, Greek texts and negative codes.
void FillEveryField(AnalyshClass& r, int seed) {
    r.status = 2;
    r.Parent = seed - 1;
    r.Creator = 1;
    r.ctype = 8;
    r.qtype = 4;
    r.RECID = 70000 + seed;
    r.ca = 11;
    r.sc = -12;
    r.gr = 13;
    r.sg = 14;
    r.ass = 15;
    r.sa = 16;
    r.l = 181.5F;
    r.w = 60.25F;
    r.h = -2.125F;
    r.st = 1.8F;
    r.Md = static_cast<std::int16_t>(-seed); // a specification still to be asked
    r.CT = -1;
    r.cl = -1;
    r.price = 10000.0F;
    r.x = 5;
    r.y = 6;
    r.z = 7;
    r.tk = 51;
    r.handle = -3;
    // The seed makes code, Parent, RECID, Md and key differ per line, so a line read into the
    // wrong slot fails ExpectSameStoredFields.
    r.code = "*ΝΤ-" + std::to_string(seed);
    r.IDRedir = 123456;
    r.TypeRedir = 2;
    r.descr = "Μελαμίνη λευκή 18mm";
    r.Name = "Πλαϊνό ντουλάπας";
    r.fun_l = 182;
    r.fun_w = -60;
    // The Long extremes, largest here and smallest on the next line, so fun_h and fun_st must keep
    // all 32 bits.
    r.fun_h = 2147483647;
    r.fun_st = -2147483647 - 1;
    r.fun_noofitems = 4;
    // The largest Integer value.
    r.handle_indication = 32767;
    // Five headers in Greek, then five footers with a double quote and punctuation, so the caption
    // texts are checked as raw characters.
    r.captions = std::make_shared<const ColumnCaptions>(ColumnCaptions{
        {"Μήκος", "Πλάτος", "Ύψος", "Τεμ.", "Σημ."}, {"εκ.", "cm", "\"", "τμχ", "!"}});
    r.colfun1 = "181.5";
    r.colfun2 = "60,25";
    r.colfun3 = "0";
    r.colfun4 = "";
    // Every Greek capital and small letter, with accents and diaeresis; it reads back equal only
    // if each character survives the round trip.
    r.colfun5 = "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ αβγδεζηθικλμνξοπρστυφχψωςάέήίόύώϊϋΐΰ";
    r.TimhFun = "123,45";
    r.notes = "3D#4711";
    r.show = true;
    // 53 characters: fifty zeros and then three ones.
    r.prnfl = std::string(50, '0') + "111";
    r.yl_id = -9;
    r.yl_omad_allow = 255;
    r.yl_omad_type = 2;
    r.yl_omad_diast = 280.125;
    r.yl_omad_pros_mhkos = 0.3F;
    r.yl_promid = 77;
    r.yl_prom_name = "Ξυλεμπορική Α.Ε.";
    r.yl_per_prom = "ΜΕΛ-18-ΛΕΥ";
    // More digits than a Single keeps, so the value survives only if yl_timh is stored as a
    // Double.
    r.yl_timh = 12.3456789012345;
    r.yl_trop_kostol = -2;
    r.ClientSerial = 9;
    // The key is written but never read back: loaded lines come back with an empty key.
    r.key = "root" + std::to_string(seed);
}

// Every field that the format stores, compared one by one.
void ExpectSameStoredFields(const AnalyshClass& a, const AnalyshClass& b) {
// Each SAME names its field in the failure output. key, x, y, z and ClientSerial are left out
// because a store and read does not keep them; the round-trip test checks those separately.
#define SAME(field) EXPECT_EQ(a.field, b.field) << #field
    SAME(status);
    SAME(Parent);
    SAME(Creator);
    SAME(ctype);
    SAME(qtype);
    SAME(RECID);
    SAME(ca);
    SAME(sc);
    SAME(gr);
    SAME(sg);
    SAME(ass);
    SAME(sa);
    SAME(l);
    SAME(w);
    SAME(h);
    SAME(st);
    SAME(Md);
    SAME(CT);
    SAME(cl);
    SAME(price);
    SAME(tk);
    SAME(handle);
    SAME(code);
    SAME(IDRedir);
    SAME(TypeRedir);
    SAME(descr);
    SAME(Name);
    SAME(fun_l);
    SAME(fun_w);
    SAME(fun_h);
    SAME(fun_st);
    SAME(fun_noofitems);
    SAME(handle_indication);
    // Captions are shared objects, so they are compared text by text through colhdr and colftr,
    // not by pointer.
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(a.colhdr(k), b.colhdr(k)) << "colhdr" << k;
        EXPECT_EQ(a.colftr(k), b.colftr(k)) << "colftr" << k;
    }
    SAME(colfun1);
    SAME(colfun2);
    SAME(colfun3);
    SAME(colfun4);
    SAME(colfun5);
    SAME(TimhFun);
    SAME(notes);
    SAME(show);
    SAME(prnfl);
    SAME(yl_id);
    SAME(yl_omad_allow);
    SAME(yl_omad_type);
    SAME(yl_omad_diast);
    SAME(yl_omad_pros_mhkos);
    SAME(yl_promid);
    SAME(yl_prom_name);
    SAME(yl_per_prom);
    SAME(yl_timh);
    SAME(yl_trop_kostol);
#undef SAME
}

// The head is 121 bytes. The 17-character signature takes 19 bytes, the name padded to 30 takes
// 32, the version padded to 20 takes 22, the 36-character id takes 38 and the Long currency takes
// 4, which makes 115. The Integer percentage adds 2 and the Long line count adds 4. These sums
// hold only if each Text is a two-byte length followed by one byte per character, Greek included.
TEST_F(AnalysisBufferFormatTest, EmptyWorkListIsTheHeadOf121Bytes) {
    Settings().ProfitPercent = 15.0F;
    ASSERT_TRUE(CreateAnalysisBuffer());
    EXPECT_EQ(TransValueStream().TransBufferPos, 121);

    StreamBytes head;
    head.Text("VORD_ZORV2.00.000")
        .Text("Κατάλογος Επίπλων 2024        ")
        .Text("7.3                 ")
        .Text("0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0")
        .Long(978)
        .Integer(15)
        .Long(0);
    EXPECT_EQ(Written(), head.bytes);
    // The signature's length, 17, stored as a little-endian Integer: 0x11 and then 0x00.
    EXPECT_EQ(Written()[0], 0x11);
    EXPECT_EQ(Written()[1], 0x00);

    // Read back: an empty list, the stored percentage and the catalogue of the head.
    Settings().ProfitPercent = 0;
    // A value the head does not carry, so the read must leave it as it is.
    Analysis().BufferCatalogue.TIM_ID = 31;
    StartTransStream(TransValueStream().TransBufferHandle);
    ASSERT_TRUE(ReadAnalysisBuffer());
    EXPECT_EQ(Analysis().AnalyshWorkList.Count(), 0);
    EXPECT_EQ(Settings().ProfitPercent, 15.0F);
    const CatalogueInfo& read = Analysis().BufferCatalogue;
    // Texts read back keep the padding the writer added.
    EXPECT_EQ(read.TIM_NAME, "Κατάλογος Επίπλων 2024        ");
    EXPECT_EQ(read.TIM_VER, "7.3                 ");
    EXPECT_EQ(read.TIM_UID, "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0");
    EXPECT_EQ(read.TIM_CURRENCY, 978);
    EXPECT_EQ(read.TIM_ID, 31); // not in the head: left alone
    EXPECT_TRUE(ui.Record().empty());
}

TEST_F(AnalysisBufferFormatTest, CatalogueTextsAreCutOrFilledToTheirWidths) {
    CurrentCatalogue().TIM_NAME = std::string(40, 'N');
    CurrentCatalogue().TIM_VER = "";
    CurrentCatalogue().TIM_UID = "abc";
    ASSERT_TRUE(CreateAnalysisBuffer());
    EXPECT_EQ(TransValueStream().TransBufferPos, 121);
    CatalogueInfo head;
    ASSERT_TRUE(ReadAnalysisBufferHeader(head));
    // The 40-character name is cut to 30, the empty version becomes 20 spaces, and the 3-character
    // id is padded to 36.
    EXPECT_EQ(head.TIM_NAME, std::string(30, 'N'));
    EXPECT_EQ(head.TIM_VER, std::string(20, ' '));
    EXPECT_EQ(head.TIM_UID, "abc" + std::string(33, ' '));
    EXPECT_EQ(TransValueStream().TransBufferPos, 115); // after the head, before the percentage
}

TEST_F(AnalysisBufferFormatTest, LineWithEmptyTextsTakes180Bytes) {
    Analysis().AnalyshWorkList.Add();
    Analysis().AnalyshWorkList.Add();
    ASSERT_TRUE(CreateAnalysisBuffer());
    // Each blank line takes 180 bytes: 24 empty Texts at two bytes each plus the fixed numeric
    // fields, added up in the order the next test lists them.
    EXPECT_EQ(TransValueStream().TransBufferPos, 121 + 2 * 180);
}

TEST_F(AnalysisBufferFormatTest, LineIsStoredInTheFormatsOrderAndKinds) {
    auto line = Analysis().AnalyshWorkList.Add();
    FillEveryField(*line, 1);
    ASSERT_TRUE(CreateAnalysisBuffer());
    const AnalyshClass& r = *line;

    StreamBytes b;
    // Each line opens with a Long 1 and an Integer 0 before the key, as the writer puts them. The
    // Long(0) after st and the one after fun_st are zeros in places where no field is stored.
    b.Long(1).Integer(0).Text(r.key).Byte(r.status).Long(r.Parent).Long(r.Creator);
    b.Byte(r.ctype).Byte(r.qtype).Long(r.RECID);
    b.Integer(r.ca).Integer(r.sc).Integer(r.gr).Integer(r.sg).Integer(r.ass).Integer(r.sa);
    b.Single(r.l).Single(r.w).Single(r.h).Single(r.st).Long(0);
    b.Integer(r.Md).Integer(r.CT).Integer(r.cl).Single(r.price).Integer(r.tk).Integer(r.handle);
    b.Text(r.code).Long(r.IDRedir).Byte(r.TypeRedir).Text(r.descr).Text(r.Name);
    b.Long(r.fun_l).Long(r.fun_w).Long(r.fun_h).Long(r.fun_st).Long(0).Long(r.fun_noofitems);
    b.Integer(r.handle_indication);
    b.Text(r.colhdr(1)).Text(r.colhdr(2)).Text(r.colhdr(3)).Text(r.colhdr(4)).Text(r.colhdr(5));
    b.Text(r.colftr(1)).Text(r.colftr(2)).Text(r.colftr(3)).Text(r.colftr(4)).Text(r.colftr(5));
    b.Text(r.colfun1).Text(r.colfun2).Text(r.colfun3).Text(r.colfun4).Text(r.colfun5);
    // show is stored as an Integer, with true as -1. x, y and z are not written at all, which is
    // why they read back as 0.
    b.Text(r.TimhFun).Text(r.notes).Integer(-1).Text(r.prnfl);
    b.Long(r.yl_id).Byte(r.yl_omad_allow).Byte(r.yl_omad_type).Double(r.yl_omad_diast);
    b.Single(r.yl_omad_pros_mhkos).Long(r.yl_promid).Text(r.yl_prom_name).Text(r.yl_per_prom);
    b.Double(r.yl_timh).Integer(r.yl_trop_kostol);

    Bytes written = Written();
    ASSERT_EQ(written.size(), 121 + b.bytes.size());
    // Bytes 117 to 120 hold the line count, 1 here, just before the first line starts at 121.
    EXPECT_EQ(Bytes(written.begin() + 117, written.begin() + 121), StreamBytes().Long(1).bytes);
    EXPECT_EQ(Bytes(written.begin() + 121, written.end()), b.bytes);
}

TEST_F(AnalysisBufferFormatTest, ProfitPercentIsStoredAsWholeNumberHalvesToEven) {
    struct Case {
        float profit;
        std::int16_t stored;
    };
    // Rounding sends halves to even: 12.5 becomes 12, 13.5 becomes 14 and -2.5 becomes -2, while
    // 99.6 rounds up to 100. A read gives back the stored whole number, not the float that was
    // set.
    for (const Case& c : {Case{12.5F, 12}, Case{13.5F, 14}, Case{12.4F, 12}, Case{-2.5F, -2},
                          Case{0.0F, 0}, Case{99.6F, 100}}) {
        Settings().ProfitPercent = c.profit;
        ASSERT_TRUE(CreateAnalysisBuffer());
        Bytes written = Written();
        std::int16_t stored = 0;
        // The percentage Integer sits at offset 115, after the catalogue texts and the currency.
        std::memcpy(&stored, &written[115], 2);
        EXPECT_EQ(stored, c.stored) << c.profit;
        // A value far from every case, so a read that failed to set the percentage would show.
        Settings().ProfitPercent = 1000;
        StartTransStream(TransValueStream().TransBufferHandle);
        ASSERT_TRUE(ReadAnalysisBuffer());
        EXPECT_EQ(Settings().ProfitPercent, c.stored) << c.profit;
        // Each pass allocates a new buffer; freeing it stops the loop from piling them up.
        FreeTransBuffer(TransValueStream().TransBufferHandle);
    }
}

TEST_F(AnalysisBufferFormatTest, StoredInTheHostListedAndReadBackFieldByField) {
    auto& list = Analysis().AnalyshWorkList;
    for (int i = 1; i <= 3; ++i) {
        FillEveryField(*list.Add(), i);
    }
    // Edges for the trip through the host: a hidden line, an empty description, a zero ctype and
    // the lowest Integer in Md.
    list.Item(2)->show = false;
    list.Item(2)->descr = "";
    list.Item(3)->ctype = 0;
    list.Item(3)->Md = -32768;
    ClientIndex().CurrentClientSerial = 5;
    Settings().ProfitPercent = 20;

    // Stored as the tool flow stores it.
    ASSERT_TRUE(CreateAnalysisBuffer());
    HostObjRecord& record = Analysis().CurrentObjRecord;
    // Filled as the tool flow fills it: the record carries the buffer handle, its written length
    // and the price, and HostCmd5AddObject hands it to the fake host.
    record.SetObjKind(0);
    record.SetBufHandle(TransValueStream().TransBufferHandle);
    record.SetBufLength(TransValueStream().TransBufferPos);
    record.SetObjPrice(1234.5F);
    HostCmd5AddObject(record);
    // Freed before listing, so the read below can only succeed through the buffer the host lists.
    FreeTransBuffer(TransValueStream().TransBufferHandle);
    // The fake host records a note for anything it objects to; none is expected.
    ASSERT_EQ(FakeHost::Instance().Notes(), std::vector<std::string>{});

    // Listed and read back into a new work list.
    AnalyshCollection written = std::move(list);
    ResetAnalysisState();
    Settings().ProfitPercent = 0;
    HostObjRecord enumRecord;
    std::vector<HostObjRecord> listed = ListHostObjects(enumRecord, 0);
    // Exactly one object is listed, the one stored above. Its head is read on its own first, as a
    // listing of analyses reads it.
    ASSERT_EQ(listed.size(), 1U);
    CatalogueInfo head;
    StartTransStream(listed[0].BufHandle());
    ASSERT_TRUE(ReadAnalysisBufferHeader(head));
    EXPECT_EQ(head.TIM_UID, TestCatalogue().TIM_UID);

    Analysis().CurrentObjRecord = listed[0];
    // Loads the lines from the record's buffer and takes the record's price, 1234.5, as the
    // analysis total.
    ASSERT_TRUE(LoadAnalysisFromHostObj());
    const AnalyshCollection& read = Analysis().AnalyshWorkList;
    ASSERT_EQ(read.Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        ExpectSameStoredFields(*read.Item(i), *written.Item(i));
        EXPECT_EQ(read.Item(i)->key, "");
        EXPECT_EQ(read.Item(i)->x, 0.0F);
        EXPECT_EQ(read.Item(i)->y, 0.0F);
        EXPECT_EQ(read.Item(i)->z, 0.0F);
        // ClientSerial is not stored. Each loaded line gets 1, and the current client serial
        // becomes 1 too, replacing the 5 set before the store.
        EXPECT_EQ(read.Item(i)->ClientSerial, 1);
    }
    EXPECT_FALSE(read.Item(2)->show);
    EXPECT_EQ(read.Item(3)->Md, -32768);
    EXPECT_EQ(ClientIndex().CurrentClientSerial, 1);
    EXPECT_EQ(Settings().ProfitPercent, 20.0F);
    EXPECT_EQ(Analysis().AnalysisTotal, 1234.5F);
    EXPECT_EQ(Analysis().BufferCatalogue.TIM_NAME, "Κατάλογος Επίπλων 2024        ");
    EXPECT_TRUE(ui.Record().empty());
    // The host's buffer is the host's: reading it back does not free it.
    EXPECT_GE(TransBufferLength(listed[0].BufHandle()), 0);
}

// Texts are limited to 1023 characters. A longer text is cut to that length and reported with one
// message per cut text, while the write still succeeds and the buffer stays readable.
TEST_F(AnalysisBufferFormatTest, TooLongTextsAreCutSoTheBufferReadsBack) {
    auto line = Analysis().AnalyshWorkList.Add();
    std::string greek;
    for (int i = 0; i < 150; ++i) {
        greek += "Ελληνικά!!"; // 10 characters
    }
    line->notes = greek;                        // 1500 characters
    line->colfun1 = std::string(1023, 'x');     // fits exactly
    line->yl_per_prom = std::string(1024, 'y'); // one too many
    ASSERT_TRUE(CreateAnalysisBuffer());
    EXPECT_EQ(Messages(),
              (std::vector<std::string>{"Error: IO_STRING too big", "Error: IO_STRING too big"}));
    StartTransStream(TransValueStream().TransBufferHandle);
    ASSERT_TRUE(ReadAnalysisBuffer());
    const auto& read = *Analysis().AnalyshWorkList.Item(1);
    // The cut counts characters, not bytes: the Greek text keeps its first 1023 characters.
    EXPECT_EQ(read.notes, LeftChars(greek, 1023));
    EXPECT_EQ(CharCount(read.notes), 1023U);
    EXPECT_EQ(read.colfun1, line->colfun1);
    EXPECT_EQ(read.yl_per_prom, std::string(1023, 'y'));
}

TEST_F(AnalysisBufferFormatTest, AnalysisBeyondFiveMillionBytesGrowsItsBuffer) {
    auto& list = Analysis().AnalyshWorkList;
    const std::string text(1000, 'a');
    for (int i = 0; i < 250; ++i) {
        auto line = list.Add();
        line->RECID = i;
        ColumnCaptions captions;
        captions.headers.fill(text);
        captions.footers.fill(text);
        line->captions = std::make_shared<const ColumnCaptions>(captions);
        for (std::string* t : {&line->colfun1, &line->colfun2, &line->colfun3, &line->colfun4,
                               &line->colfun5, &line->notes, &line->descr, &line->Name, &line->code,
                               &line->TimhFun, &line->yl_prom_name, &line->yl_per_prom}) {
            *t = text;
        }
    }
    ASSERT_TRUE(CreateAnalysisBuffer());
    std::int32_t length = TransValueStream().TransBufferPos;
    // Each line has 22 texts of 1000 one-byte characters (key and prnfl stay empty). The length is
    // therefore 121 + 250 × (180 + 22000) = 5,545,121 bytes, more than kAnalysisBufferSize.
    EXPECT_EQ(length, 121 + 250 * (180 + 22 * 1000));
    EXPECT_GT(length, kAnalysisBufferSize);
    // After growing, the buffer's length equals exactly what was written.
    EXPECT_EQ(TransBufferLength(TransValueStream().TransBufferHandle), length);

    // Empties the list so the count and the last line can only come from the read.
    list = AnalyshCollection{};
    StartTransStream(TransValueStream().TransBufferHandle);
    ASSERT_TRUE(ReadAnalysisBuffer());
    ASSERT_EQ(list.Count(), 250);
    EXPECT_EQ(list.Item(250)->RECID, 249);
    EXPECT_EQ(list.Item(250)->yl_per_prom, text);
}

TEST_F(AnalysisBufferFormatTest, AnalysisThatCannotBeWrittenIsNotHandedOut) {
    Analysis().AnalyshWorkList.Add();
    Settings().ProfitPercent = 1.0e6F; // beyond what the head's Integer holds
    std::int32_t buffersBefore = TransBufferCount();
    // The write fails, the current handle is cleared to 0 and the buffer it had allocated is
    // freed, so no half-written analysis can be handed on.
    EXPECT_FALSE(CreateAnalysisBuffer());
    EXPECT_EQ(TransValueStream().TransBufferHandle, 0);
    EXPECT_EQ(TransBufferCount(), buffersBefore); // freed again
    // A single box with only an Ok button, whose text carries the not-stored phrase.
    ASSERT_EQ(ui.Record().size(), 1U);
    EXPECT_NE(ui.Record()[0].text.find("δεν αποθηκεύτηκε"), std::string::npos);
    EXPECT_EQ(ui.Record()[0].buttons, MsgButtons::Ok);
}

// The head holds the percentage rounded to a whole number, halves to even, as an Integer: at its
// edges a percentage is stored, or the store fails naming the percentage, never the room.
TEST_F(AnalysisBufferFormatTest, ProfitPercentBeyondTheHeadsIntegerIsNamed) {
    Analysis().AnalyshWorkList.Add();
    const struct {
        float profit;
        std::optional<std::int16_t> stored;
        const char* shown;
    } cases[] = {
        {32767.49F, 32767, "32767,49"},    {32767.5F, std::nullopt, "32767,5"},
        {-32768.5F, -32768, "-32768,5"},   {-32768.51F, std::nullopt, "-32768,51"},
        {40000.0F, std::nullopt, "40000"},
    };
    // Worked edges: 32767.49 rounds to 32767 and is stored. 32767.5 is a half that goes to the
    // even 32768 and is refused. -32768.5 goes to the even -32768 and is stored. -32768.51 rounds
    // to -32769 and is refused.
    for (const auto& c : cases) {
        ui.Clear();
        Settings().ProfitPercent = c.profit;
        if (c.stored) {
            ASSERT_TRUE(CreateAnalysisBuffer()) << c.profit;
            std::int16_t stored = 0;
            std::memcpy(&stored, &Written()[115], 2);
            EXPECT_EQ(stored, *c.stored) << c.profit;
            FreeTransBuffer(TransValueStream().TransBufferHandle);
            EXPECT_TRUE(Messages().empty()) << c.profit;
            continue;
        }
        EXPECT_FALSE(CreateAnalysisBuffer()) << c.profit;
        // The only message shows the percentage with a decimal comma and the Integer range; it
        // never speaks of buffer room.
        EXPECT_EQ(Messages(),
                  std::vector<std::string>{
                      "Σφάλμα: Η ανάλυση δεν αποθηκεύτηκε: το ποσοστό κέρδους " +
                      std::string(c.shown) +
                      " δεν χωρά στον ακέραιο της αποθηκευμένης ανάλυσης (από -32768 "
                      "έως 32767)."})
            << c.profit;
    }
}

// Handle 0 stands for no buffer, and writing into it returns false.
TEST_F(AnalysisBufferFormatTest, WriteIntoNoBufferReportsFailure) {
    StartTransStream(0);
    EXPECT_FALSE(WriteAnalysisBuffer());
}

// Heads that cannot be read: the record keeps what an earlier read put there.
TEST_F(AnalysisBufferFormatTest, UnreadableHeadIsReportedAndLeavesTheRecord) {
    ASSERT_TRUE(CreateAnalysisBuffer());
    Bytes good = Written();
    // The first 115 bytes form a complete head without the percentage or count, which is all a
    // header read needs.
    const Bytes headOnly(good.begin(), good.begin() + 115);

    StreamBytes later;
    // The signature of a version the reader does not know, followed by a readable body, so only
    // the signature causes the refusal.
    later.Text("VORD_ZORV3.00.000").Text(std::string(30, 'L')).Text("").Text("x").Long(1);
    StreamBytes notAnalysis;
    notAnalysis.Text("BRMV1.00.005");
    struct Case {
        const char* what;
        Bytes bytes;
    };
    const Case cases[] = {
        {"empty buffer", {}},
        {"one byte", {0x11}},
        {"a later version", later.bytes},
        {"a wardrobe stream", notAnalysis.bytes},
        {"cut in the signature", Bytes(good.begin(), good.begin() + 10)},
        {"cut in the unique id", Bytes(good.begin(), good.begin() + 90)},
        {"cut before the currency ends", Bytes(good.begin(), good.begin() + 113)},
        {"a length beyond any text", StreamBytes().Integer(30000).bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CatalogueInfo record;
        BufferOf(headOnly);
        ASSERT_TRUE(ReadAnalysisBufferHeader(record)); // an earlier, readable head
        const CatalogueInfo before = record;
        BufferOf(c.bytes);
        // Each bad head makes the header read return false and leaves the record as the good head
        // filled it.
        EXPECT_FALSE(ReadAnalysisBufferHeader(record));
        EXPECT_EQ(record.TIM_UID, before.TIM_UID);
        EXPECT_EQ(record.TIM_NAME, before.TIM_NAME);
        EXPECT_EQ(record.TIM_CURRENCY, before.TIM_CURRENCY);
    }
    EXPECT_TRUE(ui.Record().empty()); // a listing of heads shows nothing for them
}

TEST_F(AnalysisBufferFormatTest, DamagedAnalysisIsNeverHalfRead) {
    auto& list = Analysis().AnalyshWorkList;
    FillEveryField(*list.Add(), 1);
    FillEveryField(*list.Add(), 2);
    Settings().ProfitPercent = 25;
    ASSERT_TRUE(CreateAnalysisBuffer());
    const Bytes good = Written();

    // A valid head and a percentage of 25, followed by a count of 2147483647 with no lines behind
    // it.
    Bytes hugeCount = Bytes(good.begin(), good.begin() + 115);
    StreamBytes tail;
    tail.Integer(25).Long(2147483647);
    hugeCount.insert(hugeCount.end(), tail.bytes.begin(), tail.bytes.end());
    Bytes negativeCount = hugeCount;
    std::int32_t minusOne = -1;
    // Overwrites the count at offset 117 with -1.
    std::memcpy(&negativeCount[117], &minusOne, 4);

    struct Case {
        const char* what;
        Bytes bytes;
        const char* message;
    };
    const Case cases[] = {
        {"cut in the second line", Bytes(good.begin(), good.end() - 40), kTransDamagedMessage},
        {"cut after the first line", Bytes(good.begin(), good.end() - (good.size() - 121) / 2),
         kTransDamagedMessage},
        {"cut in the percentage", Bytes(good.begin(), good.begin() + 116), kTransDamagedMessage},
        {"cut in the count", Bytes(good.begin(), good.begin() + 119), kTransDamagedMessage},
        {"more lines counted than held", hugeCount, kTransDamagedMessage},
        {"a negative count", negativeCount, kTransDamagedMessage},
        {"an unknown signature", StreamBytes().Text("VORD_ZORV9.99.999").Integer(1).Long(0).bytes,
         "Error: Wrong version VORD_ZORV9.99.999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.Clear();
        // Each case starts from the earlier analysis and a record price of 99. A refused load must
        // leave that analysis unchanged, so 99 must never become the total.
        SetEarlierAnalysis();
        Analysis().CurrentObjRecord.SetBufHandle(BufferOf(c.bytes));
        Analysis().CurrentObjRecord.SetObjPrice(99);

        EXPECT_FALSE(LoadAnalysisFromHostObj());
        // Exactly one message for each refused load.
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        ExpectEarlierAnalysis();
    }
}

// Where `bits`, `width` bytes little-endian, stand in the data; the one place they stand.
std::size_t PlaceOf(const Bytes& data, std::uint64_t bits, int width) {
    Bytes pattern;
    for (int i = 0; i < width; ++i) {
        pattern.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    const auto found = std::search(data.begin(), data.end(), pattern.begin(), pattern.end());
    EXPECT_NE(found, data.end());
    EXPECT_EQ(std::search(found + 1, data.end(), pattern.begin(), pattern.end()), data.end());
    return static_cast<std::size_t>(found - data.begin());
}

// No writer stores an infinite or not-a-number Single or Double, and no analysis is stored with
// such a total: a stored analysis holding one is damaged and refused as it is read, naming the
// value, instead of being read whole and then failing when it is written again.
TEST_F(AnalysisBufferFormatTest, AnInfiniteOrNotANumberValueIsRefusedAsDamage) {
    auto& list = Analysis().AnalyshWorkList;
    FillEveryField(*list.Add(), 1);
    FillEveryField(*list.Add(), 2);
    list.Item(2)->w = 4321.5F;     // a Single of line 2, found by its bytes
    list.Item(2)->yl_timh = 0.125; // a Double of line 2
    for (const auto& line : list) {
        line->key.clear(); // as a line read back has it, so the buffer writes back the same
    }
    Settings().ProfitPercent = 25;
    ASSERT_TRUE(CreateAnalysisBuffer());
    const Bytes good = Written();
    const std::size_t single = PlaceOf(good, std::bit_cast<std::uint32_t>(4321.5F), 4);
    const std::size_t dbl = PlaceOf(good, std::bit_cast<std::uint64_t>(0.125), 8);

    // The message numbers the line and the line count, 2 of 2, and then names the kind of value.
    const std::string ofLine2 =
        std::string(kTransDamagedMessage) + ": μια τιμή της γραμμής 2 από 2 είναι ";
    const std::string ofTotal =
        std::string(kTransDamagedMessage) + ": το σύνολο της ανάλυσης είναι ";
    struct Case {
        const char* what;
        std::size_t at; // where the value goes; the total when 0
        std::uint64_t bits;
        int width;
        std::string message;
    };
    const Case cases[] = {
        {"Single quiet NaN", single, 0x7FC00000, 4, ofLine2 + "NaN (μη αριθμός)"},
        {"Single signalling NaN", single, 0x7F800001, 4, ofLine2 + "NaN (μη αριθμός)"},
        {"Single negative NaN", single, 0xFFC00000, 4, ofLine2 + "NaN (μη αριθμός)"},
        {"Single +infinity", single, 0x7F800000, 4, ofLine2 + "+άπειρο"},
        {"Single -infinity", single, 0xFF800000, 4, ofLine2 + "-άπειρο"},
        {"Double quiet NaN", dbl, 0x7FF8000000000000, 8, ofLine2 + "NaN (μη αριθμός)"},
        {"Double signalling NaN", dbl, 0x7FF0000000000001, 8, ofLine2 + "NaN (μη αριθμός)"},
        {"Double negative NaN", dbl, 0xFFF8000000000000, 8, ofLine2 + "NaN (μη αριθμός)"},
        {"Double +infinity", dbl, 0x7FF0000000000000, 8, ofLine2 + "+άπειρο"},
        {"Double -infinity", dbl, 0xFFF0000000000000, 8, ofLine2 + "-άπειρο"},
        {"total quiet NaN", 0, 0x7FC00000, 4, ofTotal + "NaN (μη αριθμός)"},
        {"total signalling NaN", 0, 0x7F800001, 4, ofTotal + "NaN (μη αριθμός)"},
        {"total negative NaN", 0, 0xFFC00000, 4, ofTotal + "NaN (μη αριθμός)"},
        {"total +infinity", 0, 0x7F800000, 4, ofTotal + "+άπειρο"},
        {"total -infinity", 0, 0xFF800000, 4, ofTotal + "-άπειρο"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.Clear();
        SetEarlierAnalysis();
        Bytes bytes = good;
        float total = 99;
        // A value in the line bytes is overwritten in place. The total is not in the buffer but is
        // the record's price, so it is set there instead.
        if (c.at != 0) {
            std::memcpy(&bytes[c.at], &c.bits, static_cast<std::size_t>(c.width));
        } else {
            total = std::bit_cast<float>(static_cast<std::uint32_t>(c.bits));
        }
        Analysis().CurrentObjRecord.SetBufHandle(BufferOf(bytes));
        Analysis().CurrentObjRecord.SetObjPrice(total);

        EXPECT_FALSE(LoadAnalysisFromHostObj());
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
        ExpectEarlierAnalysis();
    }

    // The finite values at the edges of each kind read as they are and are written back.
    struct Edge {
        std::size_t at;
        std::uint64_t bits;
        int width;
    };
    // All of these are finite: the largest magnitudes, the subnormals and negative zero of each
    // kind. They must load and be written back unchanged.
    const Edge edges[] = {
        {single, 0x7F7FFFFF, 4},      {single, 0xFF7FFFFF, 4},      {single, 0x00000001, 4},
        {single, 0x007FFFFF, 4},      {single, 0x80000000, 4},      {dbl, 0x7FEFFFFFFFFFFFFF, 8},
        {dbl, 0x0000000000000001, 8}, {dbl, 0x8000000000000000, 8}, {dbl, 0x000FFFFFFFFFFFFF, 8},
    };
    for (const Edge& e : edges) {
        SCOPED_TRACE(e.bits);
        ui.Clear();
        ResetAnalysisState();
        Bytes bytes = good;
        std::memcpy(&bytes[e.at], &e.bits, static_cast<std::size_t>(e.width));
        Analysis().CurrentObjRecord.SetBufHandle(BufferOf(bytes));
        // The largest finite float as the total, which must also be accepted.
        Analysis().CurrentObjRecord.SetObjPrice(std::numeric_limits<float>::max());
        ASSERT_TRUE(LoadAnalysisFromHostObj());
        EXPECT_EQ(Analysis().AnalysisTotal, std::numeric_limits<float>::max());
        // Sets the catalogue the writer uses back to the one the good bytes were written with, so
        // the head written again matches byte for byte.
        CurrentCatalogue() = TestCatalogue();
        ASSERT_TRUE(CreateAnalysisBuffer());
        // Since the keys were cleared before, writing again reproduces the edited input exactly.
        EXPECT_EQ(Written(), bytes);
        EXPECT_TRUE(Messages().empty());
    }
}

// An analysis of the older version: no catalogue in its head; its catalogue is the default
// catalogue of older data in the catalogue database.
class OlderAnalysisTest : public AnalysisBufferFormatTest {
protected:
    void SetUp() override {
        AnalysisBufferFormatTest::SetUp();
        // Points the registry's directories key Main at a folder holding host/Files. The catalogue
        // database QuellDB2.mdb is created there from the fixture script, and the lookup for older
        // heads finds its default catalogue in it.
        std::filesystem::path files = registry.Folder() / "host" / "Files";
        std::filesystem::create_directories(files);
        RegKey key = 0;
        ASSERT_TRUE(RegCreateKey(RegHive::ClassesRoot, kDirectoriesKey, key));
        RegSetString(key, "Main", (registry.Folder() / "host").string());
        RegCloseKey(key);
        std::ifstream in(std::filesystem::path(MORVI_FIXTURES_DIR) / "catalogue-tim-info.sql");
        std::ostringstream script;
        script << in.rdbuf();
        ASSERT_TRUE(db.Create((files / "QuellDB2.mdb").string()));
        ASSERT_TRUE(db.RunScript(script.str())) << db.LastError();
    }
    void TearDown() override {
        db.Close();
        AnalysisBufferFormatTest::TearDown();
    }

    // The analysis of the work list as the older version stored it.
    static Bytes OlderBuffer() {
        EXPECT_TRUE(CreateAnalysisBuffer());
        Bytes current = Written();
        // Keeps the current bytes from offset 115 on (percentage, count and lines) and puts the
        // older signature in front of them in place of the current head.
        Bytes older = StreamBytes().Text("VORD_ZORV1.00.000").bytes;
        older.insert(older.end(), current.begin() + 115, current.end());
        return older;
    }

    TestRegistry registry;
    Database db;
};

TEST_F(OlderAnalysisTest, TakesTheDefaultCatalogueOfOlderData) {
    FillEveryField(*Analysis().AnalyshWorkList.Add(), 1);
    Settings().ProfitPercent = 18;
    Bytes older = OlderBuffer();

    CatalogueInfo record;
    record.TIM_ID = 99;
    BufferOf(older);
    ASSERT_TRUE(ReadAnalysisBufferHeader(record));
    // The read stops after the 19-byte signature; the percentage follows it directly.
    EXPECT_EQ(TransValueStream().TransBufferPos, 19); // the head is the signature alone
    // These values come from the fixture database, not from the buffer. TIM_ID is replaced too,
    // unlike with a current head.
    EXPECT_EQ(Trim(record.TIM_UID), "6F1C2A40-0002-4B7E-9C11-0000000000B2");
    EXPECT_EQ(Trim(record.TIM_NAME), "ZOR 7.2 Έπιπλα");
    EXPECT_EQ(record.TIM_ID, 2);

    ResetAnalysisState();
    Settings().ProfitPercent = 0;
    Analysis().CurrentObjRecord.SetBufHandle(BufferOf(older));
    ASSERT_TRUE(LoadAnalysisFromHostObj());
    EXPECT_EQ(Settings().ProfitPercent, 18.0F);
    ASSERT_EQ(Analysis().AnalyshWorkList.Count(), 1);
    EXPECT_EQ(Analysis().AnalyshWorkList.Item(1)->descr, "Μελαμίνη λευκή 18mm");
    EXPECT_EQ(Analysis().BufferCatalogue, record);
    EXPECT_TRUE(ui.Record().empty());
}

TEST_F(OlderAnalysisTest, WithoutItsCatalogueItIsNeitherMatchedNorReadBack) {
    FillEveryField(*Analysis().AnalyshWorkList.Add(), 1);
    Bytes older = OlderBuffer();
    // Clears the default mark on every catalogue row, so no default catalogue for older data
    // remains.
    ASSERT_GE(db.Execute("UPDATE TIM_INFO SET Prev72Def = 0"), 0) << db.LastError();

    CatalogueInfo record;
    record.SetUid("from the buffer read before");
    const CatalogueInfo before = record;
    BufferOf(older);
    EXPECT_FALSE(ReadAnalysisBufferHeader(record));
    // The failed lookup leaves the record exactly as it was.
    EXPECT_EQ(record, before);

    ResetAnalysisState();
    Analysis().BufferCatalogue = before;
    Analysis().CurrentObjRecord.SetBufHandle(BufferOf(older));
    Analysis().CurrentObjRecord.SetObjPrice(10);
    // The load fails as well. It leaves no lines, the earlier catalogue, and a total of 0 rather
    // than the record's price of 10.
    EXPECT_FALSE(LoadAnalysisFromHostObj());
    EXPECT_EQ(Analysis().AnalyshWorkList.Count(), 0);
    EXPECT_EQ(Analysis().BufferCatalogue, before);
    EXPECT_EQ(Analysis().AnalysisTotal, 0.0F);
    // Only the lookup's own message, once per read.
    const std::string noDefault = std::string(kNoPrev72CatalogueMessage) + "\r";
    EXPECT_EQ(Messages(), (std::vector<std::string>{noDefault, noDefault}));
}

} // namespace
