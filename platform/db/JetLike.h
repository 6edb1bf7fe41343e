#pragma once
// Text matching of the database layer, which ignores letter case as the original engine did,
// Greek included (FoldCaseChar of platform/text/Utf8.h).
//
// Every connection of this layer replaces SQLite's like() with LikeMatch, so "X LIKE ?" in a
// statement follows these rules:
//   %        any run of characters (also none)
//   _        exactly one character
//   [abc]    one character of the set; ranges "a-z"; "[^...]" any character not in the set;
//            a "[" without a closing "]" is an ordinary character
//   \        the escape character: the next character is taken as it is ("\%" a percent sign),
//            inside a set too ("[\^a]" the set of "^" and "a", "[\]]" a closing bracket).
//            "ESCAPE 'c'" in the statement names another one.
// Letters compare without regard to case, in ranges too.
#include <string>
#include <string_view>

namespace morvi {

// Whether text matches a pattern of the rules above. escape 0 means no escape character.
bool LikeMatch(std::string_view pattern, std::string_view text, char32_t escape = U'\\');

// The pattern above that means what a pattern of the original engine meant:
//   *  any run        ?  one character     #  one digit
//   [abc], [a-z], [!a-z]  a set, its ranges and its negation ("[*]" a literal star; "^" is
//                         a member like any other: [^^] is the set of "^" alone)
// and every other character literally: a "%", "_", "\" or "^" typed by a user stays itself.
// Bind the result as a parameter:  "... WHERE TOBJ_CODE LIKE ?", {JetPatternToLike(filter + "*")}.
std::string JetPatternToLike(std::string_view jetPattern);

// A pattern that matches exactly the given text (every special character escaped), for a
// literal text that a pattern is built around: LikeLiteral(uid) + "%".
std::string LikeLiteral(std::string_view text);

} // namespace morvi
