#pragma once

#include <cstdint>
#include <optional>

#include "render/themes.hpp"

namespace wrenfold::style {

/// The shadow fields of a `rounded::BoxStyle`.
struct Shadow {
    std::int32_t dx;
    std::int32_t dy;
    std::int32_t blur;
    float opacity;
    Rgb colour;

    bool operator==(const Shadow&) const = default;
};

struct StateColours {
    Rgb lighter;
    Rgb darker;
};

/// The lengths and colours that follow from a theme and a font size. The number in a field's name
/// is a percentage: of the font size for a length in pixels, or of the second colour for a mix.
struct StyleMetrics {
    static constexpr float DEFAULT_FONT_SIZE = 16;

    /// Here and below, a size that is not above 0 stands for the default.
    static StyleMetrics from_theme_sized(const Theme& theme, float size);
    static StyleMetrics from_theme(const Theme& theme) {
        return from_theme_sized(theme, DEFAULT_FONT_SIZE);
    }

    /// The lengths that have a factor are computed anew. The others are scaled from their rounded
    /// values, so they may be a pixel off from those of `from_theme_sized`.
    [[nodiscard]] StyleMetrics with_font_size(float size) const;

    /// The variants of a colour for a widget that is hovered over and for one that is pressed.
    StateColours state_colours(const Rgb& colour) const;

    bool operator==(const StyleMetrics&) const = default;

    ThemeColours colours{};
    float font_size = DEFAULT_FONT_SIZE;
    float factor_110 = 1.1f;
    float factor_90 = 0.9f;
    float factor_50 = 0.5f;
    float factor_35 = 0.35f;
    std::int32_t size_110 = 0;
    std::int32_t size_90_a = 0;
    std::int32_t size_90_b = 0;
    std::int32_t size_50 = 0;
    std::int32_t size_35 = 0;
    std::int32_t size_zero = 0;
    Shadow shadow_1{};  ///< Deep.
    Shadow shadow_2{};  ///< Shallow.
    Shadow shadow_3{};  ///< None.
    Rgb surface_lighter{};
    Rgb surface_darker{};
    Rgb surface_mix_55{};
    Rgb surface_mix_35{};
    Rgb accent_lighter{};
    Rgb accent_darker{};
    Rgb colour_14{};
    Rgb accent_copy_a{};
    std::int32_t value_1 = 1;
    Rgb border_mix_25{};
    Rgb surface_light{};
    Rgb accent_copy_b{};
    std::int32_t value_2 = 2;
    std::int32_t size_100 = 0;
    std::int32_t size_75_a = 0;
    std::int32_t size_75_b = 0;
    std::int32_t size_75_c = 0;
    std::int32_t size_187_5 = 0;
    std::int32_t size_106_25 = 0;
    std::int32_t size_81_25 = 0;
    std::int32_t size_68_75 = 0;
    float value_2_5 = 2.5f;
    float opacity_55 = 0;
    std::int32_t size_75_d = 0;
    Rgb border_mix_35{};
    bool is_dark = false;
};

/// The metrics of the active theme at the default size; empty while there is none.
std::optional<StyleMetrics> active_style();

/// Whether the centre of pixel (px, py) lies inside the rounded rectangle or on its edge.
bool point_in_rounded_rect(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                           std::int32_t w, std::int32_t h, std::int32_t radius);

}  // namespace wrenfold::style
