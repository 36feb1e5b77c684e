#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "xclient/events.hpp"
#include "xclient/request.hpp"

namespace wrenfold::xclient {

/// Why an operation of the client failed.
struct Error {
    enum class Kind {
        Connect,     ///< The connection could not be established.
        Connection,  ///< A request could not be written, or the connection has failed.
        Reply,       ///< The server refused an awaited request, or its answer did not arrive whole.
        ResourceId,  ///< No new id could be had.
    };

    Kind kind;
    std::string text;  ///< For the user, with no prefix.
};

template <class T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> fail(Error::Kind kind, std::string_view text) {
    return std::unexpected(Error{kind, std::string(text)});
}

/// The texts for a message from the server that cannot be decoded.
inline constexpr std::string_view INSUFFICIENT_DATA = "Insufficient data was provided";
inline constexpr std::string_view OUT_OF_RANGE =
    "A value conversion failed due to out of range data";
inline constexpr std::string_view UNKNOWN_ENUMERATOR =
    "A value could not be parsed into an enumeration";

/// The text for the server's refusal of `request`. An extension numbers its own errors from
/// `first_error`.
std::string describe(const XError& error, const Request& request, std::uint8_t first_error);

}  // namespace wrenfold::xclient
