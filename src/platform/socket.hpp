#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "base/bytes.hpp"
#include "platform/os_error.hpp"

namespace wrenfold::platform {

/// Whether `Socket::connect_local` is worth trying on this system.
extern const bool HAS_LOCAL_SOCKETS;

/// The name of this machine; empty when the system does not tell.
std::string host_name();

/// A connected stream socket, closed on destruction. Only connecting and `wait` block.
/// A broken connection is an error value, never a signal.
class Socket {
public:
    /// Wide enough for a POSIX descriptor and for a Winsock handle.
    using Handle = std::intptr_t;

    enum class Until { Readable, ReadableOrWritable };

    /// Tries every address of the host, and reports the last failure. Nagle's algorithm is off.
    static OsResult<Socket> connect_tcp(const std::string& host, std::uint16_t port);
    /// A Unix domain socket in the file system.
    static OsResult<Socket> connect_local(const std::string& path);

    /// Takes over a socket that is already connected and non-blocking.
    explicit Socket(Handle handle) : handle_(handle) {}
    Socket(Socket&& other) noexcept : handle_(std::exchange(other.handle_, CLOSED)) {}
    Socket& operator=(Socket&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Socket();

    /// Reads what has arrived: the number of bytes, 0 when nothing has, or empty when the peer has
    /// closed the connection.
    OsResult<std::optional<std::size_t>> read(std::span<std::uint8_t> buffer) const;

    /// Writes as much as the system takes: the number of bytes, 0 when it has no room.
    OsResult<std::size_t> write(ByteSpan bytes) const;

    /// Blocks until the socket is ready, or broken.
    OsResult<void> wait(Until until) const;

    /// The peer's IP address in network order, 4 or 16 bytes; empty for a local socket.
    Bytes peer_address() const;

private:
    static constexpr Handle CLOSED = -1;

    Handle handle_;
};

}  // namespace wrenfold::platform
