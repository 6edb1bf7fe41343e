/*
 * Converts between millimetres and inch texts in sixteenths. The writing side splits the inches
 * into whole inches and sixteenths and reduces the fraction. The reading side parses the whole
 * number, the blank and the fraction, then multiplies by 25.4.
 */
#include "analysis/foundation/UnitConversions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "platform/numbers/NumberText.h"
#include "platform/text/Utf8.h"

namespace analysis {

using morvi::ReadNumber;
using morvi::RoundHalfEven;
using morvi::Trim;

namespace {

constexpr double kMmPerInch = 25.4;

// Whole number nearest to the leading number of a text, halves to even.
double WholeNumberOf(std::string_view text) {
    return RoundHalfEven(ReadNumber(text));
}

// Numerator and denominator are halved while the numerator is even: 12 gives " 3/4". Callers pass
// only 1 to 15, so the loop ends.
std::string Fraction(int sixteenths) {
    int numerator = sixteenths;
    int denominator = 16;
    while (numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    return " " + std::to_string(numerator) + "/" + std::to_string(denominator);
}

} // namespace

std::string ConvertMmToInchText(float mm) {
    // Example: 100 mm is 3.937 + 0.005 = 3.942 inches. That is 3 whole inches, and 0.942 × 16 =
    // 15.07 floors to 15, giving "3 15/16\"".
    double inches = static_cast<double>(mm) / kMmPerInch + 0.005;
    double whole = std::floor(inches);
    if (!(whole >= std::numeric_limits<std::int32_t>::min() &&
          whole <= std::numeric_limits<std::int32_t>::max())) {
        throw std::overflow_error("ConvertMmToInchText: whole inches out of range");
    }
    // The fractional part lies in [0, 1), so the result is 0 to 15 sixteenths. A result of 0
    // writes no fraction.
    auto sixteenths = static_cast<int>(std::floor((inches - whole) * 16.0));
    std::string text = std::to_string(static_cast<std::int32_t>(whole));
    if (sixteenths != 0) {
        text += Fraction(sixteenths);
    }
    return text + "\"";
}

std::string ConvertCmToInchText(float cm) {
    float mm = cm * 10.0F;
    return ConvertMmToInchText(mm);
}

float ConvertInchTextToMm(std::string_view inchText) {
    std::string text = Trim(inchText);
    std::string_view rest = text;
    double whole = 0;
    std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) {
        // Without a blank, a text with a slash is a bare fraction ("1/2") with no whole inches;
        // otherwise the whole text is the number.
        whole = rest.find('/') == std::string_view::npos ? WholeNumberOf(rest) : 0.0;
    } else {
        whole = WholeNumberOf(rest.substr(0, blank));
        rest = rest.substr(blank);
    }
    std::size_t slash = rest.find('/');
    double numerator = slash == std::string_view::npos ? 0.0 : WholeNumberOf(rest.substr(0, slash));
    // With no slash, or a numerator of zero or less, only whole inches count: "3" gives 76.2, and
    // "2.5" rounds to 2, giving 50.8.
    if (numerator <= 0) {
        return static_cast<float>(whole * kMmPerInch);
    }
    double denominator = WholeNumberOf(rest.substr(slash + 1));
    // An unknown denominator is taken as 16: "1 3/5" counts as 1 3/16 inch.
    if (denominator != 2 && denominator != 4 && denominator != 8 && denominator != 16) {
        denominator = 16;
    }
    return static_cast<float>((whole + numerator / denominator) * kMmPerInch);
}

} // namespace analysis
