#pragma once

#include <cstdint>

namespace wrenfold::rounded {

/// The columns `start` to `end` - 1 of a row.
struct Run {
    std::int32_t start;
    std::int32_t end;

    bool operator==(const Run&) const = default;
};

}  // namespace wrenfold::rounded
