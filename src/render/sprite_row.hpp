#pragma once

#include <algorithm>
#include <cstdint>

#include "render/lanes.hpp"
#include "render/sprite.hpp"

namespace wrenfold::rounded {

/// One pixel of a sprite.
struct Shade {
    std::uint32_t pixel;
    std::uint8_t coverage;
};

/// Where a renderer writes one row. Columns must lie inside it; an empty run does nothing.
struct SpriteRow {
    SpriteRow(Sprite& sprite, std::int32_t y)
        : pixels(sprite.pixels.data() + y * sprite.width),
          coverage(sprite.coverage.data() + y * sprite.width) {}

    Shade at(std::int32_t x) const { return {pixels[x], coverage[x]}; }

    void set(std::int32_t x, Shade shade) const {
        pixels[x] = shade.pixel;
        coverage[x] = shade.coverage;
    }

    void fill(Run run, Shade shade) const {
        if (run.start >= run.end) return;
        lanes::fill({pixels + run.start, pixels + run.end}, shade.pixel);
        std::fill(coverage + run.start, coverage + run.end, shade.coverage);
    }

    void copy(Run run, const SpriteRow& from) const {
        std::copy(from.pixels + run.start, from.pixels + run.end, pixels + run.start);
        std::copy(from.coverage + run.start, from.coverage + run.end, coverage + run.start);
    }

    std::uint32_t* pixels;
    std::uint8_t* coverage;
};

}  // namespace wrenfold::rounded
