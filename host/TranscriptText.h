#pragma once
// A text as the stand-in host's transcript shows it, on the one line of its step, answer or
// message: no control character of the text reaches the output.
//
// A line break (CR, LF, CR LF, NEL, or the line and paragraph separators) is shown as " ⏎ ",
// a mark no text of the system holds, and one for every form of break: the boxes break their
// lines with CR, files with LF or CR LF, and a written-out "\r" or "\n" could not be told from
// the backslashes of a path ("C:\new\list.txt"). Any other control character is shown as its
// picture from the Control Pictures block (a tab as "␉", escape as "␛", delete as "␡"), and
// one of the C1 set, which has no picture, as its code written out ("<U+009B>"). Everything
// else, bytes that are no UTF-8 included, is kept as it is.
#include <string>
#include <string_view>

namespace host {

inline constexpr std::string_view kLineBreakMark = " ⏎ ";

std::string TranscriptText(std::string_view text);

} // namespace host
