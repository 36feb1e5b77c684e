/*
 * Reads little-endian integers until the bytes run out, then expects zeros and a failure that
 * lasts.
 */
#include "base/bytes.hpp"

#include <gtest/gtest.h>

namespace wrenfold {
namespace {

TEST(ByteReader, StaysFailedAfterReadingPastTheEnd) {
    const Bytes bytes = {0x01, 0x02, 0xFE, 0xFF, 0x05};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.u16(), 0x0201);
    EXPECT_EQ(reader.i16(), -2);
    EXPECT_TRUE(reader.ok());

    // Only 0x05 is left, one byte short.
    EXPECT_EQ(reader.u16(), 0);
    EXPECT_EQ(reader.u8(), 0) << "the byte that was left must not be read out of step";
    EXPECT_FALSE(reader.ok());
    // A position plus this count would wrap around.
    EXPECT_FALSE(ByteReader(bytes).skip(UINT64_MAX).ok());
}

}  // namespace
}  // namespace wrenfold
