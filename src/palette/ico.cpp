#include "palette/ico.hpp"

#include "platform/files.hpp"

namespace wrenfold::ico {
namespace {

constexpr std::uint16_t TYPE_ICON = 1;
constexpr std::uint32_t BITMAP_HEADER_SIZE = 40;

/// What the file's directory says about its one image.
struct Entry {
    std::size_t bytes_per_pixel;
    std::size_t offset;
};

std::optional<Entry> read_directory(ByteSpan file) {
    ByteReader in(file);
    const bool holds_one_icon = in.u16() == 0 && in.u16() == TYPE_ICON && in.u16() == 1;
    if (!holds_one_icon || in.u8() != ICON_SIZE || in.u8() != ICON_SIZE) return std::nullopt;

    const std::uint16_t bits = in.skip(4).u16();  // after the colour count and the planes
    const std::uint64_t size = in.u32();
    const std::uint64_t offset = in.u32();
    if (!in.ok() || (bits != 24 && bits != 32) || offset + size > file.size()) return std::nullopt;
    return Entry{bits / 8u, offset};
}

/// A bitmap's height counts the mask as well as the image.
bool has_icon_bitmap_header(ByteSpan file, std::size_t offset) {
    return read_u32_le(file, offset) == BITMAP_HEADER_SIZE &&
           read_u32_le(file, offset + 4) == ICON_SIZE &&
           read_u32_le(file, offset + 8) == 2 * ICON_SIZE;
}

}  // namespace

std::optional<Icon> load_icon(const std::string& path) {
    const auto file = platform::read_file(path);
    return file ? decode_ico(*file) : std::nullopt;
}

std::optional<Icon> decode_ico(ByteSpan file) {
    const auto entry = read_directory(file);
    if (!entry || !has_icon_bitmap_header(file, entry->offset)) return std::nullopt;

    // The rows are stored from the bottom, and a pixel as blue, green, red and perhaps alpha.
    ByteReader in(file);
    in.seek(entry->offset + BITMAP_HEADER_SIZE);
    Icon icon{white_rgba_buffer(), ICON_SIZE, ICON_SIZE};
    for (std::size_t y = ICON_SIZE; y-- > 0;) {
        for (std::size_t x = 0; x < ICON_SIZE; ++x) {
            const auto pixel = std::span(icon.rgba).subspan(4 * (y * ICON_SIZE + x), 4);
            pixel[2] = in.u8();
            pixel[1] = in.u8();
            pixel[0] = in.u8();
            if (entry->bytes_per_pixel == 4) pixel[3] = in.u8();
        }
    }
    if (!in.ok()) return std::nullopt;
    return icon;
}

Bytes white_rgba_buffer() {
    return Bytes(4 * ICON_SIZE * ICON_SIZE, 0xFF);
}

std::uint32_t read_u32_le(ByteSpan bytes, std::size_t offset) {
    return ByteReader(bytes).seek(offset).u32();
}

}  // namespace wrenfold::ico
