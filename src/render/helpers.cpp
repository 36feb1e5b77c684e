/*
 * Does rounding arithmetic for layouts, and keeps the calling thread's override colour in packed
 * form, unpacking it on each read.
 */
#include "render/helpers.hpp"

namespace wrenfold::rounded {

std::int32_t scale_opacity(std::int32_t n, double opacity) {
    return round_to_int(std::clamp(opacity, 0.0, 1.0) * n);
}

std::int32_t centred_offset(std::int32_t a, std::int32_t b, Insets insets) {
    const std::int64_t start = std::int64_t{a} + insets.lead;
    // With a = 10, b = 21 and insets of 2, start is 12, length 7 and the result 15. A negative
    // length puts the result before start.
    const auto length = static_cast<std::int32_t>(b - start - insets.trail);
    return static_cast<std::int32_t>(start + half(length));
}

void write_override_colour_cell(const ColourCell& cell, const std::optional<Rgb>& colour) {
    cell.get() = colour.transform(pack);
}

void set_override_colour(const std::optional<Rgb>& colour) {
    write_override_colour_cell(OVERRIDE_COLOUR, colour);
}

std::optional<Rgb> override_colour() {
    return read_colour_cell(OVERRIDE_COLOUR).transform(Rgb::unpack);
}

}  // namespace wrenfold::rounded
