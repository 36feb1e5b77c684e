/*
 * Reads and resets the calling thread's own pools and counters, so buffers spared by other threads
 * are neither counted nor freed.
 */
#include "render/buffer_pool.hpp"

namespace wrenfold::rounded {

PoolStats buffer_pool_stats() {
    return {POOL_HITS.get(), POOL_MISSES.get(), pixel_pool_len() + alpha_pool_len()};
}

void clear_buffer_pools() {
    clear_pixel_pool();
    clear_alpha_pool();
    clear_scratch_pool();
    clear_wide_pool();
    clear_pair_pool();
    POOL_HITS.get() = 0;
    POOL_MISSES.get() = 0;
}

}  // namespace wrenfold::rounded
