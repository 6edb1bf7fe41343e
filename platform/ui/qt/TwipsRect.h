#pragma once
// A control's place given in twips, as the form was designed, in pixels.
#include <QRect>

#include "platform/ui/Twips.h"

namespace morvi {

inline QRect TwipsRect(int left, int top, int width, int height) {
    return {PixelsOfTwips(left), PixelsOfTwips(top), PixelsOfTwips(width), PixelsOfTwips(height)};
}

} // namespace morvi
