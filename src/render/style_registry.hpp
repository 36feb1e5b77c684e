#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/colour.hpp"
#include "display/font_metrics.hpp"
#include "render/rgb.hpp"

/// Named styles and the built-in presets. Names are compared exactly, and the first match counts.
namespace wrenfold::style {

struct Style {
    std::string font_name;  ///< A core font's name, or empty.
    std::string name;
    std::optional<x11::FontMetrics> font;  ///< Empty until `StyleRegistry::load_font` succeeds.
    /// Background, border, secondary text and text, as 0x00RRGGBB.
    std::array<std::uint32_t, 4> colours{};
    // Two values for the style's user. The library only keeps them at or above these defaults.
    std::int32_t int_a = 0;
    std::int32_t int_b = 1;

    /// Of a UTF-8 text in `font`, or at 8 pixels a character without one.
    std::int32_t text_width(std::string_view text) const;
};

/// Styles in the order of their adding, one of which is current. A look-up that finds nothing
/// gives the current style, or a default `Style` when there is none.
struct StyleRegistry {
    /// Appends a style, even if its name is taken, and gives 0. While a theme is active, the names
    /// "dark" and "default" get the theme's colours in place of the given ones.
    std::int32_t add(std::string_view name, const Rgb& background, const Rgb& border,
                     const Rgb& secondary_text, const Rgb& text, std::int32_t int_a,
                     std::int32_t int_b, std::string_view font_name);

    /// With secondary text in the border's colour, and black text.
    std::int32_t add_two_colour(std::string_view name, const Rgb& background, const Rgb& border,
                                std::int32_t int_a, std::int32_t int_b,
                                std::string_view font_name) {
        return add(name, background, border, border, {}, int_a, int_b, font_name);
    }

    /// 0, or -1 if there is no such style. `current_index` does not follow the styles that move
    /// up, so another style may become current.
    std::int32_t remove(std::string_view name);

    /// Makes the style current and gives its index, or -1.
    std::int32_t select(std::string_view name);

    /// An index that is out of range is reset to 0 first.
    Style current();
    Style style_at(std::int32_t index);
    Style style_named(std::string_view name);
    /// The empty name stands for the current style.
    Style style_or_current(std::string_view name) {
        return name.empty() ? current() : style_named(name);
    }

    /// Tries the style's own font name, then "fixed", then "helvetica", unless it has a font
    /// already. Tells whether it has one now. `loader(font_name)` gives that font's metrics, if it
    /// can be had; it may add and remove styles.
    bool load_font(std::string_view name, auto&& loader) {
        return load_font_with(name, std::ref(loader));
    }

    static std::uint32_t rgb_to_pixel(const Rgb& colour) { return pack(colour); }

    std::vector<Style> styles;
    std::size_t current_index = 0;

private:
    using FontLoader = std::function<std::optional<x11::FontMetrics>(std::string_view)>;

    bool load_font_with(std::string_view name, const FontLoader& loader);
};

/// The inputs of one `StyleRegistry::add`.
struct StylePreset {
    std::string_view name;
    std::string_view font_name;
    std::uint16_t int_a;
    std::uint16_t int_b;
    std::array<x11::Colour, 4> colours;
};

inline constexpr std::array<StylePreset, 2> STYLE_PRESETS = {{
    {"default",
     "-misc-fixed-medium-r-normal--13-*",
     6,
     1,
     {{{225, 225, 225}, {120, 120, 120}, {60, 60, 60}, {20, 20, 20}}}},
    {"dark",
     "-misc-fixed-medium-r-normal--13-*",
     6,
     1,
     {{{45, 45, 48}, {20, 20, 22}, {200, 200, 200}, {240, 240, 240}}}},
}};

struct StylePresetList {
    /// Makes the preset current, if there is one of this name.
    bool select(std::string_view name);
    /// Null if there is none.
    const StylePreset* find(std::string_view name) const;

    std::vector<StylePreset> presets{STYLE_PRESETS.begin(), STYLE_PRESETS.end()};
    std::size_t current = 0;
};

}  // namespace wrenfold::style
