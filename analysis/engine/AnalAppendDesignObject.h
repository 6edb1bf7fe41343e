#pragma once
// What every object source gives each design object it appends to the work list: its position
// (AnalItemCount) as its Creator, client serial 1, RECID 1, kind code 1 and the print flags of
// a design object (53 "0"). The source fills the rest.
#include <memory>

namespace analysis {

class AnalyshClass;

std::shared_ptr<AnalyshClass> AnalAppendDesignObject();

} // namespace analysis
