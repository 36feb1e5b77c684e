/*
 * Checks how pixel, alpha and chart buffers are reused through pools, and how cached sprites hand
 * theirs back. Tests stock the pools with known capacities, take buffers out, and tell from the
 * capacity, the storage address and the counters which one was served. The fixture starts from an
 * empty cache and empty pools, because the expected counts are absolute. The last test runs the
 * same machinery on many threads and watches what is left when they end.
 */
#include <gmock/gmock.h>

#include <thread>

#include "render/box.hpp"
#include "render/chart.hpp"
#include "render/sprite_cache.hpp"

namespace wrenfold::rounded {
namespace {

class Pools : public testing::Test {
protected:
    Pools() {
        // The cache goes first: a sprite can return its buffers to the pools when its last holder
        // lets go, so pools emptied earlier could fill again.
        clear_sprite_cache();
        clear_buffer_pools();
    }

    /// Gives a buffer of this capacity to the pixel pool, and tells where its storage is.
    static const std::uint32_t* stock(std::size_t capacity) {
        Buffer<std::uint32_t> buffer(capacity);
        const auto* storage = buffer.data();
        give_pixels(std::move(buffer));
        return storage;
    }
};

TEST_F(Pools, ServeTheFirstOfTheSmallestBuffersThatFit) {
    stock(100);
    stock(300);
    const auto* first = stock(260);
    const auto* second = stock(260);
    const auto* last = stock(260);

    // The 260s beat the 300 as the tighter fit, and the earliest of them wins. The buffer comes
    // out empty, with its capacity kept.
    const auto taken = take_pixels(250);
    EXPECT_EQ(std::tuple(taken.data(), taken.size(), taken.capacity()),
              std::tuple(first, 0u, 260u));
    EXPECT_EQ(take_pixels(250).data(), last) << "it has moved into the gap";
    EXPECT_EQ(take_pixels(260).data(), second);
    EXPECT_EQ(take_pixels(0).capacity(), 100u);
    // The buffers taken above are destroyed, not given back, so just the 300 remains.
    EXPECT_EQ(buffer_pool_stats(), (PoolStats{.hits = 4, .misses = 0, .held = 1}));
}

TEST_F(Pools, GrowTheLastOfTheLargestBuffersWhenNoneFits) {
    stock(1);
    const auto* first = stock(300);
    stock(300);
    // The later 300 is doubled to 600, which the next line confirms by finding the earlier one
    // still there. Small buffers grow to a minimum instead: 4 pixels or 8 bytes of alpha.
    EXPECT_EQ(take_pixels(500).capacity(), 600u);
    EXPECT_EQ(take_pixels(300).data(), first);
    EXPECT_EQ(take_pixels(2).capacity(), 4u);
    give_alpha(Buffer<std::uint8_t>(1));
    EXPECT_EQ(take_alpha(2).capacity(), 8u);
    // Growing a pooled buffer counts as neither a hit nor a miss; a miss needs an empty pool, as
    // below.
    EXPECT_EQ(buffer_pool_stats(), (PoolStats{.hits = 1, .misses = 0, .held = 0}));

    EXPECT_EQ(take_pixels(7).capacity(), 7u);
    EXPECT_EQ(buffer_pool_stats().misses, 1u);
}

TEST_F(Pools, AreBoundedInSizeAndNumber) {
    stock(0);
    stock(0x400001);
    EXPECT_EQ(pixel_pool_len(), 0u);
    stock(0x400000);
    EXPECT_EQ(pixel_pool_len(), 1u);
    // With the one already held this offers 71 buffers, and the pool stops at 64.
    for (int i = 0; i < 70; ++i) stock(1);
    EXPECT_EQ(pixel_pool_len(), 64u);

    pool_give_wide(Buffer<std::uint64_t>(1));
    render_line_chart(9, 9, {}, {}, {}, 0, 0);
    EXPECT_EQ(WIDE_POOL.size() + SCRATCH_POOL.size(), 3u);
    clear_buffer_pools();
    EXPECT_EQ(WIDE_POOL.size() + SCRATCH_POOL.size(), 0u);
    EXPECT_EQ(buffer_pool_stats(), PoolStats{});
}

TEST_F(Pools, GetASharedSpriteBackFromItsLastHolder) {
    auto holder = std::make_shared<const Sprite>(render_box({}));
    sprite_cache_slot().write()->emplace(1, holder);
    SPRITE_CACHE_HITS.get() = 3;
    SPRITE_CACHE_MISSES.get() = 2;
    EXPECT_EQ(sprite_cache_stats(), (SpriteCacheStats{.hits = 3, .misses = 2, .entries = 1}));

    clear_sprite_cache();
    EXPECT_EQ(sprite_cache_stats(), SpriteCacheStats{});
    EXPECT_EQ(buffer_pool_stats().held, 0u);
    // While holder was alive, clearing the cache could not free the sprite, so nothing was held.
    // Releasing this last reference brings back its two buffers.
    Sprite::release_shared(holder);
    EXPECT_EQ(buffer_pool_stats().held, 2u);
}

TEST_F(Pools, EndWithTheirThreadWhicheverGoesFirst) {
    // Created first, so destroyed after the pools and the counters.
    struct LastWords {
        ~LastWords() { EXPECT_EQ(render_box({}).pixels.size(), 9u); }
    };
    static constexpr platform::PerThread<LastWords> LAST_WORDS;

    // Sized once and never resized, so the references the threads capture stay valid.
    std::vector<std::weak_ptr<const Sprite>> cached(64);
    {
        // The inner scope joins the threads at its end, which makes it certain that their
        // thread-local objects are gone before the watchers are read.
        std::vector<std::jthread> threads;
        for (auto& watcher : cached) {
            threads.emplace_back([&watcher, cache_first = threads.size() % 2 == 0] {
                LAST_WORDS.get();
                // Half the threads create the cache before the pools and half after, so both
                // orders of destruction are tried at thread exit.
                if (cache_first) sprite_cache_slot();
                const auto sprite = std::make_shared<const Sprite>(render_box({.width = 50}));
                sprite_cache_slot().write()->emplace(1, sprite);
                watcher = sprite;
                render_line_chart(30, 30, {}, {}, {}, 0, 0);
            });
        }
    }
    for (const auto& watcher : cached) EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(buffer_pool_stats(), PoolStats{}) << "this thread's pools are its own";
}

}  // namespace
}  // namespace wrenfold::rounded
