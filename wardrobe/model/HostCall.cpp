/*
 * Turns millimetre values into the 32-bit integers the current morvi::Host3D takes, and refuses
 * with std::overflow_error any value that does not fit. CheckHostSizes screens raw sizes before
 * anything is built. CreateBox and MovePoints pass each value through HostLong.
 */
#include "wardrobe/model/HostCall.h"

#include <cmath>
#include <stdexcept>

#include "platform/numbers/NumberText.h"
#include "platform/scene/Host3D.h"

namespace wardrobe {

using morvi::ToLong;
namespace {

// Sizes up to this many millimetres leave every derived piece within a 32-bit integer.
constexpr double kLargestSize = 1.0e8;

} // namespace

std::int32_t HostLong(double value) {
    // ToLong answers nothing when the value has no 32-bit form, and that becomes the throw below.
    auto whole = ToLong(value);
    if (!whole)
        throw std::overflow_error("Υπερχείλιση: το " + std::to_string(value) +
                                  " δεν είναι ακέραιος 32 bit");
    return *whole;
}

void CheckHostSizes(std::initializer_list<double> sizes) {
    for (double size : sizes) {
        // NaN and infinities fail isfinite. The bound applies to either sign: -5e7 passes and
        // 2.5e8 throws.
        if (!std::isfinite(size) || std::fabs(size) > kLargestSize)
            throw std::overflow_error("Υπερχείλιση: διάσταση " + std::to_string(size) +
                                      " mm δεν κατασκευάζεται");
    }
}

std::int32_t CreateBox(std::int32_t code, double l, double w, double h, double st) {
    return morvi::CurrentHost3D().Create3D1(code, HostLong(l), HostLong(w), HostLong(h),
                                            HostLong(st), kCreateFlags);
}

void MovePoints(std::int32_t node, double dx, double dy, double dz) {
    // The trailing 0.0 and 1.0 go to the host as they are, not through HostLong.
    morvi::CurrentHost3D().T3dMovePointsTo(node, HostLong(dx), HostLong(dy), HostLong(dz), 0.0,
                                           1.0);
}

} // namespace wardrobe
