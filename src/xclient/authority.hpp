#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.hpp"

namespace wrenfold::xclient {

/// The one authorization protocol that the client speaks.
inline constexpr std::string_view COOKIE_PROTOCOL = "MIT-MAGIC-COOKIE-1";

/// A server, in the terms of an authority file.
struct ServerIdentity {
    Bytes ip_address;       ///< 4 or 16 bytes; empty for a local socket.
    std::string this_host;  ///< The name under which this machine's own servers are listed.
    std::uint16_t display_number;
};

/// The first cookie for the server in an authority file. Empty when it has none or is damaged.
std::optional<Bytes> find_cookie(ByteSpan authority_file, const ServerIdentity& server);

/// The same from the user's file: XAUTHORITY, or else .Xauthority in HOME.
std::optional<Bytes> load_cookie(const ServerIdentity& server);

}  // namespace wrenfold::xclient
