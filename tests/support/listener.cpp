/*
 * Plays the server end of loopback TCP connections. The listening socket and those it accepts are
 * non-blocking, so accept() and send_all() poll, rest in idle() when nothing moves and look at the
 * stop token between tries. receive_some() makes one attempt and leaves the resting to its caller.
 */
#include "support/listener.hpp"

#include <chrono>
#include <thread>

#include "base/fatal.hpp"
#include "xclient/display_name.hpp"

#ifdef _WIN32
#include "platform/windows/socket_api.hpp"
#else
#include "platform/posix/socket_api.hpp"
#endif

namespace wrenfold::test {
namespace {

namespace api = platform::socket_api;
using platform::Socket;

Socket::Handle open_socket() {
    api::start_up();
    return static_cast<Socket::Handle>(api::open_stream(AF_INET));
}

}  // namespace

// Port 0 in the zeroed address lets the system choose a free port, which getsockname() then
// reports. The display number is its distance from the first X port: with 6000 as that, port 46000
// becomes display 40000.
Listener::Listener() : handle_(open_socket()), owner_(handle_) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const auto socket = api::native(handle_);
    if (::bind(socket, generic, size) != 0 || ::listen(socket, 1) != 0 ||
        ::getsockname(socket, generic, &size) != 0 || !api::make_non_blocking(socket)) {
        fatal("cannot listen: " + platform::OsError::last().message());
    }
    display_ = "127.0.0.1:" +
               std::to_string(ntohs(address.sin_port) - xclient::DisplayName::FIRST_TCP_PORT);
}

std::optional<Socket> Listener::accept(const std::stop_token& stop) const {
    for (; !stop.stop_requested(); idle()) {
        const auto client =
            static_cast<Socket::Handle>(::accept(api::native(handle_), nullptr, nullptr));
        // A failed accept looks the same as no client yet; continue still runs idle() before the
        // next try.
        if (client < 0) continue;
        const int on = 1;
        ::setsockopt(api::native(client), IPPROTO_TCP, TCP_NODELAY,
                     reinterpret_cast<const char*>(&on), sizeof on);
        api::make_non_blocking(api::native(client));
#ifndef _WIN32
        // A copy in a child process would keep the connection open after we have closed it.
        ::fcntl(api::native(client), F_SETFD, FD_CLOEXEC);
#endif
        return Socket(client);
    }
    return std::nullopt;
}

std::optional<Bytes> receive_some(const Socket& socket) {
    std::uint8_t buffer[1 << 16];
    const auto count = socket.read(buffer);
    // A failed read and one without a count both mean the end for the caller; a count of zero is a
    // quiet line and gives empty Bytes.
    if (!count || !*count) return std::nullopt;
    return Bytes(buffer, buffer + **count);
}

bool send_all(const Socket& socket, ByteSpan bytes, const std::stop_token& stop) {
    while (!bytes.empty()) {
        const auto count = socket.write(bytes);
        // The stop is looked at after the write, so even a write that finished the job gives false
        // once a stop is requested.
        if (!count || stop.stop_requested()) return false;
        if (*count == 0) idle();
        bytes = bytes.subspan(*count);
    }
    return true;
}

void idle() {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace wrenfold::test
