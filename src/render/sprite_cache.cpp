/*
 * Computes the 64-bit keys that sprites are cached under, and reads and clears the calling
 * thread's cache and counters. Both key functions feed a hasher in a fixed order and finish with
 * `mixed`. The map stores no more than the key, so inputs with equal keys share an entry.
 */
#include "render/sprite_cache.hpp"

#include "display/fast_hasher.hpp"
#include "render/box.hpp"
#include "render/helpers.hpp"

namespace wrenfold::rounded {
namespace {

using fasthash::FastHasher;

/// Spreads the hasher's good high bits over the whole key.
std::uint64_t mixed(const FastHasher& hasher) {
    std::uint64_t key = hasher.finish();
    // Multiplying carries bits upward only, so the high half is folded down both before and after
    // it.
    key = (key ^ key >> 32) * 0xd6e8feb86659fd93;
    return key ^ key >> 32;
}

}  // namespace

SpriteCacheStats sprite_cache_stats() {
    return read_sprite_cache_stats(SPRITE_CACHE);
}

SpriteCacheStats read_sprite_cache_stats(const platform::PerThread<SpriteCache>& cache) {
    return {SPRITE_CACHE_HITS.get(), SPRITE_CACHE_MISSES.get(), cache.get().read()->size()};
}

void clear_sprite_cache() {
    clear_sprite_cache_map(SPRITE_CACHE);
    reset_counter_cell(SPRITE_CACHE_HITS);
    reset_counter_cell(SPRITE_CACHE_MISSES);
}

void clear_sprite_cache_map(const platform::PerThread<SpriteCache>& cache) {
    // This drops the map's references; a sprite that a caller still holds lives on until its last
    // holder lets go.
    cache.get().write()->clear();
}

std::uint64_t words_key(std::span<const std::uint64_t> words) {
    FastHasher hasher;
    hasher.add(words.size());
    for (const std::uint64_t word : words) hasher.add(word);
    return mixed(hasher);
}

std::uint64_t BoxStyle::cache_key() const {
    constexpr std::uint64_t SEED = 0xa4d3d10339246dbf;
    // A packed colour is at most 0xFFFFFF, so no real colour, not even black, equals this.
    constexpr std::uint64_t ABSENT = UINT64_MAX;

    FastHasher hasher{std::rotr(SEED, FastHasher::ROTATION)};
    hasher.write_i32(width).write_i32(height).write_i32(radius);
    hasher.add(pack(fill_top)).add(pack(fill_bottom));
    hasher.add(border ? pack(border->colour) : ABSENT).write_i32(border ? border->width : 0);
    hasher.add(highlight ? pack(*highlight) : ABSENT).add(pack(background));
    hasher.write_i32(shadow_dx).write_i32(shadow_dy).write_i32(shadow_blur);
    // Opacity counts in whole thousandths: 0.5 and 0.5004 both give 500.
    hasher.add(static_cast<std::uint64_t>(saturate<std::int64_t>(shadow_opacity * 1000)));
    return mixed(hasher.add(pack(shadow_colour)));
}

}  // namespace wrenfold::rounded
