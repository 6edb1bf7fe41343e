/*
 * Holds this library's one real Host3DLibraries and an optional replacement, both made on first
 * use, and hands out whichever is current.
 */
#include "platform/scene/Host3D.h"

#include "platform/scene/Host3DLibraries.h"

namespace morvi {
namespace {

struct Host3DSlot {
    Host3DLibraries real;
    Host3D* current = nullptr;
};

Host3DSlot& Slot() {
    static Host3DSlot slot;
    return slot;
}

} // namespace

Host3D& CurrentHost3D() {
    Host3DSlot& slot = Slot();
    if (slot.current != nullptr)
        return *slot.current;
    return slot.real;
}

void SetHost3D(Host3D* host3d) {
    Slot().current = host3d;
}

} // namespace morvi
