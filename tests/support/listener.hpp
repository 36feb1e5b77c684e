#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "platform/socket.hpp"

namespace wrenfold::test {

/// A free TCP port on the loopback address, for servers that the tests play themselves.
class Listener {
public:
    Listener();

    /// The display name under which an X client reaches the port.
    const std::string& display() const { return display_; }

    /// Waits for a client; empty when asked to stop first.
    std::optional<platform::Socket> accept(const std::stop_token& stop) const;

private:
    platform::Socket::Handle handle_;
    platform::Socket owner_;
    std::string display_;
};

/// What has arrived, which may be nothing; empty once the connection has ended.
std::optional<Bytes> receive_some(const platform::Socket& socket);

/// Writes everything and reads nothing meanwhile. False if the peer has gone or on a stop.
bool send_all(const platform::Socket& socket, ByteSpan bytes, const std::stop_token& stop);

/// Lets a loop that found nothing to do rest.
void idle();

}  // namespace wrenfold::test
