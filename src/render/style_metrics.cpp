/*
 * Derives a style's lengths and colours from a theme and a font size, and tests whether a pixel
 * lies in a rounded box. The colours are mixed once, in `from_theme_sized`, and a resize keeps
 * them. Lengths with a factor field are set by `set_font_size`; the rest are visited by
 * `for_each_scaled_length`, whose caller decides how to set each one. The font size has to be set
 * before that visit, because both callers rely on the new value.
 */
#include "render/style_metrics.hpp"

#include "render/colours.hpp"
#include "render/rounded_rect.hpp"

namespace wrenfold::style {
namespace {

void set_font_size(StyleMetrics& m, float size) {
    // NaN also fails this comparison and gives the default.
    m.font_size = size > 0 ? size : StyleMetrics::DEFAULT_FONT_SIZE;
    // At size 16 the products 17.6, 14.4, 8 and 5.6 round to 18, 14, 8 and 6.
    m.size_110 = round_to_int(m.factor_110 * m.font_size);
    m.size_90_a = m.size_90_b = round_to_int(m.factor_90 * m.font_size);
    m.size_50 = round_to_int(m.factor_50 * m.font_size);
    m.size_35 = round_to_int(m.factor_35 * m.font_size);
}

/// Calls `visit(length, its share of the font size)` for each length that has no factor field.
void for_each_scaled_length(StyleMetrics& m, auto visit) {
    visit(m.shadow_1.dy, 0.375f);
    visit(m.shadow_1.blur, 0.875f);
    visit(m.shadow_2.dy, 0.125f);
    visit(m.shadow_2.blur, 0.375f);
    visit(m.size_100, 1.0f);
    for (auto* length : {&m.size_75_a, &m.size_75_b, &m.size_75_c, &m.size_75_d})
        visit(*length, 0.75f);
    visit(m.size_187_5, 1.875f);
    visit(m.size_106_25, 1.0625f);
    visit(m.size_81_25, 0.8125f);
    visit(m.size_68_75, 0.6875f);
}

}  // namespace

StyleMetrics StyleMetrics::from_theme_sized(const Theme& theme, float size) {
    const bool dark = theme.is_dark;
    const Rgb& background = theme.colours[slot::Background];
    const Rgb& surface = theme.colours[slot::Surface];
    const Rgb& accent = theme.colours[slot::Accent];
    const Rgb& border = theme.colours[slot::Border];
    const Rgb shadow = dark ? Rgb{} : darken(theme.colours[slot::Muted], 0.35f);

    // The zero `dy` and `blur` of the first two shadows are filled in by the visit below;
    // `shadow_3` keeps its zeros.
    StyleMetrics metrics{
        .colours = theme.colours,
        .shadow_1 = {0, 0, 0, dark ? 0.45f : 0.22f, shadow},
        .shadow_2 = {0, 0, 0, dark ? 0.35f : 0.18f, shadow},
        .shadow_3 = {0, 0, 0, 0, shadow},
        .surface_lighter = lighten(surface, dark ? 0.10f : 0.35f),
        .surface_darker = darken(surface, dark ? 0.06f : 0.04f),
        .surface_mix_55 = lighten(lerp_rgb(background, surface, 0.55f), dark ? 0.05f : 0.175f),
        .surface_mix_35 = lerp_rgb(background, surface, 0.35f),
        .accent_lighter = lighten(accent, 0.14f),
        .accent_darker = darken(accent, 0.10f),
        .colour_14 = theme.colours[slot::Purple],
        .accent_copy_a = accent,
        .border_mix_25 = lerp_rgb(border, background, 0.25f),
        .surface_light = lighten(surface, dark ? 0.22f : 0.6f),
        .accent_copy_b = accent,
        .opacity_55 = dark ? 0.55f : 0.35f,
        .border_mix_35 = lerp_rgb(border, background, 0.35f),
        .is_dark = dark,
    };
    set_font_size(metrics, size);
    for_each_scaled_length(metrics, [&](std::int32_t& length, float share) {
        // Uses the stored size, not the argument, which may have been replaced by the default.
        length = round_to_int(share * metrics.font_size);
    });
    return metrics;
}

StyleMetrics StyleMetrics::with_font_size(float size) const {
    StyleMetrics metrics = *this;
    set_font_size(metrics, size);
    // The divisor is this object's old size; the copy already holds the new one.
    const float ratio = metrics.font_size / font_size;
    for_each_scaled_length(metrics, [ratio](std::int32_t& length, float /*share*/) {
        // From size 10 to 20, `shadow_2.dy` goes from 1 to 2, while computing it anew would round
        // 2.5 to 3.
        length = round_to_int(static_cast<float>(length) * ratio);
    });
    return metrics;
}

StateColours StyleMetrics::state_colours(const Rgb& colour) const {
    // Matched by value, with the surface first, so an accent equal to the surface gets the
    // surface's variants.
    if (colour == colours[slot::Surface]) return {surface_lighter, surface_darker};
    if (colour == colours[slot::Accent]) return {accent_lighter, accent_darker};
    return {lighten(colour, 0.08f), darken(colour, 0.05f)};
}

std::optional<StyleMetrics> active_style() {
    const Theme* theme = active_theme();
    if (theme == nullptr) return std::nullopt;
    return StyleMetrics::from_theme(*theme);
}

bool point_in_rounded_rect(std::int32_t px, std::int32_t py, std::int32_t x, std::int32_t y,
                           std::int32_t w, std::int32_t h, std::int32_t radius) {
    if (w < 1 || h < 1) return false;
    const float half_width = static_cast<float>(w) * 0.5f;
    const float half_height = static_cast<float>(h) * 0.5f;
    // A 10 x 4 box with radius 9 gets 2, and a negative radius becomes 0.
    const float r = fitted_radius(radius, half_width, half_height);
    // How far the pixel's centre lies beyond the core, which reaches `half - r` from the box's
    // middle; negative within it. In a 10 x 10 box with radius 3, pixel 0 gives 4.5 + 3 - 5 = 2.5.
    const auto beyond_core = [r](std::int32_t point, std::int32_t origin, float half) {
        return std::abs(static_cast<float>(point) + 0.5f - (static_cast<float>(origin) + half)) +
               r - half;
    };
    // In that box, pixel (0, 0) is about 3.54 from the core and so outside, while (1, 1) is about
    // 2.12 away and inside.
    return r >= distance_to_core(beyond_core(px, x, half_width), beyond_core(py, y, half_height));
}

}  // namespace wrenfold::style
