#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wrenfold {

static_assert(std::endian::native == std::endian::little,
              "numbers and wire records are copied to and from little-endian formats as they are");

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

/// The storage of a text, or of an array of records without padding, as bytes.
template <class Range>
    requires std::has_unique_object_representations_v<typename Range::value_type>
ByteSpan bytes_of(const Range& items) {
    return {reinterpret_cast<const std::uint8_t*>(items.data()),
            items.size() * sizeof(typename Range::value_type)};
}

/// The same bytes as a text, with no decoding.
inline std::string_view text_of(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// Appends numbers, each little-endian and in the width of its type.
template <std::integral... Numbers>
void append_le(Bytes& out, Numbers... numbers) {
    const auto append = [&out](auto number) {
        out.resize(out.size() + sizeof number);
        std::memcpy(&out[out.size() - sizeof number], &number, sizeof number);
    };
    (append(numbers), ...);
}

/// Reads little-endian fields from bytes that may be hostile.
///
/// A read past the end gives zero or nothing and leaves the reader failed for good, so a decoder
/// reads all its fields and asks `ok()` once.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : all_(bytes), rest_(bytes) {}

    bool ok() const { return ok_; }
    std::size_t remaining() const { return rest_.size(); }

    ByteSpan bytes(std::uint64_t count) {
        if (count > rest_.size()) {
            ok_ = false;
            rest_ = {};
            return {};
        }
        const ByteSpan taken = rest_.first(count);
        rest_ = rest_.subspan(count);
        return taken;
    }

    ByteReader& skip(std::uint64_t count) {
        bytes(count);
        return *this;
    }

    /// Goes to an offset counted from the first byte.
    ByteReader& seek(std::uint64_t offset) {
        if (ok_) rest_ = all_;
        return skip(offset);
    }

    std::uint8_t u8() { return number<std::uint8_t>(); }
    std::uint16_t u16() { return number<std::uint16_t>(); }
    std::uint32_t u32() { return number<std::uint32_t>(); }
    std::uint64_t u64() { return number<std::uint64_t>(); }
    std::int16_t i16() { return number<std::int16_t>(); }
    std::int32_t i32() { return number<std::int32_t>(); }

    /// Calls `read_item(*this)` up to `count` times. It stops at the end of the bytes, so memory
    /// grows with what is there and not with what is claimed.
    auto list(std::uint64_t count, auto read_item) {
        std::vector<std::invoke_result_t<decltype(read_item), ByteReader&>> items;
        while (items.size() < count && ok_) items.push_back(std::invoke(read_item, *this));
        return items;
    }

private:
    template <std::integral T>
    T number() {
        T value = 0;
        const ByteSpan field = bytes(sizeof value);
        if (!field.empty()) std::memcpy(&value, field.data(), sizeof value);
        return value;
    }

    ByteSpan all_;
    ByteSpan rest_;
    bool ok_ = true;
};

}  // namespace wrenfold
