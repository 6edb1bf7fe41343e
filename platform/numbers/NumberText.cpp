/*
 * Turns numbers into texts and back, and rounds them. Every writer goes through PlainText, which
 * formats with std::to_chars in general form at 7 or 15 significant digits with a "." point.
 * WithSeparator then swaps that point for the separator DecimalSeparator reads from the registry,
 * which stays cached in one shared instance until ResetNumberSettings clears it. ReadNumber has
 * LeadingNumber rewrite the text into a form std::from_chars accepts and hands overflow to
 * OutOfRangeNumber, while SpelledNumber demands that the whole text is a number. The rounding
 * helpers work on the shortest fixed decimal text of a value, so halves are judged as the number
 * is written, not on its binary value.
 */
#include "platform/numbers/NumberText.h"

#include "platform/registry/Registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace morvi {

namespace {

// The cached separator; `read` marks whether the registry has been consulted since start or since
// the last reset.
struct NumberSettings {
    bool read = false;
    std::string decimalSeparator;
};

// One instance for the whole process, made on the first call; DecimalSeparator fills it lazily and
// ResetNumberSettings assigns a fresh one over it.
NumberSettings& Settings() {
    static NumberSettings settings;
    return settings;
}

std::string ReadDecimalSeparator() {
    RegKey key = 0;
    std::string value;
    // A key that cannot be opened and a value that is missing or unreadable both leave `value`
    // empty, which then falls back to ",".
    if (RegOpenKey(RegHive::CurrentUser, "Control Panel\\International", key)) {
        if (RegQueryString(key, "sDecimal", value) != RegRead::Ok)
            value.clear();
        RegCloseKey(key);
    }
    return value.empty() ? std::string(",") : value;
}

// The text with at most `digits` significant digits and "." as the point.
std::string PlainText(double value, int digits) {
    // Testing value == 0 also catches -0.0, so no "-0" is ever written.
    if (!std::isfinite(value) || value == 0)
        return "0";
    char buffer[64];
    // General format with a precision chooses fixed or exponent form by the exponent and drops
    // trailing zeros: 1e16 at 15 digits gives "1e+16", 0.0001 gives "0.0001" and 0.00001 gives
    // "1e-05".
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    // The only letter this text can hold is the exponent's 'e', so every 'e' becomes 'E'.
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// Only the first "." is replaced; PlainText writes at most one, and the separator may be longer
// than one character.
std::string WithSeparator(std::string text, std::string_view separator) {
    std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

bool IsSkippedBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The characters of the leading number, blanks dropped and "," read as "."; empty when the
// text does not begin with a number.
std::string LeadingNumber(std::string_view text) {
    // The result is shaped for std::from_chars: a '+' is dropped, any ',' becomes '.', and blanks
    // are skipped before the sign and after each mantissa character, so " - 1 2,5x" gives "-12.5".
    std::string number;
    std::size_t i = 0;
    auto skipBlanks = [&] {
        while (i < text.size() && IsSkippedBlank(text[i]))
            ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        if (text[i] == '-')
            number += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        char c = text[i];
        if (IsDigit(c)) {
            number += c;
            digits = true;
        } else if ((c == '.' || c == ',') && !point) {
            number += '.';
            point = true;
        } else {
            break;
        }
    }
    // A sign or point without a digit ("-", "+.") is no number; ReadNumber reads the empty result
    // as 0.
    if (!digits)
        return {};
    // The exponent is appended only when at least one digit follows the E and its optional sign,
    // so "2E" and "2E+" read 2; blanks may also separate these characters.
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        std::string exponent = "e";
        std::size_t j = i + 1;
        auto skip = [&] {
            while (j < text.size() && IsSkippedBlank(text[j]))
                ++j;
        };
        skip();
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            exponent += text[j++];
        bool exponentDigits = false;
        for (skip(); j < text.size() && IsDigit(text[j]); ++j, skip()) {
            exponent += text[j];
            exponentDigits = true;
        }
        if (exponentDigits)
            number += exponent;
    }
    return number;
}

// A number beyond the range of a double read from its text: the texts written for the largest
// doubles (which round above the largest double) read as the largest double, smaller ones as
// their nearest double; anything larger reads 0.
double OutOfRangeNumber(const std::string& number) {
    // The largest magnitude that a 15-digit number text stands for: the largest double's text.
    static const long double largestText = std::strtold("1.79769313486232e308", nullptr);
    // strtold reads with the range of long double, so where that range is wider than a double's, a
    // text just above the largest double stays finite and can be compared.
    long double wide = std::strtold(number.c_str(), nullptr);
    // Infinite or beyond the largest 15-digit text: "2E308" reads 0.
    if (!std::isfinite(wide) || std::fabs(wide) > largestText)
        return 0;
    // Between the largest double and its 15-digit text, such as "1.79769313486232E+308": clamped
    // to the largest double with the sign kept.
    if (std::fabs(wide) > std::numeric_limits<double>::max())
        return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(wide));
    return static_cast<double>(wide);
}

// Adds one to the decimal digits (no sign, maybe a point), carrying: "1.299" -> "1.300".
std::string AddOneUnit(std::string digits) {
    // Walks from the last digit to the first, passing the point: a 9 becomes 0 and carries on, any
    // other digit goes up by one and ends the walk; when every digit was 9 a "1" is prefixed, so
    // "9.99" gives "10.00".
    for (std::size_t k = digits.size(); k-- > 0;) {
        if (digits[k] == '.')
            continue;
        if (digits[k] != '9') {
            ++digits[k];
            return digits;
        }
        digits[k] = '0';
    }
    return "1" + digits;
}

// Rounds first and checks bounds after: for int16 32767.4 gives 32767, but 32767.5 rounds half to
// even to 32768 and gives nothing. Infinities round to themselves and fail the bound checks.
template <typename Integer> std::optional<Integer> ToInteger(double value) {
    double rounded = RoundHalfEven(value);
    if (std::isnan(rounded) || rounded < static_cast<double>(std::numeric_limits<Integer>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Integer>::max()))
        return std::nullopt;
    return static_cast<Integer>(rounded);
}

} // namespace

// The registry is read only on the first call after start or after ResetNumberSettings.
const std::string& DecimalSeparator() {
    NumberSettings& settings = Settings();
    if (!settings.read) {
        settings.decimalSeparator = ReadDecimalSeparator();
        settings.read = true;
    }
    return settings.decimalSeparator;
}

void ResetNumberSettings() {
    Settings() = NumberSettings();
}

// The float widens to double exactly, and 7 significant digits give its shortest decimal back:
// 0.3F, stored as 0.30000001..., formats as "0.3000000", trimmed to "0.3".
std::string SingleText(float value) {
    return WithSeparator(PlainText(value, 7), DecimalSeparator());
}

std::string DoubleText(double value) {
    return WithSeparator(PlainText(value, 15), DecimalSeparator());
}

std::string SingleTextDot(float value) {
    return PlainText(value, 7);
}

std::string DoubleTextDot(double value) {
    return PlainText(value, 15);
}

double ReadNumber(std::string_view text) {
    std::string number = LeadingNumber(text);
    double value = 0;
    // A text from_chars cannot read at all, including the empty text LeadingNumber gives for no
    // number, reads 0.
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        value = OutOfRangeNumber(number);
    else if (result.ec != std::errc())
        return 0;
    return value == 0 ? 0 : value; // never -0
}

std::optional<double> SpelledNumber(std::string_view text) {
    // Only spaces are trimmed here, not tabs or line ends as in ReadNumber; a text of spaces alone
    // is the number 0.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return 0.0;
    }
    std::string number(text.substr(first, text.find_last_not_of(' ') - first + 1));
    std::replace(number.begin(), number.end(), ',', '.');
    const char* begin = number.data();
    const char* end = number.data() + number.size();
    // Spelled with digits: one sign, then a digit or the point ("inf", "nan" and "+-5" are no
    // numbers).
    const char* digits = *begin == '+' || *begin == '-' ? begin + 1 : begin;
    const bool spelled = digits != end && (IsDigit(*digits) || *digits == '.');
    // from_chars accepts a leading '-' but not '+', so the '+' is stepped over once `spelled` has
    // confirmed a digit or point follows it.
    if (*begin == '+') {
        ++begin;
    }
    double value = 0;
    auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::general);
    // `stop != end` refuses trailing text such as "12abc" or "1 2"; `spelled` refuses "inf" and
    // "nan", which from_chars would accept.
    if (!spelled || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Infinities and NaN pass through widened; otherwise the 7-digit text is read back, so 1.8F,
// stored as 1.7999999523..., becomes the double 1.8.
double SingleDecimal(float value) {
    if (!std::isfinite(value))
        return static_cast<double>(value);
    std::string text = PlainText(value, 7);
    double decimal = 0;
    std::from_chars(text.data(), text.data() + text.size(), decimal);
    return decimal;
}

// Magnitudes beyond the largest float are returned unchanged, because narrowing them to float is
// undefined; smaller ones lose the digits a float cannot hold: 33.333333333 -> 33.33333.
double SingleDecimalOf(double value) {
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
        return value;
    return SingleDecimal(static_cast<float>(value));
}

std::string FixedDecimalsText(double value, int minDecimals, int maxDecimals) {
    if (!std::isfinite(value))
        value = 0;
    // A negative maxDecimals counts as 0, and minDecimals is pulled into 0..maxDecimals, so (3, 1)
    // acts as (1, 1).
    maxDecimals = std::max(0, maxDecimals);
    minDecimals = std::clamp(minDecimals, 0, maxDecimals);
    // The shortest fixed text that reads back as the value, rounded on its decimal digits.
    char buffer[400];
    // Fixed form without a precision gives the shortest text that reads back (0.1 -> "0.1"); the
    // largest double has 309 whole digits and the smallest denormal 324 decimals, both within the
    // buffer.
    auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string digits(buffer, written.ptr);
    std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : digits.substr(point + 1);
    const auto keep = static_cast<std::size_t>(maxDecimals);
    // Only the first dropped digit decides, half away from zero on the text: 0.125 to 2 decimals
    // has '5' there and carries to 0.13.
    bool carry = fraction.size() > keep && fraction[keep] >= '5';
    fraction.resize(keep, '0');
    std::string number = whole + fraction;
    // The carry runs through fraction and whole digits as one string: 9.996 to 2 decimals gives
    // "999", then "000" with a carry left over, then "1000", that is "10.00".
    for (std::size_t i = number.size(); carry && i-- > 0;) {
        carry = number[i] == '9';
        number[i] = carry ? '0' : static_cast<char>(number[i] + 1);
    }
    if (carry)
        number.insert(number.begin(), '1');
    // The fraction is always the last `keep` characters, so a 1 prefixed by the carry joins the
    // whole part.
    whole = number.substr(0, number.size() - keep);
    fraction = number.substr(number.size() - keep);
    // Zeros are trimmed only down to minDecimals: 100 with (1, 2) keeps "100,0".
    while (fraction.size() > static_cast<std::size_t>(minDecimals) && fraction.back() == '0')
        fraction.pop_back();
    // A value that rounds to all zeros loses its sign: -0.004 with (1, 2) gives "0,0".
    const bool zero = std::all_of(number.begin(), number.end(), [](char c) { return c == '0'; });
    std::string text = (value < 0 && !zero ? "-" : "") + whole;
    if (!fraction.empty())
        text += DecimalSeparator() + fraction;
    return text;
}

// floor leaves a fraction in [0, 1) for negative values too: -2.5 has whole -3 and fraction 0.5,
// and since -3 is odd the result is -2.
double RoundHalfEven(double value) {
    double whole = std::floor(value);
    double fraction = value - whole;
    if (fraction > 0.5)
        return whole + 1;
    if (fraction < 0.5)
        return whole;
    // fmod keeps the sign of `whole`, so a negative odd whole number leaves -1, and only 0 counts
    // as even.
    return std::fmod(whole, 2) == 0 ? whole : whole + 1;
}

double RoundHalfUp3(double value) {
    if (!std::isfinite(value))
        return value;
    // The shortest decimal text that reads back as the value, rounded as written.
    char buffer[400];
    auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, written.ptr);
    std::size_t point = text.find('.');
    // Three decimals or fewer are already exact at this precision, so the value returns unchanged.
    if (point == std::string::npos || text.size() - point - 1 <= 3)
        return value;
    // `kept` is the whole digits, the point and three decimals; `rest` is every digit after them.
    std::string kept = text.substr(0, point + 4);
    std::string_view rest = std::string_view(text).substr(point + 4);
    // Half up: a positive value goes away from 0 from the half on, a negative one only beyond
    // the half (-0.0625 -> -0.062, -0.0626 -> -0.063).
    bool beyondHalf = rest[0] > '5' ||
                      (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string_view::npos);
    bool away = value > 0 ? rest[0] >= '5' : beyondHalf;
    if (away)
        kept = AddOneUnit(kept);
    double rounded = 0;
    std::from_chars(kept.data(), kept.data() + kept.size(), rounded);
    // The sign is restored only on a non-zero result, so -0.0004 returns +0, not -0.
    return value < 0 && rounded != 0 ? -rounded : rounded;
}

double FloorHalf(double value) {
    return std::floor(value + 0.5);
}

std::optional<std::int16_t> ToInteger16(double value) {
    return ToInteger<std::int16_t>(value);
}

std::optional<std::int32_t> ToLong(double value) {
    return ToInteger<std::int32_t>(value);
}

std::optional<std::uint8_t> ToByte(double value) {
    return ToInteger<std::uint8_t>(value);
}

// The comparison is negated so that NaN, for which every comparison is false, also gives nothing.
std::optional<float> ToSingle(double value) {
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max())))
        return std::nullopt;
    return static_cast<float>(value);
}

} // namespace morvi
