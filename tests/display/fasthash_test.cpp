/*
 * Pins hash results and the words that keys are split into for the hasher.
 */
#include <gtest/gtest.h>

#include "display/fast_hash_map.hpp"

namespace wrenfold::fasthash {
namespace {

std::uint64_t steps(std::initializer_list<std::uint64_t> words) {
    FastHasher hasher;
    for (const std::uint64_t word : words) hasher.add(word);
    return hasher.finish();
}

TEST(FastHasher, GivesKnownValues) {
    EXPECT_EQ(hash_u32(1), 0x517cc1b727220a95u);
    EXPECT_EQ(hash_str("abc"), 0x32061e1b06958893u);
    EXPECT_EQ(hash_string(""), steps({0xff}));
    // Fifteen bytes are taken little-endian as 8, 4, 2 and 1, then 0xff closes the string.
    EXPECT_EQ(hash_str("0123456789abcde"),
              steps({0x3736353433323130, 0x62613938, 0x6463, 0x65, 0xff}));
    EXPECT_EQ(hash_rgb_key({1, 2, 3}), steps({1, 2, 3}));
    EXPECT_EQ(hash_gc_key({1, 2, 3, 4}), steps({1, 2, 3, 4}));
    // The size -1 is sign-extended to 64 bits.
    EXPECT_EQ(hash_font_key({-1, true}), steps({UINT64_MAX, 1}));
}

}  // namespace
}  // namespace wrenfold::fasthash
