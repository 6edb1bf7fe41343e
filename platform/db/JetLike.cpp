#include "platform/db/JetLike.h"

#include <optional>
#include <vector>

#include "platform/text/Utf8.h"

namespace morvi {

namespace {

// Result of reading a bracket set at pattern[start] (the "[").
struct SetMatch {
    bool matched = false;
    std::size_t end = 0; // position after the "]"
};

// The member of a set at pattern[i], taken as it is after the escape character; i moves past
// it.
char32_t SetMember(const std::u32string& pattern, std::size_t& i, char32_t escape) {
    if (escape != 0 && pattern[i] == escape && i + 1 < pattern.size())
        ++i;
    return pattern[i++];
}

// Reads the set that begins at pattern[start] == '[' and tests c against it. No value when
// the set has no closing "]".
std::optional<SetMatch> MatchSet(const std::u32string& pattern, std::size_t start, char32_t c,
                                 char32_t escape) {
    std::size_t i = start + 1;
    bool negate = false;
    if (i < pattern.size() && pattern[i] == U'^') {
        negate = true;
        ++i;
    }
    char32_t folded = FoldCaseChar(c);
    bool found = false;
    bool first = true;
    while (i < pattern.size()) {
        if (pattern[i] == U']' && !first)
            return SetMatch{found != negate, i + 1};
        first = false;
        char32_t low = SetMember(pattern, i, escape);
        if (i + 1 < pattern.size() && pattern[i] == U'-' && pattern[i + 1] != U']') {
            ++i;
            char32_t high = SetMember(pattern, i, escape);
            if ((folded >= FoldCaseChar(low) && folded <= FoldCaseChar(high)) ||
                (c >= low && c <= high))
                found = true;
            continue;
        }
        if (FoldCaseChar(low) == folded)
            found = true;
    }
    return std::nullopt;
}

// One element of a pattern: a run of any characters, or a test of exactly one character.
struct Token {
    enum Kind { AnyRun, AnyOne, Set, Literal } kind = Literal;
    char32_t literal = 0;
    std::size_t setStart = 0; // position of the "[" of a set in the pattern
};

std::vector<Token> Tokenize(const std::u32string& pattern, char32_t escape) {
    std::vector<Token> tokens;
    std::size_t p = 0;
    while (p < pattern.size()) {
        char32_t c = pattern[p];
        if (escape != 0 && c == escape && p + 1 < pattern.size()) {
            tokens.push_back({Token::Literal, pattern[p + 1], 0});
            p += 2;
        } else if (c == U'%') {
            if (tokens.empty() || tokens.back().kind != Token::AnyRun)
                tokens.push_back({Token::AnyRun, 0, 0});
            ++p;
        } else if (c == U'_') {
            tokens.push_back({Token::AnyOne, 0, 0});
            ++p;
        } else if (auto set = c == U'[' ? MatchSet(pattern, p, 0, escape) : std::nullopt) {
            tokens.push_back({Token::Set, 0, p});
            p = set->end;
        } else {
            tokens.push_back({Token::Literal, c, 0});
            ++p;
        }
    }
    return tokens;
}

bool MatchesOne(const Token& token, const std::u32string& pattern, char32_t c, char32_t escape) {
    switch (token.kind) {
    case Token::AnyOne:
        return true;
    case Token::Set:
        return MatchSet(pattern, token.setStart, c, escape)->matched;
    case Token::Literal:
        return FoldCaseChar(token.literal) == FoldCaseChar(c);
    case Token::AnyRun:
        break;
    }
    return false;
}

// Every token but a run takes exactly one character, so on a mismatch it is enough to let the
// last run take one character more (no deep backtracking).
bool MatchTokens(const std::vector<Token>& tokens, const std::u32string& pattern,
                 const std::u32string& text, char32_t escape) {
    std::size_t k = 0;
    std::size_t t = 0;
    std::size_t runToken = std::string::npos;
    std::size_t runText = 0;
    while (t < text.size()) {
        if (k < tokens.size() && tokens[k].kind == Token::AnyRun) {
            runToken = k++;
            runText = t;
        } else if (k < tokens.size() && MatchesOne(tokens[k], pattern, text[t], escape)) {
            ++k;
            ++t;
        } else if (runToken != std::string::npos) {
            k = runToken + 1;
            t = ++runText;
        } else {
            return false;
        }
    }
    while (k < tokens.size() && tokens[k].kind == Token::AnyRun)
        ++k;
    return k == tokens.size();
}

bool IsLikeSpecial(char32_t c) {
    return c == U'%' || c == U'_' || c == U'[' || c == U'\\';
}

// Copies the Jet set at jet[start] == '[' into out as a set of LikeMatch; returns the position
// after its "]", or no value when it is no set (no "]", or nothing inside).
std::optional<std::size_t> CopyJetSet(const std::u32string& jet, std::size_t start,
                                      std::u32string& out) {
    std::size_t close = jet.find(U']', start + 1);
    if (close == std::u32string::npos || close == start + 1)
        return std::nullopt;
    std::u32string body = jet.substr(start + 1, close - start - 1);
    bool negate = body[0] == U'!';
    if (negate)
        body.erase(0, 1);
    if (body.empty())
        return std::nullopt;
    out.push_back(U'[');
    if (negate)
        out.push_back(U'^');
    // Only "!" negates a set of the original syntax: a leading "^" is a member (or the low end
    // of a range, as in [^-a]) and is escaped, and so is a backslash.
    for (std::size_t k = 0; k < body.size(); ++k) {
        if (body[k] == U'\\' || (k == 0 && body[k] == U'^'))
            out.push_back(U'\\');
        out.push_back(body[k]);
    }
    out.push_back(U']');
    return close + 1;
}

} // namespace

bool LikeMatch(std::string_view pattern, std::string_view text, char32_t escape) {
    std::u32string points = Utf8ToCodePoints(pattern);
    return MatchTokens(Tokenize(points, escape), points, Utf8ToCodePoints(text), escape);
}

std::string JetPatternToLike(std::string_view jetPattern) {
    std::u32string jet = Utf8ToCodePoints(jetPattern);
    std::u32string out;
    std::size_t i = 0;
    while (i < jet.size()) {
        char32_t c = jet[i];
        if (c == U'*') {
            out.push_back(U'%');
        } else if (c == U'?') {
            out.push_back(U'_');
        } else if (c == U'#') {
            out += U"[0-9]";
        } else if (c == U'[') {
            if (auto next = CopyJetSet(jet, i, out)) {
                i = *next;
                continue;
            }
            out += U"\\[";
        } else if (IsLikeSpecial(c)) {
            out.push_back(U'\\');
            out.push_back(c);
        } else {
            out.push_back(c);
        }
        ++i;
    }
    return CodePointsToUtf8(out);
}

std::string LikeLiteral(std::string_view text) {
    std::u32string points = Utf8ToCodePoints(text);
    std::u32string out;
    out.reserve(points.size());
    for (char32_t c : points) {
        if (IsLikeSpecial(c))
            out.push_back(U'\\');
        out.push_back(c);
    }
    return CodePointsToUtf8(out);
}

} // namespace morvi
