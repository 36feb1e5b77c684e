#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "display/font_metrics.hpp"
#include "render/buffer.hpp"

namespace wrenfold::canvas {

inline constexpr std::uint32_t CANVAS_BACKGROUND = 0x202020;

/// An image of 0x00RRGGBB pixels in memory, drawn on as the X11 core requests would.
///
/// Everything is clipped first, so any arguments are safe, and a large shape costs no more than the
/// canvas (but see `draw_arc`). An arc lies on the ellipse inside (x, y, w, h); its angles are in
/// 1/64 degree, counter-clockwise from three o'clock: `angle1` is the start and `angle2` the
/// extent.
class Canvas {
public:
    /// See `resize`.
    Canvas(std::int32_t w, std::int32_t h) { resize(w, h); }
    /// Moving copies too, so that no canvas is ever left without its pixels.
    Canvas(const Canvas&) = default;
    Canvas& operator=(const Canvas&) = default;

    /// Starts over with `CANVAS_BACKGROUND`. Each side is at least 1. Beyond 2^26 pixels, rows are
    /// dropped from the bottom, and a single row is cut to that length.
    void resize(std::int32_t w, std::int32_t h);

    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    /// In rows from the top.
    std::span<std::uint32_t> pixels() { return pixels_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }

    void clear(std::uint32_t with);
    /// Red grows to the right and green downward.
    void test_pattern();
    void fill_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                   std::uint32_t with);
    /// Copies rows of `w` pixels, as far as the source goes.
    void put_image(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                   std::span<const std::uint32_t> source);

    // These draw in `colour`.

    /// Both ends are included. A wide line grows to the right if it is steep, else downward.
    void draw_line(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1);
    /// Covers (w + 1) by (h + 1) pixels. A wide outline grows inward.
    void draw_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
    /// Plots about two single pixels for each degree, whatever the size and the line width, so a
    /// radius above some 110 pixels gives a dotted arc. The cost follows the extent.
    void draw_arc(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                  std::int32_t angle1, std::int32_t angle2);
    /// A pie slice. An extent of a full turn or more, either way, fills the ellipse.
    void fill_arc(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                  std::int32_t angle1, std::int32_t angle2);

    std::uint64_t count_colour(std::uint32_t wanted) const;
    /// A position outside the canvas has the colour 0.
    std::uint64_t count_colour_in_rect(std::uint32_t wanted, std::int32_t x, std::int32_t y,
                                       std::int32_t w, std::int32_t h) const;

    /// Of a UTF-8 text in `font`, or at 8 pixels a character without one.
    std::int32_t text_width(std::string_view text) const;

    static std::int32_t stub_zero() { return 0; }

    std::optional<x11::FontMetrics> font;
    std::uint32_t colour = 0;
    std::int32_t line_width = 1;  ///< Of lines and rectangle outlines; below 1 they draw nothing.

private:
    /// The columns `left` to `right` - 1 of the rows `top` to `bottom` - 1, inside the canvas.
    struct Area {
        std::int64_t left, top, right, bottom;
    };

    Area clip(std::int64_t x, std::int64_t y, std::int64_t w, std::int64_t h) const;
    std::size_t index(std::int64_t x, std::int64_t y) const {
        return static_cast<std::size_t>(y * width_ + x);
    }
    void fill(const Area& area, std::uint32_t with);

    Buffer<std::uint32_t> pixels_;
    std::int32_t width_ = 1;
    std::int32_t height_ = 1;
};

}  // namespace wrenfold::canvas
