#pragma once
// One value of a database field or of a bound statement parameter: Null, a whole number, a
// floating number or a text (UTF-8). Null is kept apart from the empty text.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace morvi {

enum class DbType { Null, Long, Double, Text };

class DbValue {
public:
    DbValue() = default; // Null
    // Implicit on purpose, so that parameters read as a list: db.Execute(sql, {id, name}).
    // cppcheck-suppress noExplicitConstructor
    DbValue(int v) : value_(static_cast<std::int64_t>(v)) {}
    // cppcheck-suppress noExplicitConstructor
    DbValue(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    // cppcheck-suppress noExplicitConstructor
    DbValue(long v) : value_(static_cast<std::int64_t>(v)) {}
    // cppcheck-suppress noExplicitConstructor
    DbValue(long long v) : value_(static_cast<std::int64_t>(v)) {}
    // cppcheck-suppress noExplicitConstructor
    DbValue(double v) : value_(v) {}
    // A single-precision value goes in through its shortest decimal text (see FromSingle).
    // cppcheck-suppress noExplicitConstructor
    DbValue(float v);
    // cppcheck-suppress noExplicitConstructor
    DbValue(const char* text) : value_(std::string(text ? text : "")) {}
    // cppcheck-suppress noExplicitConstructor
    DbValue(std::string text) : value_(std::move(text)) {}
    // cppcheck-suppress noExplicitConstructor
    DbValue(std::string_view text) : value_(std::string(text)) {}

    static DbValue Null() { return DbValue(); }
    static DbValue FromLong(std::int64_t v) { return DbValue(static_cast<long long>(v)); }
    static DbValue FromDouble(double v) { return DbValue(v); }
    // The double whose shortest text is that of the float: 1.8f gives 1.8, never
    // 1.7999999523162842, so a size stored from a Single matches the same Single exactly.
    static DbValue FromSingle(float v);
    static DbValue FromText(std::string text) { return DbValue(std::move(text)); }

    DbType Type() const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }

    // Null gives "". A whole number gives its digits; a floating number its text with up to
    // 15 significant digits and "." as decimal separator (1.8, 0.3, 1250, 1E+20), as
    // DoubleTextDot of platform/numbers writes it.
    std::string AsText() const;
    // Null gives 0. A text is read as a number by ReadNumber of platform/numbers: "," read as
    // ".", the leading number taken, 0 when there is none ("12,5 cm" gives 12.5).
    double AsDouble() const;
    float AsSingle() const { return static_cast<float>(AsDouble()); }
    // Null gives 0. A floating number (or a text read as one) is rounded to the nearest whole
    // number, halves to even, as the platform's conversions did; out of range gives 0.
    std::int64_t AsLong() const;
    // Null and 0 give false; any other number true; a text "True" (any case) true, else a
    // text is read as a number.
    bool AsBool() const;

    // Same kind and same value (two Nulls are equal here, unlike in SQL).
    bool operator==(const DbValue& other) const = default;

private:
    std::variant<std::monostate, std::int64_t, double, std::string> value_;
};

using DbParams = std::vector<DbValue>;

} // namespace morvi
