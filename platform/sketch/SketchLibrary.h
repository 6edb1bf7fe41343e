#pragma once
// The sketch library file (Files\rull.lib of the host's main folder): numbered 2D sketches of
// catalogue objects, made of lines, rectangles and arcs whose coordinates are expressions of
// the object's sizes (SketchExpr.h). A UTF-8 text file, one command a line:
//
//   ; a comment (also after a command)
//   SKETCH 11 Ντουλάπι βάσης με μία πόρτα   number of the sketch, then an optional name
//   SIZES 60, 56, 1.8        L, W, S taken for a size that is not above 0 (optional)
//   FRAME 0, 0, L, W         x1, y1, x2, y2: the area fitted into the target (default 0,0,L,W)
//   LINE 0, 0, L, 0          x1, y1, x2, y2
//   RECT S, 0, L-S, S        two opposite corners
//   ARC S, 0, L-2*S, 0, 90   centre x, y, radius, start angle and sweep in degrees,
//                            counter-clockwise (ARC x, y, r, 0, 360 is a circle)
//   END
//
// x runs to the right and y upwards. Commands and size names ignore letter case; arguments are
// separated by commas. A sketch with a faulty line is kept with its error and never drawn; the
// other sketches of the file are not affected.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sketch/SketchExpr.h"

namespace morvi {

enum class SketchShapeKind { Line, Rect, Arc };

struct SketchShape {
    SketchShapeKind kind = SketchShapeKind::Line;
    std::vector<SketchExpr> args; // 4 for a line or rectangle, 5 for an arc
};

struct Sketch {
    int number = 0;
    std::string name;
    std::optional<SketchSizes> defaultSizes; // from SIZES
    std::vector<SketchExpr> frame;           // 4 expressions; empty: 0, 0, L, W
    std::vector<SketchShape> shapes;
    std::string error; // the first fault of the sketch's lines, with its line number
};

struct SketchLibrary {
    std::map<int, Sketch> sketches;
    std::vector<std::string> errors; // every fault of the file, with its line number
};

// The sketches of a library text. Faults are collected, never thrown.
SketchLibrary ParseSketchLibrary(std::string_view text);

// The library in a file; nothing when the file cannot be read (error tells why).
std::optional<SketchLibrary> ReadSketchLibrary(const std::filesystem::path& file,
                                               std::string& error);

// The sizes a sketch is drawn with: each size that is not above 0 replaced by the sketch's
// SIZES value, when it has one.
SketchSizes EffectiveSizes(const Sketch& sketch, const SketchSizes& given);

} // namespace morvi
