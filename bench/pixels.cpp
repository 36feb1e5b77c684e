// Blending, premultiplying and clearing, against pixman and memcpy.

#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cmath>
#include <cstring>
#include <random>

#include "comparison.hpp"
#include "render/blend.hpp"
#include "render/canvas.hpp"
#include "render/premultiply.hpp"

namespace wrenfold::bench {
namespace {

using rounded::Sprite;
using Pixels = Buffer<std::uint32_t>;

constexpr Rgb MATTE{13, 17, 23};

/// A sprite of random colours, with the coverage that `cover(x, y)` gives.
std::shared_ptr<Sprite> sprite_of(int width, int height, auto cover) {
    auto sprite = std::make_shared<Sprite>(Sprite::unwritten(width, height, 0));
    // The default seed gives the same colours on every run.
    std::minstd_rand random;
    for (int i = 0; i < width * height; ++i) {
        sprite->pixels.begin()[i] = random() & 0xFFFFFF;
        sprite->coverage.begin()[i] = static_cast<std::uint8_t>(cover(i % width, i / width));
    }
    return sprite;
}

/// It touches all four sides, and its edge is about a pixel wide.
std::shared_ptr<Sprite> ellipse(int width, int height) {
    return sprite_of(width, height, [=](int x, int y) {
        // Distance of the pixel's centre from the middle, scaled so that the outline lies at 1.
        // For x = 0 and width 256 the horizontal part is 1 / 256 - 1.
        const double reach = std::hypot((2.0 * x + 1) / width - 1, (2.0 * y + 1) / height - 1);
        // Turns the distance inside the outline into pixels, by the half height. On the outline
        // itself this gives 0.5, so 127 after the cast.
        return 255 * std::clamp(0.5 + (1 - reach) * height / 2, 0.0, 1.0);
    });
}

Comparison blend(const std::string& name, const Sprite& sprite, double target) {
    const auto source = std::make_shared<Pixels>(accel::premultiply_sprite(sprite, MATTE));
    // Both sides blend onto this one buffer, which is not reset between runs.
    const auto destination = std::make_shared<Pixels>(source->size(), 0x336699);
    const int width = sprite.width;
    const int height = sprite.height;
    const auto image = [&](pixman_format_code_t format, Pixels& pixels) {
        // pixman works on the pixels in place and does not own them. The closure for our side
        // holds the pointers that keep them alive, so the peer's must not outlive it.
        return std::shared_ptr<pixman_image_t>(
            pixman_image_create_bits(format, width, height, pixels.data(), 4 * width),
            pixman_image_unref);
    };
    return {name, "pixman", [=] { accel::blend_over_xrgb(*destination, *source); },
            [=, from = image(PIXMAN_a8r8g8b8, *source), to = image(PIXMAN_x8r8g8b8, *destination)] {
                pixman_image_composite32(PIXMAN_OP_OVER, from.get(), nullptr, to.get(), 0, 0, 0, 0,
                                         0, 0, width, height);
            },
            target};
}

Comparison premultiply() {
    const auto sprite = ellipse(256, 256);
    const auto copy = std::make_shared<Pixels>(sprite->pixels.size());
    // A plain copy of the 262,144 colour bytes is the yardstick; the target allows six times its
    // time.
    return {"premultiply 256x256", "memcpy",
            [=] { benchmark::DoNotOptimize(accel::premultiply_sprite(*sprite, MATTE).data()); },
            [=] { std::memcpy(copy->data(), sprite->pixels.data(), 4 * copy->size()); }, 6};
}

Comparison clear() {
    const auto image = std::make_shared<canvas::Canvas>(256, 256);
    // pixman takes the stride in 32-bit words here, hence 256 and not 1024.
    return {"canvas clear 256x256", "pixman", [=] { image->clear(0x336699); },
            [=] { pixman_fill(image->pixels().data(), 256, 32, 0, 0, 256, 256, 0x336699); }, 1.3};
}

}  // namespace

void add_pixel_comparisons(std::vector<Comparison>& all) {
    // Gives 1 to 254, never 0 or 255, so no pixel is wholly clear or wholly opaque and none can
    // take a shortcut for those cases.
    const auto partial = [](int x, int y) { return 1 + (x * 7 + y * 13) % 254; };
    all.push_back(blend("blend 256x256, partial alpha", *sprite_of(256, 256, partial), 0.45));
    // Here most pixels are wholly inside or outside, and only the edge is partial.
    all.push_back(blend("blend 1920x1080, ellipse", *ellipse(1920, 1080), 0.55));
    all.push_back(premultiply());
    all.push_back(clear());
}

}  // namespace wrenfold::bench
