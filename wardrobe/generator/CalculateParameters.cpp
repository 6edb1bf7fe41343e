/*
 * Computes the wardrobe's design parameters from the typed height and length, and checks those
 * sizes. CalculateParameters writes straight into the shared DesignParams, and SizesProblem lets a
 * caller refuse bad sizes before that happens.
 */
#include "wardrobe/generator/CalculateParameters.h"

#include <cmath>

#include "platform/numbers/NumberText.h"
#include "wardrobe/generator/GenerateWardrobe.h"
#include "wardrobe/model/DesignerState.h"

namespace wardrobe {

using morvi::ReadNumber;

namespace {

constexpr double kMaxStoredMm = 32767;

} // namespace

double MinValue(double a, double b) {
    return a > b ? b : a;
}

double S32HeightFor(double heightMm) {
    // For 240 cm, HeightMm is 2400: (2400 - 30) / 32 is 74.06, its floor is 74, so the result is
    // 32 x 74 + 1 = 2369.
    return 32 * std::floor((heightMm - 30) / 32) + 1;
}

double CarcassHeightFor(double heightMm) {
    // For 300 cm the grid gives 2945, which the ceiling leaves as it is; 310 cm gives 3041, which
    // is cut to 2945.
    return MinValue(S32HeightFor(heightMm), kMaxCarcassHeight);
}

void CalculateParameters(std::string_view heightText, std::string_view lengthText) {
    DesignParameters& params = DesignParams();
    const double heightMm = ReadNumber(heightText) * 10;
    const double lengthMm = ReadNumber(lengthText) * 10;
    params.HeightMm = heightMm;
    params.LengthMm = lengthMm;
    params.S32Height = S32HeightFor(heightMm);
    params.CarcassHeight = CarcassHeightFor(heightMm);
    const double carcassSides = params.CarcassType.Number() == 4 ? 100 : 20;
    const double usable = lengthMm - carcassSides - 25;
    params.UsableLength = usable;
    // For 200 cm and a carcass type other than 4, usable is 2000 - 45 = 1955. floor(19.55) is 19,
    // so the result is 1925.
    params.MaxDoorLength = 100 * std::floor(usable / 100) + 25;
}

std::optional<std::string> SizesProblem(std::string_view heightText, std::string_view lengthText) {
    const double height = ReadNumber(heightText);
    // The test is written as "not greater than 0", so a NaN reading is refused too.
    if (!(height > 0)) {
        return std::string("Το ύψος πρέπει να είναι θετικός αριθμός.");
    }
    const double length = ReadNumber(lengthText);
    if (!(length > 0)) {
        return std::string("Το συνολικό μήκος πρέπει να είναι θετικός αριθμός.");
    }
    // The design keeps both in millimetres as 16-bit numbers.
    if (height * 10 > kMaxStoredMm) {
        return std::string("Το ύψος είναι πολύ μεγάλο.");
    }
    if (length * 10 > kMaxStoredMm) {
        return std::string("Το συνολικό μήκος είναι πολύ μεγάλο.");
    }
    // The areas lie between the plinth, the bottom and the top: H - 96 - 25 - 25.
    if (CarcassHeightFor(height * 10) - kPlinthHeight - 50 <= 0) {
        return std::string("Το ύψος είναι πολύ μικρό: η ντουλάπα δεν θα είχε εσωτερικό χώρο.");
    }
    return std::nullopt;
}

} // namespace wardrobe
