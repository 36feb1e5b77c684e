#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "base/bytes.hpp"

namespace wrenfold::xclient {

/// The bytes that have arrived from the server and are not yet dealt with.
///
/// It grows with what arrives, never with a length that a packet claims. The spans that it hands
/// out last until the next call of `room`.
class Inbox {
public:
    /// Where the next bytes go. Report with `add` how many were written there.
    std::span<std::uint8_t> room();
    void add(std::size_t count) { end_ += count; }

    ByteSpan waiting() const { return ByteSpan(buffer_).subspan(begin_, end_ - begin_); }

    /// Takes the first `count` waiting bytes, or as many as there are.
    ByteSpan take(std::size_t count);

    /// Takes the next error, reply or event if all of it has arrived.
    std::optional<ByteSpan> take_packet();

private:
    Bytes buffer_;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

}  // namespace wrenfold::xclient
