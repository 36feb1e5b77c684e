/*
 * Compares and summarises RGB images pixel by pixel without changing them. The loops are bounded
 * by `pixel_count`, so a buffer shorter than its stated size is not read past its end.
 */
#include "display/rgb_image.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace wrenfold::x11 {
namespace {

constexpr int LEVELS = 256;
// 31 levels in thousandths. The largest change in blue alone weighs 255 * 114 = 29,070 and stays
// below it.
constexpr int CHANGED_MILLILEVELS = 31'000;
constexpr int NEAR_LEVELS = 10;
constexpr int WHITE_FROM = 250;
constexpr std::size_t MAX_DISTINCT_COLOURS = 1'000'000;

/// Luminance in thousandths of a level.
int millilevels(int r, int g, int b) {
    // The weights add up to 1000, so white gives 255,000, and dividing by 1000 always yields a
    // valid histogram index.
    return 299 * r + 587 * g + 114 * b;
}

}  // namespace

std::size_t RgbImage::pixel_count() const {
    // Widened before multiplying, so that large sizes do not wrap at 32 bits. A 10 by 10 image
    // with 100 bytes has 33 readable pixels.
    return std::min(std::size_t{width} * height, bytes.size() / 3);
}

std::int64_t RgbImage::count_changed_pixels(const RgbImage& other) const {
    if (width != other.width || height != other.height) return -1;
    std::int64_t changed = 0;
    for (std::size_t i = 0, count = std::min(pixel_count(), other.pixel_count()); i < count; ++i) {
        // Differences are taken channel by channel, so more red cannot cancel out less green.
        const Colour a = pixel(i);
        const Colour b = other.pixel(i);
        changed += millilevels(std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)) >=
                   CHANGED_MILLILEVELS;
    }
    return changed;
}

BackgroundStats RgbImage::background_stats() const {
    const std::size_t count = pixel_count();
    // Avoids dividing by zero in the percentage.
    if (count == 0) return {0, 0, 0.0};

    std::array<std::uint64_t, LEVELS> histogram{};
    for (std::size_t i = 0; i < count; ++i) {
        const auto [r, g, b] = pixel(i);
        ++histogram[static_cast<std::size_t>(millilevels(r, g, b) / 1000)];
    }
    const auto at_level = [&](int level) { return histogram[static_cast<std::size_t>(level)]; };

    int background = 0;
    for (int level = 1; level < LEVELS; ++level) {
        // With 40 pixels each at levels 0 and 255, `>=` lets 255 take over.
        if (at_level(level) >= at_level(background)) background = level;
    }

    std::uint64_t far_count = 0;
    for (int level = 0; level < LEVELS; ++level) {
        // For a background of 255, level 245 is still near and 244 is far.
        if (std::abs(level - background) > NEAR_LEVELS) far_count += at_level(level);
    }
    return {far_count, count,
            static_cast<double>(at_level(background)) * 100.0 / static_cast<double>(count)};
}

std::uint64_t RgbImage::count_non_white() const {
    std::uint64_t non_white = 0;
    for (std::size_t i = 0, count = pixel_count(); i < count; ++i) {
        const auto [r, g, b] = pixel(i);
        // The smallest channel decides, so (255, 255, 249) is not white.
        non_white += std::min({r, g, b}) < WHITE_FROM;
    }
    return non_white;
}

std::uint64_t RgbImage::count_distinct_colours() const {
    // One bit for each colour: an image could be chosen to collide in a hash set.
    std::vector<bool> seen(std::size_t{1} << 24);
    std::uint64_t distinct = 0;
    const std::size_t count = pixel_count();
    for (std::size_t i = 0; i < count && distinct < MAX_DISTINCT_COLOURS; ++i) {
        const std::uint32_t colour = pixel(i).packed();
        // The bit must be read before it is set, or no colour would count as new. A packed colour
        // is below 2^24, so it fits the table.
        distinct += !seen[colour];
        seen[colour] = true;
    }
    return distinct;
}

}  // namespace wrenfold::x11
