#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/socket.hpp"
#include "xclient/connection.hpp"

namespace wrenfold::xclient {

struct Connected {
    Connection connection;
    std::size_t screen;  ///< The screen that the display name selects; the server has it.
};

/// Connects to the display that DISPLAY names, with the user's cookie for it if there is one.
Result<Connected> connect();

Result<Connected> connect(std::string_view display_name);

/// Greets the server on a socket that is already open.
Result<Connected> handshake(platform::Socket socket, const std::optional<Bytes>& cookie,
                            std::size_t screen);

}  // namespace wrenfold::xclient
