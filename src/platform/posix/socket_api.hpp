#pragma once

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/posix/uninterrupted.hpp"
#include "platform/socket.hpp"

/// The few places where POSIX sockets and Winsock differ: the POSIX side.
namespace wrenfold::platform::socket_api {

using TransferSize = std::size_t;

inline constexpr bool OFFERS_LOCAL_SOCKETS = true;
inline constexpr int SEND_FLAGS = MSG_NOSIGNAL;
inline constexpr int NAME_TOO_LONG = ENAMETOOLONG;

inline void start_up() {}

inline int native(Socket::Handle handle) {
    return static_cast<int>(handle);
}

inline int open_stream(int family) {
    const int socket = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0 || socket > STDERR_FILENO) return socket;
    // In the place of a closed standard stream it would receive whatever the program prints.
    const int moved = ::fcntl(socket, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(socket);
    return moved;
}

inline bool connect(int socket, const sockaddr& address, socklen_t size) {
    // An interrupted attempt goes on in the background, and may have succeeded by the next call.
    return uninterrupted([&] { return ::connect(socket, &address, size); }) == 0 ||
           errno == EISCONN;
}

inline bool make_non_blocking(int socket) {
    return ::fcntl(socket, F_SETFL, O_NONBLOCK) == 0;
}

inline bool poll(pollfd& request) {
    return uninterrupted([&] { return ::poll(&request, 1, -1); }) >= 0;
}

inline void close(int socket) {
    ::close(socket);
}

/// Whether the transfer that has just failed only found nothing to do yet.
inline bool should_retry() {
    return errno == EAGAIN || errno == EINTR;
}

/// The resolver has error codes of its own.
inline OsError lookup_error(int code) {
    return code == EAI_SYSTEM ? OsError::last() : OsError{code, ::gai_strerror(code)};
}

}  // namespace wrenfold::platform::socket_api
