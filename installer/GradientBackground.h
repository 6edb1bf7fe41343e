#pragma once

namespace installer {

// The blue of pixel row y of the window's background, whose client area ends at clientBottom
// (the first row below it): 255 - y / clientBottom x 255, cut towards zero, low 8 bits; full
// blue at the top, black at the bottom. Red and green are 0.
int GradientBlue(int y, int clientBottom);

} // namespace installer
