#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/guarded.hpp"
#include "platform/per_thread.hpp"
#include "render/buffer.hpp"
#include "render/run.hpp"

/// Each thread's spare buffers, thanks to which steady rendering allocates nothing.
namespace wrenfold::rounded {

inline constexpr std::size_t POOL_MAX_BUFFERS = 64;
inline constexpr std::size_t POOL_MAX_CAPACITY = 0x400000;  ///< In elements.

/// Takes that a spare buffer could serve as it was, and takes that found their pool empty.
/// Growing a spare buffer is neither.
inline constexpr platform::PerThread<std::uint64_t> POOL_HITS;
inline constexpr platform::PerThread<std::uint64_t> POOL_MISSES;

/// A list of spare buffers for each thread. `take` and `give` work even while a thread ends.
template <class T>
class BufferPool {
public:
    /// An empty buffer with room for at least `count` elements. Its memory is stale, not cleared.
    Buffer<T> take(std::size_t count) const {
        Buffer<T> buffer = take_spare(count);
        const std::size_t capacity = buffer.capacity();
        if (capacity == 0) {
            bump(POOL_MISSES);
            buffer.reserve(count);
        } else if (capacity >= count) {
            bump(POOL_HITS);
        } else {
            buffer.reserve(std::max({2 * capacity, count, SMALLEST_GROWN}));
        }
        return buffer;
    }

    /// Keeps the buffer for this thread, unless it is too large or the pool is full.
    void give(Buffer<T> buffer) const {
        if (buffer.capacity() == 0 || buffer.capacity() > POOL_MAX_CAPACITY) return;
        auto* guarded = spares_.try_get();
        if (guarded == nullptr) return;
        buffer.clear();
        if (const auto spares = guarded->write(); spares->size() < POOL_MAX_BUFFERS) {
            spares->push_back(std::move(buffer));
        }
    }

    void clear() const { spares_.get().write()->clear(); }
    std::size_t size() const { return spares_.get().read()->size(); }

private:
    static constexpr std::size_t SMALLEST_GROWN = sizeof(T) == 1 ? 8 : 4;

    static void bump(const platform::PerThread<std::uint64_t>& counter) {
        if (auto* value = counter.try_get()) ++*value;
    }

    /// The first of the smallest that fit, or else the last of the largest, or else no storage.
    Buffer<T> take_spare(std::size_t count) const {
        auto* guarded = spares_.try_get();
        if (guarded == nullptr) return {};
        const auto spares = guarded->write();
        if (spares->empty()) return {};

        Buffer<T>* fitting = nullptr;
        Buffer<T>* largest = &spares->front();
        for (Buffer<T>& spare : *spares) {
            const std::size_t capacity = spare.capacity();
            if (capacity >= largest->capacity()) largest = &spare;
            if (capacity >= count && (fitting == nullptr || capacity < fitting->capacity()))
                fitting = &spare;
        }
        (fitting != nullptr ? fitting : largest)->swap(spares->back());
        Buffer<T> taken = std::move(spares->back());
        spares->pop_back();
        return taken;
    }

    platform::PerThread<Guarded<std::vector<Buffer<T>>>> spares_;
};

inline constexpr BufferPool<std::uint32_t> PIXEL_POOL;
inline constexpr BufferPool<std::uint8_t> ALPHA_POOL;
inline constexpr BufferPool<float> SCRATCH_POOL;
inline constexpr BufferPool<std::uint64_t> WIDE_POOL;
inline constexpr BufferPool<Run> PAIR_POOL;

struct PoolStats {
    std::uint64_t hits;
    std::uint64_t misses;
    std::uint64_t held;  ///< Spare pixel and coverage buffers; the other pools are not counted.

    bool operator==(const PoolStats&) const = default;
};

PoolStats buffer_pool_stats();

/// Empties all of this thread's pools, and resets the counters.
void clear_buffer_pools();

// clang-format off
inline Buffer<std::uint32_t> pool_take_pixels(std::size_t count) { return PIXEL_POOL.take(count); }
inline Buffer<std::uint8_t> pool_take_alpha(std::size_t count) { return ALPHA_POOL.take(count); }
inline Buffer<float> pool_take_scratch(std::size_t count) { return SCRATCH_POOL.take(count); }
inline Buffer<std::uint32_t> take_pixels(std::size_t count) { return pool_take_pixels(count); }
inline Buffer<std::uint8_t> take_alpha(std::size_t count) { return pool_take_alpha(count); }

inline void pool_give_pixels(Buffer<std::uint32_t> buffer) { PIXEL_POOL.give(std::move(buffer)); }
inline void pool_give_alpha(Buffer<std::uint8_t> buffer) { ALPHA_POOL.give(std::move(buffer)); }
inline void pool_give_scratch(Buffer<float> buffer) { SCRATCH_POOL.give(std::move(buffer)); }
inline void pool_give_wide(Buffer<std::uint64_t> buffer) { WIDE_POOL.give(std::move(buffer)); }
inline void give_pixels(Buffer<std::uint32_t> buffer) { pool_give_pixels(std::move(buffer)); }
inline void give_alpha(Buffer<std::uint8_t> buffer) { pool_give_alpha(std::move(buffer)); }

inline void clear_pixel_pool() { PIXEL_POOL.clear(); }
inline void clear_alpha_pool() { ALPHA_POOL.clear(); }
inline void clear_scratch_pool() { SCRATCH_POOL.clear(); }
inline void clear_wide_pool() { WIDE_POOL.clear(); }
inline void clear_pair_pool() { PAIR_POOL.clear(); }
inline std::size_t pixel_pool_len() { return PIXEL_POOL.size(); }
inline std::size_t alpha_pool_len() { return ALPHA_POOL.size(); }
// clang-format on

}  // namespace wrenfold::rounded
