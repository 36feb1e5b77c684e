#pragma once

#include <vector>

#include "platform/per_thread.hpp"

namespace wrenfold::platform {

/// All the `PerThread` values of one thread, in the order of their creation. There are a dozen or
/// so, which a linear search serves best.
struct ThreadValues {
    struct Entry {
        const PerThreadKey* key;
        void* value;  ///< Null once destroyed.
        void (*destroy)(void*);
    };

    /// The calling thread's table. Null when the thread has ended and the table is gone.
    static ThreadValues* current();

    /// Runs at the thread's end, while `current` still gives this table: a value's destructor may
    /// use the other values, even one that it is the first to use.
    void destroy_all();

    std::vector<Entry> entries;
};

}  // namespace wrenfold::platform
