#pragma once

#include <cstdint>

namespace wrenfold::x11 {

/// A colour as drawing calls name it. The display maps it to a pixel value of its screen.
struct Colour {
    std::uint8_t r;
    std::uint8_t g;
    std::uint8_t b;

    /// From 0x00RRGGBB; the top byte is ignored.
    static constexpr Colour unpack(std::uint32_t packed) {
        return {static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 8),
                static_cast<std::uint8_t>(packed)};
    }

    /// As 0x00RRGGBB.
    constexpr std::uint32_t packed() const {
        return std::uint32_t{r} << 16 | std::uint32_t{g} << 8 | b;
    }

    bool operator==(const Colour&) const = default;
};

}  // namespace wrenfold::x11
