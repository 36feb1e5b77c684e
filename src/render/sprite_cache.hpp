#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "base/guarded.hpp"
#include "platform/per_thread.hpp"
#include "render/sprite.hpp"

/// Each thread's store of shared sprites. The library itself neither fills nor evicts it: callers
/// do that through `sprite_cache_slot`, and count their hits and misses.
namespace wrenfold::rounded {

/// By `BoxStyle::cache_key` or `words_key`. Those are well mixed, so they need no hashing.
using SpriteCache = Guarded<std::unordered_map<std::uint64_t, std::shared_ptr<const Sprite>>>;

inline constexpr platform::PerThread<SpriteCache> SPRITE_CACHE;
inline constexpr platform::PerThread<std::uint64_t> SPRITE_CACHE_HITS;
inline constexpr platform::PerThread<std::uint64_t> SPRITE_CACHE_MISSES;

struct SpriteCacheStats {
    std::uint64_t hits;
    std::uint64_t misses;
    std::uint64_t entries;

    bool operator==(const SpriteCacheStats&) const = default;
};

inline SpriteCache& sprite_cache_slot() {
    return SPRITE_CACHE.get();
}

SpriteCacheStats sprite_cache_stats();
/// The same counters with the entries of any cache.
SpriteCacheStats read_sprite_cache_stats(const platform::PerThread<SpriteCache>& cache);

/// Drops every entry and resets the counters.
void clear_sprite_cache();
/// Drops every entry and leaves the counters.
void clear_sprite_cache_map(const platform::PerThread<SpriteCache>& cache);

/// A key for whatever these words describe.
std::uint64_t words_key(std::span<const std::uint64_t> words);

}  // namespace wrenfold::rounded
