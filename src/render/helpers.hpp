#pragma once

#include <cstdint>
#include <optional>

#include "platform/per_thread.hpp"
#include "render/rgb.hpp"

/// Small things that widgets share: layout arithmetic, the override colour, per-thread cells.
namespace wrenfold::rounded {

/// `n` times an opacity that is clamped to 0..1, rounded; 0 for NaN.
std::int32_t scale_opacity(std::int32_t n, double opacity);

/// Rounded down, also when negative.
constexpr std::int32_t half(std::int32_t n) {
    return n >> 1;
}

struct Insets {
    std::int32_t lead;
    std::int32_t trail;
};

/// The middle, rounded down, of the span from `a + lead` to `b - trail`. Overflow wraps.
std::int32_t centred_offset(std::int32_t a, std::int32_t b, Insets insets);

template <class T>
using Cell = platform::PerThread<T>;
using ColourCell = Cell<std::optional<std::uint32_t>>;

/// A colour that a thread keeps for its callers. No renderer reads it.
inline constexpr ColourCell OVERRIDE_COLOUR;

/// The channels are clamped to 0..255.
void set_override_colour(const std::optional<Rgb>& colour);
std::optional<Rgb> override_colour();

// Single steps on the calling thread's value of a cell.

void write_override_colour_cell(const ColourCell& cell, const std::optional<Rgb>& colour);

// clang-format off
inline std::optional<std::uint32_t> read_colour_cell(const ColourCell& cell) { return cell.get(); }
inline void write_i32_cell(const Cell<std::int32_t>& cell, std::int32_t to) { cell.get() = to; }
inline std::int32_t read_i32_cell(const Cell<std::int32_t>& cell) { return cell.get(); }
inline std::uint64_t read_pointer_cell(const Cell<std::uint64_t>& cell) { return cell.get(); }
inline void bump_counter_cell(const Cell<std::uint64_t>& cell) { ++cell.get(); }
inline void reset_counter_cell(const Cell<std::uint64_t>& cell) { cell.get() = 0; }
// clang-format on

}  // namespace wrenfold::rounded
