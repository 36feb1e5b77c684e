/*
 * Draws text as requests of their own, outside the shape batches, and decides which font is
 * current. Font selection goes from a size and weight to a list of candidate names, and the first
 * that opens and can be measured is cached on the display.
 */
#include <algorithm>
#include <tuple>
#include <utility>

#include "display/painter.hpp"

namespace wrenfold::x11 {
namespace {

/// The longest text item: a length of 255 would mean a change of font.
constexpr std::size_t MAX_ITEM_LENGTH = 254;

/// The pixel sizes to fall back on, in order.
constexpr std::int32_t FIXED_MEDIUM_SIZES[] = {20, 18, 13};
constexpr std::int32_t FIXED_BOLD_SIZES[] = {18, 20, 15, 14, 13};

// Writes a length byte, a gap byte and the characters for each piece. A text of 300 bytes splits
// into 254 and 46 and takes 304 bytes. The zero gap lets the pieces join up.
void encode_text_items(ByteSpan text, Bytes& items) {
    constexpr std::uint8_t NO_GAP = 0;
    items.clear();
    items.reserve(text.size() + 2 * ((text.size() + MAX_ITEM_LENGTH - 1) / MAX_ITEM_LENGTH));
    while (!text.empty()) {
        const ByteSpan piece = text.first(std::min(text.size(), MAX_ITEM_LENGTH));
        items.push_back(static_cast<std::uint8_t>(piece.size()));
        items.push_back(NO_GAP);
        items.insert(items.end(), piece.begin(), piece.end());
        text = text.subspan(piece.size());
    }
}

// The order is the order of preference: bold 16 tries 16, then 18, 20, 15, 14 and 13, and "fixed"
// last.
std::vector<std::string> fixed_font_candidates(std::int32_t size, bool bold) {
    const std::string family =
        bold ? "-misc-fixed-bold-r-normal--" : "-misc-fixed-medium-r-normal--";
    std::vector names{family + std::to_string(size) + "-*-75-75-c-*-iso8859-1"};
    using Sizes = std::span<const std::int32_t>;
    for (const std::int32_t other : bold ? Sizes(FIXED_BOLD_SIZES) : Sizes(FIXED_MEDIUM_SIZES)) {
        names.push_back(family + std::to_string(other) + "-120-100-100-c-60-iso8859-1");
    }
    names.emplace_back("fixed");
    return names;
}

}  // namespace

void X11Painter::draw_text(std::int16_t x, std::int16_t y, std::string_view text, Colour colour) {
    if (text.empty()) return;
    ++display.stats_.draw_calls;
    // Must precede `gc_for`: flushing may put another foreground on the painter's own GC, and
    // shapes queued earlier belong beneath the text.
    flush_batch();
    const GcId chosen = gc_for(display.pixel_or_zero(colour), std::nullopt, current_font());

    Bytes items = std::exchange(*text_buffer_.write(), {});
    encode_text_items(bytes_of(text), items);
    ++display.stats_.requests;
    std::ignore = display.connection().send(xclient::poly_text8(window, chosen, {x, y}, items));
    *text_buffer_.write() = std::move(items);
}

std::optional<FontMetrics> X11Painter::select_font(std::int32_t size, bool bold) {
    const FontKey key{size, bold};
    auto entry = fasthash::lookup(*display.font_cache_.read(), key);
    if (!entry) {
        entry = display.open_measured_font(fixed_font_candidates(size, bold));
        if (!entry) return std::nullopt;
        // Stored under the size asked for, even if a font of another size was found, so the search
        // is not repeated. A failure is not stored.
        display.font_cache_.write()->emplace(key, *entry);
    }
    set_font(entry->font);
    return entry->metrics;
}

void X11Painter::set_font(FontId font) {
    // `gc_for` may fall back on this GC for text and relies on its having the current font.
    display.set_gc_font(gc, font);
    *current_font_.write() = font;
}

std::uint32_t X11Painter::text_width(std::string_view text) const {
    return display.text_width(current_font(), text);
}

}  // namespace wrenfold::x11
