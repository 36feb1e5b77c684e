/*
 * Opens core fonts by name and measures both them and text drawn in them, going to the server when
 * the display's caches have no answer. Opening leads to a font id, the id to its metrics, and id
 * plus text to a width. Metrics and widths are remembered per font id, while a failed metrics
 * query leaves no entry and is asked again next time. Where a caller needs a number regardless,
 * fixed fallback values take the place of the server's answer.
 */
#include <tuple>

#include "base/utf8.hpp"
#include "display/display.hpp"

namespace wrenfold::x11 {
namespace {

constexpr AscentDescent FALLBACK_HEIGHTS{11, 3};
constexpr std::uint32_t FALLBACK_CHAR_WIDTH = 8;

// Looks up in two steps, font first and text second. Using `find` on the outer map keeps a mere
// lookup from adding an empty table for an unknown font.
std::optional<std::uint32_t> cached_width(const TextWidthCache& cache, FontId font,
                                          std::string_view text) {
    const auto widths = cache.find(font);
    return widths == cache.end() ? std::nullopt : fasthash::lookup(widths->second, text);
}

}  // namespace

// Puts each byte in row 0 of the font, with no UTF-8 decoding: a character of two bytes is
// measured as two cells. `probe_font` accepts just the fonts whose rows are 0 to 0, which fits
// this.
std::vector<xclient::Char2b> to_char2b(std::string_view text) {
    std::vector<xclient::Char2b> characters;
    characters.reserve(text.size());
    for (const std::uint8_t byte : bytes_of(text)) characters.push_back({0, byte});
    return characters;
}

std::vector<std::string> font_names_to_strings(std::vector<std::string> names) {
    for (std::string& name : names) name = utf8::lossy(name);
    return names;
}

// The caller gets an open font and has to close it. If no name opens, the error is that of the
// last name tried, or "no font" for an empty list. Running out of ids ends the search at once.
Result<FontId> X11Display::open_first_font(std::span<const std::string_view> names) {
    DisplayError last_error("no font");
    for (const std::string_view name : names) {
        const auto font = conn_.generate_id();
        if (!font) return std::unexpected(font.error());
        count_round_trip();
        // OpenFont has no reply, so learning whether the name exists takes a wait for the server.
        const auto opened = conn_.confirm(xclient::open_font(*font, name));
        if (opened) return *font;
        last_error = opened.error();
    }
    return std::unexpected(std::move(last_error));
}

std::optional<FontEntry> X11Display::open_measured_font(const std::vector<std::string>& names) {
    for (const std::string_view name : names) {
        // Names go in one at a time, so that a font which opens but cannot be measured does not
        // end the search.
        const auto font = open_first_font({&name, 1});
        if (const auto metrics = font ? font_metrics(*font) : std::nullopt) {
            return FontEntry{*font, *metrics};
        }
    }
    return std::nullopt;
}

std::optional<FontMetrics> X11Display::font_metrics(FontId font) {
    if (const auto known = fasthash::lookup(*font_metrics_cache_.read(), font)) return known;
    count_round_trip();
    const auto info = conn_.ask(xclient::query_font(font));
    if (!info) return std::nullopt;
    const FontMetrics metrics{info->ascent, info->descent, info->max_character_width};
    font_metrics_cache_.write()->emplace(font, metrics);
    return metrics;
}

AscentDescent X11Display::font_ascent_descent(FontId font) {
    const auto metrics = font_metrics(font);
    if (!metrics) return FALLBACK_HEIGHTS;
    return {static_cast<std::int16_t>(metrics->ascent),
            static_cast<std::int16_t>(metrics->descent)};
}

std::uint32_t X11Display::text_width(FontId font, std::string_view text) {
    if (const auto known = cached_width(*text_width_cache_.read(), font, text)) return *known;
    count_round_trip();
    ++stats_.text_extent_queries;
    const auto measured = conn_.ask(xclient::query_text_extents(font, to_char2b(text)));
    // The estimate is 8 pixels a byte, so "hello" counts as 40. It is stored like a measured
    // width.
    const auto width = measured ? static_cast<std::uint32_t>(*measured)
                                : FALLBACK_CHAR_WIDTH * static_cast<std::uint32_t>(text.size());
    (*text_width_cache_.write())[font].emplace(text, width);
    return width;
}

std::vector<std::string> X11Display::list_fonts(std::string_view pattern, std::uint16_t most) {
    auto names = conn_.ask(xclient::list_fonts(pattern, most));
    if (!names) return {};
    return font_names_to_strings(std::move(*names));
}

bool X11Display::probe_font(std::string_view name) {
    const auto font = conn_.generate_id();
    if (!font || !conn_.confirm(xclient::open_font(*font, name))) return false;
    const auto info = conn_.ask(xclient::query_font(*font));
    // Closed before the result is examined, so the font is released whether or not the query
    // succeeded.
    std::ignore = conn_.send(xclient::close_font(*font));
    return info && info->min_byte1 == 0 && info->max_byte1 == 0;
}

}  // namespace wrenfold::x11
