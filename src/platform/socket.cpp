#include "platform/socket.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

#ifdef _WIN32
#include "platform/windows/socket_api.hpp"
#else
#include "platform/posix/socket_api.hpp"
#endif

namespace wrenfold::platform {
namespace {

using socket_api::native;

/// Winsock counts a transfer in an `int`.
auto transfer_size(std::size_t size) {
    return static_cast<socket_api::TransferSize>(std::min<std::size_t>(size, INT_MAX));
}

/// Connects a new socket. Blocking is switched off only then, so the system does the waiting.
OsResult<Socket> connect_to(const sockaddr& address, std::size_t size) {
    const auto handle = static_cast<Socket::Handle>(socket_api::open_stream(address.sa_family));
    if (handle < 0) return std::unexpected(OsError::last());
    Socket socket(handle);
    if (!socket_api::connect(native(handle), address, static_cast<socklen_t>(size)) ||
        !socket_api::make_non_blocking(native(handle))) {
        return std::unexpected(OsError::last());
    }
    return socket;
}

template <class Address>
Bytes address_bytes(const Address& address) {
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof address>>(address);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

const bool HAS_LOCAL_SOCKETS = socket_api::OFFERS_LOCAL_SOCKETS;

std::string host_name() {
    socket_api::start_up();
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

OsResult<Socket> Socket::connect_tcp(const std::string& host, std::uint16_t port) {
    socket_api::start_up();
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* first = nullptr;
    if (const int code =
            ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &first)) {
        return std::unexpected(socket_api::lookup_error(code));
    }
    const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(first, ::freeaddrinfo);

    auto socket = connect_to(*first->ai_addr, first->ai_addrlen);
    for (const addrinfo* next = first->ai_next; !socket && next != nullptr; next = next->ai_next) {
        socket = connect_to(*next->ai_addr, next->ai_addrlen);
    }
    if (socket) {
        const int on = 1;
        ::setsockopt(native(socket->handle_), IPPROTO_TCP, TCP_NODELAY,
                     reinterpret_cast<const char*>(&on), sizeof on);
    }
    return socket;
}

OsResult<Socket> Socket::connect_local(const std::string& path) {
    socket_api::start_up();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) {
        return std::unexpected(OsError::from_code(socket_api::NAME_TOO_LONG));
    }
    std::ranges::copy(path, address.sun_path);
    return connect_to(reinterpret_cast<const sockaddr&>(address), sizeof address);
}

Socket::~Socket() {
    if (handle_ != CLOSED) socket_api::close(native(handle_));
}

OsResult<std::optional<std::size_t>> Socket::read(std::span<std::uint8_t> buffer) const {
    const auto count = ::recv(native(handle_), reinterpret_cast<char*>(buffer.data()),
                              transfer_size(buffer.size()), 0);
    if (count > 0) return static_cast<std::size_t>(count);
    if (count == 0) return std::nullopt;
    if (socket_api::should_retry()) return std::size_t{0};
    return std::unexpected(OsError::last());
}

OsResult<std::size_t> Socket::write(ByteSpan bytes) const {
    const auto count = ::send(native(handle_), text_of(bytes).data(), transfer_size(bytes.size()),
                              socket_api::SEND_FLAGS);
    if (count >= 0) return static_cast<std::size_t>(count);
    if (socket_api::should_retry()) return 0;
    return std::unexpected(OsError::last());
}

OsResult<void> Socket::wait(Until until) const {
    pollfd request{native(handle_), POLLIN, 0};
    if (until == Until::ReadableOrWritable) request.events |= POLLOUT;
    if (!socket_api::poll(request)) return std::unexpected(OsError::last());
    return {};
}

Bytes Socket::peer_address() const {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(native(handle_), reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
    switch (peer.ss_family) {
        case AF_INET: return address_bytes(reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
        case AF_INET6: return address_bytes(reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr);
        default: return {};
    }
}

}  // namespace wrenfold::platform
