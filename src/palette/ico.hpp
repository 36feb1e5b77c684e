#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/bytes.hpp"

/// Reads the widget icons: ICO files with one uncompressed 16 x 16 image of 24 or 32 bits a pixel.
namespace wrenfold::ico {

inline constexpr std::uint32_t ICON_SIZE = 16;

struct Icon {
    Bytes rgba;  ///< Rows of R, G, B, A bytes, from the top.
    std::uint32_t width;
    std::uint32_t height;
};

/// Empty when the file cannot be read or decoded.
std::optional<Icon> load_icon(const std::string& path);

/// Empty for any other kind of file, and for a damaged one. The transparency mask is not read.
std::optional<Icon> decode_ico(ByteSpan file);

/// The pixels of an opaque white icon.
Bytes white_rgba_buffer();

/// 0 unless all four bytes are there.
std::uint32_t read_u32_le(ByteSpan bytes, std::size_t offset);

}  // namespace wrenfold::ico
