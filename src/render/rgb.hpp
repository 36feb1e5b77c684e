#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace wrenfold {

/// A colour whose channels may leave 0..255 during arithmetic. Only packing clamps them.
struct Rgb {
    std::int32_t r;
    std::int32_t g;
    std::int32_t b;

    /// From 0x00RRGGBB; the top byte is ignored.
    static constexpr Rgb unpack(std::uint32_t pixel) {
        return {static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                static_cast<std::uint8_t>(pixel)};
    }

    bool operator==(const Rgb&) const = default;
};

/// Two colours to blend between: along a gauge's sweep, or from a chart's top to its bottom.
struct Gradient {
    Rgb start;
    Rgb end;
};

/// As 0x00RRGGBB, with each channel clamped to 0..255.
constexpr std::uint32_t pack(const Rgb& colour) {
    const auto byte = [](std::int32_t channel) {
        return static_cast<std::uint32_t>(std::clamp(channel, 0, 255));
    };
    return byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

/// Truncates toward zero, and stops at the ends of the integer's range. NaN gives 0.
template <std::signed_integral Int, std::floating_point Real>
Int saturate(Real value) {
    using Limits = std::numeric_limits<Int>;
    constexpr auto BOUND = -static_cast<Real>(Limits::min());
    if (value >= BOUND) return Limits::max();
    if (value <= -BOUND) return Limits::min();
    return std::isnan(value) ? 0 : static_cast<Int>(value);
}

/// The one rounding rule: half away from zero, saturating, and 0 for NaN.
template <std::floating_point Real>
std::int32_t round_to_int(Real value) {
    // Adding a half itself would carry the number just below a half up to 1.
    constexpr Real JUST_BELOW_HALF = Real{0.5} - std::numeric_limits<Real>::epsilon() / 4;
    return saturate<std::int32_t>(value + std::copysign(JUST_BELOW_HALF, value));
}

/// Into 0..1. NaN stays NaN.
inline float clamp01(float value) {
    return std::min(std::max(value, 0.0f), 1.0f);
}

/// From `a` at t = 0 to `b` at t = 1, each channel rounded. `t` is not clamped.
inline Rgb lerp(const Rgb& a, const Rgb& b, float t) {
    const auto channel = [t](std::int64_t from, std::int64_t to) {
        return round_to_int(t * static_cast<float>(to - from) + static_cast<float>(from));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}

/// Whether packing loses nothing of any of these. The renderers' fast paths need that.
constexpr bool in_byte_range(std::initializer_list<Rgb> colours) {
    return std::ranges::all_of(colours, [](const Rgb& c) { return Rgb::unpack(pack(c)) == c; });
}

}  // namespace wrenfold
