/*
 * Turns pen-style calls with 32-bit arguments into calls on a painter. Sizes are checked while
 * still 32 bits wide, then cut down and passed on with the current colour, and for outlines the
 * line width. Beside the painter's current font, the surface keeps the metrics it last took and a
 * custom font, which is set by `select_bold_font` and dropped by `restore_default_font`.
 */
#include "display/surface.hpp"

#include <algorithm>
#include <array>

namespace wrenfold::x11 {
namespace {

constexpr std::int32_t SMALLEST_BOLD_SIZE = 4;

// Wraps by keeping the low 16 bits: 40000 becomes -25536.
std::int16_t i16(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

std::uint16_t u16(std::int32_t value) {
    return static_cast<std::uint16_t>(value);
}

// The flag of the key means sans serif here. Names are tried in the order given.
std::vector<std::string> bold_font_candidates(FontKey key) {
    const std::string size = std::to_string(key.size);
    if (!key.flag) return {"-misc-fixed-bold-r-normal--" + size + "-0-75-75-c-0-iso8859-1"};
    return {"-adobe-helvetica-bold-r-normal--" + size + "-0-75-75-p-0-iso8859-1",
            "-urw-nimbus sans l-bold-r-normal--" + size + "-0-0-0-p-0-iso8859-1"};
}

}  // namespace

// Runs while the arguments are being evaluated, so the painter has the new width before its
// drawing method reads it.
Colour X11Surface::stroke() {
    painter.line_width = line_width == 0 ? 1 : line_width;
    return fill();
}

void X11Surface::fill_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    if (w > 0 && h > 0) painter.fill_rect(i16(x), i16(y), u16(w), u16(h), fill());
}

void X11Surface::draw_rect(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
    // A zero size gets through but is dropped by the painter. What this stops is a negative one,
    // since -1 would become 65535.
    if (w >= 0 && h >= 0) painter.draw_rect(i16(x), i16(y), u16(w), u16(h), stroke());
}

void X11Surface::draw_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    painter.draw_line(i16(x1), i16(y1), i16(x2), i16(y2), stroke());
}

void X11Surface::draw_arc(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                          std::int32_t angle1, std::int32_t angle2) {
    if (w <= 0 || h <= 0) return;
    // A full circle is 360 * 64 = 23040, which fits in 16 bits.
    painter.draw_arc(i16(x), i16(y), u16(w), u16(h), i16(angle1), i16(angle2), stroke());
}

void X11Surface::fill_arc(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                          std::int32_t angle1, std::int32_t angle2) {
    if (w <= 0 || h <= 0) return;
    painter.fill_arc(i16(x), i16(y), u16(w), u16(h), i16(angle1), i16(angle2), fill());
}

void X11Surface::draw_text(std::int32_t x, std::int32_t y, std::string_view text) {
    painter.draw_text(i16(x), i16(y), text, fill());
}

void X11Surface::put_image(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
                           std::span<const std::uint32_t> pixels) {
    if (w <= 0 || h <= 0) return;
    // The product is taken in 64 bits because 50000 by 50000 already exceeds 32-bit signed range.
    const auto area = static_cast<std::size_t>(std::int64_t{w} * h);
    // Sized by the smaller of area and supply, so the loop stays within `pixels`. The buffer is a
    // member, so its capacity serves later images.
    scratch_.resize(4 * std::min(area, pixels.size()));
    for (std::size_t i = 0; i < scratch_.size() / 4; ++i) {
        const auto [r, g, b] = Colour::unpack(pixels[i]);
        std::ranges::copy(std::array<std::uint8_t, 4>{r, g, b, 255}, &scratch_[4 * i]);
    }
    painter.draw_image(i16(x), i16(y), scratch_, u16(w), u16(h));
}

// For fonts opened by the surface itself. In `select_font` the painter has already made the font
// current, so just the metrics are taken over.
FontMetrics X11Surface::make_current(const FontEntry& entry) {
    painter.set_font(entry.font);
    return metrics_.emplace(entry.metrics);
}

std::optional<FontMetrics> X11Surface::load_font(std::string_view name) {
    const auto entry = painter.display.open_measured_font({std::string(name)});
    if (!entry) return std::nullopt;
    return make_current(*entry);
}

std::optional<FontMetrics> X11Surface::select_font(std::int32_t size, bool bold) {
    const auto selected = painter.select_font(size, bold);
    if (selected) metrics_ = selected;
    return selected;
}

std::optional<FontMetrics> X11Surface::select_bold_font(std::int32_t size, bool sans_serif) {
    // The size is raised before the key is built, so 1 and 4 share an entry. This cache is
    // separate from the display's, where the same flag stands for bold and would clash.
    const FontKey key{std::max(size, SMALLEST_BOLD_SIZE), sans_serif};
    auto entry = fasthash::lookup(font_cache_, key);
    if (!entry) {
        entry = painter.display.open_measured_font(bold_font_candidates(key));
        if (!entry) return std::nullopt;
        font_cache_.emplace(key, *entry);
    }
    custom_font_ = entry->font;
    return make_current(*entry);
}

void X11Surface::restore_default_font() {
    if (!custom_font_) return;
    custom_font_.reset();
    painter.use_default_font();
    // The server is asked at the first return to the default font. If that fails, the metrics are
    // left empty and the next return asks again.
    if (!default_metrics_) default_metrics_ = painter.display.font_metrics(painter.default_font);
    metrics_ = default_metrics_;
}

void X11Surface::set_font_metrics(FontMetrics font_metrics) {
    // Not kept as the default metrics, so a later return from a custom font replaces these with
    // the server's.
    metrics_ = font_metrics;
    painter.use_default_font();
}

std::uint32_t X11Surface::text_width(std::string_view text) const {
    return painter.display.text_width(custom_font_.value_or(painter.current_font()), text);
}

}  // namespace wrenfold::x11
