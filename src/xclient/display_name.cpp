#include "xclient/display_name.hpp"

#include "base/decimal.hpp"

namespace wrenfold::xclient {

std::optional<DisplayName> parse_display_name(std::string_view name) {
    using Route = DisplayName::Route;
    constexpr auto NONE = std::string_view::npos;

    const std::size_t colon = name.rfind(':');
    if (colon == NONE) return std::nullopt;
    std::string_view host = name.substr(0, colon);
    const std::string_view numbers = name.substr(colon + 1);

    Route route = Route::Tcp;
    if (const std::size_t slash = host.find('/'); slash != NONE) {
        const std::string_view protocol = host.substr(0, slash);
        if (protocol != "tcp" && protocol != "unix") return std::nullopt;
        if (protocol == "unix") route = Route::Local;
        host.remove_prefix(slash + 1);
    } else if (host == "unix") {
        route = Route::Local;
    } else if (host.empty()) {
        route = Route::LocalThenTcp;
    }

    if (host.size() > 2 && host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    }
    if (host.find_first_of("[]/") != NONE) return std::nullopt;
    if (host.empty() || route == Route::Local) host = "localhost";

    const std::size_t dot = numbers.find('.');
    const auto number = parse_decimal<std::uint16_t>(numbers.substr(0, dot));
    const auto screen = parse_decimal<std::size_t>(dot == NONE ? "0" : numbers.substr(dot + 1));
    if (!number || !screen || *number > UINT16_MAX - DisplayName::FIRST_TCP_PORT) {
        return std::nullopt;
    }
    return DisplayName{route, std::string(host), *number, *screen};
}

}  // namespace wrenfold::xclient
