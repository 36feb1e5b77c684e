#include "xclient/setup.hpp"

#include "base/utf8.hpp"
#include "xclient/authority.hpp"

namespace wrenfold::xclient {
namespace {

constexpr std::size_t HEADER_SIZE = 8;
constexpr std::size_t PIXMAP_FORMAT_SIZE = 8;

/// Every server takes requests of this many units. The client relies on it to ask for more.
constexpr std::uint16_t GUARANTEED_REQUEST_LENGTH = 4096;

enum Status : std::uint8_t { Failed, Success, Authenticate };

std::unexpected<Error> refuse(std::string_view text) {
    return fail(Error::Kind::Connect, text);
}

std::string quote_reason(std::string_view reason) {
    if (utf8::is_valid(reason)) return ": '" + std::string(reason) + "'";
    std::string list;
    for (const std::uint8_t byte : bytes_of(reason)) {
        list.append(list.empty() ? "" : ", ").append(std::to_string(byte));
    }
    return ": [" + list + "] [message is not utf8]";
}

Visual read_visual(ByteReader& in) {
    const Visual visual{.id = in.u32(),
                        .visual_class = VisualClass{in.u8()},
                        .red_mask = in.skip(3).u32(),  // after the bits per channel, colormap size
                        .green_mask = in.u32(),
                        .blue_mask = in.u32()};
    in.skip(4);
    return visual;
}

Depth read_depth(ByteReader& in) {
    const std::uint8_t depth = in.u8();
    const std::uint16_t visual_count = in.skip(1).u16();
    return {depth, in.skip(4).list(visual_count, read_visual)};
}

Screen read_screen(ByteReader& in) {
    Screen screen{};
    screen.root = in.u32();
    screen.default_colormap = in.u32();
    screen.white_pixel = in.u32();
    in.skip(20);  // black pixel, input masks, size in pixels and millimetres, colormap limits
    screen.root_visual = in.u32();
    in.skip(2);  // backing stores, save-unders
    screen.root_depth = in.u8();
    const std::uint8_t depth_count = in.u8();
    screen.allowed_depths = in.list(depth_count, read_depth);
    return screen;
}

Result<Setup> read_setup(ByteReader& in) {
    Setup setup{};
    in.skip(4);  // release number
    setup.resource_id_base = in.u32();
    setup.resource_id_mask = in.u32();
    in.skip(4);  // motion buffer size
    const std::uint16_t vendor_size = in.u16();
    setup.maximum_request_length = in.u16();
    const std::uint8_t screen_count = in.u8();
    const std::uint8_t format_count = in.u8();
    setup.image_byte_order = ByteOrder{in.u8()};
    in.skip(9);  // bitmap layout, key code range, unused
    in.skip(vendor_size + padding(vendor_size) + PIXMAP_FORMAT_SIZE * format_count);
    setup.roots = in.list(screen_count, read_screen);

    if (!in.ok()) return refuse(INSUFFICIENT_DATA);
    if (setup.image_byte_order > ByteOrder::MsbFirst) return refuse(UNKNOWN_ENUMERATOR);
    if (setup.maximum_request_length < GUARANTEED_REQUEST_LENGTH) return refuse(OUT_OF_RANGE);
    if (setup.resource_id_mask == 0) return refuse("XID mask was zero");
    return setup;
}

}  // namespace

Bytes encode_setup_request(const std::optional<Bytes>& cookie) {
    const ByteSpan protocol = cookie ? bytes_of(COOKIE_PROTOCOL) : ByteSpan{};
    const ByteSpan secret = cookie ? ByteSpan(*cookie) : ByteSpan{};

    Bytes request;
    append_le(request, 'l', PAD8, std::uint16_t{11}, std::uint16_t{0},
              static_cast<std::uint16_t>(protocol.size()),
              static_cast<std::uint16_t>(secret.size()), PAD16);
    for (const ByteSpan field : {protocol, secret}) {
        request.insert(request.end(), field.begin(), field.end());
        request.resize(request.size() + padding(field.size()));
    }
    return request;
}

std::size_t setup_reply_size(ByteSpan received) {
    return HEADER_SIZE + std::size_t{4} * ByteReader(received).skip(HEADER_SIZE - 2).u16();
}

Result<Setup> decode_setup_reply(ByteSpan reply) {
    if (const std::size_t expected = setup_reply_size(reply); reply.size() < expected) {
        return refuse("Not enough data received to complete the handshake. Expected " +
                      std::to_string(expected) + ", received " + std::to_string(reply.size()));
    }
    ByteReader in(reply.subspan(HEADER_SIZE));
    switch (reply[0]) {
        case Success: return read_setup(in);
        case Failed: {
            const std::string_view reason = text_of(in.bytes(reply[1]));
            if (!in.ok()) return refuse(INSUFFICIENT_DATA);
            return refuse("X11 setup failed" + quote_reason(reason));
        }
        case Authenticate: {
            // This reason has no length of its own, so its padding is cut off by value.
            std::string_view reason = text_of(in.bytes(in.remaining()));
            while (reason.ends_with('\0')) reason.remove_suffix(1);
            return refuse("X11 authentication failed" + quote_reason(reason));
        }
        default: return refuse(UNKNOWN_ENUMERATOR);
    }
}

}  // namespace wrenfold::xclient
