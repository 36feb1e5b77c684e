#pragma once

#include <cstdint>

#include "base/bytes.hpp"
#include "display/colour.hpp"

namespace wrenfold::x11 {

/// How an image's luminance, 0 to 255, is spread around its most frequent level.
struct BackgroundStats {
    std::uint64_t far_count;    ///< Pixels more than 10 levels from the background.
    std::uint64_t pixel_count;  ///< Pixels examined.
    double background_percent;  ///< Pixels at exactly the background level.
};

/// Rows of R, G, B bytes from the top. An image with too few bytes for its size is read as far as
/// it holds whole pixels.
struct RgbImage {
    Bytes bytes;
    std::uint32_t width;
    std::uint32_t height;

    /// The number of pixels that can be read.
    std::size_t pixel_count() const;
    Colour pixel(std::size_t index) const {
        return {bytes[3 * index], bytes[3 * index + 1], bytes[3 * index + 2]};
    }

    /// Pixels whose channel differences weigh 31 luminance levels or more, so blue alone never
    /// counts. -1 when the sizes differ.
    std::int64_t count_changed_pixels(const RgbImage& other) const;
    /// Of equally frequent levels, the brightest is the background.
    BackgroundStats background_stats() const;
    /// Pixels with a channel below 250.
    std::uint64_t count_non_white() const;
    /// Counts up to 1,000,000, in 2 MiB and in linear time whatever the colours.
    std::uint64_t count_distinct_colours() const;
};

}  // namespace wrenfold::x11
