#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "base/bytes.hpp"
#include "base/fatal.hpp"

namespace wrenfold::xclient {

enum class Extension : std::size_t { None, Render, BigRequests, XcMisc };

inline constexpr std::array<std::string_view, 4> EXTENSION_NAMES = {"none", "RENDER",
                                                                    "BIG-REQUESTS", "XC-MISC"};

constexpr std::string_view extension_name(Extension extension) {
    return EXTENSION_NAMES[static_cast<std::size_t>(extension)];
}

/// One request, all but its length and padding, which the connection adds.
///
/// It borrows its tail, so send it within the statement that builds it.
struct Request {
    /// A core request; `detail` is the header's second byte.
    Request(std::string_view request_name, std::uint8_t major_opcode, std::uint8_t detail_byte = 0)
        : name(request_name), opcode(major_opcode), detail(detail_byte) {}

    /// An extension's request. Only the connection knows the major opcode.
    Request(std::string_view request_name, Extension owner, std::uint8_t minor_opcode)
        : name(request_name), extension(owner), detail(minor_opcode) {}

    /// Appends fixed fields, each in the width of its type.
    template <std::integral... Numbers>
    Request& put(Numbers... numbers) {
        if (fields_size + (sizeof numbers + ...) > fields.size()) fatal("request too large");
        ((std::memcpy(&fields[fields_size], &numbers, sizeof numbers),
          fields_size += sizeof numbers),
         ...);
        return *this;
    }

    Request& with_tail(ByteSpan bytes) {
        tail = bytes;
        return *this;
    }

    std::string_view name;
    Extension extension = Extension::None;
    std::uint8_t opcode = 0;
    std::uint8_t detail = 0;
    std::array<std::uint8_t, 40> fields{};  ///< SendEvent has the most.
    std::size_t fields_size = 0;            ///< A multiple of four.
    ByteSpan tail;
};

/// Unused bytes among a request's fields.
inline constexpr std::uint8_t PAD8 = 0;
inline constexpr std::uint16_t PAD16 = 0;

/// The length field of a name. One too long for it contradicts the request's own length, for which
/// the server refuses that request.
constexpr std::uint16_t length_of(std::string_view name) {
    return static_cast<std::uint16_t>(name.size());
}

/// A request that has a reply.
template <class Reply>
struct Query {
    Request request;
    /// Reads the reply from its first byte. The result counts only if the reader is still `ok()`.
    Reply (*decode)(ByteReader&);
};

/// The size of a reply's type, detail, sequence number and length.
inline constexpr std::size_t REPLY_HEADER_SIZE = 8;

}  // namespace wrenfold::xclient
