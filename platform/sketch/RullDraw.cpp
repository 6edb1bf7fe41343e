/*
 * Draws a numbered sketch from a sketch library into a painter's rectangle, scaled so the sketch's
 * frame fits. It reads the library, takes the sketch, computes sizes from length, width and fixed
 * value, and evaluates the frame and every shape before drawing anything. Sketch coordinates, with
 * y upwards, are then mapped to pixels and the shapes are drawn in black inside a clip. It returns
 * 1 once drawn and 0 on any failure, in which case nothing is drawn.
 */
#include "platform/sketch/RullDraw.h"

#include "platform/paths/WindowsPath.h"
#include "platform/sketch/SketchLibrary.h"

#include <QPainter>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace morvi {

namespace {

// Every value of the sketch's expressions for these sizes; nothing when one fails.
std::optional<std::vector<double>> EvalAll(const std::vector<SketchExpr>& exprs,
                                           const SketchSizes& sizes) {
    // Values keep the expressions' order; the first expression that fails makes the whole result
    // nothing.
    std::vector<double> values;
    for (const SketchExpr& expr : exprs) {
        std::optional<double> value = expr.Eval(sizes);
        if (!value)
            return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// Sketch coordinates (y upwards) to pixels of the rectangle.
struct Mapping {
    double x0 = 0;    // frame's left edge
    double y1 = 0;    // frame's top edge (largest y)
    double scale = 0; // pixels per unit
    double left = 0;  // pixel of x0
    double top = 0;   // pixel of y1

    // The y axis is flipped: y1 maps to top and smaller y lies lower. With x0=0, y1=100, scale 2,
    // left=10 and top=20, the point (5,40) maps to (20,140).
    QPointF Map(double x, double y) const {
        return {left + (x - x0) * scale, top + (y1 - y) * scale};
    }
};

// The frame's first four values are two corners in either order. The scale is the smaller of the
// two ratios, so the whole frame fits; a frame that is flat in one direction is scaled by the
// other.
std::optional<Mapping> FitFrame(const std::vector<double>& frame, const QRectF& target) {
    const double x0 = std::min(frame[0], frame[2]);
    const double x1 = std::max(frame[0], frame[2]);
    const double y0 = std::min(frame[1], frame[3]);
    const double y1 = std::max(frame[1], frame[3]);
    const double w = x1 - x0;
    const double h = y1 - y0;
    double scale = 0;
    if (w > 0 && h > 0)
        scale = std::min(target.width() / w, target.height() / h);
    else if (w > 0)
        scale = target.width() / w;
    else if (h > 0)
        scale = target.height() / h;
    // The negated test also rejects NaN; a frame that is flat in both directions leaves the scale
    // at 0 and gives nothing.
    if (!(scale > 0) || !std::isfinite(scale))
        return std::nullopt;
    Mapping m;
    m.x0 = x0;
    m.y1 = y1;
    m.scale = scale;
    // The leftover space is split evenly: a 200×100 frame in a 400×400 target has scale
    // min(2,4)=2, so left is unchanged and top moves down (400−200)/2=100.
    m.left = target.left() + (target.width() - w * scale) / 2;
    m.top = target.top() + (target.height() - h * scale) / 2;
    return m;
}

struct PlacedShape {
    SketchShapeKind kind;
    std::vector<double> values;
};

void DrawShape(QPainter& painter, const Mapping& m, const PlacedShape& shape) {
    const std::vector<double>& v = shape.values;
    const QPointF first = m.Map(v[0], v[1]);
    // An arc holds centre x and y, a radius (its sign ignored), then start and span angles in
    // degrees; QPainter takes sixteenths of a degree, so they are multiplied by 16 and rounded.
    if (shape.kind == SketchShapeKind::Arc) {
        const double r = std::abs(v[2]) * m.scale;
        const QRectF box(first.x() - r, first.y() - r, 2 * r, 2 * r);
        painter.drawArc(box, static_cast<int>(std::lround(v[3] * 16)),
                        static_cast<int>(std::lround(v[4] * 16)));
        return;
    }
    const QPointF second = m.Map(v[2], v[3]);
    // normalized() gives a positive size whichever corner comes first; every kind other than Arc
    // and Rect is drawn as a line.
    if (shape.kind == SketchShapeKind::Rect)
        painter.drawRect(QRectF(first, second).normalized());
    else
        painter.drawLine(first, second);
}

} // namespace

int RullDraw(std::int32_t sketchNo, const std::string& libraryPath, QPainter* dc,
             const RullRect* rect, float length, float width, float fixedValue) {
    // Without a usable painter or rectangle, nothing is drawn.
    if (dc == nullptr || rect == nullptr || !dc->isActive())
        return 0;
    const QRectF target(QPointF(rect->left, rect->top), QPointF(rect->right, rect->bottom));
    // Negated comparisons also turn away NaN sizes.
    if (!(target.width() > 0) || !(target.height() > 0))
        return 0;

    std::string error;
    std::optional<SketchLibrary> library = ReadSketchLibrary(ToLocalPath(libraryPath), error);
    if (!library)
        return 0;
    auto found = library->sketches.find(sketchNo);
    // A sketch that carries an error text is not drawn.
    if (found == library->sketches.end() || !found->second.error.empty())
        return 0;
    const Sketch& sketch = found->second;
    const SketchSizes sizes = EffectiveSizes(sketch, {length, width, fixedValue});

    // Everything is computed before anything is drawn, so a faulty sketch draws nothing.
    std::optional<std::vector<double>> frame = sketch.frame.empty()
                                                   ? std::vector<double>{0, 0, sizes.L, sizes.W}
                                                   : EvalAll(sketch.frame, sizes);
    // An empty frame list stands for the box from 0,0 to L,W, which cannot fail; only an evaluated
    // frame can.
    if (!frame)
        return 0;
    // Lines on the frame's edge lie half a pixel inside, so that they show whole.
    std::optional<Mapping> mapping = FitFrame(*frame, target.adjusted(0.5, 0.5, -0.5, -0.5));
    if (!mapping)
        return 0;
    std::vector<PlacedShape> placed;
    for (const SketchShape& shape : sketch.shapes) {
        std::optional<std::vector<double>> values = EvalAll(shape.args, sizes);
        if (!values)
            return 0;
        placed.push_back({shape.kind, std::move(*values)});
    }

    // save() and restore() keep the clip, hint, pen and brush from reaching the caller's painter.
    dc->save();
    dc->setClipRect(target);
    dc->setRenderHint(QPainter::Antialiasing, true);
    // Pen width 0 is a cosmetic pen, one pixel wide whatever the scale.
    dc->setPen(QPen(Qt::black, 0));
    dc->setBrush(Qt::NoBrush);
    for (const PlacedShape& shape : placed)
        DrawShape(*dc, *mapping, shape);
    dc->restore();
    return 1;
}

} // namespace morvi
