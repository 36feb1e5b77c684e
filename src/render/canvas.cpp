/*
 * Draws shapes into one row-major pixel array and counts colours in it. Rectangles are intersected
 * with the canvas by `clip`, and what is left is written or counted row by row; lines, outlines
 * and arc points are broken down into such rectangles. Positions are widened to 64 bits before
 * they are added, so 32-bit arguments cannot overflow. Outlined arcs are sampled along their
 * angle, while filled ones test the centre of each pixel in their clipped box.
 */
#include "render/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "render/lanes.hpp"
#include "render/sprite.hpp"
#include "render/text_width.hpp"

namespace wrenfold::canvas {
namespace {

using std::int32_t;
using std::int64_t;
using std::uint32_t;
using std::uint64_t;

constexpr int64_t FULL_TURN = 360 * 64;
constexpr double RADIANS_PER_DEGREE = 0.017453292519943295;
constexpr double DEGREES_PER_RADIAN = 57.29577951308232;

double degrees(int64_t angle) {
    return static_cast<double>(angle) / 64;
}

struct Ellipse {
    Ellipse(int32_t x, int32_t y, int32_t w, int32_t h)
        : rx(w * 0.5), ry(h * 0.5), cx(x + rx), cy(y + ry) {}

    // The radii must stay declared before the centres: members are initialised in this order, and
    // `cx` and `cy` are computed from `rx` and `ry`.
    double rx, ry, cx, cy;
};

/// The angles from a start up to, but without, an end. A clockwise slice is kept as its mirror
/// image.
struct Slice {
    Slice(int64_t from, int64_t extent)
        : whole(std::abs(extent) >= FULL_TURN), clockwise(extent < 0) {
        // The second remainder brings a negative start into 0 to 360 degrees. From 90 degrees with
        // an extent of -90, the mirrored start is -90, which becomes 270, and the end is 360.
        const int64_t first = ((clockwise ? -from : from) % FULL_TURN + FULL_TURN) % FULL_TURN;
        start = degrees(first);
        end = degrees(first + std::abs(extent));
    }

    /// Whether it holds the direction (x, y), with y pointing up.
    bool holds(double x, double y) const {
        if (whole) return true;
        double angle = std::atan2(clockwise ? -y : y, x) * DEGREES_PER_RADIAN;
        if (angle < 0) angle += 360;
        // An end beyond 360 wraps round: a start of 350 and an extent of 30 give an end of 380,
        // which holds angles from 350 and those below 20. A zero extent holds nothing.
        return end <= 360 ? start <= angle && angle < end : angle >= start || angle < end - 360;
    }

    bool whole;
    bool clockwise;
    double start, end;
};

/// One coordinate of a line.
struct Axis {
    int64_t from, to;

    uint64_t length() const { return static_cast<uint64_t>(std::abs(to - from)); }
};

/// Calls `plot(along, across)` for the points of a Bresenham line whose longer coordinate lies in
/// 0 to `limit` - 1. Each point is computed by itself, so the rest of the line costs nothing.
void trace_line(Axis along, Axis across, int64_t limit, auto plot) {
    // At least 1, so that a line of a single point does not divide by zero.
    const uint64_t steps = std::max<uint64_t>(along.length(), 1);
    const int64_t last = std::min(std::max(along.from, along.to), limit - 1);
    for (int64_t at = std::max<int64_t>(std::min(along.from, along.to), 0); at <= last; ++at) {
        // Unsigned, because two lengths of up to 2^32 - 1 have a product that fits 64 bits only
        // without a sign.
        const uint64_t product = Axis{along.from, at}.length() * across.length();
        // Rounds to the nearest, with halves going away from `from`. For a line from (0, 0) to (4,
        // 1), the point at 2 has a product of 2 and has already moved by 1; drawn from the other
        // end, it would be at 0.
        const auto moved = static_cast<int64_t>(product / steps + (2 * (product % steps) >= steps));
        plot(at, across.from < across.to ? across.from + moved : across.from - moved);
    }
}

}  // namespace

void Canvas::resize(int32_t w, int32_t h) {
    constexpr auto MAX_PIXELS = static_cast<int32_t>(rounded::MAX_PIXELS);
    width_ = std::clamp(w, 1, MAX_PIXELS);
    // Uses the width already clamped, which is at most `MAX_PIXELS`, so the upper bound here is
    // never below 1.
    height_ = std::clamp(h, 1, MAX_PIXELS / width_);
    // Emptied first so that growing copies no old pixels. The added elements are uninitialised
    // until `clear` writes them.
    pixels_.clear();
    pixels_.resize(index(0, height_));
    clear(CANVAS_BACKGROUND);
}

Canvas::Area Canvas::clip(int64_t x, int64_t y, int64_t w, int64_t h) const {
    const Area area{std::max<int64_t>(x, 0), std::max<int64_t>(y, 0),
                    std::min<int64_t>(x + w, width_), std::min<int64_t>(y + h, height_)};
    // An empty or negative overlap becomes all zeros, so callers can loop over it or subtract its
    // sides without a further check.
    return area.left < area.right && area.top < area.bottom ? area : Area{};
}

void Canvas::fill(const Area& area, uint32_t with) {
    const auto length = static_cast<std::size_t>(area.right - area.left);
    for (int64_t y = area.top; y < area.bottom; ++y) {
        lanes::fill(pixels().subspan(index(area.left, y), length), with);
    }
}

void Canvas::clear(uint32_t with) {
    lanes::fill(pixels_, with);
}

void Canvas::test_pattern() {
    const auto ramp = [](int32_t position, int32_t size) {
        return static_cast<int32_t>(position * 255.0 / std::max(size - 1, 1));
    };
    // The top row has no green. Each other row is a copy of it with its own green added.
    const auto top = pixels().first(static_cast<std::size_t>(width_));
    for (int32_t x = 0; x < width_; ++x) top[index(x, 0)] = pack(Rgb{ramp(x, width_), 0, 100});
    for (int32_t y = 1; y < height_; ++y) {
        lanes::copy_with_bits(top, pack(Rgb{0, ramp(y, height_), 0}), &pixels_[index(0, y)]);
    }
}

void Canvas::fill_rect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t with) {
    fill(clip(x, y, w, h), with);
}

void Canvas::put_image(int32_t x, int32_t y, int32_t w, int32_t h,
                       std::span<const uint32_t> source) {
    const Area area = clip(x, y, w, h);
    for (int64_t row = area.top; row < area.bottom; ++row) {
        // The source index of the row's first visible pixel. With x = -2, y = -1 and w = 10, row 0
        // starts at 1 * 10 + 2 = 12.
        const int64_t first = (row - y) * w + (area.left - x);
        const int64_t count = std::min(area.right - area.left, std::ssize(source) - first);
        // Later rows start further into the source, so nothing remains for them either.
        if (count <= 0) return;
        // The source may be this canvas's own `pixels()`, where a row can overlap its destination;
        // `memcpy` would not allow that.
        std::memmove(&pixels_[index(area.left, row)], source.data() + first,
                     static_cast<std::size_t>(count) * sizeof(uint32_t));
    }
}

void Canvas::draw_line(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const Axis xs{x0, x1};
    const Axis ys{y0, y1};
    if (xs.length() < ys.length()) {
        trace_line(ys, xs, height_,
                   [&](int64_t y, int64_t x) { fill(clip(x, y, line_width, 1), colour); });
    } else {
        trace_line(xs, ys, width_,
                   [&](int64_t x, int64_t y) { fill(clip(x, y, 1, line_width), colour); });
    }
}

void Canvas::draw_rect(int32_t x, int32_t y, int32_t w, int32_t h) {
    const int64_t columns = w + int64_t{1};
    const int64_t rows = h + int64_t{1};
    // Limited to the shape's size so that a thick outline fills it without spilling over. Negative
    // sizes make the band empty too.
    const int64_t band = std::min({int64_t{line_width}, columns, rows});
    fill(clip(x, y, columns, band), colour);
    fill(clip(x, y + rows - band, columns, band), colour);
    fill(clip(x, y, band, rows), colour);
    fill(clip(x + columns - band, y, band, rows), colour);
}

void Canvas::draw_arc(int32_t x, int32_t y, int32_t w, int32_t h, int32_t angle1, int32_t angle2) {
    const Ellipse ellipse(x, y, w, h);
    const double extent = degrees(angle2);
    // A quarter turn takes 2 * 90 + 8 = 188 steps. An extent of zero still takes 10, all on the
    // same pixel.
    const int32_t steps = 2 * static_cast<int32_t>(std::max(std::abs(extent), 1.0)) + 8;
    for (int32_t i = 0; i <= steps; ++i) {
        const double angle =
            (static_cast<double>(i) / steps * extent + degrees(angle1)) * RADIANS_PER_DEGREE;
        // Three o'clock falls on column x + w, one beyond the last column that `fill_arc` can
        // reach.
        const int32_t column = round_to_int(std::cos(angle) * ellipse.rx + ellipse.cx);
        const int32_t row = round_to_int(ellipse.cy - std::sin(angle) * ellipse.ry);
        fill(clip(column, row, 1, 1), colour);
    }
}

void Canvas::fill_arc(int32_t x, int32_t y, int32_t w, int32_t h, int32_t angle1, int32_t angle2) {
    const Ellipse ellipse(x, y, w, h);
    const Slice slice(angle1, angle2);
    const Area area = clip(x, y, w, h);
    for (int64_t row = area.top; row < area.bottom; ++row) {
        // A zero height leaves the area empty, so this never divides by zero; the same goes for
        // the width below.
        const double ny = (static_cast<double>(row) + 0.5 - ellipse.cy) / ellipse.ry;
        for (int64_t column = area.left; column < area.right; ++column) {
            const double nx = (static_cast<double>(column) + 0.5 - ellipse.cx) / ellipse.rx;
            // The angle is taken after scaling to a unit circle, which matches `draw_arc`: on a
            // wide ellipse, 45 degrees points to the corner of its box. The sign of `ny` is turned
            // because rows grow downward.
            if (nx * nx + ny * ny <= 1 && slice.holds(nx, -ny))
                pixels_[index(column, row)] = colour;
        }
    }
}

uint64_t Canvas::count_colour(uint32_t wanted) const {
    return count_colour_in_rect(wanted, 0, 0, width_, height_);
}

uint64_t Canvas::count_colour_in_rect(uint32_t wanted, int32_t x, int32_t y, int32_t w,
                                      int32_t h) const {
    // Without this, two negative sizes would multiply to a positive number of outside positions
    // below.
    if (w <= 0 || h <= 0) return 0;
    const Area area = clip(x, y, w, h);
    const int64_t length = area.right - area.left;
    // Starts with the positions outside the canvas when 0 is wanted. On a 10 by 10 canvas, a 10 by
    // 10 rectangle at (5, 5) starts with 100 - 25 = 75.
    int64_t count = wanted == 0 ? int64_t{w} * h - length * (area.bottom - area.top) : 0;
    for (int64_t row = area.top; row < area.bottom; ++row) {
        count += lanes::count(
            pixels().subspan(index(area.left, row), static_cast<std::size_t>(length)), wanted);
    }
    return static_cast<uint64_t>(count);
}

int32_t Canvas::text_width(std::string_view text) const {
    return fixed_text_width(font, text);
}

}  // namespace wrenfold::canvas
