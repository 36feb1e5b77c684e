#include "xclient/events.hpp"

namespace wrenfold::xclient {
namespace {

constexpr std::uint8_t KEY_PRESS = 2;
constexpr std::uint8_t BUTTON_PRESS = 4;
constexpr std::uint8_t EXPOSE = 12;
constexpr std::uint8_t CONFIGURE_NOTIFY = 22;

}  // namespace

Event decode_event(ByteSpan packet) {
    ByteReader in(packet);
    const std::uint8_t type = in.u8();
    const std::uint8_t detail = in.u8();
    const std::uint16_t sequence = in.u16();
    if (type == ERROR_PACKET) return XError{detail, sequence, in.u32(), in.u16(), in.u8()};

    switch (event_code(type)) {
        case KEY_PRESS: return KeyPress{detail};
        case BUTTON_PRESS:
            in.skip(20);  // time, three windows, position on the root
            return ButtonPress{detail, in.i16(), in.i16()};
        case EXPOSE: return Expose{};
        case CONFIGURE_NOTIFY:
            in.skip(16);  // three windows, position
            return ConfigureNotify{in.u16(), in.u16()};
        case ClientMessage::CODE:
            return ClientMessage{
                in.u32(), in.u32(), {in.u32(), in.u32(), in.u32(), in.u32(), in.u32()}};
        default: return OtherEvent{event_code(type)};
    }
}

}  // namespace wrenfold::xclient
