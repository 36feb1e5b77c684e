/*
 * Blends premultiplied pixels over opaque ones, either one at a time or in groups of eight with
 * AVX2. The entry point chooses by setting and processor; the AVX2 version blends whole groups and
 * hands the rest to the scalar one. Wholly opaque or wholly clear stretches are copied or skipped,
 * and a source that shows none early on is blended without further tests.
 */
#include "render/blend.hpp"

#include <immintrin.h>

#include <algorithm>

#include "render/accel.hpp"

namespace wrenfold::accel {
namespace {

constexpr std::uint32_t COLOUR_BITS = 0x00FFFFFF;

// Eight 32-bit pixels fill one 256-bit register; a block is 32 pixels.
constexpr std::size_t GROUP = 8;
constexpr std::size_t BLOCK = 4 * GROUP;

std::uint32_t blend_one(std::uint32_t destination, std::uint32_t source) {
    const std::uint32_t alpha = source >> 24;
    if (alpha == 0) return destination & COLOUR_BITS;
    if (alpha == 255) return source & COLOUR_BITS;
    const auto remainder = [&](int shift) {
        return (destination >> shift & 0xFF) * (255 - alpha) / 255 << shift;
    };
    // No sum carries into the next channel: the source gives at most alpha and the remainder at
    // most 255 - alpha. Over white, 0x80400000 leaves 127 of each channel, which makes 0xBF7F7F.
    return (source + remainder(16) + remainder(8) + remainder(0)) & COLOUR_BITS;
}

[[gnu::target("avx2")]] inline __m256i load_group(const std::uint32_t* from) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from));
}

[[gnu::target("avx2")]] inline void store_group(std::uint32_t* to, __m256i pixels) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), pixels);
}

[[gnu::target("avx2")]] inline bool all_opaque(__m256i pixels) {
    // testc is true when every bit of the mask, here the alpha bytes, is set in the pixels.
    return _mm256_testc_si256(pixels, ~_mm256_set1_epi32(COLOUR_BITS)) != 0;
}

[[gnu::target("avx2")]] inline bool all_clear(__m256i pixels) {
    return _mm256_testz_si256(pixels, ~_mm256_set1_epi32(COLOUR_BITS)) != 0;
}

/// For 16-bit lanes that each hold a byte: x * y / 255, rounded down.
[[gnu::target("avx2")]] inline __m256i scale(__m256i x, __m256i y) {
    const __m256i product = _mm256_mullo_epi16(x, y);
    // Multiplying by 257 and keeping the high half divides by 255. A product of 254 gives 255 *
    // 257 = 65535, and so 0; 255 gives 256 * 257 = 65792, and so 1. The largest product, 65025,
    // still fits a lane after adding 1.
    return _mm256_mulhi_epu16(_mm256_add_epi16(product, _mm256_set1_epi16(1)),
                              _mm256_set1_epi16(257));
}

[[gnu::target("avx2")]] inline void blend_group(std::uint32_t* to, __m256i source) {
    const __m256i below = load_group(to);
    // 255 - alpha, in the lower 16-bit half of each pixel. The upper half is 0, which removes the
    // destination's top byte when green is scaled.
    const __m256i clear = _mm256_srli_epi32(~source, 24);
    // Red and blue lie in different halves of the pixel, so the factor is needed in both.
    const __m256i clear_twice = clear | _mm256_slli_epi32(clear, 16);
    const __m256i red_blue = scale(below & _mm256_set1_epi16(0xFF), clear_twice);
    const __m256i green = scale(_mm256_srli_epi16(below, 8), clear);
    store_group(to, _mm256_adds_epu8(source, red_blue | _mm256_slli_epi16(green, 8)));
}

/// Tells whether the group was uniform, and so needed no arithmetic.
[[gnu::target("avx2")]] inline bool test_and_blend_group(std::uint32_t* to,
                                                         const std::uint32_t* from) {
    const __m256i source = load_group(from);
    if (all_opaque(source)) {
        store_group(to, source);
    } else if (!all_clear(source)) {
        blend_group(to, source);
        return false;
    }
    return true;
}

/// Tells whether any of the block's groups was uniform.
[[gnu::target("avx2")]] inline bool test_and_blend_block(std::uint32_t* to,
                                                         const std::uint32_t* from) {
    const __m256i a = load_group(from);
    const __m256i b = load_group(from + GROUP);
    const __m256i c = load_group(from + 2 * GROUP);
    const __m256i d = load_group(from + 3 * GROUP);
    // The OR has clear alpha bytes only if all four groups have; likewise the AND below is opaque
    // only if all are.
    if (all_clear(a | b | c | d)) return true;
    if (all_opaque(a & b & c & d)) {
        store_group(to, a);
        store_group(to + GROUP, b);
        store_group(to + 2 * GROUP, c);
        store_group(to + 3 * GROUP, d);
        return true;
    }
    bool uniform = false;
    // |= does not short-circuit, so every group is blended even after a uniform one.
    for (std::size_t i = 0; i < BLOCK; i += GROUP)
        uniform |= test_and_blend_group(to + i, from + i);
    return uniform;
}

/// Blends a multiple of eight pixels.
[[gnu::target("avx2")]] void blend_groups(std::uint32_t* to, const std::uint32_t* from,
                                          std::size_t count) {
    // A source without a uniform group in its first three blocks is likely to go on so, and testing
    // it would be wasted.
    constexpr std::size_t TRIAL = 3 * BLOCK;
    bool met_uniform = false;
    std::size_t i = 0;
    // With 200 pixels and no uniform group, this stops at 96 and the other 104 are blended
    // untested. One uniform group keeps it going to 192, with a last group of eight left over.
    for (; i + BLOCK <= count && (met_uniform || i < TRIAL); i += BLOCK) {
        met_uniform |= test_and_blend_block(to + i, from + i);
    }
    if (met_uniform) {
        for (; i < count; i += GROUP) test_and_blend_group(to + i, from + i);
    } else {
        for (; i < count; i += GROUP) blend_group(to + i, load_group(from + i));
    }
    // GCC 12 does not always do this itself, and without it all later SSE code runs slowly.
    _mm256_zeroupper();
}

}  // namespace

bool has_avx2() {
    static const bool supported = []() -> bool {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
    }();
    return supported;
}

void blend_over_xrgb(std::span<std::uint32_t> destination, std::span<const std::uint32_t> source) {
    if (simd_enabled() && has_avx2()) {
        blend_over_xrgb_avx2(destination, source);
    } else {
        blend_over_xrgb_scalar(destination, source);
    }
}

void blend_over_xrgb_scalar(std::span<std::uint32_t> destination,
                            std::span<const std::uint32_t> source) {
    std::ranges::transform(destination, source, destination.begin(), blend_one);
}

void blend_over_xrgb_avx2(std::span<std::uint32_t> destination,
                          std::span<const std::uint32_t> source) {
    // Rounded down to whole groups: sizes 21 and 30 give 16, and the scalar code blends the other
    // 5.
    const std::size_t grouped = std::min(destination.size(), source.size()) / GROUP * GROUP;
    blend_groups(destination.data(), source.data(), grouped);
    blend_over_xrgb_scalar(destination.subspan(grouped), source.subspan(grouped));
}

}  // namespace wrenfold::accel
