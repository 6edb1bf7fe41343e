/*
 * Implements DbValue's conversions. A Single is stored as the double of its shortest decimal text.
 * Each As... reader turns whatever kind is held into the kind asked for, with Null giving zero,
 * false or "".
 */
#include "platform/db/DbValue.h"

#include <charconv>
#include <cmath>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

namespace morvi {

namespace {

// Shortest text that reads back as the same float, "." as separator.
std::string ShortestSingleText(float v) {
    char buf[64];
    // With no format or precision, to_chars writes the shortest text that reads back as the same
    // float; 64 bytes is more than any float needs.
    auto result = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, result.ptr);
}

} // namespace

DbValue::DbValue(float v) : DbValue(FromSingle(v)) {}

DbValue DbValue::FromSingle(float v) {
    if (!std::isfinite(v))
        return DbValue(static_cast<double>(v));
    // For example, 1.8f is written as "1.8" and read back as the double 1.8, not
    // 1.7999999523162842.
    std::string text = ShortestSingleText(v);
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return DbValue(value);
}

DbType DbValue::Type() const {
    // The indexes follow the order of the variant: 0 monostate, 1 int64, 2 double, 3 string.
    switch (value_.index()) {
    case 1:
        return DbType::Long;
    case 2:
        return DbType::Double;
    case 3:
        return DbType::Text;
    default:
        return DbType::Null;
    }
}

std::string DbValue::AsText() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_))
        return std::to_string(*v);
    if (const auto* v = std::get_if<double>(&value_))
        return DoubleTextDot(*v);
    if (const auto* v = std::get_if<std::string>(&value_))
        return *v;
    return std::string();
}

double DbValue::AsDouble() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_))
        return static_cast<double>(*v);
    if (const auto* v = std::get_if<double>(&value_))
        return *v;
    if (const auto* v = std::get_if<std::string>(&value_))
        return ReadNumber(*v);
    return 0.0;
}

std::int64_t DbValue::AsLong() const {
    if (const auto* v = std::get_if<std::int64_t>(&value_))
        return *v;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The text "12,5" reads as 12.5
    // and gives 12.
    double d = RoundHalfEven(AsDouble());
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Converting a double outside the int64 range is undefined in C++, so such values, NaN and
    // infinities give 0.
    if (!std::isfinite(d) || d >= limit || d < -limit)
        return 0;
    return static_cast<std::int64_t>(d);
}

bool DbValue::AsBool() const {
    if (const auto* v = std::get_if<std::string>(&value_)) {
        // " TRUE " matches after trimming. "False" is no number, so it reads as 0 and gives false.
        if (EqualsNoCase(Trim(*v), "True"))
            return true;
    }
    return AsDouble() != 0.0;
}

} // namespace morvi
