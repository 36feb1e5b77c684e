#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/utf8.hpp"
#include "display/font_metrics.hpp"

namespace wrenfold {

/// The width of a UTF-8 text in a fixed-width font, or at 8 pixels a character without one.
/// Overflow wraps.
inline std::int32_t fixed_text_width(const std::optional<x11::FontMetrics>& font,
                                     std::string_view text) {
    const auto char_width = static_cast<std::size_t>(font ? font->char_width : 8);
    return static_cast<std::int32_t>(utf8::count_characters(text) * char_width);
}

}  // namespace wrenfold
