#include "xclient/connect.hpp"

#include <utility>

#include "base/utf8.hpp"
#include "platform/environment.hpp"
#include "xclient/authority.hpp"
#include "xclient/display_name.hpp"

namespace wrenfold::xclient {
namespace {

using platform::Socket;
using Route = DisplayName::Route;

constexpr auto CONNECT = Error::Kind::Connect;

platform::OsResult<Socket> open_socket(const DisplayName& name) {
    if (name.route != Route::Tcp && platform::HAS_LOCAL_SOCKETS) {
        auto socket = Socket::connect_local(name.socket_path());
        if (socket || name.route == Route::Local) return socket;
    }
    return Socket::connect_tcp(name.host, name.tcp_port());
}

}  // namespace

Result<Connected> connect() {
    const auto name = platform::env_bytes("DISPLAY");
    if (!name) {
        return fail(CONNECT, "$DISPLAY variable not set and no value was provided explicitly");
    }
    if (!utf8::is_valid(*name)) return fail(CONNECT, "The value of $DISPLAY is not valid unicode");
    return connect(*name);
}

Result<Connected> connect(std::string_view display_name) {
    const auto name = parse_display_name(display_name);
    if (!name) return fail(CONNECT, "Failed to parse value '" + std::string(display_name) + "'");
    if (name->route == Route::Local && !platform::HAS_LOCAL_SOCKETS) {
        return fail(CONNECT, "Unix domain sockets are not supported on Windows");
    }
    auto socket = open_socket(*name);
    if (!socket) return fail(CONNECT, socket.error().message());

    const auto cookie = load_cookie({socket->peer_address(), platform::host_name(), name->number});
    return handshake(std::move(*socket), cookie, name->screen);
}

Result<Connected> handshake(Socket socket, const std::optional<Bytes>& cookie, std::size_t screen) {
    Transport transport(std::move(socket));
    transport.write(encode_setup_request(cookie));
    transport.flush();

    Inbox& inbox = transport.inbox();
    const auto reply_size = [&inbox] { return setup_reply_size(inbox.waiting()); };
    while (inbox.waiting().size() < reply_size() && !transport.failure()) transport.await_input();
    // An orderly close is left to the decoder, which says how much is missing.
    if (transport.failure() && !transport.closed_by_server()) {
        return fail(CONNECT, *transport.failure());
    }

    auto setup = decode_setup_reply(inbox.take(reply_size()));
    if (!setup) return std::unexpected(std::move(setup.error()));
    if (screen >= setup->roots.size()) return fail(CONNECT, "Invalid screen");
    return Connected{Connection(std::move(transport), std::move(*setup)), screen};
}

}  // namespace wrenfold::xclient
