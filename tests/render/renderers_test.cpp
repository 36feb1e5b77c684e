/*
 * Checks the box, gauge and chart renderers in two ways: against a plain reference implementation
 * on inputs drawn from seeded dice, and against a few pixel values fixed by hand. The random tests
 * build one input, give it to both implementations and let equals compare sizes, pixels and
 * coverage exactly, without a tolerance. Because equals spoils the sprite it is given, a renderer
 * that relies on cleared buffers shows up in a later round. The last two tests cover sizes that
 * must be refused and allocation once the buffers are warm.
 */
#include <gmock/gmock.h>

#include "reference.hpp"
#include "render/chart.hpp"
#include "render/gauge.hpp"
#include "support/allocations.hpp"

namespace wrenfold::rounded {
namespace {

using reference::Dice;
using testing::Each;
using testing::ElementsAre;

constexpr Rgb BLACK{0, 0, 0};
constexpr Rgb WHITE{255, 255, 255};
constexpr Gradient GREEN_TO_RED{{0, 255, 0}, {255, 0, 0}};

// Coordinates count from the sprite's own corner, margin included. The range is not checked: an x
// beyond the width lands in the next row.
std::size_t index(const Sprite& sprite, int x, int y) {
    return static_cast<std::size_t>(y * sprite.width + x);
}

Rgb colour_at(const Sprite& sprite, int x, int y) {
    return Rgb::unpack(sprite.pixels[index(sprite, x, y)]);
}

/// Also spoils the sprite, so that the next one finds rubbish in its pooled buffers.
testing::AssertionResult equals(Sprite sprite, const reference::Picture& expected) {
    // Sizes are compared first because the loop below uses one index for the buffers of both
    // pictures.
    if (std::tuple(sprite.width, sprite.height, sprite.margin, sprite.pixels.size(),
                   sprite.coverage.size()) != std::tuple(expected.width, expected.height,
                                                         expected.margin, expected.pixels.size(),
                                                         expected.coverage.size())) {
        return testing::AssertionFailure() << "the sizes differ";
    }
    for (std::size_t i = 0; i < sprite.pixels.size(); ++i) {
        // The exchange reads the old value and leaves the rubbish in one step. The unary plus
        // turns a coverage byte into an int, so that a failure prints a number and not a
        // character.
        const auto got = std::pair(std::exchange(sprite.pixels[i], 0xDEADBEEF),
                                   +std::exchange(sprite.coverage[i], 77));
        const auto wanted = std::pair(expected.pixels[i], +expected.coverage[i]);
        if (got != wanted) {
            return testing::AssertionFailure()
                   << "pixel " << i << " of rows of " << sprite.width << " is "
                   << testing::PrintToString(got) << ", not " << testing::PrintToString(wanted);
        }
    }
    return testing::AssertionSuccess();
}

TEST(Rounding, IsHalfAwayFromZeroAndSaturates) {
    // Each edge is tried with its neighbours and with both signs. Adding 0.5 and truncating would
    // fail just below 0.5, where the sum rounds up to 1, and at 8388609, where 8388609.5 is no
    // float and becomes 8388610. 2147483648 is one above INT32_MAX, so the positive result has to
    // saturate from there on.
    for (const float edge :
         {0.5f, 1.5f, 254.5f, 4194304.5f, 8388609.0f, 2147483648.0f, INFINITY, NAN}) {
        for (const float value :
             {std::nextafter(edge, 0.0f), edge, std::nextafter(edge, INFINITY)}) {
            EXPECT_EQ(round_to_int(value), reference::round(value)) << value;
            EXPECT_EQ(round_to_int(-value), reference::round(-value)) << -value;
        }
    }
}

TEST(Box, EqualsThePlainFormula) {
    // Dice is built anew from each seed, so a failing seed can be replayed alone. Draws inside
    // braces run from left to right; adding or moving one changes the style that a seed stands
    // for. Several ranges begin below zero, so negative sizes and blurs have to agree with the
    // reference too.
    for (unsigned seed = 0; seed < 4000; ++seed) {
        Dice dice(seed);
        BoxStyle style{dice.between(-2, 60), dice.between(-2, 50), dice.wild_int(-2, 20),
                       dice.colour(), dice.colour()};
        if (!dice.one_in(4))
            style.border = {dice.colour(), dice.wild_int(-2, dice.one_in(4) ? 30 : 4)};
        if (dice.one_in(2)) style.highlight = dice.colour();
        style.background = dice.colour();
        style.shadow_dx = dice.one_in(2) ? 0 : dice.between(-20, 20);
        style.shadow_dy = dice.between(-12, 12);
        style.shadow_blur = dice.between(-4, 12);
        style.shadow_opacity = dice.wild_float(-0.2f, 1.5f);
        style.shadow_colour = dice.colour();
        ASSERT_TRUE(equals(render_box(style), reference::box(style))) << "seed " << seed;
    }
}

TEST(Box, HasKnownCornersAndHighlight) {
    const Sprite round = render_box({.width = 8, .height = 8, .radius = 3, .fill_top = WHITE});
    // The row holds the box's eight pixels with an uncovered one on either side. The values agree
    // with radius + 0.5 - distance from the corner's centre: the second box pixel is sqrt(1.5² +
    // 2.5²) = 2.915 away, which leaves 0.585, and 0.585 * 255 = 149.
    EXPECT_THAT(std::span(round.coverage).subspan(index(round, 0, 1), 10),
                ElementsAre(0, 0, 149, 242, 255, 255, 242, 149, 0, 0));

    const Sprite lit = render_box({.width = 20,
                                   .height = 20,
                                   .border = Border{{100, 100, 100}, 3},
                                   .highlight = Rgb{200, 0, 0}});
    // The highlight fades out over the three rows of the border. Its share is 0.6 in the first, as
    // 100 + 0.6 * (200 - 100) = 160 and 0.4 * 100 = 40, then 0.2, then none. Row 4 is already the
    // fill.
    EXPECT_EQ(colour_at(lit, 10, 1), (Rgb{160, 40, 40}));
    EXPECT_EQ(colour_at(lit, 10, 2), (Rgb{120, 80, 80}));
    EXPECT_EQ(colour_at(lit, 10, 3), (Rgb{100, 100, 100}));
    EXPECT_EQ(colour_at(lit, 10, 4), BLACK);
}

TEST(Gauge, EqualsThePlainFormula) {
    for (unsigned seed = 0; seed < 1500; ++seed) {
        Dice dice(seed);
        const std::tuple input{dice.between(0, dice.one_in(100) ? 700 : 110),
                               dice.wild_float(-0.2f, 1.2f),
                               dice.wild_int(-2, 40),
                               dice.gradient(),
                               dice.colour(),
                               dice.colour()};
        ASSERT_TRUE(equals(std::apply(render_gauge, input), std::apply(reference::gauge, input)))
            << "seed " << seed;
    }
}

TEST(Gauge, StaysExactWhereTheAngleIsLeastAccurate) {
    // One pixel's colour lies so near a rounding step that the approximate angle carries it over.
    const std::tuple input{98, 1.0f, 18, Gradient{{160, 40, 0}, {120, 220, 80}}, BLACK, BLACK};
    EXPECT_TRUE(equals(std::apply(render_gauge, input), std::apply(reference::gauge, input)));
}

TEST(Gauge, AtZeroShowsOnlyTheStartColour) {
    const Sprite gauge = render_gauge(100, 0, 14, GREEN_TO_RED, BLACK, BLACK);
    EXPECT_EQ(colour_at(gauge, 24, 82), GREEN_TO_RED.start) << "the half of the dot in the gap";
    // Red rises from 0 to 255 along this gradient, so a low red everywhere proves that no later
    // part of the arc was painted.
    for (const std::uint32_t pixel : gauge.pixels) ASSERT_LT(Rgb::unpack(pixel).r, 16);

    const Sprite full = render_gauge(100, 1, 14, GREEN_TO_RED, BLACK, BLACK);
    // Columns 24 and 75 mirror each other in a width of 100, so this is the same spot at the other
    // end of the arc.
    EXPECT_EQ(colour_at(full, 75, 82), GREEN_TO_RED.end);
    EXPECT_EQ(colour_at(full, 24, 82), BLACK) << "the start is flat";
}

TEST(Chart, EqualsThePlainFormula) {
    for (unsigned seed = 0; seed < 1500; ++seed) {
        Dice dice(seed);
        std::vector<double> samples(static_cast<std::size_t>(dice.between(0, 12)));
        for (double& sample : samples) sample = static_cast<double>(dice.wild_float(-0.3f, 1.3f));
        const std::tuple input{dice.between(0, 90),
                               dice.between(0, dice.one_in(50) ? 5000 : 90),
                               samples,
                               dice.gradient(),
                               dice.gradient(),
                               dice.wild_float(-0.2f, 1.5f),
                               dice.wild_float(-2, 20)};
        ASSERT_TRUE(
            equals(std::apply(render_line_chart, input), std::apply(reference::chart, input)))
            << "seed " << seed;
    }
}

TEST(Chart, StaysExactWhereTheFadeIsLeastAccurate) {
    // Near the bottom of a tall chart, with a strong fill to magnify the error.
    const std::tuple input{64,    20'000, std::array{0.1, 0.9}, Gradient{WHITE, WHITE}, Gradient{},
                           50.0f, 2.0f};
    EXPECT_TRUE(equals(std::apply(render_line_chart, input), std::apply(reference::chart, input)));
}

TEST(Chart, PlacesValuesBetweenBaselineAndCeiling) {
    // The height is 98 - value * (98 - 6), with the value limited to 0 to 1. So 0.25 gives 98 - 23
    // = 75, while 1.5 and 7 both stop at the ceiling of 6. Without samples the curve lies on the
    // baseline.
    const std::pair<std::vector<double>, float> cases[] = {
        {{0.5, 0.5}, 52}, {{0.25}, 75}, {{}, 98}, {{1.5, 7}, 6}, {{-1, -1}, 98}};
    for (const auto& [samples, y] : cases) {
        std::array<float, 5> curve{};
        resample_series(curve, 2, samples, 98, 6);
        EXPECT_THAT(curve, Each(y));
    }
}

TEST(Chart, IsTheRightWayUpWhenLow) {
    for (const int height : {4, 7, 8}) {
        const Sprite chart =
            render_line_chart(9, height, std::array{0.0, 1.0}, {WHITE, WHITE}, {}, 0, 2);
        // Rows count downwards, so a rise from 0 to 1 starts near the last row and ends in row 0.
        // The two opposite corners must not be white, which a flipped chart would fail.
        EXPECT_EQ(colour_at(chart, 0, height - 2), WHITE);
        EXPECT_EQ(colour_at(chart, 8, 0), WHITE);
        EXPECT_NE(colour_at(chart, 0, 0), WHITE);
        EXPECT_NE(colour_at(chart, 8, height - 1), WHITE);
    }
}

TEST(Renderers, GiveAnEmptySpriteForAnImpossibleSize) {
    const Sprite sprites[] = {
        render_box({.width = 8191, .height = 8190}),
        render_box({.width = INT32_MAX, .height = INT32_MAX}),
        render_box({.shadow_dx = INT32_MIN, .shadow_blur = INT32_MAX, .shadow_opacity = 1}),
        render_gauge(8193, 0, 1, {}, {}, {}),
        render_gauge(INT32_MAX, 0, 1, {}, {}, {}),
        render_line_chart(INT32_MAX, 2, {}, {}, {}, 0, 0),
        render_line_chart(65536, 65536, {}, {}, {}, 0, 0),
    };
    for (const Sprite& sprite : sprites) {
        EXPECT_EQ(std::tuple(sprite.width, sprite.height, sprite.pixels.size()),
                  std::tuple(0, 0, 0u));
    }
}

TEST(Renderers, AllocateNothingInASteadyState) {
    const auto frame = [] {
        const Sprite box =
            render_box({.width = 200, .height = 90, .shadow_blur = 9, .shadow_opacity = 1});
        Sprite other = render_gauge(160, 0.7f, 14, GREEN_TO_RED, WHITE, BLACK);
        // The chart is finished before the assignment gives up the gauge's buffers, so three
        // sprites are alive here at once.
        other = render_line_chart(320, 200, std::array{0.2, 0.9}, GREEN_TO_RED, {}, 0.5f, 2);
    };
    // Unmeasured frames come first to fill the buffer pools. The counted frame can then reuse what
    // these gave back.
    frame();
    frame();
    EXPECT_EQ(test::allocations_of(frame).count, 0u);
}

}  // namespace
}  // namespace wrenfold::rounded
