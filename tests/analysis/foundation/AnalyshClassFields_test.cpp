#include "analysis/foundation/AnalyshClass.h"
#include "analysis/foundation/AnalyshCollection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using analysis::AnalyshClass;
using analysis::AnalyshCollection;

namespace {

// Every field of an analysis line by its type and width, as the stored analysis keeps them. A
// field of another type does not compile into its table.
const std::uint8_t AnalyshClass::*const kUnsigned8[] = {
    &AnalyshClass::ctype, &AnalyshClass::status,        &AnalyshClass::TypeRedir,
    &AnalyshClass::qtype, &AnalyshClass::yl_omad_allow, &AnalyshClass::yl_omad_type,
};
const std::int16_t AnalyshClass::*const kSigned16[] = {
    &AnalyshClass::ClientSerial, &AnalyshClass::ca,
    &AnalyshClass::sc,           &AnalyshClass::gr,
    &AnalyshClass::sg,           &AnalyshClass::ass,
    &AnalyshClass::sa,           &AnalyshClass::Md,
    &AnalyshClass::CT,           &AnalyshClass::cl,
    &AnalyshClass::handle,       &AnalyshClass::handle_indication,
    &AnalyshClass::tk,           &AnalyshClass::yl_trop_kostol,
};
const std::int32_t AnalyshClass::*const kSigned32[] = {
    &AnalyshClass::Parent, &AnalyshClass::Creator,       &AnalyshClass::RECID,
    &AnalyshClass::fun_l,  &AnalyshClass::fun_w,         &AnalyshClass::fun_h,
    &AnalyshClass::fun_st, &AnalyshClass::fun_noofitems, &AnalyshClass::IDRedir,
    &AnalyshClass::yl_id,  &AnalyshClass::yl_promid,
};
const float AnalyshClass::*const kSingle[] = {
    &AnalyshClass::l,  &AnalyshClass::w,     &AnalyshClass::h,
    &AnalyshClass::st, &AnalyshClass::price, &AnalyshClass::x,
    &AnalyshClass::y,  &AnalyshClass::z,     &AnalyshClass::yl_omad_pros_mhkos,
};
const double AnalyshClass::*const kDouble[] = {
    &AnalyshClass::yl_omad_diast,
    &AnalyshClass::yl_timh,
};
const std::string AnalyshClass::*const kTexts[] = {
    &AnalyshClass::key,          &AnalyshClass::code,        &AnalyshClass::notes,
    &AnalyshClass::Name,         &AnalyshClass::descr,       &AnalyshClass::colfun1,
    &AnalyshClass::colfun2,      &AnalyshClass::colfun3,     &AnalyshClass::colfun4,
    &AnalyshClass::colfun5,      &AnalyshClass::TimhFun,     &AnalyshClass::prnfl,
    &AnalyshClass::yl_prom_name, &AnalyshClass::yl_per_prom,
};

// Every field of a record that nobody has written reads 0, empty or false, whether the record
// comes from the collection or stands alone.
TEST(AnalyshClassFields, ANewRecordIsBlankInEveryField) {
    AnalyshCollection list;
    const AnalyshClass alone;
    const AnalyshClass* const records[] = {list.Add().get(), list.Add("ΚΛΕΙΔΙ").get(), &alone};
    for (const AnalyshClass* record : records) {
        for (auto field : kUnsigned8)
            EXPECT_EQ(record->*field, 0);
        for (auto field : kSigned16)
            EXPECT_EQ(record->*field, 0);
        for (auto field : kSigned32)
            EXPECT_EQ(record->*field, 0);
        for (auto field : kSingle)
            EXPECT_EQ(record->*field, 0.0F);
        for (auto field : kDouble)
            EXPECT_EQ(record->*field, 0.0);
        for (auto field : kTexts)
            EXPECT_TRUE((record->*field).empty());
        for (int k = 1; k <= 5; ++k)
            EXPECT_TRUE(record->colhdr(k).empty() && record->colftr(k).empty());
        EXPECT_FALSE(record->show);
    }
    // The key a record is filed under is the collection's, not the record's field.
    EXPECT_TRUE(list.Item("κλειδι")->key.empty());
}

} // namespace
