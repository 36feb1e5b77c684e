#pragma once

#include <cerrno>

namespace wrenfold::platform {

/// Repeats a system call for as long as a signal interrupts it.
auto uninterrupted(auto call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}

}  // namespace wrenfold::platform
