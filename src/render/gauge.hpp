#pragma once

#include <cstdint>

#include "render/rgb.hpp"
#include "render/sprite.hpp"

namespace wrenfold::rounded {

/// A dial in a square sprite of at least 8 pixels: a track with round ends that sweeps 270 degrees
/// from the lower left to the lower right, and over it the part up to `value` (0 to 1; NaN is 0)
/// in the colours of `arc`.
///
/// The value part ends in a round cap but starts flat, so the track's own cap shows before it.
Sprite render_gauge(std::int32_t size, float value, std::int32_t thickness, const Gradient& arc,
                    const Rgb& track, const Rgb& background);

}  // namespace wrenfold::rounded
