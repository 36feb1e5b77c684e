#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "base/guarded.hpp"
#include "display/display.hpp"

namespace wrenfold::x11 {

/// Shapes of one kind, colour and line width that wait to be sent as one request.
struct DrawBatch {
    enum class Kind { FillRects, Rects, Segments, FillArcs, Arcs, Points };

    /// A batch of this many items takes no more.
    static constexpr std::size_t LIMIT = 1024;

    /// What the items of one batch have in common.
    struct Style {
        Kind kind;
        Pixel pixel;
        std::int32_t line_width;  ///< 1 for the kinds that are not stroked.

        bool operator==(const Style&) const = default;
    };

    Style style;
    std::variant<std::vector<xclient::Rectangle>, std::vector<xclient::Segment>,
                 std::vector<xclient::Arc>, std::vector<xclient::Point>>
        items;
};

/// Draws on one window, collecting runs of like shapes into single requests. Whatever is drawn
/// reaches the server in the order of the calls, at the latest with `present`.
///
/// Nothing here fails: a colour that cannot be had draws as pixel 0, and a request that cannot be
/// sent is dropped. Steady drawing of shapes and text neither allocates nor waits for the server.
/// A batch that is still pending when the painter ends is discarded.
class X11Painter {
public:
    /// The display, window, GC and font stay the caller's and must outlive the painter.
    /// Call `use_default_font` once before drawing text.
    X11Painter(X11Display& on_display, WindowId target, GcId target_gc, FontId font);
    X11Painter(X11Painter&&) = default;

    // Shapes. A rectangle or arc without width or height is ignored. Angles are in 1/64 degree.

    void fill_rect(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h, Colour colour);
    /// The outline covers (w + 1) by (h + 1) pixels.
    void draw_rect(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h, Colour colour);
    /// The ends are cut square, so the server leaves out the last pixel at the right or bottom.
    void draw_line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                   Colour colour);
    void fill_arc(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h,
                  std::int16_t angle1, std::int16_t angle2, Colour colour);
    void draw_arc(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h,
                  std::int16_t angle1, std::int16_t angle2, Colour colour);
    void draw_point(std::int16_t x, std::int16_t y, Colour colour);
    /// The points stay together in one request, however many they are.
    void draw_points(std::span<const Point> points, Colour colour);
    void clear(Colour colour, std::uint16_t w, std::uint16_t h) { fill_rect(0, 0, w, h, colour); }

    /// Draws one byte for each character, in the current font, from (x, y) on the baseline.
    void draw_text(std::int16_t x, std::int16_t y, std::string_view text, Colour colour);
    /// See `X11Display::put_image_rgba`.
    void draw_image(std::int16_t x, std::int16_t y, ByteSpan rgba, std::uint16_t w,
                    std::uint16_t h);

    /// Hands the pending batch to the connection. Call it before sending requests of your own.
    void flush_batch();
    /// Sends everything that was drawn.
    void present();

    // Fonts

    /// Makes a fixed-width font of this pixel size current or, failing that, one of another size.
    /// Empty, with nothing changed, when the server has none.
    std::optional<FontMetrics> select_font(std::int32_t size, bool bold);
    void set_font(FontId font);
    void use_default_font() { set_font(default_font); }
    FontId current_font() const { return *current_font_.read(); }
    std::uint32_t text_width(std::string_view text) const;

    X11Display& display;
    const WindowId window;
    const GcId gc;
    const FontId default_font;
    std::int32_t line_width = 1;  ///< For outlines and lines; read when each is queued.

private:
    /// Counts a drawing call, and gives the style of its items.
    DrawBatch::Style begin_call(DrawBatch::Kind kind, Colour colour);

    template <class Item>
    void queue(DrawBatch::Kind kind, Colour colour, Item item);

    /// Sees to it that the pending batch has this style and is not full.
    template <class Item>
    void batch_room(DrawBatch::Style style);
    template <class Item>
    void start_batch(DrawBatch::Style style);

    template <class Item>
    Guarded<std::vector<Item>>& spare();

    /// A GC with these values: a pooled one or, failing that, the painter's own.
    GcId gc_for(Pixel pixel, std::optional<std::int32_t> stroke_width, FontId font);

    Guarded<FontId> current_font_;
    Guarded<std::optional<DrawBatch>> pending_;

    // Storage that goes back and forth between here and the pending batch.
    Guarded<std::vector<xclient::Rectangle>> spare_rects_;
    Guarded<std::vector<xclient::Segment>> spare_segments_;
    Guarded<std::vector<xclient::Arc>> spare_arcs_;
    Guarded<std::vector<xclient::Point>> spare_points_;
    Guarded<Bytes> text_buffer_;
};

}  // namespace wrenfold::x11
