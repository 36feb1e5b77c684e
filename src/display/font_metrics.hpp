#pragma once

#include <cstdint>

namespace wrenfold::x11 {

/// The size of a core font's character cell, in pixels.
struct FontMetrics {
    std::int32_t ascent;
    std::int32_t descent;
    std::int32_t char_width;  ///< The advance of the widest character.

    bool operator==(const FontMetrics&) const = default;
};

}  // namespace wrenfold::x11
