/*
 * Reads the station file into a StationIdState: either the record the plug-in installed or the
 * library's own static one. ReadListItems splits list-form text into a fixed number of items, and
 * SkipSeparator moves past the comma or line end after each item. ReadStationIdFile reads the file
 * only while item 1 is blank, then keeps items 1 and 3.
 */
#include "analysis/outputs/StationIdFile.h"

#include "analysis/foundation/FileExists.h"
#include "platform/paths/WindowsPath.h"
#include "platform/text/CodePage.h"
#include "platform/text/Utf8.h"

#include <fstream>
#include <sstream>

namespace analysis {

using morvi::Cp1253ToUtf8;
using morvi::ToLocalPath;
using morvi::Trim;

namespace {

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Past the separator after an item: one comma, or one line end (CR LF counting as one).
std::size_t SkipSeparator(std::string_view text, std::size_t at) {
    // Blanks after an item are skipped first. A lone CR or a lone LF counts as a line end, just as
    // CR LF does.
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    if (at < text.size() && text[at] == ',')
        return at + 1;
    if (at < text.size() && text[at] == '\r')
        ++at;
    if (at < text.size() && text[at] == '\n')
        ++at;
    return at;
}

// A function-local static keeps the installed pointer for the library's life; StationId uses it
// when set and the own record otherwise.
StationIdState*& InstalledStationId() {
    static StationIdState* installed = nullptr;
    return installed;
}

} // namespace

StationIdState& StationId() {
    static StationIdState own;
    return InstalledStationId() != nullptr ? *InstalledStationId() : own;
}

void InstallStationId(StationIdState* state) {
    InstalledStationId() = state;
}

// This clears whichever record is current, so an installed record is emptied, not detached.
void ResetStationId() {
    StationId() = StationIdState{};
}

// Always gives exactly `count` items: past the end of the text each loop adds an empty item. An
// unquoted item keeps its trailing blanks (" ab ,c" gives "ab " and "c"). For a quoted item, any
// text between the closing quote and the separator is dropped ("\"A, B\" x,C" gives "A, B" and
// "C"). An unclosed quote takes the rest of the text.
std::vector<std::string> ReadListItems(std::string_view text, std::size_t count) {
    std::vector<std::string> items;
    std::size_t at = 0;
    while (items.size() < count) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        if (at < text.size() && text[at] == '"') {
            const std::size_t close = text.find('"', at + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            items.emplace_back(text.substr(at + 1, end - at - 1));
            at = close == std::string_view::npos ? text.size() : close + 1;
            while (at < text.size() && text[at] != ',' && !IsLineEnd(text[at]))
                ++at;
        } else {
            const std::size_t start = at;
            while (at < text.size() && text[at] != ',' && !IsLineEnd(text[at]))
                ++at;
            items.emplace_back(text.substr(start, at - start));
        }
        at = SkipSeparator(text, at);
    }
    return items;
}

void ReadStationIdFile() {
    StationIdState& state = StationId();
    // Only a trimmed-blank item 1 lets the file be read again, so a file whose item 1 is blank is
    // reread on every call.
    if (!Trim(state.Item1).empty() || !FileExists(kStationIdFileName))
        return;
    std::ifstream in(ToLocalPath(kStationIdFileName), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // The file's bytes are taken as code page 1253 and converted to UTF-8. Three items are always
    // returned, so indexes 0 and 2 exist even for a short file; item 2 is not used.
    const std::vector<std::string> items = ReadListItems(Cp1253ToUtf8(bytes.str()), 3);
    state.Item1 = items[0];
    state.StationCode = items[2];
}

} // namespace analysis
