/*
 * Overwrites occurrences of a text with another, code point by code point, keeping the text's
 * length.
 */
#include "analysis/foundation/ReplaceInPlace.h"

#include "platform/text/Utf8.h"

namespace analysis {

using morvi::CodePointsToUtf8;
using morvi::Utf8ToCodePoints;

std::string ReplaceInPlace(std::string& text, std::string_view find, std::string_view replacement) {
    // Nothing to find, or nothing to write: overwriting no character would find the same
    // occurrence again for ever.
    if (find.empty() || replacement.empty()) {
        return text;
    }
    // The work is done on code points, not bytes, so an overwrite never splits a multi-byte UTF-8
    // character.
    std::u32string chars = Utf8ToCodePoints(text);
    const std::u32string what = Utf8ToCodePoints(find);
    const std::u32string with = Utf8ToCodePoints(replacement);
    std::size_t start = 0;
    bool changed = false;
    for (;;) {
        const std::size_t at = chars.find(what, start);
        if (at == std::u32string::npos) {
            break;
        }
        std::size_t written = 0;
        // Writing stops at the text's end. For example, find "ab" with replacement "123" in
        // "xyzab" writes "12" at 3, giving "xyz12", and the search ends.
        for (; written < with.size() && at + written < chars.size(); ++written) {
            chars[at + written] = with[written];
        }
        changed = true;
        // The search resumes after the written replacement, so a replacement longer than the match
        // can cover the next occurrence.
        start = at + with.size();
        if (start >= chars.size()) {
            break;
        }
    }
    // An unchanged text keeps its original bytes.
    if (changed) {
        text = CodePointsToUtf8(chars);
    }
    return text;
}

} // namespace analysis
