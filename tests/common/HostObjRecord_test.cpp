/*
 * Pins down the 244-byte layout of HostObjRecord by reading raw bytes at fixed offsets after each
 * setter. Texts are stored in code page 1253, end in a NUL and are padded with blanks to the field
 * width, and numbers are little-endian. Further tests check the bounds on the indexed arrays and
 * on whole-record reads. They also check that setters touch only their own bytes of a record built
 * from host bytes, and copying to and from a raw host address.
 */
#include "common/HostObjRecord.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/Utf8.h"

using morvi::CharCount;
using morvi::HostObjRecord;

namespace {

// Copies width bytes starting at offset; the caller keeps offset plus width within the 244 bytes.
std::vector<std::uint8_t> Slice(const HostObjRecord& r, std::size_t offset, std::size_t width) {
    return {r.RawBytes().begin() + offset, r.RawBytes().begin() + offset + width};
}

// A text field as the host sees it: the bytes, a NUL, blanks up to the width.
std::vector<std::uint8_t> Field(const std::vector<std::uint8_t>& text, std::size_t width) {
    // Meant for texts shorter than width; a longer text would lose its tail and NUL to the resize.
    std::vector<std::uint8_t> field = text;
    field.push_back(0);
    field.resize(width, ' ');
    return field;
}

std::vector<std::uint8_t> Ascii(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(HostObjRecord, IsTheHostsTwoHundredFortyFourBytes) {
    EXPECT_EQ(sizeof(HostObjRecord::Bytes), 244u);
    HostObjRecord r;
    // A default record is all zero bytes.
    EXPECT_EQ(r.RawBytes(), HostObjRecord::Bytes{});
}

TEST(HostObjRecord, AnalysisValuesLieAtTheirOffsets) {
    // The longest analysis title: a catalogue name of 30 characters gives 47 characters.
    const std::string name = "ΝΤΟΥΛΑΠΕΣ ΚΑΙ ΚΟΥΖΙΝΕΣ 2024-ΑΒ";
    // CharCount counts characters, not UTF-8 bytes; each Greek letter takes two bytes in UTF-8 but
    // one in the code page.
    ASSERT_EQ(CharCount(name), 30u);
    HostObjRecord r;
    r.SetRecSize(244);
    // The cast keeps the top bit set, which shows as 0x80 in the highest byte.
    r.SetObjAttr(static_cast<std::int32_t>(0x80000008u));
    r.SetObjTitle("ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (" + name + ")");
    r.SetObjPrice(1234.5f);
    r.SetCurrencyCode(978);
    r.SetCatalogueId(-2);
    r.SetObjKind(0);
    r.SetEditFunc("KADXObjEdit");
    r.SetDelFunc("KADXObjDel");
    r.SetLoadFunc("KADXObjLoad");
    r.SetBufHandle(7);
    r.SetBufLength(121);

    // 244 is 0xF4, stored low byte first.
    EXPECT_EQ(Slice(r, 0, 4), (std::vector<std::uint8_t>{0xF4, 0, 0, 0}));
    EXPECT_EQ(Slice(r, 4, 4), (std::vector<std::uint8_t>{0x08, 0, 0, 0x80}));
    const std::vector<std::uint8_t> title = Slice(r, 8, 64);
    // "ΑΝΑΛΥΣΗ" in code page 1253
    EXPECT_EQ(std::vector<std::uint8_t>(title.begin(), title.begin() + 7),
              (std::vector<std::uint8_t>{0xC1, 0xCD, 0xC1, 0xCB, 0xD5, 0xD3, 0xC7}));
    // The 47 characters fill title bytes 0 to 46, the NUL sits at 47, and 16 blanks fill the rest
    // of the 64.
    EXPECT_EQ(title[46], ')');
    EXPECT_EQ(title[47], 0);
    EXPECT_EQ(std::vector<std::uint8_t>(title.begin() + 48, title.end()),
              std::vector<std::uint8_t>(16, ' '));
    EXPECT_EQ(r.ObjTitle(), "ΑΝΑΛΥΣΗ ΥΛΙΚΩΝ (" + name + ")");
    // 1234.5 as an IEEE single is 0x449A5000, written low byte first.
    EXPECT_EQ(Slice(r, 100, 4), (std::vector<std::uint8_t>{0x00, 0x50, 0x9A, 0x44}));
    // 978 is 0x03D2.
    EXPECT_EQ(Slice(r, 104, 4), (std::vector<std::uint8_t>{0xD2, 0x03, 0, 0}));
    // CatalogueId takes two bytes here: -2 is 0xFFFE.
    EXPECT_EQ(Slice(r, 108, 2), (std::vector<std::uint8_t>{0xFE, 0xFF}));
    EXPECT_EQ(Slice(r, 120, 32), Field(Ascii("KADXObjEdit"), 32)); // 11, NUL, 20 blanks
    EXPECT_EQ(Slice(r, 152, 32), Field(Ascii("KADXObjDel"), 32));  // 10, NUL, 21 blanks
    EXPECT_EQ(Slice(r, 184, 32), Field(Ascii("KADXObjLoad"), 32));
    // BufHandle at 216 and BufLength at 220, four bytes each.
    EXPECT_EQ(Slice(r, 216, 8), (std::vector<std::uint8_t>{7, 0, 0, 0, 121, 0, 0, 0}));
}

TEST(HostObjRecord, WardrobeValuesLieAtTheirOffsets) {
    HostObjRecord r;
    r.SetRecSize(244);
    r.SetObjAttr(11);
    r.SetObjTitle("BRIMO 25mm 2400 x 1800");
    r.SetDimX(1800.0f);
    r.SetDimY(600.0f);
    r.SetDimZ(2400.0f);
    const std::int16_t codes[] = {2, 77, 36, 111};
    for (std::size_t i = 0; i < 4; ++i) {
        r.SetAuxCode(i, codes[i]);
    }
    r.SetCatalogueId(3);
    r.SetRootNode(0x01020304);
    r.SetObjKind(1);
    r.SetHostAccept(1);

    EXPECT_EQ(Slice(r, 4, 4), (std::vector<std::uint8_t>{11, 0, 0, 0}));
    EXPECT_EQ(Slice(r, 8, 64), Field(Ascii("BRIMO 25mm 2400 x 1800"), 64));
    // DimX, DimY and DimZ at 76, 80 and 84: 1800, 600 and 2400 are the singles 0x44E10000,
    // 0x44160000 and 0x45160000.
    EXPECT_EQ(Slice(r, 76, 12), (std::vector<std::uint8_t>{0x00, 0x00, 0xE1, 0x44, 0x00, 0x00, 0x16,
                                                           0x44, 0x00, 0x00, 0x16, 0x45}));
    // Four 16-bit AuxCodes in a row from offset 92.
    EXPECT_EQ(Slice(r, 92, 8), (std::vector<std::uint8_t>{2, 0, 77, 0, 36, 0, 111, 0}));
    EXPECT_EQ(Slice(r, 108, 2), (std::vector<std::uint8_t>{3, 0}));
    // RootNode 0x01020304 stored low byte first.
    EXPECT_EQ(Slice(r, 112, 4), (std::vector<std::uint8_t>{4, 3, 2, 1}));
    // Offset 116 holds ObjKind and offset 240 HostAccept, both set to 1 above.
    EXPECT_EQ(Slice(r, 116, 4), (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(Slice(r, 240, 4), (std::vector<std::uint8_t>{1, 0, 0, 0}));
    EXPECT_EQ(r.AuxCode(1), 77);
    EXPECT_EQ(r.DimY(), 600.0f);
}

TEST(HostObjRecord, ArrayIndexesStayInsideTheirArrays) {
    HostObjRecord r;
    r.SetObjPrice(10.0f);
    r.SetHostAccept(1);
    // the element after each array would be the next field: ObjPrice, HostAccept
    EXPECT_THROW(r.AuxCode(4), std::out_of_range);
    EXPECT_THROW(r.SetAuxCode(4, 1), std::out_of_range);
    EXPECT_THROW(r.HostData(4), std::out_of_range);
    EXPECT_THROW(r.SetHostData(4, 0), std::out_of_range);
    // A four-byte read starting two bytes before the end would run past the record.
    EXPECT_THROW(r.GetLong(HostObjRecord::kSize - 2), std::out_of_range);
    // The refused writes left the neighbouring fields unchanged.
    EXPECT_EQ(r.ObjPrice(), 10.0f);
    EXPECT_EQ(r.HostAccept(), 1);
    // Index 3 is the last element of each four-element array.
    r.SetAuxCode(3, -2);
    r.SetHostData(3, 9);
    EXPECT_EQ(r.AuxCode(3), -2);
    EXPECT_EQ(r.HostData(3), 9);
}

TEST(HostObjRecord, FieldsNotWrittenKeepTheHostsBytes) {
    HostObjRecord::Bytes host{};
    for (std::size_t i = 0; i < host.size(); ++i) {
        // Since 7 and 256 share no factor, every one of the 244 bytes gets a different value, so
        // any stray write shows.
        host[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    HostObjRecord r(host);
    r.SetObjPrice(10.0f);
    r.SetObjTitle("x");
    for (std::size_t i = 0; i < host.size(); ++i) {
        // Only ObjPrice at 100 to 103 and the title at 8 to 71 may change; SetObjTitle rewrites
        // its whole field, padding included.
        bool written = (i >= 100 && i < 104) || (i >= 8 && i < 72);
        if (!written) {
            ASSERT_EQ(r.RawBytes()[i], host[i]) << "byte " << i;
        }
    }
    // Bytes 224 to 227 are read as a little-endian int32, giving 0x38312A23.
    EXPECT_EQ(r.HostData(0), 0x38312A23); // bytes 224..227: 35, 42, 49, 56
}

TEST(HostObjRecord, TextsEndAtTheirNulAndAlwaysKeepOne) {
    HostObjRecord r;
    r.SetEditFunc(std::string(40, 'E')); // longer than the field: cut to 31, then the NUL
    EXPECT_EQ(r.EditFunc(), std::string(31, 'E'));
    EXPECT_EQ(r.RawBytes()[HostObjRecord::kEditFunc + 31], 0);
    EXPECT_EQ(r.RawBytes()[HostObjRecord::kDelFunc], 0); // the next field untouched

    HostObjRecord::Bytes host{};
    std::fill(host.begin() + 8, host.begin() + 72, 'A'); // a title without NUL from the host
    // With no NUL the read stops at the field's end, so all 64 bytes come back.
    EXPECT_EQ(HostObjRecord(host).ObjTitle(), std::string(64, 'A'));

    r.SetObjTitle("Ωμέγα€"); // the euro sign is in code page 1253 (0x80)
    EXPECT_EQ(r.ObjTitle(), "Ωμέγα€");
    EXPECT_EQ(r.RawBytes()[8 + 5], 0x80);
    r.SetObjTitle("日本"); // characters outside the code page become "?"
    EXPECT_EQ(r.ObjTitle(), "??");
}

TEST(HostObjRecord, CopiesToAndFromAHostAddress) {
    HostObjRecord r;
    r.SetBufHandle(42);
    std::uint8_t area[244] = {};
    // CopyTo writes the whole record to the address, so the area must hold 244 bytes.
    r.CopyTo(area);
    EXPECT_EQ(area[216], 42);
    area[240] = 1;
    // FromAddress reads the 244 bytes back, so the HostAccept byte set at 240 in the raw area
    // shows up in the record.
    HostObjRecord back = HostObjRecord::FromAddress(area);
    EXPECT_EQ(back.HostAccept(), 1);
    EXPECT_EQ(back.BufHandle(), 42);
}

} // namespace
