#pragma once
// An analysis stored in the solution: the object's transfer buffer holds a head (signature,
// catalogue, profit percentage, line count) and every line of the work list, as typed values
// of the value stream. The total travels in the record's ObjPrice, not in the buffer.
//
// The writer cuts a text longer than a stream holds (with the message "Error: IO_STRING too
// big"), so that every buffer it makes reads back; a buffer whose writing fails is never
// handed out. The readers never take half a buffer: a damaged or foreign one is refused and
// leaves the work list, the profit percentage and the catalogue record as they were.
#include <cstdint>

#include "common/CatalogueInfo.h"

namespace analysis {

inline constexpr const char* kAnalysisSignature = "VORD_ZORV2.00.000";
// The older version: no catalogue in the head; its catalogue is the default of older data.
inline constexpr const char* kAnalysisSignatureV1 = "VORD_ZORV1.00.000";
// Size of a new analysis buffer; the bridge grows it when an analysis needs more.
inline constexpr std::int32_t kAnalysisBufferSize = 5000000;

// Makes a new buffer the current one and writes the current analysis into it. True: the
// buffer holds the whole analysis and TransBufferPos is its length; the caller hands it to the
// host and frees it. False: the message has been shown, the buffer is freed and TransBufferHandle
// is 0; nothing may be stored. The message names its reason: a number the stored analysis cannot
// hold (a profit percentage outside its Integer), else that the analysis did not fit its area.
bool CreateAnalysisBuffer();

// Writes the head (from CurrentCatalogue and ProfitPercent) and every line of the work list into
// the current buffer from position 0. False when a value could not be written (nothing is
// written for a profit percentage that the head's Integer cannot hold).
bool WriteAnalysisBuffer();

// Reads the head of the current buffer (TransBufferHandle, set by the caller) from position 0
// into the record: for version 2 its name, version, unique id and currency (other fields kept);
// for version 1 the default catalogue of older data. Answers whether the head was read: an
// unknown signature, a head that ends early or a version-1 head without its default catalogue
// answers false and leaves the record as it was. The position stands after the head.
bool ReadAnalysisBufferHeader(morvi::CatalogueInfo& record);

// Reads the whole current buffer: BufferCatalogue gets the head, ProfitPercent the stored
// percentage, the work list the stored lines (ClientSerial 1, key empty, x, y, z 0), and
// CurrentClientSerial becomes 1. A buffer that cannot be read whole, or that holds an infinite
// or not-a-number Single or Double (which no writer stores): message (kTransDamagedMessage,
// followed by the line and the value when a value is the fault), false, and all of these stay
// as they were.
bool ReadAnalysisBuffer();

// Reads the stored analysis of CurrentObjRecord (its BufHandle) into the work list and sets
// AnalysisTotal to the record's ObjPrice. False (AnalysisTotal unchanged) when it cannot be read,
// or when the record's ObjPrice is infinite or not a number (kTransDamagedMessage naming it; the
// buffer is not read then).
bool LoadAnalysisFromHostObj();

} // namespace analysis
