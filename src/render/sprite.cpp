/*
 * Moves a sprite's two buffers between the pools and their holder, finds the visible stretches of
 * a row, and copies pixels out as bytes. `unwritten` takes both buffers and `release` gives them
 * back; the destructor and move assignment go through `release` too.
 */
#include "render/sprite.hpp"

#include <bit>
#include <cstring>

namespace wrenfold::rounded {
namespace {

constexpr std::uint8_t LEAST_VISIBLE_COVERAGE = 5;

}  // namespace

Sprite& Sprite::operator=(Sprite&& other) noexcept {
    // A self-move would otherwise release the very buffers it is meant to keep.
    if (this == &other) return *this;
    release();
    pixels = std::move(other.pixels);
    coverage = std::move(other.coverage);
    width = std::exchange(other.width, 0);
    height = std::exchange(other.height, 0);
    margin = std::exchange(other.margin, 0);
    return *this;
}

Sprite Sprite::unwritten(std::int32_t width, std::int32_t height, std::int32_t margin) {
    const auto count = static_cast<std::size_t>(std::int64_t{width} * height);
    Sprite sprite;
    sprite.pixels = pool_take_pixels(count);
    sprite.pixels.resize(count);
    sprite.coverage = pool_take_alpha(count);
    sprite.coverage.resize(count);
    sprite.width = width;
    sprite.height = height;
    sprite.margin = margin;
    return sprite;
}

void Sprite::release() {
    // The exchange leaves the member empty, so a second release, such as the destructor's, does
    // not give the same buffer twice.
    pool_give_pixels(std::exchange(pixels, {}));
    pool_give_alpha(std::exchange(coverage, {}));
    width = height = margin = 0;
}

void Sprite::alpha_runs(std::int32_t row, std::vector<Run>& runs) const {
    runs.clear();
    if (width <= 0 || row < 0 || row >= height) return;
    auto index = static_cast<std::size_t>(std::int64_t{row} * width);
    for (std::int32_t x = 0; x < width && index < coverage.size(); ++x, ++index) {
        if (coverage[index] < LEAST_VISIBLE_COVERAGE) continue;
        // A gap since the last run starts a new one: coverage 0, 9, 9, 0, 7 gives {1, 3} and {4,
        // 5}.
        if (runs.empty() || runs.back().end != x) runs.push_back({x, x});
        ++runs.back().end;
    }
}

bool copy_pixels_to_image(std::span<std::uint8_t> destination,
                          std::span<const std::uint32_t> pixels, bool same_order) {
    if (destination.size() < pixels.size_bytes()) return false;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // For 0x00112233 the bytes are 33 22 11 00 in the same order, else 00 11 22 33.
        const std::uint32_t word = same_order ? pixels[i] : std::byteswap(pixels[i]);
        std::memcpy(&destination[4 * i], &word, sizeof word);
    }
    return true;
}

}  // namespace wrenfold::rounded
