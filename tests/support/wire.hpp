#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <vector>

#include "base/bytes.hpp"

/// The protocol's bytes as the tests spell them, on purpose without the client's own encoders.
namespace wrenfold::test {

using U8 = std::uint8_t;
using U16 = std::uint16_t;
using U32 = std::uint32_t;
using I16 = std::int16_t;

enum class Op : U8 {
    CreateWindow = 1,
    MapWindow = 8,
    ConfigureWindow = 12,
    GetGeometry = 14,
    QueryTree = 15,
    InternAtom = 16,
    ChangeProperty = 18,
    GetProperty = 20,
    SendEvent = 25,
    SetInputFocus = 42,
    GetInputFocus = 43,
    OpenFont = 45,
    CloseFont = 46,
    QueryFont = 47,
    QueryTextExtents = 48,
    ListFonts = 49,
    CreatePixmap = 53,
    FreePixmap = 54,
    CreateGc = 55,
    ChangeGc = 56,
    FreeGc = 60,
    PolyPoint = 64,
    PolySegment = 66,
    PolyRectangle = 67,
    PolyArc = 68,
    PolyFillRectangle = 70,
    PolyFillArc = 71,
    PutImage = 72,
    GetImage = 73,
    PolyText8 = 74,
    AllocColor = 84,
    QueryExtension = 98,
    GetKeyboardMapping = 101,
    Extension = 200,  ///< The major opcode that a scripted server gives an extension.
};

/// Numbers (little-endian, in the width of their type), texts and bytes, one after the other.
template <class... Fields>
Bytes wire(const Fields&... fields) {
    Bytes out;
    [[maybe_unused]] const auto append = [&out]<class Field>(const Field& field) {
        if constexpr (std::integral<Field>) {
            append_le(out, field);
        } else if constexpr (std::convertible_to<Field, std::string_view>) {
            for (const U8 byte : bytes_of(std::string_view(field))) out.push_back(byte);
        } else {
            for (const U8 byte : field) out.push_back(byte);
        }
    };
    (append(fields), ...);
    return out;
}

/// The single screen and the limits that a scripted server announces.
struct ServerTraits {
    static constexpr U32 ROOT = 0x100;
    static constexpr U32 COLORMAP = 0x20;
    static constexpr U32 WHITE = 0xFFFFFF;
    static constexpr U32 ROOT_VISUAL = 0x21;
    static constexpr U32 FIRST_ID = 0x400000;

    U32 id_mask = 0x1FFFFF;
    U16 max_request_length = 0xFFFF;
    U8 image_byte_order = 0;
    U8 depth = 24;
    U32 visual_id = ROOT_VISUAL;
    U8 visual_class = 4;
    std::array<U32, 3> masks = {0xFF0000, 0xFF00, 0xFF};
};

Bytes setup_reply(const ServerTraits& traits = {});

/// A reply with these bytes after its header, padded, and with a length that fits.
Bytes reply(U16 sequence, const Bytes& body = {}, U8 detail = 0);
Bytes x_error(U16 sequence, U8 code);

/// A request as a server sees it.
struct Sent {
    /// The body is padded to a multiple of four bytes.
    Sent(Op opcode, U8 detail_byte, Bytes body_bytes);

    /// The 32-bit word at this index of the body.
    U32 word(std::size_t index) const { return ByteReader(body).skip(4 * index).u32(); }

    bool operator==(const Sent&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Sent& request);

    Op op;
    U8 detail;
    Bytes body;  ///< All that follows the length.
};

std::vector<Op> ops(const std::vector<Sent>& requests);

/// Cuts a client's byte stream into its greeting and its requests, and keeps them for another
/// thread to take.
class RequestLog {
public:
    /// Gives the requests that these bytes complete.
    std::vector<Sent> feed(ByteSpan bytes);
    bool greeted() const { return cookie_.has_value(); }
    /// The secret in the greeting. Ask only when the feeding has ended.
    const Bytes& cookie() const { return cookie_.value(); }
    /// What makes no whole request. Ask only when the feeding has ended.
    std::size_t bytes_left_over() const { return unparsed_.size(); }

    /// The requests since the last call.
    std::vector<Sent> take();

private:
    Bytes unparsed_;
    std::optional<Bytes> cookie_;
    std::mutex mutex_;
    std::vector<Sent> requests_;
};

}  // namespace wrenfold::test
