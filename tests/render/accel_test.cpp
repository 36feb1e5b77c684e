/*
 * Checks the pixel arithmetic and the settings that choose a drawing path. Blending and
 * premultiplying are run on seeded random input and compared with a slow formula written out per
 * channel, so a failure can be repeated from its seed. Settings are read from the environment once
 * and then kept for the process, which is why tests that change those run in a fresh one.
 */
#include "render/accel.hpp"

#include <gmock/gmock.h>

#include <thread>

#include "reference.hpp"
#include "render/blend.hpp"
#include "render/premultiply.hpp"
#include "support/environment.hpp"

namespace wrenfold::accel {
namespace {

using reference::Dice;
using test::ScopedEnv;
using Pixels = std::vector<std::uint32_t>;

/// Alphas in runs of clear, opaque and partial values, of all lengths.
std::vector<std::uint8_t> alphas(Dice& dice, int count) {
    std::vector<std::uint8_t> values;
    // Drawn once per call, so some seeds give mostly short runs and others long ones, for code
    // that treats several pixels at a time.
    const int longest_run = dice.between(1, 120);
    while (std::ssize(values) < count) {
        const int kind = dice.between(0, 2);
        for (int n = dice.between(1, longest_run); n > 0 && std::ssize(values) < count; --n) {
            values.push_back(
                static_cast<std::uint8_t>(kind == 2 ? dice.between(1, 254) : 255 * kind));
        }
    }
    return values;
}

/// A pixel from its top byte and `channel(shift)` for the other three.
std::uint32_t compose(std::uint32_t top, auto channel) {
    // `top` is taken as it is, so it must fit in a byte, as must each value that `channel`
    // returns.
    std::uint32_t pixel = top << 24;
    for (const int shift : {0, 8, 16}) pixel |= static_cast<std::uint32_t>(channel(shift)) << shift;
    return pixel;
}

int byte_of(std::uint32_t pixel, int shift) {
    return static_cast<int>(pixel >> shift & 255);
}

// Source and target lengths are drawn separately, so either can be the longer one; pixels beyond
// the source must stay untouched.
void expect_exact_blending(void (*blend)(std::span<std::uint32_t>,
                                         std::span<const std::uint32_t>)) {
    for (unsigned seed = 0; seed < 2000; ++seed) {
        Dice dice(seed);
        Pixels source;
        for (const std::uint8_t alpha : alphas(dice, dice.between(0, 300))) {
            // No channel exceeds its alpha, as premultiplied pixels require. It also keeps the sum
            // within a byte: at most alpha + (255 - alpha) = 255.
            source.push_back(compose(alpha, [&](int) { return dice.between(0, alpha); }));
        }
        Pixels before(static_cast<std::size_t>(dice.between(0, 400)));
        for (auto& pixel : before) pixel = dice.bits();
        Pixels after = before;
        blend(after, source);

        for (std::size_t i = 0; i < after.size(); ++i) {
            // The division truncates: a target channel of 200 under alpha 128 keeps 200 * 127 /
            // 255 = 99.
            const auto over = [&](int shift) {
                return byte_of(source[i], shift) +
                       byte_of(before[i], shift) * (255 - byte_of(source[i], 24)) / 255;
            };
            // The top byte is copied from the result itself and so is not checked here, because
            // the vector and scalar paths differ in it.
            ASSERT_EQ(after[i], i < source.size() ? compose(after[i] >> 24, over) : before[i])
                << "seed " << seed << ", pixel " << i;
        }
    }
}

TEST(Blend, EqualsThePlainFormula) {
    // This is the AVX2 path wherever the processor has it.
    RecordProperty("avx2", simd_enabled() && has_avx2());
    expect_exact_blending(blend_over_xrgb);
}

TEST(Blend, EqualsThePlainFormulaWithSimdOff) {
    test::in_fresh_process([] {
        const ScopedEnv off("WRENFOLD_SIMD", "off");
        expect_exact_blending(blend_over_xrgb);

        // A clear source changes no colour, so the cleared top byte shows that the setting really
        // chose the scalar path.
        Pixels pixels(64, 0xAB123456);
        blend_over_xrgb(pixels, Pixels(64, 0));
        EXPECT_THAT(pixels, testing::Each(0x123456)) << "only the scalar path clears the top byte";
    });
}

TEST(Premultiply, EqualsThePlainFormula) {
    for (unsigned seed = 0; seed < 2000; ++seed) {
        Dice dice(seed);
        rounded::Sprite sprite;
        for (const std::uint8_t alpha : alphas(dice, dice.between(0, 300)))
            sprite.coverage.push_back(alpha);
        for (int n = dice.between(0, 400); n > 0; --n) sprite.pixels.push_back(dice.bits());
        const Rgb matte = dice.colour();

        Pixels expected;
        // Pixels and coverage may differ in length, and the shorter one decides how many come out.
        for (std::size_t i = 0; i < std::min(sprite.pixels.size(), sprite.coverage.size()); ++i) {
            const int alpha = sprite.coverage[i];
            expected.push_back(compose(sprite.coverage[i], [&](int shift) {
                // This is the matte's share of the pixel, which is subtracted to leave the
                // sprite's own. It is rounded, not truncated: matte 200 at alpha 128 gives 99.6,
                // so 100, and a pixel of 180 leaves 80. The clamp to alpha keeps the result a
                // valid premultiplied value.
                const auto showing =
                    std::lround(byte_of(pack(matte), shift) * (255 - alpha) / 255.0);
                return std::clamp<long>(byte_of(sprite.pixels[i], shift) - showing, 0, alpha);
            }));
        }
        ASSERT_THAT(premultiply_sprite(sprite, matte), testing::ElementsAreArray(expected))
            << "seed " << seed;

        const std::size_t split = expected.size() / 3;
        auto pieces = premultiply_pixels(sprite.pixels, sprite.coverage, 0, split, matte);
        // The second call appends to the first piece, and its end is cut to the data. Two pieces
        // must equal the sprite done in one go.
        premultiply_pixels_into(pieces, sprite.pixels, sprite.coverage, split, SIZE_MAX, matte);
        ASSERT_THAT(pieces, testing::ElementsAreArray(expected)) << "seed " << seed;
    }
}

TEST(AccelSettings, ReadExactWordsOnly) {
    using enum AccelMode;
    // Case and spaces count: "Off" and " off" are not "off", and unknown words fall back to
    // `Auto`.
    const std::pair<std::optional<std::string>, AccelMode> cases[] = {
        {"0", Off},     {"off", Off},  {"xrender", XRender},
        {"shm", Shm},   {"Off", Auto}, {"XRENDER", Auto},
        {" off", Auto}, {"", Auto},    {std::nullopt, Auto},
    };
    for (const auto& [value, mode] : cases) {
        const ScopedEnv variable("WRENFOLD_ACCEL", value);
        EXPECT_EQ(accel_mode_init(), mode) << value.value_or("unset");
        EXPECT_EQ(env_disabled("WRENFOLD_ACCEL"), mode == Off) << value.value_or("unset");
    }
}

TEST(AccelSettings, AreReadOnceAndOverriddenByEachThreadForItself) {
    test::in_fresh_process([] {
        // The first round makes the settings be read while they are "0". The second sets "1",
        // which must no longer have an effect.
        for (const auto* value : {"0", "1"}) {
            for (const auto* name : {"WRENFOLD_XRENDER", "WRENFOLD_SHM", "WRENFOLD_SIMD"}) {
                const ScopedEnv variable(name, value);
                EXPECT_TRUE(env_disabled(name));
            }
            const ScopedEnv variable("WRENFOLD_ACCEL", value);
            EXPECT_EQ(accel_mode(), AccelMode::Off);
        }

        set_accel_mode_override(5);
        note_shm_blit();
        note_other_blit();
        note_other_blit();
        // A new thread sees neither the override nor the counts of the thread that started it.
        std::jthread([] {
            EXPECT_EQ(accel_mode(), AccelMode::Off);
            EXPECT_EQ(accel_stats(), AccelStats{});
        }).join();
        EXPECT_EQ(accel_mode(), AccelMode{5});
        EXPECT_EQ(accel_stats(), (AccelStats{0, 1, 2}));
        // A negative number drops the override, and the setting kept for the process applies
        // again.
        set_accel_mode_override(-7);
        EXPECT_EQ(accel_mode(), AccelMode::Off);
    });
}

}  // namespace
}  // namespace wrenfold::accel
