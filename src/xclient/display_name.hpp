#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wrenfold::xclient {

/// Where a server is: `[protocol/][host]:number[.screen]`.
struct DisplayName {
    enum class Route {
        Tcp,
        Local,         ///< `unix:0` or `unix/:0`.
        LocalThenTcp,  ///< Neither host nor protocol was given.
    };

    static constexpr std::uint16_t FIRST_TCP_PORT = 6000;

    Route route;
    std::string host;  ///< "localhost" when none was given; an IPv6 address has no brackets.
    std::uint16_t number;
    std::size_t screen;

    std::uint16_t tcp_port() const { return static_cast<std::uint16_t>(FIRST_TCP_PORT + number); }
    std::string socket_path() const { return "/tmp/.X11-unix/X" + std::to_string(number); }

    bool operator==(const DisplayName&) const = default;
};

/// Empty when the name is malformed, or its number has no TCP port.
std::optional<DisplayName> parse_display_name(std::string_view name);

}  // namespace wrenfold::xclient
