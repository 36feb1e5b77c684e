/*
 * Checks that `PerThread` gives each thread its own value and destroys it, members intact, when
 * the thread ends. Witnesses report through an atomic counter, which is read after the threads are
 * joined.
 */
#include "platform/per_thread.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace wrenfold::platform {
namespace {

std::atomic<int> intact_at_end;

/// Checks its own members as it dies, which is what a MinGW `thread_local` gets wrong.
struct Witness {
    ~Witness() { intact_at_end += canary == 0xC0FFEE && heap == std::vector<int>(100, 7); }

    int canary = 0xC0FFEE;
    std::vector<int> heap = std::vector<int>(100, 7);
};

constinit PerThread<Witness> witness;
constinit PerThread<int> number([] { return -1; });

TEST(PerThread, EachThreadHasItsOwnValueAndDestroysItIntact) {
    intact_at_end = 0;
    number.get() = 5;
    // The vector joins its eight threads at the end of each round, so 50 * 8 = 400 witnesses have
    // died before the count is read.
    for (int round = 0; round < 50; ++round) {
        std::vector<std::jthread> threads(8);
        for (auto& thread : threads) {
            thread = std::jthread([] {
                EXPECT_EQ(number.get()++, -1);
                witness.get();
            });
        }
    }
    EXPECT_EQ(intact_at_end, 400);
    EXPECT_EQ(number.get(), 5);
}

TEST(PerThread, ADestructorFindsNewerValuesGoneAndMayStartOthers) {
    struct Latecomer {
        ~Latecomer() {
            EXPECT_EQ(number.try_get(), nullptr);
            witness.get();
        }
    };
    static constinit PerThread<Latecomer> latecomer;

    intact_at_end = 0;
    std::jthread([] {
        // Values die in reverse order of first use, so `number` is gone when this one's destructor
        // runs. The witness started there must still be destroyed, hence the count of 1.
        latecomer.get();
        number.get();
    }).join();
    EXPECT_EQ(intact_at_end, 1);
}

}  // namespace
}  // namespace wrenfold::platform
