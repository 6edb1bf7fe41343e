#pragma once
// The camera record of the scene library, kept as the 128 bytes that SetCamera takes (packed,
// little-endian numbers). The scene reads the eye point, the point looked at, the up direction,
// the near distance and the view angle; the other bytes are carried along untouched.
//
// Coordinates are those of the wardrobe's design (millimetres, X along the front, Y from the
// back towards the front, z up); see Scene.h for how the scene maps them.
#include <array>
#include <cstddef>
#include <cstdint>

namespace morvi {

class CAMERATYPE {
public:
    static constexpr std::size_t kSize = 128;
    using Bytes = std::array<std::uint8_t, kSize>;

    static constexpr std::size_t kEyeX = 0;     // 3 x 32-bit: eye point
    static constexpr std::size_t kLookAtX = 12; // 3 x 32-bit: point looked at
    static constexpr std::size_t kUpX = 24;     // 3 x 64-bit float: up direction
    static constexpr std::size_t kNear = 72;    // 32-bit: distance of the near plane
    static constexpr std::size_t kSine = 80;    // 64-bit float: sine of half the view angle
    static constexpr std::size_t kCosine = 88;  // 64-bit float: cosine of half the view angle

    CAMERATYPE() = default;
    explicit CAMERATYPE(const Bytes& bytes) : bytes_(bytes) {}
    // The 128 bytes at an address.
    static CAMERATYPE FromAddress(const void* address);

    const Bytes& RawBytes() const { return bytes_; }
    std::uint8_t* Data() { return bytes_.data(); }

    // index 0, 1, 2 for x, y, z
    std::int32_t Eye(std::size_t axis) const { return GetLong(kEyeX + 4 * axis); }
    void SetEye(std::size_t axis, std::int32_t v) { SetLong(kEyeX + 4 * axis, v); }
    std::int32_t LookAt(std::size_t axis) const { return GetLong(kLookAtX + 4 * axis); }
    void SetLookAt(std::size_t axis, std::int32_t v) { SetLong(kLookAtX + 4 * axis, v); }
    double Up(std::size_t axis) const { return GetDouble(kUpX + 8 * axis); }
    void SetUp(std::size_t axis, double v) { SetDouble(kUpX + 8 * axis, v); }
    std::int32_t Near() const { return GetLong(kNear); }
    void SetNear(std::int32_t v) { SetLong(kNear, v); }
    double Sine() const { return GetDouble(kSine); }
    void SetSine(double v) { SetDouble(kSine, v); }
    double Cosine() const { return GetDouble(kCosine); }
    void SetCosine(double v) { SetDouble(kCosine, v); }

private:
    std::int32_t GetLong(std::size_t offset) const;
    void SetLong(std::size_t offset, std::int32_t v);
    double GetDouble(std::size_t offset) const;
    void SetDouble(std::size_t offset, double v);

    Bytes bytes_{};
};

} // namespace morvi
