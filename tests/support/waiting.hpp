#pragma once

#include <chrono>
#include <thread>

namespace wrenfold::test {

/// Asks until `condition` holds. False after a time so long that only a fault explains it.
bool eventually(auto condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace wrenfold::test
