#pragma once

#include <cstdint>
#include <span>

#include "render/rgb.hpp"
#include "render/sprite.hpp"

namespace wrenfold::rounded {

/// An opaque chart of at least 2 x 2 pixels: a smooth glowing line through the samples (oldest
/// first, clamped to 0..1) over a fill that fades toward the bottom.
///
/// `colours.start` is the line's colour. Both gradients run from top to bottom. A `fill_alpha` of
/// 0 switches the fill off. Distance to the line is measured vertically, so steep stretches look
/// thinner; the curve may overshoot the samples' range; and it has a gap around a NaN sample.
Sprite render_line_chart(std::int32_t width, std::int32_t height, std::span<const double> samples,
                         const Gradient& colours, const Gradient& background, float fill_alpha,
                         float line_width);

/// Writes the y of a Catmull-Rom spline for each column of `curve`, with the first of `count`
/// samples in the first column and the last in the last. The value 0 lies at `baseline` and 1 at
/// `ceiling`. Missing samples repeat the last one, or are 0.
void resample_series(std::span<float> curve, std::size_t count, std::span<const double> samples,
                     float baseline, float ceiling);

}  // namespace wrenfold::rounded
