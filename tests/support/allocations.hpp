#pragma once

#include <cstddef>
#include <functional>

namespace wrenfold::test {

struct Allocations {
    std::size_t count = 0;
    std::size_t bytes = 0;
};

/// What the calling thread asks of `operator new` while it runs `work`.
Allocations allocations_of(const std::function<void()>& work);

}  // namespace wrenfold::test
