#pragma once

#include <algorithm>
#include <cstdint>

#include "render/lanes.hpp"
#include "render/sprite.hpp"

namespace wrenfold::rounded {

/// One pixel of a sprite, or four.
template <class Real>
struct Shade {
    lanes::ColourOf<Real> colour;
    Real cover;  ///< From 0 to 1.
};

/// Where a renderer writes one row. Columns must lie inside it; an empty run does nothing.
struct SpriteRow {
    SpriteRow(Sprite& sprite, std::int32_t y)
        : pixels(sprite.pixels.data() + y * sprite.width),
          coverage(sprite.coverage.data() + y * sprite.width) {}

    void set(std::int32_t x, const Shade<float>& shade) const {
        pixels[x] = pack(shade.colour);
        coverage[x] = static_cast<std::uint8_t>(round_to_int(shade.cover * 255));
    }

    void set(std::int32_t x, const Shade<lanes::Floats>& shade) const {
        lanes::store(pixels + x, pack(shade.colour));
        lanes::store_bytes(coverage + x, lanes::round_to_int(shade.cover * 255));
    }

    void fill(Run run, const Shade<float>& shade) const {
        if (run.start < run.end) set(run.start, shade);
        repeat_first(run);
    }

    void repeat_first(Run run) const {
        if (run.start >= run.end) return;
        lanes::fill({pixels + run.start, pixels + run.end}, pixels[run.start]);
        std::memset(coverage + run.start, coverage[run.start],
                    static_cast<std::size_t>(run.end - run.start));
    }

    void copy(Run run, const SpriteRow& from) const {
        std::copy(from.pixels + run.start, from.pixels + run.end, pixels + run.start);
        std::copy(from.coverage + run.start, from.coverage + run.end, coverage + run.start);
    }

    /// Fills a run on the right of a row of this width with the mirror image of the left.
    void mirror(Run run, std::int32_t width) const {
        const auto mirror_four = [&](std::int32_t x) {
            const auto left = lanes::load<lanes::Ints>(pixels + width - 4 - x);
            lanes::store(pixels + x, __builtin_shufflevector(left, left, 3, 2, 1, 0));
            lanes::store(coverage + x,
                         std::byteswap(lanes::load<std::uint32_t>(coverage + width - 4 - x)));
            return lanes::ALL_LANES;
        };
        lanes::shade_run(run.start, run.end, true, mirror_four, [&](std::int32_t x) {
            pixels[x] = pixels[width - 1 - x];
            coverage[x] = coverage[width - 1 - x];
        });
    }

    std::uint32_t* pixels;
    std::uint8_t* coverage;
};

}  // namespace wrenfold::rounded
