/*
 * Translates between byte-per-channel images and the server's 32-bit pixel words, for drawing an
 * image and for reading one back. Both directions use the same byte swap, which is its own
 * inverse.
 */
#include "display/display.hpp"

namespace wrenfold::x11 {
namespace {

/// Between a 0x00RRGGBB value and the word whose bytes are in the server's order, either way.
std::uint32_t reordered(std::uint32_t pixel, xclient::ByteOrder order) {
    // On a little-endian host, 0x00112233 becomes 0x33221100, which lies in memory as 00 11 22 33.
    return order == xclient::ByteOrder::MsbFirst ? std::byteswap(pixel) : pixel;
}

}  // namespace

Result<void> X11Display::put_image_rgba(Drawable drawable, GcId gc, std::int16_t x, std::int16_t y,
                                        ByteSpan rgba, std::uint16_t width, std::uint16_t height) {
    const xclient::ByteOrder order = setup().image_byte_order;
    // Four bytes make a pixel, and a trailing partial one is dropped. Alpha is skipped, not
    // blended.
    std::vector<std::uint32_t> pixels(rgba.size() / 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] =
            reordered(Colour{rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2]}.packed(), order);
    }
    return send_all({xclient::put_image(drawable, gc, {x, y, width, height}, screen().root_depth,
                                        bytes_of(pixels))});
}

Result<RgbImage> X11Display::capture(Drawable drawable, std::int16_t x, std::int16_t y,
                                     std::uint16_t width, std::uint16_t height) {
    const auto reply = conn_.ask(xclient::get_image(drawable, {x, y, width, height}));
    if (!reply) return std::unexpected(reply.error());
    // The loop below reads four bytes a pixel, so other depths are turned away.
    if (reply->depth != 24 && reply->depth != 32) {
        return std::unexpected(
            DisplayError("unsupported GetImage depth " + std::to_string(reply->depth)));
    }

    RgbImage image{{}, width, height};
    image.bytes.reserve(reply->data.size() / 4 * 3);
    for (ByteReader data(reply->data); data.remaining() >= 4;) {
        // The top byte of the word is dropped, so at depth 32 any alpha is lost.
        const auto [r, g, b] = Colour::unpack(reordered(data.u32(), setup().image_byte_order));
        for (const std::uint8_t channel : {r, g, b}) image.bytes.push_back(channel);
    }
    return image;
}

}  // namespace wrenfold::x11
