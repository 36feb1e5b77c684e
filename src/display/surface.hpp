#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "display/painter.hpp"

namespace wrenfold {
struct Rgb;
}
namespace wrenfold::rounded {
struct Sprite;
}

namespace wrenfold::x11 {

/// A painter behind a pen: one colour and line width for all calls, and 32-bit arguments.
///
/// Those arguments are cut to their low 16 bits, not clamped, so a width of 65536 draws nothing.
/// Angles are in 1/64 degree. A shape without a positive width and height is ignored.
class X11Surface {
public:
    /// The painter must outlive the surface.
    explicit X11Surface(X11Painter& target) : painter(target) {}

    void fill_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
    void draw_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
    void draw_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
    void draw_arc(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                  std::int32_t angle1, std::int32_t angle2);
    void fill_arc(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                  std::int32_t angle1, std::int32_t angle2);
    void draw_text(std::int32_t x, std::int32_t y, std::string_view text);

    /// Draws rows of 0x00RRGGBB pixels. Surplus pixels are ignored; with too few, the server
    /// refuses the image.
    void put_image(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                   std::span<const std::uint32_t> pixels);

    /// `accel_x11::draw_sprite` on the surface's painter. Link wrenfold::render to use it.
    bool draw_sprite_accel(std::int32_t x, std::int32_t y, const rounded::Sprite& sprite,
                           std::uint64_t key, const Rgb& matte);

    // Each of the next three makes a font current and gives its metrics, or changes nothing.

    std::optional<FontMetrics> load_font(std::string_view name);
    std::optional<FontMetrics> select_font(std::int32_t size, bool bold);
    /// Chooses the custom font, of at least 4 pixels.
    std::optional<FontMetrics> select_bold_font(std::int32_t size, bool sans_serif);

    /// Goes back from a custom font to the painter's default; without one it does nothing.
    void restore_default_font();
    /// Makes the painter's default font current, and takes these for its metrics.
    void set_font_metrics(FontMetrics font_metrics);

    /// Measures in the custom font for as long as there is one, even after `load_font` or
    /// `select_font` has made another font current.
    std::uint32_t text_width(std::string_view text) const;
    std::uint32_t current_font_text_width(std::string_view text) const {
        return painter.text_width(text);
    }

    /// Of the font that the surface last made current.
    const std::optional<FontMetrics>& metrics() const { return metrics_; }

    X11Painter& painter;
    std::uint32_t colour = 0;     ///< 0x00RRGGBB; the top byte is ignored.
    std::int32_t line_width = 1;  ///< 0 stands for 1. A negative width is passed on as it is.

private:
    /// Gives the painter the line width, and gives the colour.
    Colour stroke();
    Colour fill() const { return Colour::unpack(colour); }
    FontMetrics make_current(const FontEntry& entry);

    Bytes scratch_;
    std::optional<FontMetrics> metrics_;
    std::optional<FontId> custom_font_;
    std::optional<FontMetrics> default_metrics_;
    FontCache font_cache_;
};

}  // namespace wrenfold::x11
