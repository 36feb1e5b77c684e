/*
 * Turns pixels that are already blended over a matte colour, with their coverage bytes, into
 * premultiplied pixels with alpha in the top byte. The matte's share is subtracted from each
 * channel, and the rest is capped at alpha. Blocks of sixteen pixels take the vector path and the
 * remainder goes one at a time, with the same rounding in both. The functions that return a buffer
 * end in the one that appends to it.
 */
#include "render/premultiply.hpp"

#include "render/lanes.hpp"

namespace wrenfold::accel {
namespace {

using lanes::load;
using lanes::store;

constexpr std::uint32_t OPAQUE = 0xFF000000;

/// As many coverage bytes as one comparison tests.
constexpr std::size_t BLOCK = 16;

// With alpha 128, a channel of 150 over a matte of 100 loses (100 * 127 + 127) / 255 = 50 and
// becomes 100. The cap keeps a channel from exceeding alpha, which premultiplied colour requires,
// and pack raises negative results to 0.
std::uint32_t premultiply_one(std::uint32_t pixel, std::uint8_t alpha, const Rgb& matte) {
    const auto channel = [alpha](std::int32_t value, std::int32_t under) {
        return std::min<std::int32_t>(value - (under * (255 - alpha) + 127) / 255, alpha);
    };
    const auto [r, g, b] = Rgb::unpack(pixel);
    return std::uint32_t{alpha} << 24 |
           pack({channel(r, matte.r), channel(g, matte.g), channel(b, matte.b)});
}

/// `matte` holds two pixels with 16 bits for each channel.
__m128i premultiply_four(__m128i pixels, const std::uint8_t* coverage, __m128i matte) {
    __m128i alpha = _mm_cvtsi32_si128(load<int>(coverage));
    alpha = _mm_unpacklo_epi8(alpha, alpha);
    alpha = _mm_unpacklo_epi16(alpha, alpha);  // now in all four bytes of its pixel

    // (x + 128) * 257 >> 16 is x / 255, rounded, for every product of two bytes.
    const auto matte_share = [matte](__m128i uncovered) {
        // The product is at most 65025, so adding 128 still fits in 16 unsigned bits. As 255 is
        // odd there are no ties, and this rounds just as premultiply_one does.
        const __m128i product = _mm_mullo_epi16(matte, uncovered);
        return _mm_mulhi_epu16(_mm_add_epi16(product, _mm_set1_epi16(128)), _mm_set1_epi16(257));
    };
    // Inverting a byte gives 255 - alpha. The matte's top byte is 0, so its share there is 0 too.
    const __m128i shares = _mm_packus_epi16(matte_share(_mm_unpacklo_epi8(~alpha, __m128i{})),
                                            matte_share(_mm_unpackhi_epi8(~alpha, __m128i{})));
    // The top byte starts at 255, so the minimum leaves alpha there.
    return _mm_min_epu8(_mm_subs_epu8(pixels | _mm_set1_epi32(static_cast<int>(OPAQUE)), shares),
                        alpha);
}

bool all_equal(const std::uint8_t* block, std::uint8_t value) {
    const __m128i equal =
        _mm_cmpeq_epi8(load<__m128i>(block), _mm_set1_epi8(static_cast<char>(value)));
    return _mm_movemask_epi8(equal) == 0xFFFF;
}

/// Most of a sprite is wholly inside its shape or wholly outside, and needs no arithmetic.
void premultiply_block(std::uint32_t* out, const std::uint32_t* pixels,
                       const std::uint8_t* coverage, __m128i matte) {
    const auto each_four = [&](auto convert) {
#pragma GCC unroll 4
        for (std::size_t i = 0; i < BLOCK; i += 4)
            store(out + i, convert(load<__m128i>(pixels + i), i));
    };
    // Both shortcuts match the full arithmetic: at 255 the matte's share is 0, and at 0 the cap
    // clears every channel.
    if (all_equal(coverage, 255)) {
        each_four([](__m128i four, std::size_t) {
            return four | _mm_set1_epi32(static_cast<int>(OPAQUE));
        });
    } else if (all_equal(coverage, 0)) {
        each_four([](__m128i, std::size_t) { return __m128i{}; });
    } else {
        each_four([&](__m128i four, std::size_t i) {
            return premultiply_four(four, coverage + i, matte);
        });
    }
}

}  // namespace

Buffer<std::uint32_t> premultiply_sprite(const rounded::Sprite& sprite, const Rgb& matte) {
    return premultiply_pixels(sprite.pixels, sprite.coverage, 0, sprite.pixels.size(), matte);
}

Buffer<std::uint32_t> premultiply_pixels(std::span<const std::uint32_t> pixels,
                                         std::span<const std::uint8_t> coverage, std::size_t start,
                                         std::size_t end, const Rgb& matte) {
    Buffer<std::uint32_t> out;
    premultiply_pixels_into(out, pixels, coverage, start, end, matte);
    return out;
}

void premultiply_pixels_into(Buffer<std::uint32_t>& out, std::span<const std::uint32_t> pixels,
                             std::span<const std::uint8_t> coverage, std::size_t start,
                             std::size_t end, const Rgb& matte) {
    // The range is cut to the shorter input, and an empty one leaves the buffer untouched.
    end = std::min({end, pixels.size(), coverage.size()});
    if (start >= end) return;
    out.resize(out.size() + (end - start));
    // Taken after the resize, which may move the storage; it points at the first appended pixel,
    // past what the buffer already held.
    std::uint32_t* next = std::span(out).last(end - start).data();

    // Clamped once here, so that both paths subtract the same matte.
    const std::uint32_t clamped = pack(matte);
    const __m128i wide_matte =
        _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(clamped)), __m128i{});
    std::size_t i = start;
    for (; i + BLOCK <= end; i += BLOCK, next += BLOCK) {
        premultiply_block(next, &pixels[i], &coverage[i], wide_matte);
    }
    // Takes the last pixels that do not fill a block: of 35, two blocks cover 32 and this loop
    // does 3.
    for (; i < end; ++i) *next++ = premultiply_one(pixels[i], coverage[i], Rgb::unpack(clamped));
}

}  // namespace wrenfold::accel
