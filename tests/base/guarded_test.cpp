/*
 * Borrows one value in conflicting ways and expects the process to die each time.
 */
#include "base/guarded.hpp"

#include <gtest/gtest.h>

namespace wrenfold {
namespace {

TEST(GuardedDeathTest, AllowsManyReadersOrOneWriter) {
    Guarded<int> value;
    *value.write() = 7;
    {
        // Held to the end of the scope, unlike the temporary borrow on the next line.
        const auto reader = value.read();
        EXPECT_EQ(*value.read(), 7);
        EXPECT_DEATH((void)value.write(), "conflicting borrow");
    }
    const auto writer = value.write();
    EXPECT_DEATH((void)value.read(), "conflicting borrow");
    EXPECT_DEATH((void)value.write(), "conflicting borrow");
}

}  // namespace
}  // namespace wrenfold
