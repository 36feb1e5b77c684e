/*
 * Moves bytes between memory and a socket, through a fixed output buffer one way and an inbox the
 * other. A wait for room to write also reads, so that a server stuck in a write to us can go on.
 * Failures end in break_off, whose recorded reason stops further socket traffic.
 */
#include "xclient/transport.hpp"

#include <algorithm>
#include <utility>

namespace wrenfold::xclient {
namespace {

/// Large enough to make system calls rare, small enough that the server works while we do.
constexpr std::size_t OUTPUT_SIZE = 64 * 1024;

// Also the mark that closed_by_server looks for, so both places must use this one text.
constexpr std::string_view SERVER_CLOSED = "The X11 server closed the connection";

}  // namespace

Transport::Transport(platform::Socket socket) : socket_(std::move(socket)), output_(OUTPUT_SIZE) {}

void Transport::write_in_pieces(ByteSpan bytes) {
    while (!bytes.empty()) {
        // A failed flush empties the buffer too, so the loop still ends when the connection is
        // dead.
        if (buffered_ == output_.size()) flush();
        const std::size_t count = std::min(bytes.size(), output_.size() - buffered_);
        std::memcpy(&output_[buffered_], bytes.data(), count);
        buffered_ += count;
        bytes = bytes.subspan(count);
    }
}

void Transport::flush() {
    // The count is reset first, yet `rest` stays intact, as nothing below writes to the output
    // buffer.
    ByteSpan rest = ByteSpan(output_).first(std::exchange(buffered_, 0));
    while (!rest.empty() && !failure_) {
        const auto written = socket_.write(rest);
        if (!written) {
            break_off(written.error().message());
            return;
        }
        rest = rest.subspan(*written);
        // The server may be blocked in a write to us, so we must read while we wait for room.
        if (!rest.empty()) wait_and_receive(platform::Socket::Until::ReadableOrWritable);
    }
}

void Transport::receive() {
    if (failure_) return;
    const auto count = socket_.read(inbox_.room());
    if (!count) {
        break_off(count.error().message());
    } else if (!*count) {
        // An empty result without an error means the end of the stream.
        break_off(SERVER_CLOSED);
    } else {
        inbox_.add(**count);
    }
}

void Transport::wait_and_receive(platform::Socket::Until until) {
    if (failure_) return;
    if (const auto ready = socket_.wait(until); !ready) break_off(ready.error().message());
    // After a failed wait this returns at once.
    receive();
}

std::optional<ByteSpan> Transport::await_packet() {
    while (!failure_) {
        if (const auto packet = inbox_.take_packet()) return packet;
        await_input();
    }
    return std::nullopt;
}

bool Transport::closed_by_server() const {
    return failure_ == SERVER_CLOSED;
}

void Transport::break_off(std::string_view reason) {
    if (!failure_) failure_ = reason;
}

}  // namespace wrenfold::xclient
