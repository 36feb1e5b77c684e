#include "render/box.hpp"

#include <cstdlib>

#include "render/rounded_rect.hpp"
#include "render/sprite_row.hpp"

namespace wrenfold::rounded {
namespace {

using namespace lanes;

/// The rows at the top whose border the highlight tints.
constexpr std::int32_t HIGHLIGHT_ROWS = 2;

/// Below this size, positions and the distances along a straight edge are exact in a float.
constexpr std::int32_t EXACT_SIZE = 1 << 22;

bool has_shadow(const BoxStyle& style) {
    return style.shadow_opacity > 0 && style.shadow_blur > 0;
}

std::int64_t margin_of(const BoxStyle& style) {
    if (!has_shadow(style)) return 1;
    const auto offset = std::max(std::llabs(style.shadow_dx), std::llabs(style.shadow_dy));
    return style.shadow_blur + offset + 2;
}

/// A box's size, and its distances. Positions are counted from its top-left corner.
struct Outline {
    explicit Outline(const BoxStyle& style)
        : half_width(0.5f * static_cast<float>(std::max(style.width, 1))),
          half_height(0.5f * static_cast<float>(std::max(style.height, 1))),
          radius(fitted_radius(style.radius, half_width, half_height)) {}

    /// Negative inside.
    template <class Real>
    Real distance(Real x, float y) const {
        return distance_to_core(abs(x - half_width) - (half_width - radius),
                                spread<Real>(abs(y - half_height) - (half_height - radius))) -
               radius;
    }

    float half_width;
    float half_height;
    float radius;
};

/// What the pixels of a row share.
struct Row {
    Row(const BoxStyle& style, const Outline& outline, float centre) : y(centre) {
        const float descent =
            style.height >= 2 ? clamp01(y / static_cast<float>(style.height - 1)) : 0;
        fill = lerp(style.fill_top, style.fill_bottom, descent);
        if (style.border) border = style.border->colour;
        if (style.highlight && y < outline.half_height && y < HIGHLIGHT_ROWS) {
            border = lerp(border, *style.highlight, 0.8f * clamp01(1 - y / 2));
        }
    }

    float y;
    Rgb fill{};
    Rgb border{};
};

template <class Real>
Real shadow_strength(const BoxStyle& style, const Outline& outline, Real x, float y) {
    const Real distance = outline.distance(x - static_cast<float>(style.shadow_dx),
                                           y - static_cast<float>(style.shadow_dy));
    const Real u = clamp01(1 - max(distance, Real{}) / static_cast<float>(style.shadow_blur));
    return (3 - 2 * u) * (u * u) * style.shadow_opacity;
}

/// One pixel, or four: the background, the shadow over it, and the box over both.
template <class Real>
Shade<Real> shade(const BoxStyle& style, const Outline& outline, const Row& row, Real x) {
    const Real distance = outline.distance(x, row.y);
    const Real cover = clamp01(0.5f - distance);
    Shade<Real> result{spread<Real>(style.background), cover};

    if (has_shadow(style)) {
        const Real strength = shadow_strength(style, outline, x, row.y);
        const auto shows = cover < 1 && (cover > 0 || strength > 0);
        const Real shadow = shows ? strength : Real{};
        result = {lerp(result.colour, spread<Real>(style.shadow_colour), clamp01(shadow)),
                  clamp01(cover + (1 - cover) * shadow)};
    }
    if (any(cover > 0)) {
        auto top = spread<Real>(row.fill);
        if (style.border) {
            const Real in_border =
                clamp01(distance + static_cast<float>(style.border->width) + 0.5f);
            top = select(in_border > 0, lerp(top, spread<Real>(row.border), in_border), top);
        }
        result.colour = select(cover < 1, lerp(result.colour, top, cover), top);
    }
    return result;
}

/// Whether `paint_by_bands` gives the same pixels as `paint_each_pixel`. It needs colours that fit
/// the four lanes, and straight edges on which a pixel is wholly border or wholly fill.
bool is_usual(const BoxStyle& style, const Sprite& sprite) {
    const Border border = style.border.value_or(Border{});
    return std::max({sprite.width, sprite.height, border.width}) < EXACT_SIZE &&
           (!has_shadow(style) || std::isfinite(style.shadow_opacity)) &&
           in_byte_range({style.fill_top, style.fill_bottom, border.colour,
                          style.highlight.value_or(Rgb{}), style.background, style.shadow_colour});
}

/// How a box's columns, or its rows, fall into runs.
///
/// The painters work on what lies before a run and what lies after it, so an empty run must still
/// lie at a column of the row. It lies at `visible.start`: all that is visible then comes after it,
/// and it is too far left to pass for a centred run, around which a row is mirrored.
struct Bands {
    Run visible;  ///< Outside it there is only background.
    Run equal;    ///< Clear of the corners and the border, and so shaded alike.
    Run fill;     ///< Between the borders.
};

/// For one direction, in which the sprite has this size and the shadow this offset.
Bands find_bands(const BoxStyle& style, const Outline& outline, std::int32_t size,
                 std::int32_t margin, std::int32_t shadow_offset, std::int32_t least_inset) {
    const std::int32_t offset = has_shadow(style) ? shadow_offset : 0;
    const std::int32_t blur = has_shadow(style) ? style.shadow_blur : 0;
    const std::int32_t border = style.border ? std::max(style.border->width, 0) : 0;
    const auto corner = static_cast<std::int32_t>(outline.radius);
    const std::int32_t inset = std::max({border, corner, least_inset});

    const Run visible{margin + std::min(offset - blur, 0),
                      size - margin + std::max(offset + blur, 0)};
    const auto inside = [&](std::int32_t before, std::int32_t after) {
        const Run run{margin + before, size - margin - after};
        return run.start < run.end ? run : Run{visible.start, visible.start};
    };
    return {visible, inside(std::max(inset, corner + offset), std::max(inset, corner - offset)),
            inside(border, border)};
}

/// Writes a row's visible part. The inputs are copies, which the compiler can keep in registers
/// since no pixel that is stored can change them.
[[gnu::flatten]] void paint_row(const BoxStyle style, const Outline outline, const Row row,
                                const Bands& columns, const Sprite& sprite, const SpriteRow out) {
    const auto shade_at = [&, margin = static_cast<float>(sprite.margin)](auto x) {
        return shade(style, outline, row, x - margin);
    };
    const auto paint = [&](std::int32_t first, std::int32_t end) {
        shade_run(
            first, end, true,
            [&](std::int32_t x) {
                out.set(x, shade_at(centre_of<Floats>(x)));
                return ALL_LANES;
            },
            [&](std::int32_t x) { out.set(x, shade_at(centre_of<float>(x))); });
    };
    const auto [visible, equal, fill] = columns;
    paint(visible.start, equal.start + 1);
    out.repeat_first(equal);
    if (equal.start + equal.end == sprite.width && (!has_shadow(style) || style.shadow_dx == 0)) {
        out.mirror({equal.end, visible.end}, sprite.width);
    } else {
        paint(equal.end, visible.end);
    }
}

void paint_by_bands(const BoxStyle& style, Sprite& sprite) {
    const Outline outline(style);
    const Bands columns =
        find_bands(style, outline, sprite.width, sprite.margin, style.shadow_dx, 0);
    const Bands rows =
        find_bands(style, outline, sprite.height, sprite.margin, style.shadow_dy, HIGHLIGHT_ROWS);
    const Shade<float> blank{style.background, 0};

    for (std::int32_t y = 0; y < sprite.height; ++y) {
        const SpriteRow out(sprite, y);
        const Row row(style, outline, centre_of<float>(y - sprite.margin));
        if (y < rows.visible.start || y >= rows.visible.end) {
            out.fill({0, sprite.width}, blank);
        } else if (y > rows.equal.start && y < rows.equal.end) {
            const SpriteRow above(sprite, y - 1);
            out.copy({0, columns.fill.start}, above);
            out.fill(columns.fill, {row.fill, 1});
            out.copy({columns.fill.end, sprite.width}, above);
        } else {
            out.fill({0, columns.visible.start}, blank);
            paint_row(style, outline, row, columns, sprite, out);
            out.fill({columns.visible.end, sprite.width}, blank);
        }
    }
}

void paint_each_pixel(const BoxStyle& style, Sprite& sprite) {
    const Outline outline(style);
    const auto margin = static_cast<float>(sprite.margin);
    for (std::int32_t y = 0; y < sprite.height; ++y) {
        const SpriteRow out(sprite, y);
        const Row row(style, outline, centre_of<float>(y) - margin);
        for (std::int32_t x = 0; x < sprite.width; ++x) {
            out.set(x, shade(style, outline, row, centre_of<float>(x) - margin));
        }
    }
}

}  // namespace

Sprite render_box(const BoxStyle& style) {
    const std::int64_t margin = margin_of(style);
    const std::int64_t width = std::max(style.width, 1) + 2 * margin;
    const std::int64_t height = std::max(style.height, 1) + 2 * margin;
    if (!fits(width, height)) return {};
    Sprite sprite =
        Sprite::unwritten(static_cast<std::int32_t>(width), static_cast<std::int32_t>(height),
                          static_cast<std::int32_t>(margin));
    if (is_usual(style, sprite)) {
        paint_by_bands(style, sprite);
    } else {
        paint_each_pixel(style, sprite);
    }
    return sprite;
}

}  // namespace wrenfold::rounded
