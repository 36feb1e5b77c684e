#pragma once

#include <array>
#include <cstdint>
#include <variant>

#include "base/bytes.hpp"
#include "xclient/protocol.hpp"

namespace wrenfold::xclient {

/// The server's refusal of a request.
struct XError {
    std::uint8_t code;
    std::uint16_t sequence;  ///< The low 16 bits of the request's number.
    std::uint32_t bad_value;
    std::uint16_t minor_opcode;
    std::uint8_t major_opcode;
};

struct KeyPress {
    std::uint8_t keycode;
};

struct ButtonPress {
    std::uint8_t button;
    std::int16_t x, y;  ///< In the window's coordinates.
};

struct Expose {};

struct ConfigureNotify {
    std::uint16_t width, height;
};

struct ClientMessage {
    static constexpr std::uint8_t CODE = 33;

    WindowId window;
    Atom type;
    std::array<std::uint32_t, 5> data;
};

struct OtherEvent {
    std::uint8_t code;
};

using Event =
    std::variant<OtherEvent, XError, KeyPress, ButtonPress, Expose, ConfigureNotify, ClientMessage>;

/// The first byte of an error and of a reply. Any other value begins an event.
inline constexpr std::uint8_t ERROR_PACKET = 0;
inline constexpr std::uint8_t REPLY_PACKET = 1;

/// An event's code, without the bit that marks it as sent by another client.
constexpr std::uint8_t event_code(std::uint8_t first_byte) {
    return first_byte & 0x7F;
}

/// Decodes an error or an event. Every packet of full size decodes to something.
Event decode_event(ByteSpan packet);

}  // namespace wrenfold::xclient
