#pragma once

#include <winsock2.h>
#include <ws2tcpip.h>

#include <afunix.h>

#include "platform/socket.hpp"

/// The few places where POSIX sockets and Winsock differ: the Winsock side.
namespace wrenfold::platform::socket_api {

using TransferSize = int;

inline constexpr bool OFFERS_LOCAL_SOCKETS = false;
inline constexpr int SEND_FLAGS = 0;
inline constexpr int NAME_TOO_LONG = WSAENAMETOOLONG;

/// If this fails, the next socket call reports it.
inline void start_up() {
    [[maybe_unused]] static const int outcome = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data);
    }();
}

inline SOCKET native(Socket::Handle handle) {
    return static_cast<SOCKET>(handle);
}

inline SOCKET open_stream(int family) {
    return WSASocketW(family, SOCK_STREAM, 0, nullptr, 0,
                      WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

inline bool connect(SOCKET socket, const sockaddr& address, socklen_t size) {
    return ::connect(socket, &address, size) == 0;
}

inline bool make_non_blocking(SOCKET socket) {
    u_long on = 1;
    return ioctlsocket(socket, static_cast<long>(FIONBIO), &on) == 0;
}

inline bool poll(pollfd& request) {
    return WSAPoll(&request, 1, -1) >= 0;
}

inline void close(SOCKET socket) {
    closesocket(socket);
}

/// Whether the transfer that has just failed only found nothing to do yet.
inline bool should_retry() {
    return WSAGetLastError() == WSAEWOULDBLOCK;
}

inline OsError lookup_error(int code) {
    return OsError::from_code(code);
}

}  // namespace wrenfold::platform::socket_api
