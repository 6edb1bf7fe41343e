#pragma once
// The station file "StationID.ini" in the current folder, read by the stock-keeping export of
// edition "ZOR_FACT": three items in list form (separated by commas or line ends; an item in
// double quotes may hold commas and keeps its blanks; an unquoted item loses its leading
// blanks). Item 1 is any text, item 2 is not used, item 3 is the station code.
#include <string>
#include <string_view>
#include <vector>

namespace analysis {

inline constexpr const char* kStationIdFileName = "StationID.ini";

// Module state, kept for the library's life; empty when the library loads. The plug-in's root
// (analysis/plugin/AnalysisPlugin.h) holds it; the library's own serves while none is installed.
struct StationIdState {
    std::string Item1;
    std::string StationCode;
};
StationIdState& StationId();
// Installs a record (not owned); nullptr goes back to the library's own.
void InstallStationId(StationIdState* state);
void ResetStationId();

// The first `count` items of a text in list form; missing items are empty.
std::vector<std::string> ReadListItems(std::string_view text, std::size_t count);

// Reads the station file when item 1 is still blank and the file exists; once item 1 has been
// read as a non-blank text the file is not read again.
void ReadStationIdFile();

} // namespace analysis
