/*
 * Gives one row's blue for the installer's vertical gradient; a client area with no height gives
 * full blue.
 */
#include "installer/GradientBackground.h"

namespace installer {

int GradientBlue(int y, int clientBottom) {
    if (clientBottom <= 0)
        return 255;
    const double blue = 255.0 - static_cast<double>(y) / clientBottom * 255.0;
    return static_cast<int>(blue) & 0xFF;
}

} // namespace installer
