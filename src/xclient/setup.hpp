#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/bytes.hpp"
#include "xclient/error.hpp"
#include "xclient/protocol.hpp"

/// The two messages that open a connection.
namespace wrenfold::xclient {

enum class ByteOrder : std::uint8_t { LsbFirst, MsbFirst };

enum class VisualClass : std::uint8_t {
    StaticGray,
    GrayScale,
    StaticColor,
    PseudoColor,
    TrueColor,
    DirectColor,
};

struct Visual {
    VisualId id;
    VisualClass visual_class;
    std::uint32_t red_mask, green_mask, blue_mask;
};

struct Depth {
    std::uint8_t depth;
    std::vector<Visual> visuals;
};

struct Screen {
    WindowId root;
    ColormapId default_colormap;
    Pixel white_pixel;
    VisualId root_visual;
    std::uint8_t root_depth;
    std::vector<Depth> allowed_depths;
};

/// What the server tells about itself.
struct Setup {
    Xid resource_id_base;
    Xid resource_id_mask;                  ///< Never 0.
    std::uint16_t maximum_request_length;  ///< In units of four bytes; at least 4096.
    ByteOrder image_byte_order;
    std::vector<Screen> roots;
};

/// The client's greeting: little-endian, protocol 11.0.
Bytes encode_setup_request(const std::optional<Bytes>& cookie);

/// The size of the server's answer, as far as its first bytes tell.
std::size_t setup_reply_size(ByteSpan received);

/// Decodes the server's answer. A refusal is an error that quotes the server's reason.
Result<Setup> decode_setup_reply(ByteSpan reply);

}  // namespace wrenfold::xclient
