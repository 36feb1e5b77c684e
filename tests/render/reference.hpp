#pragma once

#include <cstdint>
#include <ostream>
#include <random>
#include <span>
#include <vector>

#include "render/box.hpp"

namespace wrenfold {

std::ostream& operator<<(std::ostream& out, const Rgb& colour);

}  // namespace wrenfold

/// The renderers' formulas, pixel by pixel, with no short cuts and none of their code.
namespace wrenfold::reference {

struct Picture {
    int width;
    int height;
    int margin;
    std::vector<std::uint32_t> pixels{};
    std::vector<std::uint8_t> coverage{};
};

std::int32_t round(float value);

Picture box(const rounded::BoxStyle& style);
Picture gauge(int size, float value, int thickness, const Gradient& arc, const Rgb& track,
              const Rgb& background);
Picture chart(int width, int height, std::span<const double> samples, const Gradient& colours,
              const Gradient& background, float fill_alpha, float line_width);

/// Seeded input that is the same on every system: mostly ordinary, and now and then outlandish.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    std::uint32_t bits() { return static_cast<std::uint32_t>(engine_()); }
    int between(int low, int high) {
        return low + static_cast<int>(bits() % static_cast<unsigned>(high - low + 1));
    }
    bool one_in(int n) { return between(1, n) == 1; }

    /// Within the range, or rarely at an end of the type's.
    int wild_int(int low, int high);
    /// Within the range, often a round number, or rarely NaN, infinite or huge.
    float wild_float(float low, float high);
    /// Rarely with a channel outside 0..255.
    Rgb colour();
    Gradient gradient() { return {colour(), colour()}; }

private:
    std::mt19937 engine_;
};

}  // namespace wrenfold::reference
