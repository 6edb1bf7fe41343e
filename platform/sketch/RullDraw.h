#pragma once
// The host's 2D sketch library: draws a catalogue object's sketch from the sketch library file
// (SketchLibrary.h) into a rectangle of a picture.
#include <cstdint>
#include <string>

class QPainter;

namespace morvi {

// Left, top, right, bottom in pixels of the target.
struct RullRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

// Draws sketch number `sketchNo` of the library file `libraryPath` (a Windows-style path such
// as "c:\Program Files\Quellmar\Morvi7\Files\rull.lib", resolved by ToLocalPath) with the
// object's length, width and fixed value. The sketch's frame is fitted into the rectangle,
// proportions kept and centred, and nothing is drawn outside the rectangle; black lines one
// pixel wide. Answers 1 when drawn; 0, with nothing drawn, when the file cannot be read, has
// no such sketch, the sketch is faulty, a coordinate cannot be computed for these sizes (a
// division by zero), the frame is empty, or the painter or rectangle is unusable.
int RullDraw(std::int32_t sketchNo, const std::string& libraryPath, QPainter* dc,
             const RullRect* rect, float length, float width, float fixedValue);

} // namespace morvi
