#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "base/bytes.hpp"

namespace wrenfold::fasthash {

/// A multiply-and-rotate hasher: one multiplication for each 64-bit word, no seed and no final
/// mixing. A key hashes alike in every run, so it is no defence against keys chosen to collide.
struct FastHasher {
    static constexpr std::uint64_t MULTIPLIER = 0x517cc1b727220a95;
    static constexpr int ROTATION = 5;

    std::uint64_t state = 0;

    constexpr FastHasher& add(std::uint64_t word) {
        state = (std::rotl(state, ROTATION) ^ word) * MULTIPLIER;
        return *this;
    }

    /// Feeds the bytes in the widest pieces that fit, and no length.
    FastHasher& write(ByteSpan bytes) {
        ByteReader reader(bytes);
        while (reader.remaining() >= 8) add(reader.u64());
        if (reader.remaining() >= 4) add(reader.u32());
        if (reader.remaining() >= 2) add(reader.u16());
        if (reader.remaining() >= 1) add(reader.u8());
        return *this;
    }

    /// Feeds a text and a terminator, so that neighbouring fields cannot run into it.
    FastHasher& write_str(std::string_view text) { return write(bytes_of(text)).add(0xff); }

    constexpr FastHasher& write_u8(std::uint8_t value) { return add(value); }
    constexpr FastHasher& write_u32(std::uint32_t value) { return add(value); }
    constexpr FastHasher& write_u64(std::uint64_t value) { return add(value); }
    /// The value is sign-extended.
    constexpr FastHasher& write_i32(std::int32_t value) {
        return add(static_cast<std::uint64_t>(value));
    }

    constexpr std::uint64_t finish() const { return state; }
};

}  // namespace wrenfold::fasthash
