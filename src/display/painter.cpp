/*
 * Gathers shapes into a pending batch and turns each batch into one request. A shape call works
 * out its style, makes sure that the pending batch matches and has room, then appends its item. A
 * flush picks a GC for the batch's style, sends the request and puts the emptied vector back for
 * reuse. Images flush first, which keeps the server's drawing order equal to the call order.
 */
#include "display/painter.hpp"

#include <tuple>
#include <utility>

namespace wrenfold::x11 {
namespace {

using Kind = DrawBatch::Kind;
using xclient::Arc;
using xclient::Segment;

// The other kinds do not depend on the line width. Their style has it fixed at 1, so a change of
// width does not split their batches.
constexpr bool is_stroked(Kind kind) {
    return kind == Kind::Rects || kind == Kind::Segments || kind == Kind::Arcs;
}

// Needs a batch that holds this item type, which `batch_room<Item>` sees to beforehand. An empty
// batch or another type is fatal.
template <class Item>
std::vector<Item>& items_of(std::optional<DrawBatch>& batch) {
    auto* items = batch ? std::get_if<std::vector<Item>>(&batch->items) : nullptr;
    if (items == nullptr) {
        fatal("internal error: entered unreachable code: batch_room flushed a non-matching batch");
    }
    return *items;
}

template <class Item>
bool has_room(std::optional<DrawBatch>& batch, DrawBatch::Style style) {
    // The style is compared before the items are touched. Equal kinds imply the same item type, so
    // `items_of` cannot hit its fatal branch here.
    return batch && batch->style == style && items_of<Item>(batch).size() < DrawBatch::LIMIT;
}

xclient::Request request_for(std::optional<DrawBatch>& batch, WindowId window, GcId gc) {
    using namespace xclient;
    switch (batch->style.kind) {
        case Kind::FillRects: return poly_fill_rectangle(window, gc, items_of<Rectangle>(batch));
        case Kind::Rects: return poly_rectangle(window, gc, items_of<Rectangle>(batch));
        case Kind::Segments: return poly_segment(window, gc, items_of<Segment>(batch));
        case Kind::FillArcs: return poly_fill_arc(window, gc, items_of<Arc>(batch));
        case Kind::Arcs: return poly_arc(window, gc, items_of<Arc>(batch));
        case Kind::Points: return poly_point(window, gc, items_of<Point>(batch));
    }
    std::unreachable();
}

}  // namespace

// Notes the font as current but sends nothing, so the GC's own font is not set until
// `use_default_font` or `set_font` runs.
X11Painter::X11Painter(X11Display& on_display, WindowId target, GcId target_gc, FontId font)
    : display(on_display), window(target), gc(target_gc), default_font(font) {
    *current_font_.write() = font;
}

template <class Item>
Guarded<std::vector<Item>>& X11Painter::spare() {
    // Picks the member by its type, which compiles as long as no two of the four have the same
    // item type.
    return std::get<Guarded<std::vector<Item>>&>(
        std::tie(spare_rects_, spare_segments_, spare_arcs_, spare_points_));
}

inline DrawBatch::Style X11Painter::begin_call(Kind kind, Colour colour) {
    ++display.stats_.draw_calls;
    return {kind, display.pixel_or_zero(colour), is_stroked(kind) ? line_width : 1};
}

// Out of line, so that what runs for every shape is small enough to be inlined.
template <class Item>
[[gnu::noinline]] void X11Painter::start_batch(DrawBatch::Style style) {
    // Has to come first: it empties `pending_`, which would otherwise be overwritten, and returns
    // the old vector to its spare, where the next line can pick it up with its capacity.
    flush_batch();
    pending_.write()->emplace(style, std::exchange(*spare<Item>().write(), {}));
}

template <class Item>
inline void X11Painter::batch_room(DrawBatch::Style style) {
    // Access to `pending_` ends with the condition, before `start_batch` takes its own.
    if (!has_room<Item>(*pending_.write(), style)) start_batch<Item>(style);
}

template <class Item>
[[gnu::always_inline]] inline void X11Painter::queue(Kind kind, Colour colour, Item item) {
    // A batch that reaches the limit stays pending until something flushes it: 1025 like
    // rectangles go out as 1024 and then 1.
    batch_room<Item>(begin_call(kind, colour));
    items_of<Item>(*pending_.write()).push_back(item);
}

void X11Painter::fill_rect(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h,
                           Colour colour) {
    // Tested before queueing, so an empty shape neither counts as a drawing call nor breaks up the
    // pending batch.
    if (w != 0 && h != 0) queue(Kind::FillRects, colour, Rectangle{x, y, w, h});
}

void X11Painter::draw_rect(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h,
                           Colour colour) {
    if (w != 0 && h != 0) queue(Kind::Rects, colour, Rectangle{x, y, w, h});
}

void X11Painter::draw_line(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                           Colour colour) {
    queue(Kind::Segments, colour, Segment{x1, y1, x2, y2});
}

void X11Painter::fill_arc(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h,
                          std::int16_t angle1, std::int16_t angle2, Colour colour) {
    if (w != 0 && h != 0) queue(Kind::FillArcs, colour, Arc{x, y, w, h, angle1, angle2});
}

void X11Painter::draw_arc(std::int16_t x, std::int16_t y, std::uint16_t w, std::uint16_t h,
                          std::int16_t angle1, std::int16_t angle2, Colour colour) {
    if (w != 0 && h != 0) queue(Kind::Arcs, colour, Arc{x, y, w, h, angle1, angle2});
}

void X11Painter::draw_point(std::int16_t x, std::int16_t y, Colour colour) {
    queue(Kind::Points, colour, Point{x, y});
}

void X11Painter::draw_points(std::span<const Point> points, Colour colour) {
    if (points.empty()) return;
    // Room is checked once for the whole span, which may carry the batch past its limit: 1000
    // pending points and 500 new ones make a single request of 1500.
    batch_room<Point>(begin_call(Kind::Points, colour));
    {
        // This block gives up `pending_` before `flush_batch` asks for it again.
        const auto pending = pending_.write();
        auto& items = items_of<Point>(*pending);
        items.insert(items.end(), points.begin(), points.end());
        if (items.size() < DrawBatch::LIMIT) return;
    }
    flush_batch();
}

// An empty stroke width means that the line width does not matter: the pool is searched with 1,
// and the painter's own GC keeps the width it has.
GcId X11Painter::gc_for(Pixel pixel, std::optional<std::int32_t> stroke_width, FontId font) {
    const auto width = static_cast<std::uint32_t>(stroke_width.value_or(1));
    if (const auto pooled = display.pooled_gc(gc, window, pixel, width, font)) return *pooled;
    // The painter's own GC always carries the current font already.
    display.set_gc_foreground(gc, pixel);
    if (stroke_width) display.set_gc_line_width(gc, width);
    return gc;
}

void X11Painter::flush_batch() {
    // Taking the batch out leaves none pending, so a second flush in a row does nothing.
    auto batch = std::exchange(*pending_.write(), std::nullopt);
    if (!batch) return;
    ++display.stats_.requests;
    ++display.stats_.batch_flushes;

    const auto [kind, pixel, width] = batch->style;
    const GcId chosen =
        gc_for(pixel, is_stroked(kind) ? std::optional(width) : std::nullopt, xclient::NO_RESOURCE);
    std::ignore = display.connection().send(request_for(batch, window, chosen));

    // Clearing keeps the capacity, and moving the vector back hands it to the next batch of this
    // item type. This must follow the send, which reads the items.
    const auto give_back = [this]<class Item>(std::vector<Item>& items) {
        items.clear();
        *spare<Item>().write() = std::move(items);
    };
    std::visit(give_back, batch->items);
}

void X11Painter::draw_image(std::int16_t x, std::int16_t y, ByteSpan rgba, std::uint16_t w,
                            std::uint16_t h) {
    // Shapes queued earlier must reach the server first, or they would cover the image.
    flush_batch();
    ++display.stats_.requests;
    std::ignore = display.put_image_rgba(window, gc, x, y, rgba, w, h);
}

void X11Painter::present() {
    flush_batch();
    std::ignore = display.connection().flush();
}

}  // namespace wrenfold::x11
