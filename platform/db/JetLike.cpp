#include "JetLike.h"

#include <optional>

#include "platform/text/Utf8.h"

namespace {

// Result of reading a bracket set at pattern[start] (the "[").
struct SetMatch {
    bool matched = false;
    std::size_t end = 0; // position after the "]"
};

// Reads the set that begins at pattern[start] == '[' and tests c against it. No value when
// the set has no closing "]".
std::optional<SetMatch> MatchSet(const std::u32string& pattern, std::size_t start, char32_t c) {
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
        char32_t p = pattern[i];
        if (p == U']' && !first)
            return SetMatch{found != negate, i + 1};
        first = false;
        if (i + 2 < pattern.size() && pattern[i + 1] == U'-' && pattern[i + 2] != U']') {
            char32_t low = FoldCaseChar(p);
            char32_t high = FoldCaseChar(pattern[i + 2]);
            if ((folded >= low && folded <= high) || (c >= p && c <= pattern[i + 2]))
                found = true;
            i += 3;
            continue;
        }
        if (FoldCaseChar(p) == folded)
            found = true;
        ++i;
    }
    return std::nullopt;
}

class Matcher {
public:
    Matcher(std::u32string pattern, std::u32string text, char32_t escape)
        : pattern_(std::move(pattern)), text_(std::move(text)), escape_(escape) {}

    bool Match() { return MatchFrom(0, 0); }

private:
    bool MatchFrom(std::size_t p, std::size_t t) {
        while (p < pattern_.size()) {
            char32_t c = pattern_[p];
            if (escape_ != 0 && c == escape_ && p + 1 < pattern_.size()) {
                if (t >= text_.size() || FoldCaseChar(text_[t]) != FoldCaseChar(pattern_[p + 1]))
                    return false;
                p += 2;
                ++t;
                continue;
            }
            if (c == U'%') {
                while (p < pattern_.size() && pattern_[p] == U'%')
                    ++p;
                if (p == pattern_.size())
                    return true;
                for (std::size_t k = t; k <= text_.size(); ++k)
                    if (MatchFrom(p, k))
                        return true;
                return false;
            }
            if (t >= text_.size())
                return false;
            if (c == U'_') {
                ++p;
                ++t;
                continue;
            }
            if (c == U'[') {
                if (auto set = MatchSet(pattern_, p, text_[t])) {
                    if (!set->matched)
                        return false;
                    p = set->end;
                    ++t;
                    continue;
                }
            }
            if (FoldCaseChar(c) != FoldCaseChar(text_[t]))
                return false;
            ++p;
            ++t;
        }
        return t == text_.size();
    }

    std::u32string pattern_;
    std::u32string text_;
    char32_t escape_;
};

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
    // A leading "^" is an ordinary member in the original syntax but negation in ours: move it
    // to the end, where it is a member again.
    if (body[0] == U'^' && body.size() > 1)
        body = body.substr(1) + U"^";
    if (body == U"^" && !negate) {
        out.push_back(U'^');
        return close + 1;
    }
    out.push_back(U'[');
    if (negate)
        out.push_back(U'^');
    out += body;
    out.push_back(U']');
    return close + 1;
}

} // namespace

bool LikeMatch(std::string_view pattern, std::string_view text, char32_t escape) {
    Matcher matcher(Utf8ToCodePoints(pattern), Utf8ToCodePoints(text), escape);
    return matcher.Match();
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
