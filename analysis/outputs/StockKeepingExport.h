#pragma once
// The stock-keeping file "dexp.txt" in the current folder (the output chooser's button Command1,
// edition "ZOR_FACT"): one line per row of the print table whose code is usable, priced from the
// firm's tables ZOR_LOGIST (unit price, quantity factor) and ZOR_LOGIST1 (storage place, unit of
// measure) of the open catalogue database.
//
// A row without a usable code is reported (M1, M2) and gets no line. A missing unit price,
// storage place or unit is reported (M3, M4, M5) and the line is written with the unit price
// 0, an empty storage place or the unit "0". Where a code has several storage places or units,
// the user picks one in StockValueChooser; closing it without a choice counts as no value.
// Every row starts with the quantity factor 0: a code without a ZOR_LOGIST row never takes the
// factor of the row before it.
//
// The file is written whole at the end (appended to, emptied or made new as the user answered),
// so a failure leaves the earlier file as it was; the failure is shown in one message.
#include <string>

namespace analysis {

inline constexpr const char* kStockFileName = "dexp.txt";

// The messages, for a trimmed code and the row's description.
std::string StockMessageM1(const std::string& description);
std::string StockMessageM2();
std::string StockMessageM3(const std::string& code, const std::string& description);
std::string StockMessageM4(const std::string& code, const std::string& description);
std::string StockMessageM5(const std::string& code, const std::string& description);

void StockKeepingExport();

} // namespace analysis
