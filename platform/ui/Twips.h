#pragma once
// The forms were laid out in twips, 15 to a pixel at 96 pixels an inch.
namespace morvi {

inline constexpr int kTwipsPerPixel = 15;

inline constexpr int PixelsOfTwips(int twips) {
    return twips / kTwipsPerPixel;
}

inline constexpr int TwipsOfPixels(int pixels) {
    return pixels * kTwipsPerPixel;
}

} // namespace morvi
