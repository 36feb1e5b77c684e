#include "xclient/inbox.hpp"

#include <algorithm>

#include "xclient/events.hpp"

namespace wrenfold::xclient {
namespace {

constexpr std::size_t MINIMUM_ROOM = 4096;

/// The one event that, like a reply, may run past the usual size.
constexpr std::uint8_t GENERIC_EVENT = 35;

}  // namespace

std::span<std::uint8_t> Inbox::room() {
    if (begin_ > 0) {
        std::ranges::copy(waiting(), buffer_.begin());
        end_ -= begin_;
        begin_ = 0;
    }
    if (buffer_.size() - end_ < MINIMUM_ROOM) buffer_.resize(2 * (end_ + MINIMUM_ROOM));
    return std::span(buffer_).subspan(end_);
}

ByteSpan Inbox::take(std::size_t count) {
    const ByteSpan taken = waiting().first(std::min(count, waiting().size()));
    begin_ += taken.size();
    return taken;
}

std::optional<ByteSpan> Inbox::take_packet() {
    ByteReader header(waiting());
    const std::uint8_t type = header.u8();
    std::uint64_t size = PACKET_SIZE;
    if (type == REPLY_PACKET || event_code(type) == GENERIC_EVENT) {
        size += std::uint64_t{4} * header.skip(3).u32();
    }
    if (waiting().size() < size) return std::nullopt;
    return take(size);
}

}  // namespace wrenfold::xclient
