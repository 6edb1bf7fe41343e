/*
 * Implements the conversions of Variant: which kind an int becomes, the number and the text each
 * kind stands for, how a value reads in a listing, and equality, which compares two texts as texts
 * and everything else by number.
 */
#include "wardrobe/model/Variant.h"

#include <limits>

#include "platform/numbers/NumberText.h"

namespace wardrobe {

using morvi::DoubleTextDot;
using morvi::SingleTextDot;

namespace {

const std::string kNoText;

} // namespace

// For example, 40000 does not fit 16 bits and is stored as a Long, while -5 is stored as an
// Integer.
Variant::Variant(int value) {
    if (value >= std::numeric_limits<std::int16_t>::min() &&
        value <= std::numeric_limits<std::int16_t>::max()) {
        value_ = static_cast<std::int16_t>(value);
    } else {
        value_ = static_cast<std::int32_t>(value);
    }
}

std::optional<double> Variant::SpelledNumber() const {
    switch (GetKind()) {
    case Kind::Empty:
        return 0.0;
    case Kind::Integer:
        return std::get<std::int16_t>(value_);
    case Kind::Long:
        return std::get<std::int32_t>(value_);
    case Kind::Single:
        return std::get<float>(value_);
    case Kind::Double:
        return std::get<double>(value_);
    case Kind::Text:
        // Only a text can give nothing here; Number turns that into 0.
        return morvi::SpelledNumber(std::get<std::string>(value_));
    }
    return 0.0;
}

double Variant::Number() const {
    return SpelledNumber().value_or(0.0);
}

const std::string& Variant::Text() const {
    return IsText() ? std::get<std::string>(value_) : kNoText;
}

std::string Variant::Display() const {
    switch (GetKind()) {
    case Kind::Empty:
        return "";
    case Kind::Text:
        return Text();
    case Kind::Single:
        return SingleTextDot(std::get<float>(value_));
    default:
        // Integer, Long and Double all go through Number and are shown as a double.
        return DoubleTextDot(Number());
    }
}

bool operator==(const Variant& a, const Variant& b) {
    // Only two texts compare as texts. A text against a number compares by the number it spells,
    // so "abc" equals 0 and an empty value.
    if (a.IsText() && b.IsText()) {
        return a.Text() == b.Text();
    }
    return a.Number() == b.Number();
}

} // namespace wardrobe
