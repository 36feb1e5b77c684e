#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "render/rgb.hpp"

/// Colour arithmetic for styles. `t` is clamped to 0..1, and NaN gives black.
namespace wrenfold::style {

/// As 0x00RRGGBB, with each channel clamped to 0..255.
constexpr std::uint32_t rgb_to_pixel(const Rgb& colour) {
    return pack(colour);
}

inline Rgb lerp_rgb(const Rgb& a, const Rgb& b, float t) {
    return lerp(a, b, clamp01(t));
}

/// `over` laid on `under` with the opacity `t`.
inline Rgb blend_rgb(const Rgb& over, const Rgb& under, float t) {
    return lerp_rgb(under, over, t);
}

inline Rgb darken(const Rgb& colour, float t) {
    return lerp_rgb(colour, {0, 0, 0}, t);
}

inline Rgb lighten(const Rgb& colour, float t) {
    return lerp_rgb(colour, {255, 255, 255}, t);
}

inline bool contains_rgb(const Rgb& colour, std::span<const Rgb> list) {
    return std::ranges::find(list, colour) != list.end();
}

}  // namespace wrenfold::style
