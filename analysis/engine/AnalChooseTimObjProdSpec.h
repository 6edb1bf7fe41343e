#pragma once
// The production specification of a catalogue object just appended to the work list
// (AnalAddItemFromRec.h): the specification of the item being processed (its parent) when the
// object's specifications hold it; else as ProdSpecChoice.h settles it, with the object's
// remembered answers kept for this order only, under a key that holds no id of the object (so
// every catalogue object asked for the same codes within one order gets the same answer).
#include <cstdint>

namespace morvi {
class Recordset;
} // namespace morvi

namespace analysis {

// `rows` positioned on the object's TIMOBJ row (left there). The three outputs are the
// specification to give the object. Answers -1 when the parent's codes stand, 0 when they were
// settled otherwise, kAnalStop (outputs the parent's codes) when the question was stopped.
std::int16_t AnalChooseTimObjProdSpec(const morvi::Recordset& rows, std::int16_t& Md,
                                      std::int16_t& CT, std::int16_t& cl);

} // namespace analysis
