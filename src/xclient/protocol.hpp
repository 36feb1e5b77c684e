#pragma once

#include <cstddef>
#include <cstdint>

/// The vocabulary of the X11 protocol, as far as Wrenfold speaks it.
namespace wrenfold::xclient {

using Xid = std::uint32_t;
using Drawable = Xid;
using WindowId = Xid;
using PixmapId = Xid;
using GcId = Xid;
using FontId = Xid;
using ColormapId = Xid;
using VisualId = std::uint32_t;
using Atom = std::uint32_t;
using Pixel = std::uint32_t;
using Keysym = std::uint32_t;

inline constexpr Xid NO_RESOURCE = 0;

/// Errors and events have this size; replies have at least this size.
inline constexpr std::size_t PACKET_SIZE = 32;

/// The bytes that bring a field of this size to a multiple of four.
constexpr std::size_t padding(std::size_t size) {
    return (4 - size % 4) % 4;
}

/// The atoms that every server has.
namespace atom {
inline constexpr Atom ATOM = 4;
inline constexpr Atom STRING = 31;
inline constexpr Atom WM_NAME = 39;
inline constexpr Atom WM_NORMAL_HINTS = 40;
inline constexpr Atom WM_SIZE_HINTS = 41;
}  // namespace atom

namespace event_mask {
inline constexpr std::uint32_t KEY_PRESS = 0x1;
inline constexpr std::uint32_t BUTTON_PRESS = 0x4;
inline constexpr std::uint32_t BUTTON_RELEASE = 0x8;
inline constexpr std::uint32_t POINTER_MOTION = 0x40;
inline constexpr std::uint32_t EXPOSURE = 0x8000;
inline constexpr std::uint32_t STRUCTURE_NOTIFY = 0x20000;
inline constexpr std::uint32_t SUBSTRUCTURE_NOTIFY = 0x80000;
inline constexpr std::uint32_t SUBSTRUCTURE_REDIRECT = 0x100000;
}  // namespace event_mask

// The records below have their wire layout, so arrays of them are sent as they are.

struct Point {
    std::int16_t x, y;
};

struct Segment {
    std::int16_t x1, y1, x2, y2;
};

struct Rectangle {
    std::int16_t x, y;
    std::uint16_t width, height;

    bool operator==(const Rectangle&) const = default;
};

struct Arc {
    std::int16_t x, y;
    std::uint16_t width, height;
    std::int16_t angle1;  ///< The start, in 1/64 degree counter-clockwise from three o'clock.
    std::int16_t angle2;  ///< The extent.
};

struct Char2b {
    std::uint8_t byte1, byte2;
};

}  // namespace wrenfold::xclient
