#pragma once
// The print-database source: one design object per row of TimObjs, the parts that the wardrobe
// plug-in exported there (sizes already in centimetres, the real sizes read as texts, the
// quantity NoofItems).
#include <memory>

#include "analysis/foundation/AnalyshClass.h"
#include "platform/db/Recordset.h"

namespace analysis {

// The codes that a TimObj row of the solution and a TimObjs row of the print database name alike:
// the six classes (TOBJ_CA to TOBJ_SA), model, type and colour (ID_SMD_MD, ID_SMD_CT, ID_SMD_CL).
void ReadObjectCodes(const morvi::Recordset& row, AnalyshClass& design);

// Appends the design object of one TimObjs row.
std::shared_ptr<AnalyshClass> AppendPrintDbObject(const morvi::Recordset& row);

// Appends every row of TimObjs, in order. A print database or table that cannot be read gives
// one message and appends nothing. Answers whether the rows were read.
bool AddObjectsFromPrnDB();

} // namespace analysis
