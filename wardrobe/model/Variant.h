#pragma once
// A value of variable type: empty, a number of one of the kinds the stream and the factories use
// (Integer, Long, Single, Double) or a text. It keeps its kind on copy. Where a number is needed
// a text counts as the number it spells (0 when it spells none) and empty as 0.
//
// Two values are equal when both are texts and the texts are equal, or otherwise when the
// numbers they stand for are equal: Integer 5, Single 5.0 and the text "5" are all equal to 5.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace wardrobe {

class Variant {
public:
    enum class Kind { Empty, Integer, Long, Single, Double, Text };

    // Numbers and texts convert to a value implicitly, as they are stored into one.
    Variant() = default;
    // cppcheck-suppress noExplicitConstructor
    Variant(int value); // an Integer when it fits 16 bits, else a Long
    // cppcheck-suppress noExplicitConstructor
    Variant(std::int16_t value) : value_(value) {}
    // cppcheck-suppress noExplicitConstructor
    Variant(float value) : value_(value) {}
    // cppcheck-suppress noExplicitConstructor
    Variant(double value) : value_(value) {}
    // cppcheck-suppress noExplicitConstructor
    Variant(const char* text) : value_(std::string(text)) {}
    // cppcheck-suppress noExplicitConstructor
    Variant(std::string text) : value_(std::move(text)) {}

    static Variant Long(std::int32_t value) {
        Variant v;
        v.value_ = value;
        return v;
    }

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    bool IsEmpty() const { return GetKind() == Kind::Empty; }
    bool IsText() const { return GetKind() == Kind::Text; }

    // The number it stands for: empty 0, a text the number it spells or 0.
    double Number() const;
    // The number it stands for; nothing for a text that spells no number.
    std::optional<double> SpelledNumber() const;
    // The text it holds; "" for any other kind.
    const std::string& Text() const;
    // How it reads in a listing: the text, the number with "." as decimal point, "" when empty.
    std::string Display() const;

    friend bool operator==(const Variant& a, const Variant& b);

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, float, double, std::string> value_;
};

} // namespace wardrobe
