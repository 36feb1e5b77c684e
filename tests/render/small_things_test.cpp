/*
 * Pins down the small parts around the renderers: cache keys, the merging of damaged areas,
 * coverage runs and byte order of sprites, rounding helpers and the override colour. Each test is
 * independent and compares with literal results, many of them at the limits of int.
 */
#include <gmock/gmock.h>

#include <thread>

#include "reference.hpp"
#include "render/damage_list.hpp"
#include "render/helpers.hpp"
#include "render/sprite_cache.hpp"

namespace wrenfold::rounded {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(CacheKeys, HaveKnownValues) {
    const BoxStyle style{
        200,          90, 8, {1, 2, 3}, {300, -5, 6}, Border{{7, 8, 9}, 1}, std::nullopt,
        {10, 11, 12}, -2, 6, 14,        0.5f,         {13, 14, 15}};
    // The literals fix the key function itself. A change in the order or the mixing of the hashed
    // fields fails here even if keys still differ from each other.
    EXPECT_EQ(style.cache_key(), 0x70863e08f3f143b1u);
    EXPECT_EQ(words_key(std::array<std::uint64_t, 3>{1, 2, 3}), 0x5d58b91f6bd99d30u);
    EXPECT_EQ(words_key({}), 0u);
}

TEST(CacheKeys, TellAbsentFromBlackAndCountOpacityInThousandths) {
    const std::uint64_t plain = BoxStyle{}.cache_key();
    EXPECT_NE(BoxStyle{.border = Border{}}.cache_key(), plain);
    EXPECT_NE(BoxStyle{.highlight = Rgb{}}.cache_key(), plain);
    EXPECT_NE((BoxStyle{.highlight = Rgb{0, 0, 1}}.cache_key()),
              BoxStyle{.highlight = Rgb{}}.cache_key());
    // 0.0004 is 0.4 thousandths and counts as 0, like NaN, so it shares the key of the default
    // style. 0.0015 is 1.5 thousandths and must not.
    for (const float same : {0.0004f, NAN})
        EXPECT_EQ(BoxStyle{.shadow_opacity = same}.cache_key(), plain);
    for (const float other : {0.0015f, INFINITY})
        EXPECT_NE(BoxStyle{.shadow_opacity = other}.cache_key(), plain);
}

TEST(DamageList, MergesWhatTouchesAndAppendsTheResult) {
    DamageList damage;
    damage.add(0, 0, 10, 10);
    damage.add(11, 0, 5, 5);
    damage.add(50, 50, 0, 9);
    damage.add(2, 2, 1, 1);
    // Column 10 lies free between the first two areas, so they stay apart, and the empty third is
    // dropped. The fourth lies inside the first; their union goes to the end of the list, which is
    // why the order changes. The total is 25 + 100.
    EXPECT_THAT(damage.rects(), ElementsAre(Rect{11, 0, 5, 5}, Rect{0, 0, 10, 10}));
    EXPECT_EQ(damage.total_area(), 125);

    // It touches the second at a corner, and only their union reaches the first.
    damage.add(10, 10, 1, 1);
    // (10, 10) and the large area give an 11 by 11 union, whose right edge at 11 now meets the
    // other one. Merging therefore has to repeat until nothing touches.
    EXPECT_THAT(damage.rects(), ElementsAre(Rect{0, 0, 16, 11}));

    // One pixel apart below and above, and then touching both.
    damage.add(3, 12, 2, 4);
    damage.add(3, -5, 2, 4);
    EXPECT_EQ(damage.total_area(), 16 * 11 + 8 + 8);
    damage.add(-2, -1, 5, 13);
    EXPECT_THAT(damage.rects(), ElementsAre(Rect{-2, -5, 18, 21}));

    damage.reset(7, 5);
    EXPECT_THAT(damage.rects(), ElementsAre(Rect{0, 0, 7, 5}));
    damage.reset(0, 5);
    EXPECT_THAT(damage.rects(), IsEmpty());
    damage.reset(INT32_MAX, INT32_MAX);
    damage.add(INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX);
    // The added area ends at twice INT32_MAX, yet the total stays one full square, so neither
    // edges nor area may wrap.
    EXPECT_EQ(damage.total_area(), std::int64_t{INT32_MAX} * INT32_MAX);
}

TEST(Sprite, ListsTheCoveredRunsOfARow) {
    Sprite sprite;
    sprite.width = 6;
    sprite.height = 2;
    sprite.coverage = {9, 9, 9, 9, 9, 9, 0, 4, 5, 255, 3, 5};
    std::vector<rounded::Run> runs;
    sprite.alpha_runs(1, runs);
    // A run's end is exclusive, and coverage of 4 or less counts as uncovered: 5 and 255 form one
    // run, 3 breaks it, and the last 5 forms another.
    EXPECT_THAT(runs, ElementsAre(rounded::Run{2, 4}, rounded::Run{5, 6}));
    for (const int outside : {-1, 2}) {
        // The vector still holds earlier results, so a row outside the sprite must clear it.
        sprite.alpha_runs(outside, runs);
        EXPECT_THAT(runs, IsEmpty());
    }
}

TEST(Sprite, CopiesPixelsInEitherByteOrderOrNotAtAll) {
    const std::array pixel{0x80402010u};
    std::array<std::uint8_t, 5> bytes{};
    // One pixel needs four bytes. With room for three the copy is refused before a byte is
    // written.
    EXPECT_FALSE(copy_pixels_to_image(std::span(bytes).first(3), pixel, true));
    EXPECT_THAT(bytes, testing::Each(0));
    EXPECT_TRUE(copy_pixels_to_image(bytes, pixel, true));
    EXPECT_THAT(bytes, ElementsAre(0x10, 0x20, 0x40, 0x80, 0));
    EXPECT_TRUE(copy_pixels_to_image(bytes, pixel, false));
    EXPECT_THAT(bytes, ElementsAre(0x80, 0x40, 0x20, 0x10, 0));
}

TEST(Helpers, RoundClampAndWrap) {
    EXPECT_EQ(scale_opacity(255, 0.5), 128);
    EXPECT_EQ(scale_opacity(INT32_MIN, 2.0), INT32_MIN);
    EXPECT_EQ(scale_opacity(255, -1.0), 0);
    EXPECT_EQ(scale_opacity(255, std::nan("")), 0);
    // Halving rounds down: -3.5 becomes -4, where integer division would give -3.
    EXPECT_EQ(half(-7), -4);
    EXPECT_EQ(centred_offset(7, 100, {10, 20}), 48);
    EXPECT_EQ(centred_offset(INT32_MAX, INT32_MIN, {1, 0}), INT32_MIN);
}

TEST(Helpers, TheOverrideColourIsClampedAndBelongsToItsThread) {
    set_override_colour(Rgb{300, -5, 128});
    EXPECT_EQ(override_colour(), (Rgb{255, 0, 128}));
    // The thread is joined before the colour is cleared below, so its empty result cannot come
    // from the clearing.
    std::jthread([] { EXPECT_EQ(override_colour(), std::nullopt); }).join();
    set_override_colour(std::nullopt);
    EXPECT_EQ(override_colour(), std::nullopt);
}

}  // namespace
}  // namespace wrenfold::rounded
