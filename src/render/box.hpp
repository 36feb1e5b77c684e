#pragma once

#include <cstdint>
#include <optional>

#include "render/rgb.hpp"
#include "render/sprite.hpp"

namespace wrenfold::rounded {

/// A band along the inside of a box's edge.
struct Border {
    Rgb colour;
    std::int32_t width;
};

/// A rounded box. Lengths are in pixels.
struct BoxStyle {
    std::int32_t width = 1;  ///< Below 1 counts as 1, as for the height.
    std::int32_t height = 1;
    std::int32_t radius = 0;  ///< Limited to half the smaller side.
    Rgb fill_top{};
    Rgb fill_bottom{};
    std::optional<Border> border{};
    std::optional<Rgb> highlight{};  ///< Tints the border in the top two rows.
    Rgb background{};                ///< What the sprite's colours are blended over.

    // There is a shadow when both blur and opacity are above 0.
    std::int32_t shadow_dx = 0;
    std::int32_t shadow_dy = 0;
    std::int32_t shadow_blur = 0;  ///< The distance over which it fades.
    float shadow_opacity = 0;
    Rgb shadow_colour{};

    /// A key for caching the box's sprite. Styles that differ only in channels beyond 0..255, or
    /// by less than a thousandth in opacity, share a key although their pixels may differ.
    std::uint64_t cache_key() const;
};

/// The box, with a margin around it that has room for the shadow, or else of one pixel.
Sprite render_box(const BoxStyle& style);

}  // namespace wrenfold::rounded
