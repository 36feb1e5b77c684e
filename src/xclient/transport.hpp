#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>

#include "base/bytes.hpp"
#include "platform/socket.hpp"
#include "xclient/inbox.hpp"

namespace wrenfold::xclient {

/// The buffered byte stream to a server.
///
/// The first failure is final: from then on nothing is read or written, and `failure` tells why.
/// So callers do a run of operations and ask once. Destruction discards what was not flushed.
class Transport {
public:
    explicit Transport(platform::Socket socket);

    /// Buffers the bytes. Whenever the buffer fills up it is flushed, so this never allocates.
    void write(ByteSpan bytes) {
        if (bytes.size() > output_.size() - buffered_) {
            write_in_pieces(bytes);
        } else if (!bytes.empty()) {
            std::memcpy(&output_[buffered_], bytes.data(), bytes.size());
            buffered_ += bytes.size();
        }
    }

    /// Blocks until the socket has taken everything that is buffered.
    void flush();

    /// Moves what has arrived into the inbox, without blocking.
    void receive();

    /// The same, but blocks until something may have arrived.
    void await_input() { wait_and_receive(platform::Socket::Until::Readable); }

    /// Blocks until the inbox has a whole packet, and takes it. Empty if the stream fails first.
    std::optional<ByteSpan> await_packet();

    Inbox& inbox() { return inbox_; }

    const std::optional<std::string>& failure() const { return failure_; }
    bool closed_by_server() const;

    /// Gives the stream up, unless it has failed already.
    void break_off(std::string_view reason);

private:
    void write_in_pieces(ByteSpan bytes);
    void wait_and_receive(platform::Socket::Until until);

    platform::Socket socket_;
    Bytes output_;
    std::size_t buffered_ = 0;
    Inbox inbox_;
    std::optional<std::string> failure_;
};

}  // namespace wrenfold::xclient
