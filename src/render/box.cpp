#include "render/box.hpp"

#include <cstdlib>

#include "render/rounded_rect.hpp"
#include "render/sprite_row.hpp"

namespace wrenfold::rounded {
namespace {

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

std::uint8_t coverage_byte(float share) {
    return static_cast<std::uint8_t>(round_to_int(share * 255));
}

/// The colour of every pixel of a box. Positions are counted from the box's top-left corner.
class BoxShader {
public:
    struct Row {
        float y;
        Rgb fill;
        Rgb border;
    };

    BoxShader(const BoxStyle& style, const Sprite& sprite)
        : style_(style),
          margin_(static_cast<float>(sprite.margin)),
          height_(static_cast<float>(std::max(style.height, 1))),
          half_width_(0.5f * static_cast<float>(std::max(style.width, 1))),
          half_height_(0.5f * height_),
          radius_(fitted_radius(style.radius, half_width_, half_height_)) {}

    float radius() const { return radius_; }

    Row row(std::int32_t sprite_y) const {
        const float y = centre_of(sprite_y);
        const float descent = style_.height >= 2 ? clamp01(y / (height_ - 1)) : 0;
        Row colours{y, lerp(style_.fill_top, style_.fill_bottom, descent), {}};
        if (style_.border) colours.border = style_.border->colour;
        if (style_.highlight && y < half_height_ && y < HIGHLIGHT_ROWS) {
            colours.border = lerp(colours.border, *style_.highlight, 0.8f * clamp01(1 - y / 2));
        }
        return colours;
    }

    Shade shade(std::int32_t sprite_x, const Row& row) const {
        const float x = centre_of(sprite_x);
        const float distance = distance_to_box(x, row.y);
        const float cover = clamp01(0.5f - distance);
        if (cover == 1) return {pack(surface(distance, row)), 255};

        const float shadow = shadow_strength(x, row.y);
        if (cover == 0 && !(shadow > 0)) return {pack(style_.background), 0};
        const Rgb under = has_shadow(style_)
                              ? lerp(style_.background, style_.shadow_colour, clamp01(shadow))
                              : style_.background;
        if (cover == 0) return {pack(under), coverage_byte(clamp01(shadow))};
        return {pack(lerp(under, surface(distance, row), cover)),
                coverage_byte(clamp01(cover + (1 - cover) * shadow))};
    }

private:
    float centre_of(std::int32_t index) const { return static_cast<float>(index) + 0.5f - margin_; }

    /// Negative inside.
    float distance_to_box(float x, float y) const {
        return distance_to_core(std::abs(x - half_width_) - (half_width_ - radius_),
                                std::abs(y - half_height_) - (half_height_ - radius_)) -
               radius_;
    }

    Rgb surface(float distance, const Row& row) const {
        if (!style_.border) return row.fill;
        const float in_border = clamp01(distance + static_cast<float>(style_.border->width) + 0.5f);
        return in_border == 0 ? row.fill : lerp(row.fill, row.border, in_border);
    }

    float shadow_strength(float x, float y) const {
        if (!has_shadow(style_)) return 0;
        const float distance = distance_to_box(x - static_cast<float>(style_.shadow_dx),
                                               y - static_cast<float>(style_.shadow_dy));
        const float u =
            clamp01(1 - std::max(distance, 0.0f) / static_cast<float>(style_.shadow_blur));
        return (3 - 2 * u) * (u * u) * style_.shadow_opacity;
    }

    const BoxStyle style_;
    float margin_;
    float height_;
    float half_width_;
    float half_height_;
    float radius_;
};

/// What repeats in a box, so that little more than its corners has to be shaded. The runs are in
/// the sprite's coordinates, and an empty one saves nothing.
struct Repeats {
    Run equal_columns{};  ///< Clear of the corners and the side borders, and so alike in each row.
    Run equal_rows{};     ///< The same for rows, which then differ only in their fill.
    Run fill_columns{};   ///< Where those rows show the fill.
    bool mirrored = false;
};

Repeats find_repeats(const BoxStyle& style, const Sprite& sprite, float radius) {
    const Border border = style.border.value_or(Border{});
    const bool usual = sprite.width < EXACT_SIZE && sprite.height < EXACT_SIZE &&
                       border.width < EXACT_SIZE &&
                       in_byte_range({style.fill_top, style.fill_bottom, border.colour});
    if (!usual) return {};

    const std::int32_t band = std::max(border.width, 0);
    const auto corner = static_cast<std::int32_t>(radius);
    const auto clear_of = [&](std::int32_t size, std::int32_t inset, std::int32_t offset) {
        const std::int32_t before = std::max({inset, corner, corner + offset});
        const std::int32_t after = std::max({inset, corner, corner - offset});
        const Run run{sprite.margin + before, size - sprite.margin - after};
        return run.start < run.end ? run : Run{};
    };
    const std::int32_t dx = has_shadow(style) ? style.shadow_dx : 0;
    const std::int32_t dy = has_shadow(style) ? style.shadow_dy : 0;
    return {.equal_columns = clear_of(sprite.width, band, dx),
            .equal_rows = clear_of(sprite.height, std::max(band, HIGHLIGHT_ROWS), dy),
            .fill_columns = {sprite.margin + band, sprite.width - sprite.margin - band},
            .mirrored = dx == 0};
}

void shade_row(const BoxShader& shader, const Repeats& repeats, Sprite& sprite, std::int32_t y) {
    const SpriteRow out(sprite, y);
    const BoxShader::Row row = shader.row(y);
    const Run middle = repeats.equal_columns;
    for (std::int32_t x = 0; x < middle.start; ++x) out.set(x, shader.shade(x, row));
    out.fill(middle, shader.shade(middle.start, row));
    for (std::int32_t x = middle.end; x < sprite.width; ++x) {
        const std::int32_t twin = sprite.width - 1 - x;
        out.set(x, repeats.mirrored && twin < x ? out.at(twin) : shader.shade(x, row));
    }
}

void repeat_row(const BoxShader& shader, const Repeats& repeats, Sprite& sprite, std::int32_t y) {
    const SpriteRow out(sprite, y);
    const SpriteRow above(sprite, y - 1);
    const Run fill =
        repeats.fill_columns.start < repeats.fill_columns.end ? repeats.fill_columns : Run{};
    out.copy({0, fill.start}, above);
    out.fill(fill, {pack(shader.row(y).fill), 255});
    out.copy({fill.end, sprite.width}, above);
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

    const BoxShader shader(style, sprite);
    const Repeats repeats = find_repeats(style, sprite, shader.radius());
    for (std::int32_t y = 0; y < sprite.height; ++y) {
        if (y > repeats.equal_rows.start && y < repeats.equal_rows.end) {
            repeat_row(shader, repeats, sprite, y);
        } else {
            shade_row(shader, repeats, sprite, y);
        }
    }
    return sprite;
}

}  // namespace wrenfold::rounded
