#include "RoundTo3Decimals.h"

#include "platform/numbers/NumberText.h"

double RoundTo3Decimals(double value) {
    return RoundHalfUp3(value);
}
